#pragma once

#include <string>
#include <string_view>

/// What is printed around the labels. The member initialisers are the options of a first run.
struct PrintOptions
{
    /// The values of discPosition: the place that Disc 1 takes, or both places for a single disc.
    static constexpr int kDiscTop = 1;
    static constexpr int kDiscBottom = 2;
    static constexpr int kDiscDuplicate = 3;
    static constexpr int kMaxBleed = 999;

    bool frontBorder = true;
    bool backBorder = true;
    bool discBorder = false;
    bool frontFoldLine = true;
    bool backFoldLines = true;
    int discPosition = kDiscTop;
    // How far fills reach beyond the cutting line, in label units.
    int frontBleed = 0;
    int backBleed = 0;
    int discBleed = 100;

    /// The setting's form: five flags, the disc position and three digits for each bleed.
    static PrintOptions Parse(std::string_view text);
    std::string Format() const;

    friend bool operator==(const PrintOptions&, const PrintOptions&) = default;
};
