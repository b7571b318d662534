#include "platform/DC.h"
#include "platform/Image.h"
#include "platform/ImageCodecs.h"
#include "platform/Raster.h"

#include <cairo.h>

#include <cmath>
#include <string>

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

/// How many of the device's pixels lie along a distance, but at least 1 and at most `most`.
int CountDevicePixels(const CDC& dc, double dx, double dy, int most)
{
    double scaleX, scaleY;
    cairo_surface_get_device_scale(cairo_get_target(dc.GetContext()), &scaleX, &scaleY);
    cairo_user_to_device_distance(dc.GetContext(), &dx, &dy);
    return static_cast<int>(std::clamp<double>(std::round(std::hypot(dx * scaleX, dy * scaleY)), 1, most));
}

bool IsPrintedPage(const CDC& dc)
{
    const cairo_surface_type_t type = cairo_surface_get_type(cairo_get_target(dc.GetContext()));
    return type == CAIRO_SURFACE_TYPE_PDF || type == CAIRO_SURFACE_TYPE_PS || type == CAIRO_SURFACE_TYPE_SVG ||
           type == CAIRO_SURFACE_TYPE_RECORDING;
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
    // Otherwise the edges of an enlarged picture fade out. A printed page has the picture placed whole instead, which
    // lets a PDF keep a photograph's own JPEG.
    if (!IsPrintedPage(dc))
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_paint(context);
}

/// The number of colour components of a baseline or progressive JPEG, or 0 when its frame header cannot be found.
int CountJpegComponents(ByteView jpeg)
{
    constexpr std::uint8_t kMarker = 0xFF;
    constexpr std::uint8_t kStartOfImage = 0xD8;
    if (jpeg.size() < 4 || jpeg[0] != kMarker || jpeg[1] != kStartOfImage)
        return 0;
    std::size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == kMarker)
    {
        const std::uint8_t marker = jpeg[at + 1];
        const std::size_t length = (std::size_t{jpeg[at + 2]} << 8) | jpeg[at + 3];
        // Start-of-frame markers, without the Huffman table, arithmetic coding conditions and restart markers.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame)
            return at + 9 < jpeg.size() && length >= 8 ? jpeg[at + 9] : 0;
        if (length < 2)
            return 0;
        at += 2 + length;
    }
    return 0;
}

/// Whether a PDF shows the JPEG as our decoder does: four-component ones come in two conventions of inversion, and
/// their pixels are the safer copy.
bool CanCarryJpeg(ByteView jpeg)
{
    const int components = CountJpegComponents(jpeg);
    return components == 1 || components == 3;
}

void AttachMimeData(cairo_surface_t* surface, const char* type, Bytes bytes)
{
    auto* copy = new Bytes(std::move(bytes));
    if (cairo_surface_set_mime_data(
            surface, type, copy->data(), copy->size(), [](void* data) { delete static_cast<Bytes*>(data); }, copy) !=
        CAIRO_STATUS_SUCCESS)
        delete copy;
}

/// Lets a PDF carry a photograph as the JPEG it came from, which is many times smaller and faster than its pixels.
void AttachJpeg(cairo_surface_t* surface, ByteView jpeg)
{
    if (CanCarryJpeg(jpeg))
        AttachMimeData(surface, CAIRO_MIME_TYPE_JPEG, {jpeg.begin(), jpeg.end()});
}

/// cairo's PDF writer embeds a JPEG attached to a surface of the JPEG's own size as it stands, without a look at the
/// surface's pixels. A recording surface of that size has none, so nothing is decoded, and neither held nor copied
/// while the page waits to be written. False when the pixels are needed.
bool PrintAsJpeg(CDC& dc, const CRect& rect, ByteView jpeg, std::uint64_t bytesId)
{
    if (jpeg.empty() || cairo_surface_get_type(cairo_get_target(dc.GetContext())) != CAIRO_SURFACE_TYPE_PDF ||
        !CanCarryJpeg(jpeg))
        return false;
    const CSize size = ReadJpegSize(jpeg);
    if (size == CSize{})
        return false;
    const cairo_rectangle_t extents{0, 0, static_cast<double>(size.cx), static_cast<double>(size.cy)};
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR, &extents);
    const bool made = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    if (made)
    {
        AttachJpeg(surface, jpeg);
        // A picture printed more than once, on the duplicate disc or on every page of a job, is embedded once.
        if (bytesId != 0)
        {
            const std::string id = "orvelle-picture-" + std::to_string(bytesId);
            AttachMimeData(surface, CAIRO_MIME_TYPE_UNIQUE_ID, {id.begin(), id.end()});
        }
        FillWithSurface(dc, rect, surface, size);
    }
    cairo_surface_destroy(surface);
    return made;
}

void Stretch(CDC& dc, const CRect& rect, const CRaster& raster, ByteView jpeg = {})
{
    const CSize size = raster.GetSize();
    const bool opaque = raster.GetTransparency() == ETransparency::None;
    auto* data = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(raster.GetPixels().data()));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        data, opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, size.cx, size.cy, size.cx * sizeof(Pixel));
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS)
    {
        if (!jpeg.empty())
            AttachJpeg(surface, jpeg);
        FillWithSurface(dc, rect, surface, size);
    }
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
    if (IsPrintedPage(dc))
    {
        // The file's own JPEG, when it describes what is seen.
        const ByteView jpeg = m_nType == kImageJpeg && !m_bTransColorOn ? GetEncodedData() : ByteView();
        if (PrintAsJpeg(dc, rect, jpeg, m_nBytesId))
            return;
        if (const SharedRaster full = GetFullVisibleRaster())
            Stretch(dc, rect, *full, jpeg);
        return;
    }
    if (IsDecodePending())
        return;
    // cairo enlarges well, but shrinks either badly or slowly.
    const CSize size{CountDevicePixels(dc, WidthOf(rect), 0, GetWidth()),
                     CountDevicePixels(dc, 0, HeightOf(rect), GetHeight())};
    if (const CRaster* raster = GetScaledRaster(size, m_pReduced))
        Stretch(dc, rect, *raster);
}

void CxImage::DrawCached(CDC& dc, const CRect& rect) const
{
    if (!IsInView(dc, rect) || IsDecodePending())
        return;
    const bool fits = WidthOf(rect) * HeightOf(rect) <= kMaxCachedPixels;
    if (const CRaster* bitmap = fits ? GetScaledRaster(rect.Size(), m_pCachedBitmap) : nullptr)
        Stretch(dc, rect, *bitmap);
    else
        Draw2(dc, rect);
}

const CRaster* CxImage::GetScaledRaster(CSize size, SharedRaster& cache) const
{
    // A bitmap already made at the size needs no look at the pixels it was made from.
    if (cache && cache->GetSize() == size)
        return cache.get();
    const CRaster* source = GetShownRaster(size);
    if (!source || source->GetSize() == size)
        return source;
    cache = source->Resampled(size);
    return cache.get();
}
