#include "app/UndoStep.h"

bool CUndoSnapshot::Matches(const CRichChild& object) const
{
    const auto propertyMatches = [&](const auto& entry) {
        return object.GetRecordedProperty(entry.first) == entry.second;
    };
    return !whole && std::ranges::all_of(properties, propertyMatches) && (!chars || *chars == object.m_strChars) &&
           (!fonts || *fonts == object.m_arrFonts) && (!colors || *colors == object.m_arrColors) &&
           (!underline || *underline == object.m_arrUnderline);
}

void CUndoSnapshot::ApplyTo(CRichChild& object) const
{
    if (whole)
        object.CopyFrom(*whole, true);
    for (const auto& [key, value] : properties)
        object.RestoreProperty(key, value);

    if (chars)
        object.m_strChars = *chars;
    const std::size_t length = object.m_strChars.size();
    if (underline && underline->size() == length)
        object.m_arrUnderline = *underline;
    if (fonts && fonts->size() == length)
        object.m_arrFonts = *fonts;
    if (colors)
    {
        object.m_arrColors = *colors;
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

CUndoSnapshot& CUndoState::FindOrAdd(const CRichChild& object)
{
    if (CUndoSnapshot* found = Find(object.m_strName))
        return *found;
    CUndoSnapshot& added = snapshots.emplace_back();
    added.name = object.m_strName;
    added.section = object.m_strSection;
    return added;
}
