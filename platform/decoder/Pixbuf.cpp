#include "platform/ImageLimits.h"
#include "platform/decoder/Decoders.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace
{
Pixel ToPixel(const guint8* channels, unsigned alpha, bool premultiplied)
{
    if (!premultiplied)
        return MakePixel(MakeColor(channels[0], channels[1], channels[2]), alpha);
    // A colour above its alpha is a fault of the file; cairo would draw it brighter than white.
    const auto held = [alpha](unsigned channel) { return std::min(channel, alpha); };
    return alpha << 24 | held(channels[0]) << 16 | held(channels[1]) << 8 | held(channels[2]);
}
/// Told the size that the header gives, before the loader makes room for the picture. Asked for no size at all, the
/// loader stops there.
void RefuseLargePicture(GdkPixbufLoader* loader, int width, int height, gpointer pixelLimit)
{
    if (!IsImageSizeAllowed({width, height}, *static_cast<const std::int64_t*>(pixelLimit)))
        gdk_pixbuf_loader_set_size(loader, 0, 0);
}
} // namespace

DecodedPicture DecodeWithPixbuf(ByteView file, const char* type, int format, bool premultiplied)
{
    std::int64_t pixelLimit = GetAllowedPixels(file.size(), format);
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(type, nullptr);
    if (loader)
        g_signal_connect(loader, "size-prepared", G_CALLBACK(RefuseLargePicture), &pixelLimit);
    if (!loader || !gdk_pixbuf_loader_write(loader, file.data(), file.size(), nullptr) ||
        !gdk_pixbuf_loader_close(loader, nullptr))
        return {};
    const GdkPixbuf* bitmap = gdk_pixbuf_loader_get_pixbuf(loader);
    const CSize size = bitmap ? CSize{gdk_pixbuf_get_width(bitmap), gdk_pixbuf_get_height(bitmap)} : CSize();
    if (!IsImageSizeAllowed(size, pixelLimit))
        return {};

    const int channels = gdk_pixbuf_get_n_channels(bitmap);
    const bool hasAlpha = gdk_pixbuf_get_has_alpha(bitmap);
    DecodedPicture picture{size, {}};
    picture.pixels.reserve(size.cx * size.cy);
    for (std::ptrdiff_t y = 0; y < size.cy; ++y)
    {
        const guint8* pixel = gdk_pixbuf_read_pixels(bitmap) + y * gdk_pixbuf_get_rowstride(bitmap);
        for (int x = 0; x < size.cx; ++x, pixel += channels)
            picture.pixels.push_back(ToPixel(pixel, hasAlpha ? pixel[3] : kOpaque, premultiplied));
    }
    return picture;
}
