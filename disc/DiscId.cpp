#include "disc/DiscId.h"

#include <charconv>
#include <cstdio>

std::string FormatDiscId(std::uint32_t discId)
{
    char text[kDiscIdDigits + 1];
    std::snprintf(text, sizeof text, "%0*x", kDiscIdDigits, discId);
    return text;
}

std::optional<std::uint32_t> ParseDiscId(std::string_view text)
{
    std::uint32_t discId = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), discId, 16).ec != std::errc())
        return std::nullopt;
    return discId;
}
