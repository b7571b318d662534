#pragma once

#include "app/RichChild.h"

#include <functional>
#include <map>

/// One of an object's arrays (its characters, fonts, colours or underline flags) as one side of a step has it: whole
/// while the step is open, and afterwards, where the other side has it too, only the span in which the two differ.
/// A long text then costs a typed key no more than the key itself.
template <typename Array>
class CKeptArray
{
public:
    explicit CKeptArray(Array whole) : m_items(std::move(whole)) {}

    /// Null once only a span is kept.
    const Array* GetWhole() const { return m_replaced ? nullptr : &m_items; }
    /// The length of the whole array on this side.
    std::size_t GetLength() const { return m_replaced ? m_length : m_items.size(); }

    /// Both sides keep only the span between the longest run that they begin with alike and the longest one that they
    /// end with alike. Both must be whole.
    static void KeepDifference(CKeptArray& before, CKeptArray& after)
    {
        const Array& a = before.m_items;
        const Array& b = after.m_items;
        const std::size_t shorter = std::min(a.size(), b.size());
        std::size_t head = 0;
        while (head < shorter && a[head] == b[head])
            ++head;
        std::size_t tail = 0;
        while (tail < shorter - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
            ++tail;
        const std::size_t beforeSpan = a.size() - head - tail;
        const std::size_t afterSpan = b.size() - head - tail;
        before.KeepSpan(head, tail, afterSpan);
        after.KeepSpan(head, tail, beforeSpan);
    }

    /// Turns an array that is as the other side has it into this side's. A span is put only into an array of the
    /// other side's length: any other is left as it is.
    void ApplyTo(Array& array) const
    {
        if (!m_replaced)
        {
            array = m_items;
            return;
        }
        const std::size_t replaced = *m_replaced;
        if (array.size() + m_items.size() != m_length + replaced || m_position + replaced > array.size())
            return;
        const std::size_t common = std::min(replaced, m_items.size());
        std::copy_n(m_items.begin(), common, array.begin() + m_position);
        const auto end = array.begin() + m_position + replaced;
        if (m_items.size() > replaced)
            array.insert(end, m_items.begin() + replaced, m_items.end());
        else
            array.erase(array.begin() + m_position + m_items.size(), end);
    }

private:
    void KeepSpan(std::size_t head, std::size_t tail, std::size_t replaced)
    {
        m_length = m_items.size();
        // Swapped rather than assigned: a short text assigned to a string would keep the long one's buffer.
        Array span(m_items.begin() + static_cast<std::ptrdiff_t>(head),
                   m_items.end() - static_cast<std::ptrdiff_t>(tail));
        m_items.swap(span);
        m_position = head;
        m_replaced = replaced;
    }

    Array m_items;
    std::size_t m_position = 0;
    /// How many elements of the other side's array the span stands for; nothing while the items are the whole array.
    std::optional<std::size_t> m_replaced;
    std::size_t m_length = 0;
};

/// What one step recorded of one object, on one side of the change. Only what is present was recorded, so 0 and an
/// empty text are values like any other.
struct CUndoSnapshot
{
    std::string name;
    std::string section;

    /// The whole object with its picture; the members below, where present, overrule it.
    std::unique_ptr<CRichChild> whole;
    std::map<std::string, std::string, std::less<>> properties; ///< by undo key
    std::optional<CKeptArray<std::string>> chars;
    std::optional<CKeptArray<std::vector<CFontSlot>>> fonts;
    std::optional<CKeptArray<std::vector<CColorSlot>>> colors;
    std::optional<CKeptArray<std::vector<std::uint16_t>>> underline;

    std::optional<int> discPosition;
    std::optional<CCharRange> caret;

    void RecordWhole(const CRichChild& object)
    {
        whole = std::make_unique<CRichChild>();
        whole->CopyFrom(object, true);
    }
    /// Whether the object still is as recorded.
    bool Matches(const CRichChild& object) const;
    void ApplyTo(CRichChild& object) const;
};

/// The label before or after a step, as far as the step touched it.
struct CUndoState
{
    std::vector<CUndoSnapshot> snapshots; ///< at most one for each name
    std::vector<std::string> order;       ///< the names in drawing order; empty when the order did not change

    CUndoSnapshot* Find(std::string_view name);
    CUndoSnapshot& FindOrAdd(const CRichChild& object);
};

/// One step of the undo history.
class CUndoStep
{
public:
    CUndoState m_before;
    CUndoState m_after;
};
