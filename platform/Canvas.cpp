/*
 * Wraps a cairo image surface as a drawing context whose pixels can also be read and written
 * directly. The surface is fetched from the context whenever it is needed. Direct access goes
 * through GetRow, which flushes pending drawing first; code that writes must mark the surface
 * dirty afterwards, or cairo may go on using stale pixels.
 */
#include "platform/Canvas.h"

#include <cairo.h>
#include <wx/image.h>

std::unique_ptr<CCanvas> CCanvas::Create(CSize size)
{
    if (size.cx <= 0 || size.cy <= 0)
        return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.cx, size.cy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface), cairo_destroy);
    // The context holds its own reference to the surface. A failed surface yields a context in an
    // error state, so the one status check below covers both.
    cairo_surface_destroy(surface);
    if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    return std::unique_ptr<CCanvas>(new CCanvas(context.get()));
}

std::unique_ptr<CCanvas> CCanvas::FromImage(const wxImage& image)
{
    auto canvas = image.IsOk() ? Create({image.GetWidth(), image.GetHeight()}) : nullptr;
    if (!canvas)
        return nullptr;

    const CSize size = canvas->GetSize();
    const unsigned char* rgb = image.GetData();
    for (int y = 0; y < size.cy; ++y)
    {
        std::uint32_t* row = canvas->GetRow(y);
        // The image's bytes are packed without gaps, so the pointer runs on from row to row. Red
        // 18, green 52, blue 86 becomes 0xFF123456.
        for (int x = 0; x < size.cx; ++x, rgb += 3)
            row[x] = 0xFF000000 | rgb[0] << 16 | rgb[1] << 8 | rgb[2];
    }
    cairo_surface_mark_dirty(canvas->GetSurface());
    return canvas;
}

CSize CCanvas::GetSize() const
{
    return {cairo_image_surface_get_width(GetSurface()), cairo_image_surface_get_height(GetSurface())};
}

cairo_surface_t* CCanvas::GetSurface() const
{
    return cairo_get_target(GetContext());
}

wxImage CCanvas::ToImage() const
{
    const CSize size = GetSize();
    wxImage image(size.cx, size.cy, false);
    if (!image.IsOk())
        return image;

    unsigned char* rgb = image.GetData();
    for (int y = 0; y < size.cy; ++y)
        for (const std::uint32_t pixel : std::span(GetRow(y), size.cx))
        {
            *rgb++ = pixel >> 16 & 0xFF;
            *rgb++ = pixel >> 8 & 0xFF;
            *rgb++ = pixel & 0xFF;
        }
    return image;
}

COLORREF CCanvas::GetPixel(CPoint point) const
{
    if (!GetBounds().Contains(point))
        return kBlack;
    const std::uint32_t pixel = GetRow(point.y)[point.x];
    return MakeColor(pixel >> 16, pixel >> 8, pixel);
}

void CCanvas::InvertPixels(std::span<const int> columns, std::span<const int> rows)
{
    const CSize size = GetSize();
    for (const int y : rows)
    {
        if (y < 0 || y >= size.cy)
            continue;
        std::uint32_t* row = GetRow(y);
        // Inverting twice restores the pixel, so a column listed twice cancels itself out.
        for (const int x : columns)
            if (x >= 0 && x < size.cx)
                row[x] ^= 0xFFFFFF;
    }
    cairo_surface_mark_dirty(GetSurface());
}

// The row number is not checked, so callers keep it within the height. The stride is in bytes and
// may exceed the width's share, so it is applied before the cast.
std::uint32_t* CCanvas::GetRow(int y) const
{
    cairo_surface_t* surface = GetSurface();
    cairo_surface_flush(surface);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                            std::ptrdiff_t{y} * cairo_image_surface_get_stride(surface));
}
