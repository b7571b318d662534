#include "app/DocumentFile.h"

#include "app/Archive.h"
#include "app/ImageBlock.h"

namespace
{
/// The header arrays of a current file hold one empty record each; only the schema of their classes matters.
template <typename Record>
void AddVersionMarker(CArchive& ar, Record& record)
{
    ar.WriteCount(1);
    ar.WriteObject(&record);
}
} // namespace

void CDocumentFile::Read(ByteView bytes)
{
    CArchive ar(bytes);
    ar.ReadObjects(m_arrProperties);
    ar.ReadObjects(m_arrTexts);
    if (m_arrTexts.empty())
        ar.Fail("no version");
    m_nVersion = ar.m_nVersion;
    if (!IsReadableVersion())
        return;

    m_album.Serialize(ar);
    ar.m_pAlbum = &m_album;
    ar.ReadObjects(m_arrObjects);
    for (const auto& object : m_arrObjects)
        if (object->IsImage())
            SerializeImageBlock(ar, *object);
}

bool CDocumentFile::IsReadableVersion() const
{
    return m_nVersion >= CAlbumInfo::kFirstCurrentVersion && m_nVersion <= CArchive::kSchema;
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
