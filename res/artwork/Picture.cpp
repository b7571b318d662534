/*
 * Draws shapes, lettering and single pixels on an ARGB32 cairo surface and encodes the result as a
 * PNG in memory. One cairo context carries all the state: surface, path, colour source, operator,
 * clip and transformation. Filling and stroking go through Trace, which replaces the path and the
 * source, so neither carries over from one call to the next. Clipping and transforming hold only
 * while a callback runs, between a save and a restore. Cairo keeps its pixels premultiplied by
 * alpha while Color is not, and GetPixel and SetPixel convert between the two.
 */
#include "res/artwork/Picture.h"

#include <png.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace
{

cairo_t* CreateContext(int width, int height)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // The context holds a reference of its own, so the surface lives on until the context is
    // destroyed.
    cairo_surface_destroy(surface);
    // Even-odd filling is what turns overlapping outlines into holes: a circle of radius 3 plus
    // one of radius 1 fills as a ring.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    return cr;
}

/// Spelled out, so that the lettering does not depend on the font settings of the machine that builds it.
void SelectFont(cairo_t* cr, const Font& font)
{
    constexpr double kLargestHintedSize = 14;
    // Size 14 still gets full hinting, 14.5 gets none.
    const bool hinted = font.size <= kLargestHintedSize;
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, hinted ? CAIRO_HINT_STYLE_FULL : CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_select_font_face(cr, font.face, CAIRO_FONT_SLANT_NORMAL,
                           font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, font.size);
}

// Flushing first brings pending drawing into memory. The stride counts bytes, so the row is found
// before the cast to whole pixels. x and y must lie inside the picture, as nothing checks them.
std::uint32_t& PixelAt(cairo_surface_t* surface, int x, int y)
{
    cairo_surface_flush(surface);
    unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<std::uint32_t*>(row)[x];
}

// Rounds to the nearest step, so 0.5 gives 128. The share must lie between 0 and 1: a larger one
// would spill into the neighbouring channel when SetPixel packs the bytes.
std::uint32_t ToByte(double share)
{
    return static_cast<std::uint32_t>(std::lround(share * 255));
}

} // namespace

CPicture::CPicture(int width, int height) : m_pContext(CreateContext(width, height), cairo_destroy) {}

int CPicture::GetWidth() const
{
    return cairo_image_surface_get_width(GetSurface());
}

int CPicture::GetHeight() const
{
    return cairo_image_surface_get_height(GetSurface());
}

// Leaves the outline as the current path, under the transformation in force, for the caller to use
// up with a fill, a stroke or a clip.
cairo_t* CPicture::Trace(const Shape& shape, Color color)
{
    cairo_t* cr = m_pContext.get();
    cairo_new_path(cr);
    shape(cr);
    cairo_set_source_rgba(cr, color.red, color.green, color.blue, color.alpha);
    return cr;
}

void CPicture::Fill(const Shape& shape, Color color)
{
    cairo_fill(Trace(shape, color));
}

void CPicture::Fill(const Shape& shape, Color top, Color bottom)
{
    cairo_t* cr = Trace(shape, top);
    Point from;
    Point to;
    // The blend spans the height of the path itself: for a shape from y = 2 to y = 12, the colours
    // are mixed half and half at y = 7.
    cairo_path_extents(cr, &from.x, &from.y, &to.x, &to.y);
    cairo_pattern_t* blend = cairo_pattern_create_linear(0, from.y, 0, to.y);
    cairo_pattern_add_color_stop_rgba(blend, 0, top.red, top.green, top.blue, top.alpha);
    cairo_pattern_add_color_stop_rgba(blend, 1, bottom.red, bottom.green, bottom.blue, bottom.alpha);
    cairo_set_source(cr, blend);
    cairo_pattern_destroy(blend);
    cairo_fill(cr);
}

void CPicture::Draw(const Shape& shape, Color fill, Color edge, double edgeWidth)
{
    // Cut out in one go, or the fill would shine through the edge's half-covered pixels as a pale fringe.
    cairo_t* cr = m_pContext.get();
    // The stroke is centred on the outline and twice as wide as the edge, and the last fill cuts
    // its outer half away. With a left side at x = 1 and an edge of 1, the stroke covers 0 to 2
    // and only 1 to 2 remains.
    cairo_push_group(cr);
    // Painting ignores the path and floods the whole group with the fill colour.
    cairo_paint(Trace(shape, fill));
    Stroke(shape, edge, 2 * edgeWidth);
    cairo_pop_group_to_source(cr);
    // The stroke used up the path, so the outline has to be laid down again.
    shape(cr);
    cairo_fill(cr);
}

