#pragma once

#include "app/AlbumInfo.h"
#include "app/ObjectArray.h"
#include "app/Property.h"
#include "app/Text.h"

class CArchive;

/// The working copies of the records of an old document. A property record of an older version is brought to the
/// form of the last one; a text record is copied as it is.
using CLegacyProperty = CProperty;
using CLegacyText = CText;

/// The label that a document of versions 1 to 6 describes. Such a document holds no label objects: each object is a
/// run of property records, each album text a text record. Records that contradict themselves or the size of their
/// array throw CArchiveException before anything is handed on, so that a damaged file never gives half a label.
class CLegacyDocument
{
public:
    static constexpr int kFirstVersion = 1;
    static constexpr int kLastVersion = 6;
    static constexpr bool IsLegacyVersion(int version) { return version >= kFirstVersion && version <= kLastVersion; }

    /// The archive the records came from accounts for the text that the conversion copies.
    CLegacyDocument(CArchive& ar, int version) : m_ar(ar), m_nVersion(version) {}

    void CopyTexts(const std::vector<std::unique_ptr<CText>>& texts);
    /// Brings the records of older versions to the form of the last one.
    void CopyProperties(const std::vector<std::unique_ptr<CProperty>>& properties);

    /// Writes each text record, in today's form, into the album field of its name.
    void ConvertLegacyTexts(CAlbumInfo& album);
    /// The objects of the property records in drawing order. A track list takes its text from the album, so the
    /// texts are converted first. Image objects share the pictures they name.
    CObjectArray::Objects BuildLegacyObjects(const CAlbumInfo& album,
                                             const std::vector<std::shared_ptr<CxImage>>& pictures);

    std::vector<CLegacyText> m_arrTexts;
    std::vector<CLegacyProperty> m_arrProperties;

private:
    std::string ConvertTrackList(std::string_view text, std::size_t record) const;

    CArchive& m_ar;
    int m_nVersion;
};
