#pragma once

#include "res/artwork/Picture.h"

/// Brushed metal that repeats without a seam: behind the controls of every window, and around the page.
CPicture DrawWindowTile();
CPicture DrawViewTile();
/// The handle on the edge of a resizable bar.
CPicture DrawGrip();
/// The box of a check button of the image search: 13 x 13, with no transparent pixel.
CPicture DrawCheckImage(bool checked, bool enabled);
/// The Color toolbar's two rows of swatches, no two alike.
CPicture DrawPalette();
/// The hue and saturation wheel of the custom colour window: hue 0 to the right, growing counter-clockwise, full
/// saturation on the circle of radius 100 about (100, 100).
CPicture DrawColorWheel();
