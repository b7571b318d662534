#include "app/ImageBlock.h"

#include "app/Archive.h"
#include "app/RichChild.h"
#include "platform/CatchAll.h"
#include "platform/Image.h"
#include "platform/Strings.h"

#include <charconv>

namespace
{
struct Block
{
    int format = kImageBmp;
    ByteView data;
};

/// The data lies in the picture or in the buffer; there is none when encoding fails. A picture that still has the bytes
/// it was read from is stored as them, without being decoded, even a metafile that cannot be written.
Block MakeBlock(const CxImage& picture, Bytes& buffer)
{
    const int format = picture.GetType();
    if (picture.GetEncodedSize() > 0)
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

struct NumberLine
{
    int value = 0;
    std::size_t offset = 0; ///< where the line starts in the stream
};

/// The writer puts nothing on the line but the number's digits. Anything else is a damaged block: read as 0 it would
/// drop the picture, and with it every picture after it, unnoticed. The fault named is the first byte that is no digit,
/// or the line's first for a number too large.
NumberLine ReadNumberLine(CArchive& ar, std::string_view what)
{
    NumberLine number{.offset = ar.GetPosition()};
    const std::optional<std::string> line = ar.ReadString();
    if (!line)
        ar.Fail("a picture block is missing");
    const char* end = line->data() + line->size();
    const auto [stop, error] = std::from_chars(line->data(), end, number.value);
    if (line->empty() || error != std::errc() || stop != end)
        ar.FailAt(number.offset + (error == std::errc() ? stop - line->data() : 0),
                  "the " + std::string(what) + " of a picture is not a number");
    return number;
}

/// The integer of an OLE variant as the platform's archive stores it: the WORD of its type, then its value. A byte
/// count can only have come as one of the integer types; an empty variant counts no bytes.
long long ReadVariantInteger(CArchive& ar)
{
    enum : std::uint16_t
    {
        kEmpty = 0,
        kNull = 1,
        kShort = 2,
        kLong = 3,
        kByte = 17,
    };
    const auto type = ReadLittleEndian<std::uint16_t>(ar.ReadExactly(2), 0);
    switch (type)
    {
    case kEmpty:
    case kNull:
        return 0;
    case kShort:
        return static_cast<std::int16_t>(ReadLittleEndian<std::uint16_t>(ar.ReadExactly(2), 0));
    case kLong:
        return static_cast<std::int32_t>(ReadLittleEndian<std::uint32_t>(ar.ReadExactly(4), 0));
    case kByte:
        return ar.ReadExactly(1)[0];
    default:
        // The size of a value of any other type is not known, so nothing after it could be found.
        throw CArchiveException("a picture's size is stored as a variant of type " + std::to_string(type));
    }
}

/// The first version kept ICO, BMP and JPEG files. They are told apart by how they begin rather than by decoding them
/// in turn, so that, like every other picture of a document, they are decoded only when first drawn; bytes of none of
/// the three are kept all the same.
int FindFirstVersionFormat(ByteView data)
{
    const std::string_view text = AsText(data);
    if (text.starts_with(std::string_view("\0\0\1\0", 4)))
        return kImageIco;
    if (text.starts_with("BM"))
        return kImageBmp;
    if (text.starts_with("\xFF\xD8"))
        return kImageJpeg;
    return kImageBmp;
}

std::shared_ptr<CxImage> LoadBlock(CArchive& ar)
{
    const int format = ReadNumberLine(ar, "format").value;
    const auto [size, sizeOffset] = ReadNumberLine(ar, "size");
    if (size < 0)
        ar.FailAt(sizeOffset, "the size of a picture is negative");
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

std::shared_ptr<CxImage> ReadLegacyPicture(CArchive& ar)
{
    return CatchAllRefusing<CArchiveException>(EError::ReadLegacyPicture, [&] { return LoadBlock(ar); });
}

std::shared_ptr<CxImage> ReadFirstVersionPicture(CArchive& ar)
{
    return CatchAllRefusing<CArchiveException>(EError::ReadFirstVersionPicture, [&] {
        const long long size = ReadVariantInteger(ar);
        if (size > static_cast<long long>(ar.GetRemaining()))
            throw CArchiveException("a picture of " + std::to_string(size) + " bytes is stored where " +
                                    std::to_string(ar.GetRemaining()) + " are left");
        if (size <= 0)
            return std::shared_ptr<CxImage>();
        const ByteView data = ar.ReadExactly(size);
        auto picture = std::make_shared<CxImage>(FindFirstVersionFormat(data));
        picture->SetEncodedData({data.begin(), data.end()});
        return picture;
    });
}
