#pragma once

#include "platform/Geometry.h"

/// How label units, page pixels and the window's client pixels relate. Every result is cut off toward zero.
class CViewTransform
{
public:
    static constexpr int kMinZoom = 6;
    static constexpr int kMaxFitZoom = 50;
    static constexpr int kZoomStep = 2;
    /// The free pixels around a page that scrolls.
    static constexpr int kPageMargin = 17;

    void SetResolution(double dotsPerInchX, double dotsPerInchY);
    double GetZoomFactor() const { return m_nZoom * 0.1; }

    /// Without `zoomed` the pixels are those of zoom 10; without `scrolled` they count from the page's corner.
    CRect LabelToClient(const CRect& rect, bool zoomed, bool scrolled) const;
    CPoint LabelSizeToPixels(CPoint size, bool zoomed, bool scrolled) const;
    /// The result is one unit further right and down than the plain inverse, which makes up for the cutting off.
    CRect ClientToLabel(const CRect& rect, bool scrolled) const;
    CPoint ClientPointToLabel(CPoint point, bool scrolled) const;
    /// From pixels at zoom 10 to pixels at the current zoom.
    CRect ScaleByZoom(const CRect& rect) const;
    /// Where the page's corner lies in the client area.
    CPoint GetPageCorner() const { return -(m_ptScroll + m_ptOrigin); }

    /// The largest zoom up to 50 at which something of that label size stays within so many pixels; 6 when none does.
    int FindFittingZoom(CSize labelSize, CSize pixels) const;
    /// The origin that centres a page of so many pixels in the client area, or leaves the margin before it.
    static CPoint FindOrigin(CSize page, CSize client);

    float m_fUnitsPerPixelX = 10;
    float m_fUnitsPerPixelY = 10;
    /// In tenths.
    int m_nZoom = kMinZoom;
    /// Negative. Exactly minus the margin on an axis that scrolls.
    CPoint m_ptOrigin;
    CPoint m_ptScroll;
};
