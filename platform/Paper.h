#pragma once

#include "platform/Geometry.h"

// Sheets in portrait, in thousandths of an inch.
inline constexpr CSize kLetterPaper{8500, 11000};
inline constexpr CSize kA4Paper{8268, 11693};
