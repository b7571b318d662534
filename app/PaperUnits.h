#pragma once

#include <optional>
#include <string>
#include <string_view>

// Lengths in the paper and grid dialogs are shown and typed in the user's units, and kept in label units.

/// The units setting that shows millimetres; any other value means inches.
inline constexpr char kMillimetres[] = "Millimeters";
inline constexpr char kInches[] = "Inches";

/// Typed lengths are held within this many label units either way before they are converted, so that no typing
/// overflows an int.
inline constexpr int kMaxTypedLength = 1'000'000;

/// "1.500 ''" (two apostrophes stand for the inch sign) or "38.1 mm".
std::string FormatLength(int length, bool metric);

/// The number a field holds, read whatever the locale: blanks, an optional sign, a decimal number, then optionally
/// the unit ("mm", "''", "\"", "in"). Empty for anything else.
std::optional<double> ParseFieldNumber(std::string_view text);

/// A typed length in label units, within kMaxTypedLength. Inches keep three decimals exactly (more are cut off);
/// millimetres are rounded to the nearest unit. Empty for a text that is no number.
std::optional<int> ParseLength(std::string_view text, bool metric);

/// The grid spacing's range, in label units (0.03 to 1 inch).
inline constexpr int kMinGridSpacing = 30;
inline constexpr int kMaxGridSpacing = 1000;

/// A grid spacing as typed, held within its range; empty for a text that is no number.
std::optional<int> ParseGridSpacing(std::string_view text, bool metric);

/// The decimal text of a signed 32-bit number.
std::string LongToString(long number);

/// The decimal text of an int.
std::string IntToString(int number);

/// The number a text starts with, read in single precision whatever the locale: blanks, an optional sign, then a
/// decimal number, optionally with an exponent. 0 when the text starts with no number or one that a float cannot hold.
double StringToDouble(std::string text);
