/*
 * Finds fonts through cairo and keeps their metrics and glyphs as fractions of the em. Get returns
 * the one shared typeface for a face, weight and slant, creating it on first request. GetGlyph
 * then fills a table of 256 entries as characters are asked for, and LoadGlyph turns to the
 * default face when the font lacks one. Cached glyphs hold borrowed font faces, which stay valid
 * because no typeface is ever removed from the map.
 */
#include "platform/Typeface.h"

#include "platform/Strings.h"

#include <cairo.h>

#include <map>
#include <tuple>

namespace
{
/// The size at which fonts are measured: large enough for rounding not to matter.
constexpr double kReferenceEm = 2048;
constexpr int kLightestBoldWeight = 600;
/// Finding a font takes time, and a damaged file can name a different one for every character.
constexpr std::size_t kMaxTypefaces = 2000;

cairo_scaled_font_t* CreateReferenceFont(const std::string& face, bool bold, bool italic)
{
    cairo_font_face_t* fontFace =
        cairo_toy_font_face_create(AnsiToUtf8(face).c_str(), italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                   bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_matrix_t size;
    cairo_matrix_t identity;
    cairo_matrix_init_scale(&size, kReferenceEm, kReferenceEm);
    cairo_matrix_init_identity(&identity);
    // With an identity transformation the extents come out in units of 1/2048 em: an advance of
    // 1024 is stored as a width of 0.5.
    cairo_scaled_font_t* font = cairo_scaled_font_create(fontFace, &size, &identity, CTypeface::GetOptions());
    // The scaled font holds its own reference to the face.
    cairo_font_face_destroy(fontFace);
    return font;
}

bool IsControl(char32_t codePoint)
{
    // Tested on the code point, not the byte: byte 0x80 is the euro sign and is drawn, while the
    // unassigned byte 0x81 stays 0x81 and counts as a control.
    return codePoint < U' ' || (codePoint >= U'\x7F' && codePoint < U'\xA0');
}
} // namespace

CTypeface& CTypeface::Get(const LOGFONT& font)
{
    // cairo takes a name with this prefix for a description of its built-in stroke font.
    const bool usable = !font.face.empty() && !font.face.starts_with("@cairo:");
    // The toy font interface knows only normal and bold, so weight 500 is drawn as normal and 700
    // as bold.
    return Get(usable ? std::string_view(font.face) : LOGFONT::kDefaultFace, font.weight >= kLightestBoldWeight,
               font.italic != 0);
}

CTypeface& CTypeface::Get(std::string_view face, bool bold, bool italic)
{
    // A map never moves its elements, so references given out earlier survive later insertions.
    static std::map<std::tuple<std::string, bool, bool>, CTypeface> typefaces;

    if (const auto found = typefaces.find({std::string(face), bold, italic}); found != typefaces.end())
        return found->second;
    // Once the map is full, a new name gets the default face. That can add at most four more
    // entries, one for each mix of bold and italic, and try_emplace returns the existing one
    // afterwards.
    const std::string name(typefaces.size() < kMaxTypefaces ? face : LOGFONT::kDefaultFace);
    return typefaces.try_emplace({name, bold, italic}, name, bold, italic).first->second;
}

const cairo_font_options_t* CTypeface::GetOptions()
{
    static const auto options = [] {
        std::shared_ptr<cairo_font_options_t> created(cairo_font_options_create(), cairo_font_options_destroy);
        cairo_font_options_set_hint_metrics(created.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(created.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(created.get(), CAIRO_ANTIALIAS_GRAY);
        return created;
    }();
    return options.get();
}

CTypeface::CTypeface(const std::string& face, bool bold, bool italic)
    : m_bBold(bold), m_bItalic(italic), m_pFont(CreateReferenceFont(face, bold, italic), cairo_scaled_font_destroy)
{
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(m_pFont.get(), &extents);
    m_fAscent = extents.ascent / kReferenceEm;
    m_fDescent = extents.descent / kReferenceEm;
}

const CTypeface::Glyph& CTypeface::GetGlyph(char character)
{
    // Without the cast, bytes from 0x80 up would give a negative index where char is signed.
    std::optional<Glyph>& glyph = m_arrGlyphs[static_cast<unsigned char>(character)];
    if (!glyph)
        glyph = LoadGlyph(character);
    return *glyph;
}

CTypeface::Glyph CTypeface::LoadGlyph(char character)
{
    // The blank is no control character, so this goes one level deep. It also keeps byte 0 from
    // reaching cairo as an empty string.
    if (IsControl(AnsiToCodePoint(character)))
        return GetGlyph(' ');

    // Given room for the one glyph, cairo allocates none.
    cairo_glyph_t glyph{};
    cairo_glyph_t* glyphs = &glyph;
    int count = 1;
    cairo_scaled_font_text_to_glyphs(m_pFont.get(), 0, 0, AnsiToUtf8({&character, 1}).c_str(), -1, &glyphs, &count,
                                     nullptr, nullptr, nullptr);
    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(m_pFont.get(), &glyph, 1, &extents);
    const bool loaded = cairo_scaled_font_status(m_pFont.get()) == CAIRO_STATUS_SUCCESS;

    // Index 0 is the font's glyph for missing characters.
    if (!loaded || glyph.index == 0)
    {
        CTypeface& fallback = Get(LOGFONT::kDefaultFace, m_bBold, m_bItalic);
        // The default typeface must not ask itself, which would recurse without end; it keeps its
        // own missing-character glyph, or a null face after an error.
        if (&fallback != this)
            return fallback.GetGlyph(character);
    }
    return {loaded ? cairo_scaled_font_get_font_face(m_pFont.get()) : nullptr, glyph.index,
            extents.x_advance / kReferenceEm};
}
