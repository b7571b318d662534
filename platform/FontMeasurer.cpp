/*
 * Scales a typeface's measures, which are relative to the em, to pixels at the given resolution.
 */
#include "platform/FontMeasurer.h"

#include "platform/Typeface.h"

#include <algorithm>
#include <cmath>

CFontMetrics CFontMeasurer::Measure(const LOGFONT& font, std::string_view text, std::span<double> widths) const
{
    CTypeface& typeface = CTypeface::Get(font);
    const double em = font.GetEmSize(m_fPixelsPerInch);
    const auto getWidth = [&](char character) { return typeface.GetGlyph(character).width * em; };
    // Writes one width per character, so `widths` must be at least as long as `text`. Widths stay
    // fractional.
    std::transform(text.begin(), text.end(), widths.begin(), getWidth);
    return {static_cast<int>(std::lround(typeface.GetAscent() * em)),
            static_cast<int>(std::lround(typeface.GetDescent() * em)), getWidth(' ')};
}
