/*
 * Compares a label object with one side of an undo step and puts that side back. A snapshot holds
 * only what the step recorded, so absent members neither count in the comparison nor change the
 * object. CUndoState finds snapshots by object name.
 */
#include "app/UndoStep.h"

namespace
{
template <typename Array>
bool IsKept(const std::optional<CKeptArray<Array>>& kept, const Array& array)
{
    // An array that was not recorded counts as unchanged. One cut down to a span can no longer be
    // compared and counts as changed.
    return !kept || (kept->GetWhole() && *kept->GetWhole() == array);
}
} // namespace

bool CUndoSnapshot::Matches(const CRichChild& object) const
{
    const auto propertyMatches = [&](const auto& entry) {
        return object.GetRecordedProperty(entry.first) == entry.second;
    };
    return !whole && std::ranges::all_of(properties, propertyMatches) && IsKept(chars, object.m_strChars) &&
           IsKept(fonts, object.m_arrFonts) && IsKept(colors, object.m_arrColors) &&
           IsKept(underline, object.m_arrUnderline);
}

void CUndoSnapshot::ApplyTo(CRichChild& object) const
{
    if (whole)
        object.CopyFrom(*whole, true);
    for (const auto& [key, value] : properties)
        object.RestoreProperty(key, value);

    if (chars)
        chars->ApplyTo(object.m_strChars);
    // Measured after the characters are back, because the underline and font arrays must have one
    // entry for each of them.
    const std::size_t length = object.m_strChars.size();
    if (underline && underline->GetLength() == length)
        underline->ApplyTo(object.m_arrUnderline);
    if (fonts && fonts->GetLength() == length)
        fonts->ApplyTo(object.m_arrFonts);
    if (colors)
    {
        colors->ApplyTo(object.m_arrColors);
        // A fill colour belongs to no character, so only text objects have their colours fitted to
        // the text.
        if (object.HasText())
            object.m_arrColors.resize(length);
    }
    InvalidateTextLayout(object);
}

CUndoSnapshot* CUndoState::Find(std::string_view name)
{
    const auto found = std::ranges::find(snapshots, name, &CUndoSnapshot::name);
    return found == snapshots.end() ? nullptr : &*found;
}

// The reference holds until the next snapshot is added, which may move the vector's elements.
CUndoSnapshot& CUndoState::FindOrAdd(const CRichChild& object)
{
    if (CUndoSnapshot* found = Find(object.m_strName))
        return *found;
    CUndoSnapshot& added = snapshots.emplace_back();
    added.name = object.m_strName;
    added.section = object.m_strSection;
    return added;
}
