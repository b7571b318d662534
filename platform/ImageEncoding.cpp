/*
 * Turns a raster into the bytes of a picture file, with an empty result for failure. EncodeRaster
 * chooses the route: icon and PCX files are laid out byte by byte, while other formats pass
 * through a wxImage and a wxWidgets handler that writes into a memory stream. Nothing is written
 * to disk here.
 */
#include "platform/Dib.h"
#include "platform/ImageCodecs.h"
#include "platform/LittleEndian.h"
#include "platform/WxImageHandlers.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/palette.h>

#include <set>

namespace
{
constexpr int kJpegQuality = 95;
constexpr std::size_t kMaxGifColors = 256;

wxImage ToWxImage(const CRaster& raster)
{
    // The last argument skips clearing the pixels, as the loop below writes each of them.
    wxImage image(raster.GetSize().cx, raster.GetSize().cy, false);
    if (!image.IsOk())
        return image;
    // Without this call GetAlpha returns null, and the loop leaves alpha out.
    if (raster.GetTransparency() != ETransparency::None)
        image.SetAlpha();

    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    for (const Pixel pixel : raster.GetPixels())
    {
        // wxImage wants colours not multiplied by alpha: the pixel 0x80800000 gives red 255 with
        // alpha 128.
        const COLORREF color = ColorOf(pixel);
        *rgb++ = RedOf(color);
        *rgb++ = GreenOf(color);
        *rgb++ = BlueOf(color);
        if (alpha)
            *alpha++ = AlphaOf(pixel);
    }
    return image;
}

/// False when there are too many colours.
bool SetGifPalette(wxImage& image, const CRaster& raster)
{
    std::set<COLORREF> colors;
    // Only a colour not seen before can fail the test, so 256 colours pass and the 257th ends the
    // scan.
    for (const Pixel pixel : raster.GetPixels())
        if (colors.insert(ColorOf(pixel)).second && colors.size() > kMaxGifColors)
            return false;

    Bytes red, green, blue;
    for (const COLORREF color : colors)
    {
        red.push_back(RedOf(color));
        green.push_back(GreenOf(color));
        blue.push_back(BlueOf(color));
    }
    image.SetPalette(wxPalette(static_cast<int>(colors.size()), red.data(), green.data(), blue.data()));
    return true;
}

/// False when the format cannot hold the picture.
bool PrepareForFormat(wxImage& image, const CRaster& raster, int format)
{
    if (format == kImageGif)
        return SetGifPalette(image, raster);
    if (format == kImageJpeg)
        image.SetOption(wxIMAGE_OPTION_QUALITY, kJpegQuality);
    return true;
}

Bytes EncodeWithToolkit(const CRaster& raster, int format)
{
    // Keeps wxWidgets from logging errors until the function returns; the caller learns of a
    // failure by the empty result.
    const wxLogNull silence;
    const auto handler = MakeImageHandler(format);
    if (!handler)
        return {};

    wxImage image = ToWxImage(raster);
    wxMemoryOutputStream stream;
    // The order matters: the palette or quality must be on the image before the handler saves it.
    if (!image.IsOk() || !PrepareForFormat(image, raster, format) || !handler->SaveFile(&image, stream, false))
        return {};
    Bytes bytes(stream.GetLength());
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// A run is written as 0xC0 plus its length, then the value: three bytes of 5 become C3 05. Seventy
// equal bytes exceed the longest run of 63 and become FF, the value, C7, the value.
void AppendPcxLine(Bytes& file, const Bytes& line)
{
    constexpr int kRunMark = 0xC0, kLongestRun = 0x3F;
    for (auto at = line.begin(); at != line.end();)
    {
        int run = 1;
        while (run < kLongestRun && at + run != line.end() && at[run] == *at)
            ++run;
        // A single byte of 0xC0 or more would be read as a run mark, so it gets a run of one: C8
        // becomes C1 C8.
        if (run > 1 || *at >= kRunMark)
            file.push_back(kRunMark | run);
        file.push_back(*at);
        at += run;
    }
}

Bytes MakePcxFile(const CRaster& raster)
{
    constexpr int kSignature = 10, kVersion = 5, kRunLengthEncoded = 1, kBitsPerPlane = 8, kDotsPerInch = 96;
    constexpr int kPlanesOffset = 65, kPlanes = 3, kInColor = 1, kHeaderSize = 128;
    const CSize size = raster.GetSize();
    // Lines have an even length: a width of 5 gives 6 bytes, the last staying 0.
    Bytes line(size.cx + size.cx % 2);

    Bytes file{kSignature, kVersion, kRunLengthEncoded, kBitsPerPlane};
    // The bounds are inclusive, so a width of 640 is stored as 639.
    AppendLittleEndian<std::uint16_t>(file, {0, 0, size.cx - 1, size.cy - 1, kDotsPerInch, kDotsPerInch});
    // Fills the header with zeros up to the plane count, whose offset is fixed.
    file.resize(kPlanesOffset);
    file.push_back(kPlanes);
    AppendLittleEndian<std::uint16_t>(file, {std::ssize(line), kInColor});
    file.resize(kHeaderSize);

    // Each row is stored as three lines, all its reds, then greens, then blues, packed separately
    // so that no run crosses from one to the next.
    for (int y = 0; y < size.cy; ++y)
        for (const auto channelOf : {RedOf, GreenOf, BlueOf})
        {
            const auto row = raster.GetRow(y);
            std::transform(row.begin(), row.end(), line.begin(),
                           [=](Pixel pixel) { return channelOf(ColorOf(pixel)); });
            AppendPcxLine(file, line);
        }
    return file;
}
} // namespace

Bytes EncodeRaster(const CRaster& raster, int format)
{
    if (raster.GetTransparency() != ETransparency::None && format != kImagePng)
        return {};
    // The toolkit's writers of these two leave stray memory in the file, and the first also changes colours.
    if (format == kImageIco)
        return MakeIconFile(raster);
    if (format == kImagePcx)
        return MakePcxFile(raster);
    return EncodeWithToolkit(raster, format);
}
