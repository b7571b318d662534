/*
 * Converts between label units and window pixels, using the resolution, the zoom and the page's
 * corner, and finds the zoom and origin that fit a page into a window. Going to pixels, the corner
 * is added after scaling; going back, it is taken off first, because it is itself in pixels.
 */
#include "canvas/ViewTransform.h"

#include "app/LabelTerms.h"

namespace
{
// Casting cuts the fraction off towards zero. Edges are converted one by one, so equal sizes at
// different places can differ by a pixel.
template <typename X, typename Y>
CRect Convert(const CRect& rect, X convertX, Y convertY)
{
    return {static_cast<int>(convertX(rect.left)), static_cast<int>(convertY(rect.top)),
            static_cast<int>(convertX(rect.right)), static_cast<int>(convertY(rect.bottom))};
}
} // namespace

void CViewTransform::SetResolution(double dotsPerInchX, double dotsPerInchY)
{
    m_fUnitsPerPixelX = static_cast<float>(kUnitsPerInch / dotsPerInchX);
    m_fUnitsPerPixelY = static_cast<float>(kUnitsPerInch / dotsPerInchY);
}

CRect CViewTransform::LabelToClient(const CRect& rect, bool zoomed, bool scrolled) const
{
    const double factor = zoomed ? GetZoomFactor() : 1;
    const CRect pixels = Convert(
        rect, [&](double x) { return x / m_fUnitsPerPixelX * factor; },
        [&](double y) { return y / m_fUnitsPerPixelY * factor; });
    return scrolled ? pixels.Moved(GetPageCorner()) : pixels;
}

CPoint CViewTransform::LabelSizeToPixels(CPoint size, bool zoomed, bool scrolled) const
{
    return LabelToClient({0, 0, size.x, size.y}, zoomed, scrolled).BottomRight();
}

CRect CViewTransform::ClientToLabel(const CRect& rect, bool scrolled) const
{
    const CRect units = Convert(
        scrolled ? rect.Moved(-GetPageCorner()) : rect,
        [&](double x) { return x * m_fUnitsPerPixelX / GetZoomFactor(); },
        [&](double y) { return y * m_fUnitsPerPixelY / GetZoomFactor(); });
    // The extra unit makes up for the fraction cut off. At 10 units to the pixel and no zoom,
    // pixel 5 becomes 51, which LabelToClient turns into 5 again.
    return units.Moved({1, 1});
}

CPoint CViewTransform::ClientPointToLabel(CPoint point, bool scrolled) const
{
    return ClientToLabel({point.x, point.y, 0, 0}, scrolled).TopLeft();
}

CRect CViewTransform::ScaleByZoom(const CRect& rect) const
{
    const auto scale = [this](double value) { return value * GetZoomFactor(); };
    return Convert(rect, scale, scale);
}

int CViewTransform::FindFittingZoom(CSize labelSize, CSize pixels) const
{
    CViewTransform trial = *this;
    // Tries zooms from the largest down on a copy, so the view's own zoom stays as it is. The
    // first that fits both ways wins; once the zoom is no longer above kMinZoom it is returned
    // without a test.
    for (trial.m_nZoom = kMaxFitZoom; trial.m_nZoom > kMinZoom; trial.m_nZoom -= kZoomStep)
    {
        const CPoint size = trial.LabelSizeToPixels({labelSize.cx, labelSize.cy}, true, false);
        if (size.x <= pixels.cx && size.y <= pixels.cy)
            break;
    }
    return trial.m_nZoom;
}

CPoint CViewTransform::FindOrigin(CSize page, CSize client)
{
    // A page of 400 in a client width of 1000 gives -300, which centres it. One of 1000 in 600
    // would give 200, so the minimum holds it at -kPageMargin.
    return {std::min(-(client.cx - page.cx) / 2, -kPageMargin), std::min(-(client.cy - page.cy) / 2, -kPageMargin)};
}
