#pragma once

#include "controls/PaletteDib.h"

#include <random>

/// The standard fixes this generator's constants and seed, so the buttons look the same on every system.
using NoiseGenerator = std::minstd_rand;

/// The faces of a textured button.
struct CButtonTexture
{
    CPaletteDib face;
    CPaletteDib hotFace;
};

/// A grainy grey cushion, lit from the top left, whose middle has the grey of the windows' background.
CButtonTexture BuildTexture(CSize size, NoiseGenerator& generator);
