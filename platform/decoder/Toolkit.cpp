/*
 * Decodes pictures with wxWidgets: the handler for the format loads the file from memory into a
 * wxImage, and ToPixels turns that into pixels. A missing handler, a failed load or a size above
 * the limit gives an empty picture.
 */
#include "platform/ImageLimits.h"
#include "platform/WxImageHandlers.h"
#include "platform/decoder/Decoders.h"

#include <wx/log.h>
#include <wx/mstream.h>

namespace
{
Pixel FromPremultiplied(COLORREF color, unsigned alpha)
{
    // Holds a channel at the alpha, the most that a premultiplied colour can have: 120 at alpha
    // 100 becomes 100.
    const auto held = [alpha](unsigned channel) { return std::min(channel, alpha); };
    return alpha << 24 | held(RedOf(color)) << 16 | held(GreenOf(color)) << 8 | held(BlueOf(color));
}

std::vector<Pixel> ToPixels(wxImage& image, bool premultiplied)
{
    // Makes the masked colour transparent. This must come before the pointers are taken, as
    // GetAlpha gives null until there is an alpha channel.
    if (image.HasMask() && !image.HasAlpha())
        image.InitAlpha();
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.GetAlpha();
    std::vector<Pixel> pixels(static_cast<std::size_t>(image.GetWidth()) * image.GetHeight());
    for (Pixel& pixel : pixels)
    {
        const COLORREF color = MakeColor(rgb[0], rgb[1], rgb[2]);
        const unsigned opacity = alpha ? *alpha++ : kOpaque;
        pixel = premultiplied ? FromPremultiplied(color, opacity) : MakePixel(color, opacity);
        rgb += 3;
    }
    return pixels;
}
} // namespace

DecodedPicture DecodeWithToolkit(ByteView file, int format)
{
    const wxLogNull silence;
    wxDisableAsserts();
    // Large icons are PNG files inside.
    wxImage::AddHandler(new wxPNGHandler);

    const auto handler = MakeImageHandler(format);
    wxMemoryInputStream stream(file.data(), file.size());
    wxImage image;
    if (!handler || !handler->CanRead(stream) || !handler->LoadFile(&image, stream, false) || !image.IsOk())
        return {};
    const CSize size{image.GetWidth(), image.GetHeight()};
    if (!IsImageSizeAllowed(size, GetPixelLimit(file.size(), format)))
        return {};
    // libtiff has already multiplied the colours by the alpha.
    return {size, ToPixels(image, format == kImageTiff)};
}
