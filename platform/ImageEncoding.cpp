#include "platform/ImageCodecs.h"
#include "platform/WxImageHandlers.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/palette.h>

#include <set>

namespace
{
constexpr int kJpegQuality = 95;
constexpr int kMaxIconSide = 256;
constexpr std::size_t kMaxGifColors = 256;

wxImage ToWxImage(const CRaster& raster)
{
    wxImage image(raster.GetSize().cx, raster.GetSize().cy, false);
    if (!image.IsOk())
        return image;
    if (raster.GetTransparency() != ETransparency::None)
        image.SetAlpha();

    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    for (const Pixel pixel : raster.GetPixels())
    {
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
    if (image.HasAlpha())
        return format == kImagePng;
    if (format == kImageIco)
        return image.GetWidth() <= kMaxIconSide && image.GetHeight() <= kMaxIconSide;
    if (format == kImageGif)
        return SetGifPalette(image, raster);
    if (format == kImageJpeg)
        image.SetOption(wxIMAGE_OPTION_QUALITY, kJpegQuality);
    return true;
}
} // namespace

Bytes EncodeRaster(const CRaster& raster, int format)
{
    const wxLogNull silence;
    const auto handler = MakeImageHandler(format);
    if (!handler)
        return {};

    wxImage image = ToWxImage(raster);
    wxMemoryOutputStream stream;
    if (!image.IsOk() || !PrepareForFormat(image, raster, format) || !handler->SaveFile(&image, stream, false))
        return {};
    Bytes bytes(stream.GetLength());
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}
