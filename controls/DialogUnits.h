#pragma once

#include "platform/Geometry.h"

// Dialogs are laid out in quarters of the width and eighths of the height of an 8-point character. Their font has the
// same size in pixels at any resolution, so a unit has too.

constexpr CSize DialogUnits(int width, int height)
{
    constexpr CSize kCharacter{6, 13};
    return {(width * kCharacter.cx + 2) / 4, (height * kCharacter.cy + 4) / 8};
}

constexpr CRect DialogUnits(int x, int y, int width, int height)
{
    const CSize origin = DialogUnits(x, y);
    const CSize size = DialogUnits(width, height);
    return {origin.cx, origin.cy, origin.cx + size.cx, origin.cy + size.cy};
}

inline constexpr CSize kDialogButtonSize = DialogUnits(50, 14);
