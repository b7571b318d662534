#pragma once

#include "platform/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

/// What the user can change about a bar. Only this is saved: how large a toolbar is and where it may dock is the
/// program's to say, and the view is no part of a layout, so no saved layout can take it away.
struct CBarState
{
    enum ESide
    {
        kTop = 1,
        kRight,
        kBottom,
        kLeft,
    };

    int id = 0;
    bool shown = true;
    bool floating = false;
    /// Where the bar is docked, or was last.
    ESide side = kTop;
    int layer = 0;
    int row = 0;
    int position = 0;
    int dockedWidth = 0;
    CPoint floatingPosition;
    CSize floatingSize;

    friend bool operator==(const CBarState&, const CBarState&) = default;
};

std::string FormatBarStates(const std::vector<CBarState>& states);

/// Empty when anything in the text is malformed or out of range.
std::vector<CBarState> ParseBarStates(std::string_view text);
