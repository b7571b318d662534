#pragma once

#include "platform/Region.h"

/// The pixels of a disc, from the squares around its edge and around its hole.
CRegion MakeRing(const CRect& outer, const CRect& hole);

/// A closed rim one pixel wide: just inside the region for the outer variant, just outside it otherwise.
CRegion RegionToOutline(const CRegion& region, bool outerVariant);

/// The two rims of a ring, both of which lie on the ring.
CRegion MakeRingOutline(const CRect& outer, const CRect& hole);
