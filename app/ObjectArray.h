/*
 * Owns the label's objects and ties each one to the undo recorder for as long as it is in the
 * list: adding sets the object's recorder pointer and removing clears it, so changes to a detached
 * object are not recorded.
 */
#pragma once

#include "app/RichChild.h"

#include <utility>

/// The objects of a label in drawing order. An object records its changes for undo while it is in here.
class CObjectArray
{
public:
    using Objects = std::vector<std::unique_ptr<CRichChild>>;

    // Only a reference is kept, so the recorder must outlive the array.
    explicit CObjectArray(CUndoRecorder& recorder) : m_recorder(recorder) {}

    std::size_t size() const { return m_objects.size(); }
    bool empty() const { return m_objects.empty(); }
    Objects::const_iterator begin() const { return m_objects.begin(); }
    Objects::const_iterator end() const { return m_objects.end(); }
    CRichChild& operator[](std::size_t index) const { return *m_objects.at(index); }
    const Objects& GetAll() const { return m_objects; }

    CRichChild& Add(std::unique_ptr<CRichChild> object) { return InsertAt(size(), std::move(object)); }

    CRichChild& InsertAt(std::size_t index, std::unique_ptr<CRichChild> object)
    {
        object->m_pRecorder = &m_recorder;
        // An index past the end appends. The result refers to the object and not to its slot, so
        // it stays good when the list grows.
        return **m_objects.insert(m_objects.begin() + std::min(index, size()), std::move(object));
    }

    std::unique_ptr<CRichChild> RemoveAt(std::size_t index)
    {
        // An index out of range throws here, before anything has changed.
        std::unique_ptr<CRichChild> object = std::move(m_objects.at(index));
        m_objects.erase(m_objects.begin() + index);
        object->m_pRecorder = nullptr;
        return object;
    }

    Objects RemoveAll()
    {
        for (const auto& object : m_objects)
            object->m_pRecorder = nullptr;
        return std::exchange(m_objects, {});
    }

private:
    CUndoRecorder& m_recorder;
    Objects m_objects;
};
