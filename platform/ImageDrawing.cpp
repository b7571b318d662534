#include "platform/DC.h"
#include "platform/Image.h"
#include "platform/Raster.h"

#include <cairo.h>

#include <cmath>

namespace
{
// Several times what a canvas can show at once; of a larger bitmap most would never be seen.
constexpr std::int64_t kMaxCachedPixels = 32'000'000;

// The rectangles come from documents, so their sides need not fit an int.
double WidthOf(const CRect& rect)
{
    return static_cast<double>(rect.right) - rect.left;
}

double HeightOf(const CRect& rect)
{
    return static_cast<double>(rect.bottom) - rect.top;
}

bool IsInView(const CDC& dc, const CRect& rect)
{
    return !rect.Intersected(dc.GetClipBox()).IsEmpty();
}

bool IsPrintedPage(const CDC& dc)
{
    const cairo_surface_type_t type = cairo_surface_get_type(cairo_get_target(dc.GetContext()));
    return type == CAIRO_SURFACE_TYPE_PDF || type == CAIRO_SURFACE_TYPE_PS || type == CAIRO_SURFACE_TYPE_SVG ||
           type == CAIRO_SURFACE_TYPE_RECORDING;
}

/// How many of the device's pixels lie along a distance, but at least 1 and at most `most`.
int CountDevicePixels(const CDC& dc, double dx, double dy, int most)
{
    double scaleX, scaleY;
    cairo_surface_get_device_scale(cairo_get_target(dc.GetContext()), &scaleX, &scaleY);
    cairo_user_to_device_distance(dc.GetContext(), &dx, &dy);
    return static_cast<int>(std::clamp<double>(std::round(std::hypot(dx * scaleX, dy * scaleY)), 1, most));
}

void FillWithSurface(CDC& dc, const CRect& rect, cairo_surface_t* surface, CSize size)
{
    cairo_t* context = dc.GetContext();
    const CDC::CSavedState saved(dc);
    // Only the part in view: cairo's paths do not reach as far as a rectangle may.
    dc.IntersectClip(rect.Intersected(dc.GetClipBox()));

    cairo_matrix_t toPixels;
    cairo_matrix_init_scale(&toPixels, size.cx / WidthOf(rect), size.cy / HeightOf(rect));
    cairo_matrix_translate(&toPixels, -static_cast<double>(rect.left), -static_cast<double>(rect.top));
    cairo_set_source_surface(context, surface, 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(context);
    cairo_pattern_set_matrix(pattern, &toPixels);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    // Otherwise the edges of an enlarged picture fade out.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_paint(context);
}

void Stretch(CDC& dc, const CRect& rect, const CRaster& raster)
{
    const CSize size = raster.GetSize();
    const bool opaque = raster.GetTransparency() == ETransparency::None;
    auto* data = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(raster.GetPixels().data()));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        data, opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, size.cx, size.cy, size.cx * sizeof(Pixel));
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS)
        FillWithSurface(dc, rect, surface, size);
    // A page that is written out later takes its own copy of the pixels now.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
}
} // namespace

void CxImage::Draw2(CDC& dc, CPoint at) const
{
    Draw2(dc, CRect::At(at, {GetWidth(), GetHeight()}));
}

void CxImage::Draw2(CDC& dc, const CRect& rect) const
{
    if (!IsInView(dc, rect) || !IsValid())
        return;
    // cairo enlarges well, but shrinks either badly or slowly.
    CSize size = m_pRaster->GetSize();
    if (!IsPrintedPage(dc))
        size = {CountDevicePixels(dc, WidthOf(rect), 0, size.cx), CountDevicePixels(dc, 0, HeightOf(rect), size.cy)};
    if (const CRaster* raster = GetScaledRaster(size, m_pReduced))
        Stretch(dc, rect, *raster);
}

void CxImage::DrawCached(CDC& dc, const CRect& rect) const
{
    if (!IsInView(dc, rect))
        return;
    const bool fits = WidthOf(rect) * HeightOf(rect) <= kMaxCachedPixels;
    if (const CRaster* bitmap = fits ? GetScaledRaster(rect.Size(), m_pCachedBitmap) : nullptr)
        Stretch(dc, rect, *bitmap);
    else
        Draw2(dc, rect);
}

const CRaster* CxImage::GetScaledRaster(CSize size, SharedRaster& cache) const
{
    const CRaster* visible = GetVisibleRaster();
    if (!visible || visible->GetSize() == size)
        return visible;
    if (!cache || cache->GetSize() != size)
        cache = visible->Resampled(size);
    return cache.get();
}
