/*
 * Builds the ring of a disc as a region, and thin outlines of regions by comparing them with
 * copies moved by one pixel.
 */
#include "canvas/DiscRing.h"

#include "platform/CatchAll.h"

CRegion MakeRing(const CRect& outer, const CRect& hole)
{
    return CRegion::Ellipse(outer).Subtracted(CRegion::Ellipse(hole));
}

CRegion RegionToOutline(const CRegion& region, bool outerVariant)
{
    return CatchAll(EError::RegionToOutline, CRegion(), [&] {
        CRegion outline;
        for (const CPoint neighbour : {CPoint{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        {
            const CRegion moved = region.Moved(neighbour);
            // The outer variant keeps the region's own edge pixels, the other those just outside:
            // a row from 3 to 5 gives 3 and 5, or 2 and 6.
            outline = outline.United(outerVariant ? region.Subtracted(moved) : moved.Subtracted(region));
        }
        return outline;
    });
}

CRegion MakeRingOutline(const CRect& outer, const CRect& hole)
{
    // The hole's line is taken outside the hole, so both lines lie on the ring itself.
    return RegionToOutline(CRegion::Ellipse(outer), true).United(RegionToOutline(CRegion::Ellipse(hole), false));
}
