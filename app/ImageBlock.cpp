#include "app/ImageBlock.h"

#include "app/Archive.h"
#include "app/RichChild.h"
#include "platform/CatchAll.h"
#include "platform/Image.h"
#include "platform/Strings.h"

namespace
{
struct Block
{
    int format = kImageBmp;
    ByteView data;
};

/// The data lies in the picture or in the buffer; there is none when encoding fails.
Block MakeBlock(const CxImage& picture, Bytes& buffer)
{
    const int format = picture.GetType();
    if (picture.GetEncodedSize() > 0 && !(format == kImageWmf && picture.IsValid()))
        return {format, picture.GetEncodedData()};
    for (const int attempt : {format, int{kImagePng}})
        if (picture.Encode(buffer, attempt))
            return {attempt, buffer};
    return {};
}

bool StoreBlock(CArchive& ar, const CxImage* picture)
{
    Bytes buffer;
    Block block;
    if (picture)
        CatchAll(EError::SerializeImageBlock, [&] { block = MakeBlock(*picture, buffer); });
    ar.WriteString(std::to_string(block.format) + '\n' + std::to_string(block.data.size()) + '\n');
    ar.Write(block.data);
    return !picture || !block.data.empty();
}

int ReadNumberLine(CArchive& ar)
{
    const std::optional<std::string> line = ar.ReadString();
    if (!line)
        ar.Fail("a picture block is missing");
    return ParseInt(*line);
}

std::shared_ptr<CxImage> LoadBlock(CArchive& ar)
{
    const int format = ReadNumberLine(ar);
    const int size = ReadNumberLine(ar);
    if (size < 0)
        ar.Fail("a picture block has a negative size");
    if (size == 0)
        return nullptr;
    const ByteView data = ar.ReadExactly(size);
    auto picture = std::make_shared<CxImage>(format);
    picture->SetEncodedData({data.begin(), data.end()});
    return picture;
}
} // namespace

bool SerializeImageBlock(CArchive& ar, CRichChild& object)
{
    if (!ar.IsLoading())
        return StoreBlock(ar, object.m_pPicture.get());
    object.m_pPicture = LoadBlock(ar);
    return true;
}
