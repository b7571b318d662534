#include "app/DocumentFile.h"

#include "app/ImageBlock.h"
#include "app/LegacyDocument.h"
#include "platform/CatchAll.h"
#include "platform/Image.h"

#include <set>

namespace
{
/// The header arrays of a current file hold one empty record each; only the schema of their classes matters.
template <typename Record>
void AddVersionMarker(CArchive& ar, Record& record)
{
    ar.WriteCount(1);
    ar.WriteObject(&record);
}

/// Objects that name the same old picture each get a picture of their own.
void SeparatePictures(CObjectArray::Objects& objects)
{
    std::set<const CxImage*> taken;
    for (const auto& object : objects)
        if (object->m_pPicture && !taken.insert(object->m_pPicture.get()).second)
            object->m_pPicture = std::make_shared<CxImage>(*object->m_pPicture);
}
} // namespace

void CDocumentFile::Read(ByteView bytes)
{
    CArchive ar(bytes);
    ar.ReadObjects(m_arrProperties);
    ar.ReadObjects(m_arrTexts);
    // Without a text record there is no version, and the file is no document.
    if (m_arrTexts.empty())
        ar.Fail("the file has no version");
    m_nVersion = ar.m_nVersion;
    if (!IsReadableVersion())
        return;
    if (IsLegacyVersion())
        ReadLegacyDocument(ar);
    else
    {
        m_album.Serialize(ar);
        ar.m_pAlbum = &m_album;
        ar.ReadObjects(m_arrObjects);
        for (const auto& object : m_arrObjects)
            if (object->IsImage())
                SerializeImageBlock(ar, *object);
    }
    // Nothing is written after the last picture. Bytes there mean that a block was read wrong, and so were the
    // pictures after it.
    if (ar.GetRemaining() > 0)
        ar.Fail("bytes are left after the last picture");
}

bool CDocumentFile::IsReadableVersion() const
{
    return (m_nVersion >= CAlbumInfo::kFirstCurrentVersion && m_nVersion <= CArchive::kSchema) || IsLegacyVersion();
}

bool CDocumentFile::IsLegacyVersion() const
{
    return CLegacyDocument::IsLegacyVersion(m_nVersion);
}

void CDocumentFile::ReadLegacyDocument(CArchive& ar)
{
    // Every picture record takes two bytes at the least.
    constexpr std::size_t kSmallestPicture = 2;

    CatchAllRefusing<CArchiveException>(EError::ReadLegacyDocument, [&] {
        // The running picture number that the album record carries from version 5 on has no use here: a new
        // picture is named after the names in use.
        m_album.Serialize(ar);
        const int count = m_album.m_nOldPictureCount;
        if (count < 0 || static_cast<std::size_t>(count) > ar.GetRemaining() / kSmallestPicture)
            throw CArchiveException("the album record counts " + std::to_string(count) + " pictures, but " +
                                    std::to_string(ar.GetRemaining()) + " bytes are left");
        std::vector<std::shared_ptr<CxImage>> pictures;
        for (int i = 0; i < count; ++i)
            pictures.push_back(m_nVersion == CLegacyDocument::kFirstVersion ? ReadFirstVersionPicture(ar)
                                                                            : ReadLegacyPicture(ar));

        CLegacyDocument legacy(ar, m_nVersion);
        legacy.CopyTexts(m_arrTexts);
        legacy.CopyProperties(m_arrProperties);
        m_arrTexts.clear();
        m_arrProperties.clear();
        legacy.ConvertLegacyTexts(m_album);
        m_arrObjects = legacy.BuildLegacyObjects(m_album, pictures);
        SeparatePictures(m_arrObjects);
    });
}

Bytes CDocumentFile::Write(CAlbumInfo album, const CObjectArray::Objects& objects,
                           std::vector<std::string>& lostPictures)
{
    CArchive ar;
    CProperty property;
    CText text;
    AddVersionMarker(ar, property);
    AddVersionMarker(ar, text);

    album.Serialize(ar);
    ar.WriteObjects(objects);
    for (const auto& object : objects)
        if (object->IsImage() && !SerializeImageBlock(ar, *object))
            lostPictures.push_back(object->m_strName);
    return ar.TakeBytes();
}
