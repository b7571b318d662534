/*
 * Stores the print options as a string of 15 characters without separators, and reads it back.
 * Position alone tells the fields apart, so Parse and Format must keep the same order and widths.
 * The default options give "110111000000100".
 */
#include "app/PrintOptions.h"

#include "platform/Strings.h"

#include <algorithm>
#include <cstdio>

PrintOptions PrintOptions::Parse(std::string_view text)
{
    // Cuts the next characters off the text. At its end the field comes out shorter or empty, and
    // a flag read from an empty field is off, whatever its default.
    const auto take = [&text](std::size_t count) {
        const std::string_view field = text.substr(0, count);
        text.remove_prefix(field.size());
        return field;
    };

    PrintOptions options;
    for (bool* flag : {&options.frontBorder, &options.backBorder, &options.discBorder, &options.frontFoldLine,
                       &options.backFoldLines})
        *flag = take(1) == "1";
    // A position outside the three known values leaves the default in force.
    if (const int position = ParseInt(take(1)); position >= kDiscTop && position <= kDiscDuplicate)
        options.discPosition = position;
    for (int* bleed : {&options.frontBleed, &options.backBleed, &options.discBleed})
        if (const int value = ParseInt(take(3)); value >= 0)
            *bleed = std::min(value, kMaxBleed);
    return options;
}

std::string PrintOptions::Format() const
{
    // Each bleed has three characters in the setting: a wider or negative one would shift the fields after it.
    const auto bleed = [](int value) { return std::clamp(value, 0, kMaxBleed); };
    const int position = discPosition >= kDiscTop && discPosition <= kDiscDuplicate ? discPosition : kDiscTop;
    char text[64];
    // The precision pads with zeros: a bleed of 7 is written "007".
    std::snprintf(text, sizeof text, "%d%d%d%d%d%d%.3d%.3d%.3d", frontBorder, backBorder, discBorder, frontFoldLine,
                  backFoldLines, position, bleed(frontBleed), bleed(backBleed), bleed(discBleed));
    return text;
}
