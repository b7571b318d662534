/*
 * Converts between label units, thousandths of an inch, and the text of the dialogs. The parsers
 * for typed fields share ScanNumber and IsUnitSuffix, which split a text into a number and an
 * accepted unit. Inches are then built digit by digit, while millimetres go through a double and
 * are rounded. StringToDouble stands apart: it ignores what follows the number and answers 0
 * instead of an empty result.
 */
#include "app/PaperUnits.h"

#include "platform/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace
{
// About 39.37, so 38.1 mm make 1500 units.
constexpr double kUnitsPerMillimetre = 1000.0 / 25.4;

// The unit is only accepted, never reported: the caller's metric flag alone chooses the
// conversion.
bool IsUnitSuffix(std::string_view rest)
{
    rest = Trim(rest);
    return rest.empty() || rest == "mm" || rest == "''" || rest == "\"" || rest == "in";
}

/// The number at the start of the text and what follows it; empty when it does not start with one.
std::optional<std::pair<double, std::string_view>> ScanNumber(std::string_view text)
{
    text = Trim(text);
    // from_chars takes a minus sign but no plus.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // from_chars would also take "inf", "nan" and exponents, which nobody types into a length.
    if (text.empty() ||
        !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.' || text.front() == '-'))
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // from_chars leaves the value untouched here. With infinity in its place, ParseLength holds an
    // overflowing number at its limit and ParseFieldNumber refuses it.
    if (error == std::errc::result_out_of_range)
        value = text.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    else if (error != std::errc{})
        return std::nullopt;
    return std::pair{value, text.substr(end - text.data())};
}

// Clamping comes before the cast so that the value fits an int. The cast cuts off decimals, so a
// caller that wants rounding must round first.
int ClampToTypedRange(double units)
{
    return static_cast<int>(std::clamp(units, double{-kMaxTypedLength}, double{kMaxTypedLength}));
}

/// Three decimals of an inch exactly, without going through binary fractions.
std::optional<int> ParseInches(std::string_view text)
{
    const auto scanned = ScanNumber(text);
    if (!scanned || !IsUnitSuffix(scanned->second))
        return std::nullopt;
    // ScanNumber trimmed the text in the same way, so taking off the length of its rest leaves
    // just the sign and the digits.
    std::string_view number = Trim(text);
    number.remove_suffix(scanned->second.size());
    const bool negative = number.starts_with('-');
    if (negative || number.starts_with('+'))
        number.remove_prefix(1);

    const std::size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : number.substr(point + 1);
    // "1.2345" keeps "234" and gives 1234; "1.5" is filled up with zeros below and gives 1500.
    fraction = fraction.substr(0, 3);

    long long units = 0;
    for (const char digit : whole)
    {
        units = units * 10 + (digit - '0');
        // Units still counts whole inches here, so anything above the limit is far out of range
        // already. Leaving at once keeps a long row of digits from overflowing.
        if (units > kMaxTypedLength)
            return negative ? -kMaxTypedLength : kMaxTypedLength;
    }
    for (std::size_t i = 0; i < 3; ++i)
        units = units * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    units = std::min<long long>(units, kMaxTypedLength);
    return static_cast<int>(negative ? -units : units);
}
} // namespace

// One decimal of a millimetre is coarser than a unit, so reading the text back may change the
// length: 1001 units show as "25.4 mm", which parses to 1000.
std::string FormatLength(int length, bool metric)
{
    char text[64];
    if (metric)
        std::snprintf(text, sizeof text, "%.1f mm", length * 0.0254);
    else
        std::snprintf(text, sizeof text, "%.3f ''", length * 0.001);
    return text;
}

std::optional<double> ParseFieldNumber(std::string_view text)
{
    const auto scanned = ScanNumber(text);
    if (!scanned || !IsUnitSuffix(scanned->second) || !std::isfinite(scanned->first))
        return std::nullopt;
    return scanned->first;
}

std::optional<int> ParseLength(std::string_view text, bool metric)
{
    if (!metric)
        return ParseInches(text);
    const auto scanned = ScanNumber(text);
    if (!scanned || !IsUnitSuffix(scanned->second))
        return std::nullopt;
    // Rounded before the final clamp, whose cast would otherwise cut 19.685 units for 0.5 mm down
    // to 19.
    return ClampToTypedRange(std::round(std::clamp(scanned->first, -1e9, 1e9) * kUnitsPerMillimetre));
}

std::optional<int> ParseGridSpacing(std::string_view text, bool metric)
{
    const std::optional<int> spacing = ParseLength(text, metric);
    if (!spacing)
        return std::nullopt;
    // A number out of range is moved to the nearest limit, not refused: 0.5 mm is 20 units and
    // becomes 30.
    return std::clamp(*spacing, kMinGridSpacing, kMaxGridSpacing);
}

std::string LongToString(long number)
{
    return std::to_string(static_cast<std::int32_t>(number));
}

std::string IntToString(int number)
{
    return std::to_string(number);
}

double StringToDouble(std::string text)
{
    std::string_view number = Mid(text, text.find_first_not_of(" \t\n\v\f\r"));
    // A plus followed by a minus stays in place, so that from_chars refuses "+-5" instead of
    // reading -5.
    if (number.starts_with('+') && !Mid(number, 1).starts_with('-'))
        number.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc{} || !std::isfinite(value))
        return 0;
    return value;
}
