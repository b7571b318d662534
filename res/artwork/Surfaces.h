#pragma once

#include "res/artwork/Picture.h"

/// Brushed metal that repeats without a seam: behind the controls of every window, and around the page.
CPicture DrawWindowTile();
CPicture DrawViewTile();
/// The handle on the edge of a resizable bar.
CPicture DrawGrip();
/// The Color toolbar's two rows of swatches, no two alike.
CPicture DrawPalette();
