#pragma once

#include "platform/Geometry.h"

#include <optional>
#include <vector>

/// Where a thumbnail dragged from the gallery may land, in screen pixels: the covers of the page in view, the rings of
/// its discs, within the view, but not under or near a floating Images bar.
class CDropArea
{
public:
    void AddRect(const CRect& rect) { m_arrRects.push_back(rect); }
    /// The disc between the ellipses in the two squares.
    void AddRing(const CRect& outer, const CRect& hole) { m_arrRings.push_back({outer, hole}); }
    void SetClip(const CRect& clip) { m_rcClip = clip; }
    void Exclude(const CRect& rect) { m_rcExcluded = rect; }

    /// Whether a dragged rectangle meets the area anywhere.
    bool Meets(const CRect& rect) const;

private:
    struct Ring
    {
        CRect outer;
        CRect hole;
    };

    bool MeetsUnexcluded(const CRect& rect) const;

    std::vector<CRect> m_arrRects;
    std::vector<Ring> m_arrRings;
    CRect m_rcClip;
    std::optional<CRect> m_rcExcluded;
};
