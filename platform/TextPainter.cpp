#include "platform/TextPainter.h"

#include "platform/Typeface.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

namespace
{
// Em sizes in device pixels. A font that cairo or FreeType refuses would disable the context for good.
constexpr double kMinDeviceEm = 0.01;
constexpr double kMaxDeviceEm = 16000;
/// How many ems a glyph may reach from its origin.
constexpr double kGlyphReach = 3;

void TurnByQuarters(cairo_t* context, int escapement)
{
    constexpr double kHalfTurn = 1800;
    const double angle = escapement / kHalfTurn * std::numbers::pi;
    // Rounded, so that whole coordinates stay on whole pixels.
    const double cosine = std::round(std::cos(angle));
    const double sine = std::round(std::sin(angle));
    const cairo_matrix_t turn{cosine, -sine, sine, cosine, 0, 0};
    cairo_transform(context, &turn);
}
} // namespace

CTextPainter::CTextPainter(CDC& dc, int escapement)
    : m_saved(dc), m_pContext(dc.GetContext())
      // On pixels cairo moves every glyph to a whole position, which spaces small letters unevenly. Filled outlines
      // stay where they are put.
      ,
      m_bDrawOutlines(cairo_surface_get_type(cairo_get_target(m_pContext)) == CAIRO_SURFACE_TYPE_IMAGE)
{
    TurnByQuarters(m_pContext, escapement);
    m_clipBox = dc.GetClipBox();
    cairo_set_font_options(m_pContext, CTypeface::GetOptions());
    cairo_set_antialias(m_pContext, CAIRO_ANTIALIAS_GRAY);
    cairo_set_fill_rule(m_pContext, CAIRO_FILL_RULE_WINDING);
}

void CTextPainter::SelectFont(const LOGFONT& font, double unitsPerInch)
{
    m_pTypeface = nullptr;
    m_fEmSize = font.GetEmSize(unitsPerInch);
    double dx = m_fEmSize;
    double dy = 0;
    cairo_user_to_device_distance(m_pContext, &dx, &dy);
    const double deviceEm = std::hypot(dx, dy);
    if (m_fEmSize > 0 && deviceEm >= kMinDeviceEm && deviceEm <= kMaxDeviceEm)
    {
        m_pTypeface = &CTypeface::Get(font);
        cairo_set_font_size(m_pContext, m_fEmSize);
    }
}

void CTextPainter::DrawChar(char character, double x, double baseline)
{
    // Besides saving time, this keeps far-off positions from wrapping around in cairo's fixed-point numbers.
    const double reach = kGlyphReach * m_fEmSize;
    if (!m_pTypeface || x + reach < m_clipBox.left || x - reach > m_clipBox.right || baseline + reach < m_clipBox.top ||
        baseline - reach > m_clipBox.bottom)
        return;

    const CTypeface::Glyph& glyph = m_pTypeface->GetGlyph(character);
    if (!glyph.face)
        return;
    if (glyph.face != m_pSelectedFace)
        cairo_set_font_face(m_pContext, m_pSelectedFace = glyph.face);

    const cairo_glyph_t placed{glyph.index, x, baseline};
    if (m_bDrawOutlines)
    {
        cairo_glyph_path(m_pContext, &placed, 1);
        cairo_fill(m_pContext);
    }
    else
    {
        cairo_show_glyphs(m_pContext, &placed, 1);
    }
}
