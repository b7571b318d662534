#pragma once

#include "platform/Geometry.h"

#include <cstdio>
#include <string>

// Sheets in portrait, in thousandths of an inch.
inline constexpr CSize kLetterPaper{8500, 11000};
inline constexpr CSize kA4Paper{8268, 11693};

/// The name by which a print system takes a paper that a queue has no name of its own for, such as
/// "Custom.8.5x11in" for a portrait Letter sheet.
inline std::string MakeCustomMediaName(CSize portrait)
{
    const auto inches = [](int units) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", units / 1000.0);
        std::string kept = text;
        kept.erase(kept.find_last_not_of('0') + 1);
        if (kept.back() == '.')
            kept.pop_back();
        return kept;
    };
    return "Custom." + inches(portrait.cx) + "x" + inches(portrait.cy) + "in";
}
