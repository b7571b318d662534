/*
 * Converts disc ids between 32-bit numbers and hexadecimal text.
 */
#include "disc/DiscId.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

std::string FormatDiscId(std::uint32_t discId)
{
    char text[kDiscIdDigits + 1];
    // Zeros fill the missing digits, so 0x1234 becomes "00001234".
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

std::optional<std::uint32_t> ParseDiscIdWord(std::string_view word)
{
    const auto isHex = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    // ParseDiscId stops quietly at the first foreign character, so without this check "12xy" would
    // pass as 0x12.
    if (word.size() != kDiscIdDigits || !std::ranges::all_of(word, isHex))
        return std::nullopt;
    return ParseDiscId(word);
}
