/*
 * Stores and loads the album record and finds its texts by field name. FindField turns a name into
 * a place in m_arrTexts, and GetField and SetField both go through it. Serialize picks the form by
 * the archive's version, so that must be set before the call.
 */
#include "app/AlbumInfo.h"

#include "app/Archive.h"

namespace
{
std::optional<std::size_t> FindField(std::string_view name)
{
    constexpr std::string_view kDisc1Suffix = " - Disc 1";
    constexpr std::string_view kDisc2Suffix = " - Disc 2";

    name = GetBaseName(name);
    const bool secondDisc = name.ends_with(kDisc2Suffix);
    if (secondDisc || name.ends_with(kDisc1Suffix))
        name.remove_suffix(kDisc1Suffix.size());

    const auto found = std::ranges::find(CAlbumInfo::kFieldNames, name);
    if (found == CAlbumInfo::kFieldNames.end())
        return std::nullopt;
    // "Title - Disc 2" gives 2 * 1 + 1 = 3; a name without a suffix counts as disc 1.
    return 2 * (found - CAlbumInfo::kFieldNames.begin()) + secondDisc;
}
} // namespace

void CAlbumInfo::Serialize(CArchive& ar)
{
    if (ar.m_nVersion < kFirstCurrentVersion)
        return LoadOldForm(ar);

    ar.Exchange(m_strPage, m_strCurrentSide, m_strDiscMode);
    for (std::string& text : m_arrTexts)
        ar.Exchange(text);
    // A record of version 300 itself has no case type, and reading one would eat into the data
    // after it.
    if (ar.m_nVersion > kFirstCurrentVersion)
        ar.Exchange(m_strCaseType);
    else
        m_strCaseType = CaseType::Jewel;
}

std::string CAlbumInfo::GetField(std::string_view name) const
{
    const auto index = FindField(name);
    return index ? m_arrTexts[*index] : std::string();
}

void CAlbumInfo::SetField(std::string_view name, std::string_view text)
{
    if (const auto index = FindField(name))
        m_arrTexts[*index] = text;
}

void CAlbumInfo::LoadOldForm(CArchive& ar)
{
    constexpr std::size_t kUnusedBlockSize = 8;
    constexpr int kFirstVersionWithValueB = 5;

    ar.Exchange(m_strPage, m_nLegacyValueA, m_strCurrentSide);
    // The bytes are dropped but must be consumed, or the picture count would be read from the
    // wrong place.
    ar.ReadExactly(kUnusedBlockSize);
    ar.Exchange(m_nOldPictureCount, m_strDiscMode);
    if (ar.m_nVersion >= kFirstVersionWithValueB)
        ar.Exchange(m_nLegacyValueB);
    m_strCaseType = CaseType::Jewel;
}
