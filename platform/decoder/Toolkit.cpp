#include "platform/ImageLimits.h"
#include "platform/WxImageHandlers.h"
#include "platform/decoder/Decoders.h"

#include <wx/log.h>
#include <wx/mstream.h>

namespace
{
std::vector<Pixel> ToPixels(wxImage& image)
{
    if (image.HasMask() && !image.HasAlpha())
        image.InitAlpha();
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.GetAlpha();
    std::vector<Pixel> pixels(static_cast<std::size_t>(image.GetWidth()) * image.GetHeight());
    for (Pixel& pixel : pixels)
    {
        const COLORREF color = MakeColor(rgb[0], rgb[1], rgb[2]);
        pixel = alpha ? MakePixel(color, *alpha++) : MakePixel(color);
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
    if (!IsImageSizeAllowed(size, GetPixelLimit(file.size())))
        return {};
    return {size, ToPixels(image)};
}