void CPicture::Stroke(const Shape& shape, Color color, double width)
{
    cairo_t* cr = Trace(shape, color);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void CPicture::Erase(const Shape& shape)
{
    cairo_set_operator(m_pContext.get(), CAIRO_OPERATOR_CLEAR);
    // The clear operator ignores the colour, so any would do here.
    Fill(shape, kInk);
    cairo_set_operator(m_pContext.get(), CAIRO_OPERATOR_OVER);
}

void CPicture::Write(const std::string& text, Point middle, const Font& font, Color color)
{
    // An empty outline: only the colour is wanted from Trace.
    cairo_t* cr = Trace(cairo_new_path, color);
    SelectFont(cr, font);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    const double width = extents.width + font.spacing * static_cast<double>(text.size() - 1);
    // The bearing is the gap between the pen and the ink, so taking it off centres the ink itself.
    // With a middle of 50, a width of 21 and a bearing of 1, the pen starts at 38.5, rounded to
    // 39.
    cairo_move_to(cr, std::round(middle.x - width / 2 - extents.x_bearing), middle.y);
    // Showing a letter moves the pen past it, and the spacing is added on top. Each char is shown
    // by itself, so the text has to be ASCII.
    for (const char letter : text)
    {
        cairo_show_text(cr, std::string(1, letter).c_str());
        cairo_rel_move_to(cr, font.spacing, 0);
    }
}

void CPicture::Place(const CPicture& other, int left, int top)
{
    cairo_set_source_surface(m_pContext.get(), other.GetSurface(), left, top);
    cairo_paint(m_pContext.get());
}

// Clips intersect, so a nested call can only narrow the area further.
void CPicture::Clipped(const Shape& shape, const Steps& draw)
{
    cairo_save(m_pContext.get());
    cairo_clip(Trace(shape, kInk));
    draw();
    cairo_restore(m_pContext.get());
}

void CPicture::Transformed(const cairo_matrix_t& matrix, const Steps& draw)
{
    cairo_save(m_pContext.get());
    cairo_transform(m_pContext.get(), &matrix);
    draw();
    cairo_restore(m_pContext.get());
}

void CPicture::Moved(Point by, const Steps& draw)
{
    Transformed({1, 0, 0, 1, by.x, by.y}, draw);
}

// The matrix calls act on a point in reverse order: the centre moves to the origin, the turn is
// made, and the centre moves back. As y grows downwards, positive degrees turn clockwise.
void CPicture::Turned(Point center, double degrees, const Steps& draw)
{
    cairo_matrix_t matrix;
    cairo_matrix_init_translate(&matrix, center.x, center.y);
    cairo_matrix_rotate(&matrix, Radians(degrees));
    cairo_matrix_translate(&matrix, -center.x, -center.y);
    Transformed(matrix, draw);
}

void CPicture::Mirrored(double x, const Steps& draw)
{
    // x becomes 2 * line - x: about a line at 8, 3.6 goes to 12.4.
    Transformed({-1, 0, 0, 1, 2 * x, 0}, draw);
}

Color CPicture::GetPixel(int x, int y) const
{
    const std::uint32_t pixel = PixelAt(GetSurface(), x, y);
    const double alpha = (pixel >> 24) / 255.0;
    // Nothing is left of the colour at zero alpha, and the division below would be by zero.
    if (alpha == 0)
        return kKey.Faded(0);
    const Color premultiplied = Rgb(pixel);
    return {premultiplied.red / alpha, premultiplied.green / alpha, premultiplied.blue / alpha, alpha};
}

// Replaces the pixel without blending, whatever the clip or transformation. Full red at half alpha
// is stored as 0x80800000.
void CPicture::SetPixel(int x, int y, Color color)
{
    PixelAt(GetSurface(), x, y) = ToByte(color.alpha) << 24 | ToByte(color.red * color.alpha) << 16 |
                                  ToByte(color.green * color.alpha) << 8 | ToByte(color.blue * color.alpha);
    // Cairo has to be told of changes made behind its back, or it may go on using what it has
    // cached.
    cairo_surface_mark_dirty(GetSurface());
}

void CPicture::Recolor(const std::function<Color(Color)>& change)
{
    for (int y = 0; y < GetHeight(); ++y)
        for (int x = 0; x < GetWidth(); ++x)
            SetPixel(x, y, change(GetPixel(x, y)));
}

std::string CPicture::ToPng() const
{
    // A cairo error sticks to its context and turns later calls into no-ops, so one check at the
    // end covers all the drawing.
    if (const cairo_status_t status = cairo_status(m_pContext.get()); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));

    // Both layouts are gathered, because only the last pixel settles whether alpha is needed.
    std::vector<std::uint8_t> rgb;
    std::vector<std::uint8_t> rgba;
    bool opaque = true;
    for (int y = 0; y < GetHeight(); ++y)
        for (int x = 0; x < GetWidth(); ++x)
        {
            const Color color = GetPixel(x, y);
            for (const double channel : {color.red, color.green, color.blue})
            {
                rgb.push_back(ToByte(channel));
                rgba.push_back(ToByte(channel));
            }
            rgba.push_back(ToByte(color.alpha));
            opaque = opaque && color.alpha == 1;
        }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = GetWidth();
    image.height = GetHeight();
    image.format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    // The size goes in as the room available and comes back as the length written, to which the
    // string is then cut. A row stride of 0 means tightly packed rows.
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, (opaque ? rgb : rgba).data(), 0, nullptr))
        throw std::runtime_error(image.message);
    file.resize(size);
    return file;
}
