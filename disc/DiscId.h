#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// CDDB writes a disc id as this many hexadecimal digits.
inline constexpr int kDiscIdDigits = 8;

std::string FormatDiscId(std::uint32_t discId);
/// The hexadecimal number a text starts with; nothing when there is none or it does not fit 32 bits.
std::optional<std::uint32_t> ParseDiscId(std::string_view text);
/// A word that is a disc id and nothing else: exactly kDiscIdDigits hexadecimal digits.
std::optional<std::uint32_t> ParseDiscIdWord(std::string_view word);
