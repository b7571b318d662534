#pragma once

#include "platform/Geometry.h"

#include <charconv>
#include <string>

// Sheets in portrait, in thousandths of an inch.
inline constexpr CSize kLetterPaper{8500, 11000};
inline constexpr CSize kA4Paper{8268, 11693};

/// The name by which a print system takes a paper that a queue has no name of its own for, such as
/// "Custom.8.5x11in" for a portrait Letter sheet. The print system takes a full stop whatever the user's locale.
inline std::string MakeCustomMediaName(CSize portrait)
{
    const auto inches = [](int units) {
        char text[32];
        const auto written = std::to_chars(text, text + sizeof text, units / 1000.0, std::chars_format::fixed, 3);
        std::string kept(text, written.ptr);
        kept.erase(kept.find_last_not_of('0') + 1);
        if (kept.back() == '.')
            kept.pop_back();
        return kept;
    };
    return "Custom." + inches(portrait.cx) + "x" + inches(portrait.cy) + "in";
}
