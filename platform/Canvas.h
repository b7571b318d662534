#pragma once

#include "platform/DC.h"

#include <memory>
#include <span>

class wxImage;
using cairo_surface_t = struct _cairo_surface;

/// An opaque off-screen pixel buffer, black when new. It needs no display.
class CCanvas : public CDC
{
public:
    /// Null when the size is empty or too large, or memory is short.
    static std::unique_ptr<CCanvas> Create(CSize size);
    /// A canvas with the colours of an image; its mask and alpha channel are not looked at.
    static std::unique_ptr<CCanvas> FromImage(const wxImage& image);

    CSize GetSize() const;
    CRect GetBounds() const { return CRect::At({}, GetSize()); }
    cairo_surface_t* GetSurface() const;
    wxImage ToImage() const;

    // These address the buffer itself: they know nothing of the clip and the origin.

    /// Black outside the canvas.
    COLORREF GetPixel(CPoint point) const;
    /// Inverts the pixel at every crossing of the given columns and rows that lies on the canvas.
    void InvertPixels(std::span<const int> columns, std::span<const int> rows);

private:
    using CDC::CDC;

    /// The pixels of a row as 0x??RRGGBB.
    std::uint32_t* GetRow(int y) const;
};
