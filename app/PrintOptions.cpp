#include "app/PrintOptions.h"

#include "platform/Strings.h"

#include <cstdio>

PrintOptions PrintOptions::Parse(std::string_view text)
{
    const auto take = [&text](std::size_t count) {
        const std::string_view field = text.substr(0, count);
        text.remove_prefix(field.size());
        return field;
    };

    PrintOptions options;
    for (bool* flag : {&options.frontBorder, &options.backBorder, &options.discBorder, &options.frontFoldLine,
                       &options.backFoldLines})
        *flag = take(1) == "1";
    if (const int position = ParseInt(take(1)); position >= kDiscTop && position <= kDiscDuplicate)
        options.discPosition = position;
    for (int* bleed : {&options.frontBleed, &options.backBleed, &options.discBleed})
        if (const int value = ParseInt(take(3)); value >= 0)
            *bleed = value;
    return options;
}

std::string PrintOptions::Format() const
{
    char text[64];
    std::snprintf(text, sizeof text, "%d%d%d%d%d%d%.3d%.3d%.3d", frontBorder, backBorder, discBorder, frontFoldLine,
                  backFoldLines, discPosition, frontBleed, backBleed, discBleed);
    return text;
}
