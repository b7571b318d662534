/*
 * Paints a laid-out object one character at a time, carrying font and colour forward from slot to
 * slot, since an empty slot means no change. Positions come from the layout and are turned
 * upright, scaled to the DC and rounded here. The step argument is set ahead of each stage, so
 * after a failure it still names the stage reached.
 */
#include "canvas/TextDrawing.h"

#include "app/RichChild.h"
#include "canvas/MeasuredText.h"
#include "canvas/TextLines.h"
#include "platform/TextPainter.h"

#include <cmath>
#include <utility>

namespace
{
constexpr double kUnderlinePerDescent = 0.3;

// The drawing loop indexes these arrays without further checks, so a length that differs from the
// text's rules out drawing altogether.
bool IsDrawable(const CRichChild& object)
{
    const std::size_t length = object.m_strChars.size();
    return object.m_arrCellRects.size() == length && object.m_arrDrawRects.size() == length &&
           object.m_arrGlyphPlaces.size() == length && object.m_arrFonts.size() == length &&
           object.m_arrColors.size() == length && object.m_arrUnderline.size() == length;
}

int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

/// The underline runs along the middle of the drawing rectangle's top row of pixels.
CRect GetUnderline(const CRect& upright, const CGlyphPlace& place, const CTextScale& scale, int baseline)
{
    // The cast drops the fraction: a descent of 12 at a scale of 2 gives 7.2, hence 7 units. The
    // lower bound keeps the line from vanishing at small scales.
    const int thickness = std::max(static_cast<int>(place.lineDescent * scale.y * kUnderlinePerDescent), 1);
    const int top = std::max(Round((upright.top + 0.5) * scale.y - thickness / 2.0), baseline);
    return {Round(upright.left * scale.x), top, Round(upright.right * scale.x), top + thickness};
}
} // namespace

void DrawTextLayout(CDC& dc, const CRichChild& object, CTextScale scale, int& step)
{
    if (!IsDrawable(object))
        return;

    // The painter turns the DC about its origin, and the rectangles are turned likewise: from here on all is upright.
    const int escapement = GetEscapement(object.Angle());
    CTextPainter painter(dc, escapement);
    // After a quarter turn the upright x axis runs along the page's y axis, so each axis needs the
    // other's scale.
    if (escapement == kEscapementUpward || escapement == kEscapementDownward)
        std::swap(scale.x, scale.y);

    const LOGFONT* pendingFont = &GetDefaultTextFont();
    COLORREF color = kBlack;
    dc.SetColor(color);
    for (std::size_t i = 0; i < object.m_strChars.size(); ++i)
    {
        // Slots are read before the skip below, so one that sits on a field end or line break
        // still applies to what follows.
        step = TextStep::Color;
        if (object.m_arrColors[i])
            dc.SetColor(color = *object.m_arrColors[i]);

        step = TextStep::Character;
        if (object.m_arrFonts[i])
            pendingFont = &*object.m_arrFonts[i];
        const char character = object.m_strChars[i];
        if (character == kFieldEnd || character == kLineBreak || !IsCharPlaced(object, i))
            continue;
        const CGlyphPlace& place = object.m_arrGlyphPlaces[i];
        if (pendingFont)
        {
            // Selected once per slot, at the first placed character, whose height then serves the
            // whole run.
            LOGFONT font = *std::exchange(pendingFont, nullptr);
            font.height = place.fontHeight;
            painter.SelectFont(font, scale.unitsPerInch);
        }

        step = TextStep::CharRect;
        const CRect upright = RotateRect(object.m_arrDrawRects[i], escapement, 0, true);
        // A baseline between two rows of pixels would blur the whole line.
        const int baseline = Round((upright.bottom - place.descent) * scale.y);

        step = TextStep::Output;
        painter.DrawChar(character, (upright.left + static_cast<double>(place.lead)) * scale.x, baseline);

        step = TextStep::Underline;
        if (object.m_arrUnderline[i])
            dc.FillRect(GetUnderline(upright, place, scale, baseline).Intersected(painter.GetClipBox()), color);
    }
}
