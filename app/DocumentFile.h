#pragma once

#include "app/AlbumInfo.h"
#include "app/Archive.h"
#include "app/ObjectArray.h"
#include "app/Property.h"
#include "app/Text.h"
#include "platform/Bytes.h"

/// The contents of an .orv file: two header arrays, the album record, the label objects and their pictures.
class CDocumentFile
{
public:
    /// No label, even with large pictures, comes near this; a larger file is refused before it is read.
    static constexpr std::uint64_t kMaxFileSize = std::uint64_t(256) << 20;

    /// Throws CArchiveException for a damaged file. Of a version that is not readable, only the header is read. A
    /// file of the oldest format comes out as if it were of today's, with empty header arrays.
    void Read(ByteView bytes);
    bool IsReadableVersion() const;
    bool IsNewerVersion() const { return m_nVersion > CArchive::kSchema; }
    bool IsLegacyVersion() const;

    /// The bytes of a document. The names of the objects whose pictures could not be stored are added to the list.
    static Bytes Write(CAlbumInfo album, const CObjectArray::Objects& objects, std::vector<std::string>& lostPictures);

    int m_nVersion = -1;
    std::vector<std::unique_ptr<CProperty>> m_arrProperties;
    std::vector<std::unique_ptr<CText>> m_arrTexts;
    CAlbumInfo m_album;
    CObjectArray::Objects m_arrObjects;

private:
    /// What follows the header arrays in the oldest format: the album record and the pictures.
    void ReadLegacyDocument(CArchive& ar);
};
