#include "platform/decoder/MetafilePage.h"

#include <cmath>

namespace
{
// A drawing is stored as the pixels made here: enough for 300 dpi across a disc or a cover.
constexpr double kLongSide = 1600;
// Low enough to keep thin lines.
constexpr unsigned kLeastVisibleAlpha = 64;

CSize FitLongSide(double width, double height)
{
    const double scale = kLongSide / std::max(width, height);
    if (!(width > 0 && height > 0 && std::isnormal(scale)))
        return {};
    const auto scaled = [scale](double side) { return std::max(1, static_cast<int>(std::lround(side * scale))); };
    return {scaled(width), scaled(height)};
}
} // namespace

CMetafilePage::CMetafilePage(double width, double height)
{
    m_picture.size = FitLongSide(width, height);
    m_picture.pixels.resize(m_picture.size.cx * m_picture.size.cy);
    m_pContext = cairo_create(MakeSurface(m_picture));
}

DecodedPicture CMetafilePage::Finish()
{
    if (cairo_status(m_pContext) != CAIRO_STATUS_SUCCESS)
        return {};
    cairo_surface_finish(cairo_get_target(m_pContext));
    // Not an alpha channel: that would be flattened on insertion, and the drawing's white would then be left out.
    for (Pixel& pixel : m_picture.pixels)
        pixel = AlphaOf(pixel) < kLeastVisibleAlpha ? 0 : MakePixel(ColorOf(pixel));
    return std::move(m_picture);
}

cairo_surface_t* MakeSurface(DecodedPicture& picture)
{
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.pixels.data()),
                                               CAIRO_FORMAT_ARGB32, picture.size.cx, picture.size.cy,
                                               picture.size.cx * sizeof(Pixel));
}
