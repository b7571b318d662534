/*
 * Draws libwmf's requests with cairo on a single page. A shape is added to the current path in the
 * library's coordinates, and cairo turns each point into pixels as it is added, so the matrix may
 * change afterwards without moving the shape. Fill then paints and keeps the path, while Stroke
 * paints and drops it. The path is shared by all the methods, so each drawing has to end with it
 * empty, or the next shape would include the last one. The clip also stays from one call to the
 * next.
 */
#include "platform/decoder/WmfPainter.h"

#include <glib.h>
#include <libwmf/defs.h>
#include <libwmf/macro.h>

#include <cmath>
#include <numbers>
#include <string>

namespace
{
constexpr double kHalfTurn = std::numbers::pi;
constexpr double kQuarterTurn = kHalfTurn / 2;
// What stands for one dot of a screen in the thinnest lines, the dashes and the brush patterns.
constexpr double kDot = 3;
// cairo's simple font selection knows only normal and bold, so a weight of 500 is drawn normal and
// 600 bold.
constexpr int kSemiBold = 600;

// Restores the matrix, source, operator, clip and line settings on every way out of a scope. The
// path is not part of what cairo saves, so a path built inside the scope is still there after it;
// AddArc and Fill depend on that.
class CSavedState
{
public:
    explicit CSavedState(cairo_t* context) : m_pContext(context) { cairo_save(context); }
    ~CSavedState() { cairo_restore(m_pContext); }

private:
    cairo_t* m_pContext;
};

Pixel ToPixel(wmfRGB color)
{
    return MakePixel(MakeColor(color.r, color.g, color.b));
}

std::string ToUtf8(const char* ansi)
{
    std::string text;
    for (const char byte : std::string_view(ansi ? ansi : ""))
    {
        // One at a time, so that a byte without a meaning costs only itself.
        const char* character = g_convert(&byte, 1, "UTF-8", "WINDOWS-1252", nullptr, nullptr, nullptr);
        // A byte with no character, such as 0x81, and a control character both become a space, so
        // the text keeps one character for each byte.
        text += character && !g_ascii_iscntrl(byte) ? character : " ";
    }
    return text;
}

void SelectFont(cairo_t* context, const wmfFont& font)
{
    cairo_select_font_face(context, ToUtf8(font.lfFaceName).c_str(),
                           font.lfItalic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           font.lfWeight >= kSemiBold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

DecodedPicture MakeHatch(const wmfDC& dc)
{
    constexpr int kSide = 8;
    const int style = dc.brush->lbHatch;
    // In transparent mode the gaps between the lines are pixels with no alpha, and what lies
    // beneath shows through.
    const Pixel background = dc.bgmode == OPAQUE ? ToPixel(dc.bgcolor) : 0;
    DecodedPicture hatch{{kSide, kSide}, {}};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
        {
            // Each line meets itself at the tile's edges when the tile repeats. A backward
            // diagonal runs from (7, 0) to (0, 7), where x + y is 7.
            const bool onLine = (y == 0 && (style == HS_HORIZONTAL || style == HS_CROSS)) ||
                                (x == 0 && (style == HS_VERTICAL || style == HS_CROSS)) ||
                                (x == y && (style == HS_FDIAGONAL || style == HS_DIAGCROSS)) ||
                                (x + y == kSide - 1 && (style == HS_BDIAGONAL || style == HS_DIAGCROSS));
            hatch.pixels.push_back(onLine ? ToPixel(dc.brush->lbColor) : background);
        }
    return hatch;
}

// Lengths in pixels, drawn and skipped in turn: a dash is 27 and a dot or a gap 9, so PS_DASHDOT
// is 27 on, 9 off, 9 on, 9 off. No lengths at all mean an unbroken line.
std::vector<double> GetDashes(const wmfPen& pen)
{
    constexpr double kShort = 3 * kDot;
    constexpr double kLong = 9 * kDot;
    switch (WMF_PEN_STYLE(&pen))
    {
    case PS_DASH:
        return {kLong, kShort};
    case PS_DOT:
        return {kShort, kShort};
    case PS_DASHDOT:
        return {kLong, kShort, kShort, kShort};
    case PS_DASHDOTDOT:
        return {kLong, kShort, kShort, kShort, kShort, kShort};
    default:
        return {};
    }
}

cairo_line_cap_t GetLineCap(const wmfPen& pen)
{
    // Whatever is neither flat nor square counts as round; GetLineJoin falls back in the same way.
    const int cap = WMF_PEN_ENDCAP(&pen);
    return cap == PS_ENDCAP_FLAT     ? CAIRO_LINE_CAP_BUTT
           : cap == PS_ENDCAP_SQUARE ? CAIRO_LINE_CAP_SQUARE
                                     : CAIRO_LINE_CAP_ROUND;
}

cairo_line_join_t GetLineJoin(const wmfPen& pen)
{
    const int join = WMF_PEN_JOIN(&pen);
    return join == PS_JOIN_MITER   ? CAIRO_LINE_JOIN_MITER
           : join == PS_JOIN_BEVEL ? CAIRO_LINE_JOIN_BEVEL
                                   : CAIRO_LINE_JOIN_ROUND;
}

// Exact for the black and white masks with which metafiles cut bitmaps out.
cairo_operator_t GetOperator(U32 rasterOperation)
{
    // Over opaque pixels, multiplying by white keeps what is there and by black gives black.
    // Screen does the reverse: black keeps and white gives white. With difference, white inverts
    // and black keeps.
    switch (rasterOperation)
    {
    case SRCAND:
        return CAIRO_OPERATOR_MULTIPLY;
    case SRCPAINT:
        return CAIRO_OPERATOR_SCREEN;
    case SRCINVERT:
        return CAIRO_OPERATOR_DIFFERENCE;
    default:
        return CAIRO_OPERATOR_OVER;
    }
}
} // namespace

// The scales are worked out from the size that the page really has, not from the width and height
// passed in. They rely on m_page being declared before them, as members are initialised in the
// order of declaration.
CWmfPainter::CWmfPainter(wmfAPI* api, const wmfD_Rect& frame, double width, double height)
    : m_pApi(api), m_page(width, height), m_scaleX(m_page.GetSize().cx / (frame.BR.x - frame.TL.x)),
      m_scaleY(m_page.GetSize().cy / (frame.BR.y - frame.TL.y))
{
    // cairo applies the later call first: a point has the frame's corner taken off and is then
    // scaled. With a corner at (10, 20) and scales of 2, the point (15, 30) lands on pixel (10,
    // 20).
    cairo_scale(m_pContext, m_scaleX, m_scaleY);
    cairo_translate(m_pContext, -frame.TL.x, -frame.TL.y);
}

void CWmfPainter::DrawPixel(wmfDrawPixel_t& pixel)
{
    SetColor(pixel.color);
    cairo_rectangle(m_pContext, pixel.pt.x, pixel.pt.y, pixel.pixel_width, pixel.pixel_height);
    cairo_fill(m_pContext);
}

void CWmfPainter::DrawLine(wmfDrawLine_t& line)
{
    const wmfD_Coord ends[] = {line.from, line.to};
    AddPoints(ends, std::size(ends));
    Stroke(*line.dc);
}

void CWmfPainter::DrawPolyline(wmfPolyLine_t& line)
{
    AddPoints(line.pt, line.count);
    Stroke(*line.dc);
}

void CWmfPainter::DrawPolygon(wmfPolyLine_t& polygon)
{
    AddPoints(polygon.pt, polygon.count);
    CloseFillAndStroke(*polygon.dc);
}

void CWmfPainter::DrawPolygons(wmfPolyPoly_t& polygons)
{
    // All the polygons go into one path, so that the fill mode can make one a hole in another.
    // Filled one by one, the holes would be painted over.
    for (int i = 0; i < polygons.npoly; ++i)
    {
        AddPoints(polygons.pt[i], polygons.count[i]);
        cairo_close_path(m_pContext);
    }
    CloseFillAndStroke(*polygons.dc);
}

void CWmfPainter::DrawRectangle(wmfDrawRectangle_t& rectangle)
{
    const auto [left, right] = std::minmax(rectangle.TL.x, rectangle.BR.x);
    const auto [top, bottom] = std::minmax(rectangle.TL.y, rectangle.BR.y);
    // The size of the ellipse that rounds the corners.
    const float width = std::min(std::abs(rectangle.width), right - left);
    // The rounding can be no larger than the rectangle: 30 asked for on a side of 20 becomes 20,
    // and the two arcs on that side meet in the middle.
    const float height = std::min(std::abs(rectangle.height), bottom - top);
    // The corners go anticlockwise from the top right, and cairo joins each arc to the one before
    // with a straight edge. With no rounding in either direction each call adds just the corner
    // point, which leaves a plain rectangle.
    AddArc({right - width, top}, {right, top + height}, 0, -kQuarterTurn);
    AddArc({left, top}, {left + width, top + height}, -kQuarterTurn, kHalfTurn);
    AddArc({left, bottom - height}, {left + width, bottom}, kHalfTurn, kQuarterTurn);
    AddArc({right - width, bottom - height}, {right, bottom}, kQuarterTurn, 0);
    CloseFillAndStroke(*rectangle.dc);
}

void CWmfPainter::DrawEllipse(wmfDrawArc_t& ellipse)
{
    // Equal angles ask AddArc for the whole ellipse.
    AddArc(ellipse.TL, ellipse.BR, 0, 0);
    CloseFillAndStroke(*ellipse.dc);
}

void CWmfPainter::DrawArc(wmfDrawArc_t& arc)
{
    AddArc(arc);
    Stroke(*arc.dc);
}

void CWmfPainter::DrawChord(wmfDrawArc_t& arc)
{
    AddArc(arc);
    CloseFillAndStroke(*arc.dc);
}

void CWmfPainter::DrawPie(wmfDrawArc_t& arc)
{
    // With the centre as the current point, the arc begins with a line from there, and closing the
    // path draws the other radius. Without it the shape would be a chord.
    cairo_move_to(m_pContext, (arc.TL.x + arc.BR.x) / 2, (arc.TL.y + arc.BR.y) / 2);
    DrawChord(arc);
}

void CWmfPainter::DrawPattern(wmfROP_Draw_t& area)
{
    AddRectangle(area.TL, area.BR);
    if (area.ROP == PATCOPY)
        Fill(*area.dc);
    else if (area.ROP == BLACKNESS || area.ROP == WHITENESS)
    {
        SetColor(area.ROP == BLACKNESS ? wmf_rgb_black() : wmf_rgb_white());
        cairo_fill(m_pContext);
    }
    // Fill keeps the path, and an operation not handled above paints nothing, so the rectangle has
    // to be dropped here.
    cairo_new_path(m_pContext);
}

void CWmfPainter::DrawBitmap(wmfBMP_Draw_t& bitmap)
{
    DecodedPicture picture = ReadBitmap(bitmap.bmp);
    // A scale of zero would put the cairo context into an error state, after which it draws
    // nothing more.
    if (picture.pixels.empty() || !std::isnormal(bitmap.pixel_width * bitmap.pixel_height))
        return;
    const CSavedState saved(m_pContext);
    cairo_translate(m_pContext, bitmap.pt.x, bitmap.pt.y);
    cairo_scale(m_pContext, bitmap.pixel_width, bitmap.pixel_height);
    // From here one unit is one pixel of the bitmap. The offset brings the corner of the cropped
    // part to the origin, where the rectangle below begins.
    cairo_set_source_surface(m_pContext, MakeSurface(picture), -bitmap.crop.x, -bitmap.crop.y);
    // Smoothing at the border takes the nearest edge pixel instead of fading into transparency.
    cairo_pattern_set_extend(cairo_get_source(m_pContext), CAIRO_EXTEND_PAD);
    cairo_set_operator(m_pContext, GetOperator(bitmap.type));
    cairo_rectangle(m_pContext, 0, 0, bitmap.crop.w, bitmap.crop.h);
    cairo_fill(m_pContext);
}

void CWmfPainter::DrawText(wmfDrawText_t& text)
{
    const wmfFont& font = *text.dc->font;
    const double size = text.font_height * m_scaleY;
    if (!std::isnormal(size))
        return;

    // The outlines at size 1, turned in pixels so that they keep their shape.
    const CSavedState saved(m_pContext);
    // The anchor is turned into pixels while the page's matrix still holds; the identity matrix
    // that follows would lose its place.
    double x = text.pt.x, y = text.pt.y;
    cairo_user_to_device(m_pContext, &x, &y);
    cairo_identity_matrix(m_pContext);
    cairo_translate(m_pContext, x, y);
    // The font's angle is anticlockwise, while cairo turns clockwise for a positive one as y runs
    // downwards.
    cairo_rotate(m_pContext, -WMF_TEXT_ANGLE(&font));
    cairo_scale(m_pContext, size, size);
    SelectFont(m_pContext, font);
    cairo_set_font_size(m_pContext, 1);
    cairo_text_path(m_pContext, ToUtf8(text.str).c_str());

    // Parts of the font size, measured downwards from the baseline. For text 40 pixels high the
    // underline starts 4 pixels below it, the strike-out 12 above, and both are 2.4 thick.
    constexpr double kRuleThickness = 0.06, kUnderlineTop = 0.1, kStrikeOutTop = -0.3;
    if (font.lfUnderline)
        cairo_rectangle(m_pContext, 0, kUnderlineTop, MeasureText(font, text.str), kRuleThickness);
    if (font.lfStrikeOut)
        cairo_rectangle(m_pContext, 0, kStrikeOutTop, MeasureText(font, text.str), kRuleThickness);
    SetColor(text.dc->textcolor);
    cairo_fill(m_pContext);
}

void CWmfPainter::PaintRegion(wmfPolyRectangle_t& region)
{
    AddRegion(region);
    Fill(*region.dc);
    cairo_new_path(m_pContext);
}

void CWmfPainter::SetClip(wmfPolyRectangle_t& region)
{
    // Clips in cairo can only shrink, so the old one is removed before the new one is set. A
    // region with no rectangles leaves the whole page open.
    cairo_reset_clip(m_pContext);
    if (region.count == 0)
        return;
    AddRegion(region);
    cairo_clip(m_pContext);
}

double CWmfPainter::MeasureText(const wmfFont& font, const char* text)
{
    // Large enough for the rounding to whole pixels not to matter.
    constexpr double kSize = 1000;
    // Made once and kept for later calls. It needs no page, so text can be measured before a
    // painter exists.
    static cairo_t* const context = cairo_create(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    SelectFont(context, font);
    cairo_set_font_size(context, kSize);
    cairo_text_extents_t extents;
    cairo_text_extents(context, ToUtf8(text).c_str(), &extents);
    return extents.x_advance / kSize;
}

void CWmfPainter::AddPoints(const wmfD_Coord* points, int count)
{
    // Parts these points from any shape already in the path: the first cairo_line_to then only
    // moves to its point instead of drawing a line from the last polygon.
    cairo_new_sub_path(m_pContext);
    for (const wmfD_Coord& point : std::span(points, count))
        cairo_line_to(m_pContext, point.x, point.y);
}

void CWmfPainter::AddRectangle(wmfD_Coord from, wmfD_Coord to)
{
    cairo_rectangle(m_pContext, from.x, from.y, to.x - from.x, to.y - from.y);
}

void CWmfPainter::AddRegion(const wmfPolyRectangle_t& region)
{
    for (unsigned i = 0; i < region.count; ++i)
        AddRectangle(region.TL[i], region.BR[i]);
}

// Anticlockwise on the ellipse between two corners; all the way round when the angles are the same.
void CWmfPainter::AddArc(wmfD_Coord from, wmfD_Coord to, double startAngle, double endAngle)
{
    // A box with no width or height would need a scale of zero, so the flattened ellipse is drawn
    // as a line between the corners.
    if (from.x == to.x || from.y == to.y)
    {
        cairo_line_to(m_pContext, from.x, from.y);
        cairo_line_to(m_pContext, to.x, to.y);
        return;
    }
    const CSavedState saved(m_pContext);
    cairo_translate(m_pContext, (from.x + to.x) / 2, (from.y + to.y) / 2);
    cairo_scale(m_pContext, std::abs(to.x - from.x) / 2, std::abs(to.y - from.y) / 2);
    // cairo lowers the end angle by whole turns until it is below the start, so -90 to 180 degrees
    // runs as -90 to -180. Equal angles would give an empty arc, hence the full turn taken off.
    cairo_arc_negative(m_pContext, 0, 0, 1, startAngle, startAngle == endAngle ? endAngle - 2 * kHalfTurn : endAngle);
}

void CWmfPainter::AddArc(const wmfDrawArc_t& arc)
{
    // The two ends are given as directions from the centre.
    const auto angleOf = [&arc](wmfD_Coord end) {
        // The sides of the box turn a direction into an angle on the unit circle that AddArc
        // stretches. In a box of 200 by 100 the direction (100, 50) becomes 45 degrees, not the 27
        // that it has on the page.
        return std::atan2(end.y * std::abs(arc.BR.x - arc.TL.x), end.x * std::abs(arc.BR.y - arc.TL.y));
    };
    AddArc(arc.TL, arc.BR, angleOf(arc.start), angleOf(arc.end));
}

void CWmfPainter::SetColor(wmfRGB color)
{
    cairo_set_source_rgb(m_pContext, color.r / 255.0, color.g / 255.0, color.b / 255.0);
}

DecodedPicture CWmfPainter::ReadBitmap(wmfBMP& bitmap) const
{
    // Without data the size is still set but the pixels stay empty, and that is what DrawBitmap
    // and FillWithTile test.
    DecodedPicture picture{{bitmap.width, bitmap.height}, {}};
    // The library counts rows from the bottom.
    for (int y = bitmap.height - 1; bitmap.data && y >= 0; --y)
        for (int x = 0; x < bitmap.width; ++x)
        {
            wmfRGB color{};
            wmf_ipa_bmp_color(m_pApi, &bitmap, &color, x, y);
            picture.pixels.push_back(ToPixel(color));
        }
    return picture;
}

void CWmfPainter::FillWithTile(DecodedPicture tile)
{
    if (tile.pixels.empty())
        return;
    const CSavedState saved(m_pContext);
    // Patterns are laid out in pixels from the page's corner, so they are not stretched with the
    // drawing and they line up between neighbouring shapes. A hatch tile of 8 dots covers 24
    // pixels.
    cairo_identity_matrix(m_pContext);
    cairo_scale(m_pContext, kDot, kDot);
    cairo_set_source_surface(m_pContext, MakeSurface(tile), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(m_pContext), CAIRO_EXTEND_REPEAT);
    // Keeps each dot a sharp square of 3 by 3 pixels.
    cairo_pattern_set_filter(cairo_get_source(m_pContext), CAIRO_FILTER_NEAREST);
    cairo_fill_preserve(m_pContext);
}

void CWmfPainter::Fill(const wmfDC& dc)
{
    wmfBrush& brush = *dc.brush;
    if (brush.lbStyle == BS_NULL || dc.ROPmode == R2_NOP)
        return;
    const CSavedState saved(m_pContext);
    cairo_set_fill_rule(m_pContext, dc.polyfillmode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    if (brush.lbStyle == BS_HATCHED)
        FillWithTile(MakeHatch(dc));
    else if (brush.lbStyle == BS_DIBPATTERN)
        FillWithTile(ReadBitmap(brush.bmp));
    else
    {
        SetColor(brush.lbColor);
        cairo_fill_preserve(m_pContext);
    }
}

void CWmfPainter::Stroke(const wmfDC& dc)
{
    const wmfPen& pen = *dc.pen;
    // The path is dropped even when there is no line to draw, so callers can count on an empty
    // path after Stroke.
    if (WMF_PEN_STYLE(&pen) == PS_NULL || dc.ROPmode == R2_NOP)
        return cairo_new_path(m_pContext);

    const CSavedState saved(m_pContext);
    // In pixels the line is equally thick in both directions, even where the two scales differ.
    cairo_identity_matrix(m_pContext);
    SetColor(pen.lopnColor);
    // A pen of width 4 at a scale of 2 gives 8 pixels, and one of width 0 gives the least, 3.
    cairo_set_line_width(m_pContext, std::max(kDot, pen.width * m_scaleX));
    cairo_set_line_cap(m_pContext, GetLineCap(pen));
    cairo_set_line_join(m_pContext, GetLineJoin(pen));
    const std::vector<double> dashes = GetDashes(pen);
    cairo_set_dash(m_pContext, dashes.data(), std::ssize(dashes), 0);
    cairo_stroke(m_pContext);
}

void CWmfPainter::CloseFillAndStroke(const wmfDC& dc)
{
    // The outline comes last so that it lies over the edge of the fill, and because Stroke uses up
    // the path.
    cairo_close_path(m_pContext);
    Fill(dc);
    Stroke(dc);
}
