#pragma once

#include "platform/LogFont.h"

#include <array>
#include <memory>
#include <optional>

using cairo_font_face_t = struct _cairo_font_face;
using cairo_font_options_t = struct _cairo_font_options;
using cairo_scaled_font_t = struct _cairo_scaled_font;

/// An installed font, or fontconfig's substitute for it, apart from any size: lengths are fractions of the em. Nothing
/// is hinted, so text has the same shape at every zoom and on paper. For the user-interface thread only.
class CTypeface
{
public:
    struct Glyph
    {
        /// Another font when this one lacks the character; null when there is nothing to draw.
        cairo_font_face_t* face = nullptr;
        unsigned long index = 0;
        double width = 0;
    };

    /// The typeface for a record's face, weight and slant. It lives as long as the program.
    static CTypeface& Get(const LOGFONT& font);
    /// Unhinted and in shades of grey, whatever the desktop's settings.
    static const cairo_font_options_t* GetOptions();

    CTypeface(const std::string& face, bool bold, bool italic);

    double GetAscent() const { return m_fAscent; }
    double GetDescent() const { return m_fDescent; }
    /// For a character of Windows-1252. A control character is a blank.
    const Glyph& GetGlyph(char character);

private:
    static CTypeface& Get(std::string_view face, bool bold, bool italic);
    Glyph LoadGlyph(char character);

    bool m_bBold;
    bool m_bItalic;
    std::unique_ptr<cairo_scaled_font_t, void (*)(cairo_scaled_font_t*)> m_pFont;
    double m_fAscent = 0;
    double m_fDescent = 0;
    std::array<std::optional<Glyph>, 256> m_arrGlyphs;
};
