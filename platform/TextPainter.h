#pragma once

#include "platform/DC.h"
#include "platform/LogFont.h"

class CTypeface;
using cairo_font_face_t = struct _cairo_font_face;

/// Draws characters in the DC's colour. While the painter lives, the DC is turned about its origin so that x runs
/// along the text.
class CTextPainter
{
public:
    /// The escapement is in tenths of a degree counter-clockwise, a multiple of 900.
    CTextPainter(CDC& dc, int escapement);

    /// The DC's clip box in its turned coordinates.
    const CRect& GetClipBox() const { return m_clipBox; }

    /// `unitsPerInch` says how many of the DC's units a length of 72 points takes.
    void SelectFont(const LOGFONT& font, double unitsPerInch);
    /// Draws a character of Windows-1252 in the selected font, from x on the given baseline.
    void DrawChar(char character, double x, double baseline);

private:
    CDC::CSavedState m_saved;
    cairo_t* m_pContext;
    CRect m_clipBox;
    bool m_bDrawOutlines;
    /// Null while no font is selected that can be drawn.
    CTypeface* m_pTypeface = nullptr;
    cairo_font_face_t* m_pSelectedFace = nullptr;
    double m_fEmSize = 0;
};
