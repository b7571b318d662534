/*
 * Feeds a whole file to a gdk-pixbuf loader of the given type and copies the resulting bitmap, row
 * by row, into the program's own pixels.
 */
#include "platform/ImageLimits.h"
#include "platform/decoder/Decoders.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

DecodedPicture DecodeWithPixbuf(ByteView file, const char* type, int format)
{
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(type, nullptr);
    // Closing tells the loader that no more bytes follow, so some errors show up only there.
    if (!loader || !gdk_pixbuf_loader_write(loader, file.data(), file.size(), nullptr) ||
        !gdk_pixbuf_loader_close(loader, nullptr))
        return {};
    const GdkPixbuf* bitmap = gdk_pixbuf_loader_get_pixbuf(loader);
    const CSize size = bitmap ? CSize{gdk_pixbuf_get_width(bitmap), gdk_pixbuf_get_height(bitmap)} : CSize();
    if (!IsImageSizeAllowed(size, GetPixelLimit(file.size(), format)))
        return {};

    const int channels = gdk_pixbuf_get_n_channels(bitmap);
    const bool hasAlpha = gdk_pixbuf_get_has_alpha(bitmap);
    DecodedPicture picture{size, {}};
    picture.pixels.reserve(size.cx * size.cy);
    for (std::ptrdiff_t y = 0; y < size.cy; ++y)
    {
        // Rows may be padded, so the rowstride gives their start: 3 pixels of 3 channels fill 9
        // bytes, yet the next row may begin at 12.
        const guint8* pixel = gdk_pixbuf_read_pixels(bitmap) + y * gdk_pixbuf_get_rowstride(bitmap);
        for (int x = 0; x < size.cx; ++x, pixel += channels)
            picture.pixels.push_back(MakePixel(MakeColor(pixel[0], pixel[1], pixel[2]), hasAlpha ? pixel[3] : kOpaque));
    }
    return picture;
}
