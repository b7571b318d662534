/*
 * Converts label text between Windows-1252 and UTF-8 one character at a time, with Unicode code
 * points as the middle step, and takes small pieces of text apart. The parsing helpers build on
 * Mid and the trimming functions, which clamp positions instead of throwing. Functions that return
 * string views copy nothing, so the caller's text must outlive the results.
 */
#include "platform/Strings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>

namespace
{
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// Bytes 0x80 to 0x9F, the only ones that differ from Latin-1. The five unassigned ones map to themselves, so that any
// text survives the way there and back.
constexpr unsigned kFirstSpecial = 0x80;
constexpr std::array<char32_t, 32> kSpecials = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsSpecial(char32_t value)
{
    return value >= kFirstSpecial && value < kFirstSpecial + kSpecials.size();
}
} // namespace

char32_t AnsiToCodePoint(char byte)
{
    const char32_t value = static_cast<unsigned char>(byte);
    return IsSpecial(value) ? kSpecials[value - kFirstSpecial] : value;
}

char CodePointToAnsi(char32_t codePoint)
{
    // Code points 0x80 to 0x9F must go through the table: 0x81 is found there and maps to itself,
    // while 0x80 is absent and becomes '?', because byte 0x80 stands for 0x20AC.
    if (codePoint <= 0xFF && !IsSpecial(codePoint))
        return static_cast<char>(codePoint);
    const auto found = std::ranges::find(kSpecials, codePoint);
    return found == kSpecials.end() ? '?' : static_cast<char>(kFirstSpecial + (found - kSpecials.begin()));
}

std::string AnsiToUtf8(std::string_view ansi)
{
    std::string utf8;
    for (const char byte : ansi)
    {
        // Three bytes are enough, since no table entry exceeds 0xFFFF. Byte 0x80 becomes 0x20AC
        // and is written as E2 82 AC.
        const char32_t c = AnsiToCodePoint(byte);
        if (c < 0x80)
            utf8 += byte;
        else if (c < 0x800)
            utf8 += {char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))};
        else
            utf8 += {char(0xE0 | c >> 12), char(0x80 | (c >> 6 & 0x3F)), char(0x80 | (c & 0x3F))};
    }
    return utf8;
}

std::string Utf8ToAnsi(std::string_view utf8)
{
    std::string ansi;
    for (std::size_t i = 0; i < utf8.size();)
    {
        const auto lead = static_cast<unsigned char>(utf8[i++]);
        // The leading one bits give the sequence length: 0 for ASCII, 2 for 0xC3, 3 for 0xE2. A
        // stray continuation byte gives 1, which is refused below.
        const int length = std::countl_one(lead);
        if (length == 0)
        {
            ansi += static_cast<char>(lead);
            continue;
        }
        char32_t codePoint = lead & (0x7F >> length);
        int read = 1;
        // Stops before a byte that is no continuation, so a cut-off sequence costs one '?' and the
        // next character is still read.
        for (; read < length && i < utf8.size() && (utf8[i] & 0xC0) == 0x80; ++read)
            codePoint = codePoint << 6 | (utf8[i++] & 0x3F);
        // The lower bounds refuse overlong forms, such as C0 80 for zero. Four-byte sequences lie
        // outside the code page and also end as a single '?'.
        const bool wellFormed =
            read == length && ((length == 2 && codePoint >= 0x80) || (length == 3 && codePoint >= 0x800));
        ansi += wellFormed ? CodePointToAnsi(codePoint) : '?';
    }
    return ansi;
}

int ParseInt(std::string_view text)
{
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long value = 0;
    for (const char c : text)
    {
        if (c < '0' || c > '9')
            break;
        // Clamping at every digit keeps the product within a long long however many digits follow:
        // "99999999999" gives INT_MAX.
        value = std::min(value * 10 + (c - '0'), limit);
    }
    return static_cast<int>(negative ? -value : value);
}

CPoint ParsePair(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return {0, ParseInt(text)};
    // The first ParseInt stops at the comma by itself, so "12,34" gives 12 and 34.
    return {ParseInt(text), ParseInt(text.substr(comma + 1))};
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (;;)
    {
        const std::size_t end = text.find(separator);
        // Empty pieces are kept: "a,,b" gives three, and an empty text gives one.
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string_view Mid(std::string_view text, std::size_t start, std::size_t count)
{
    return text.substr(std::min(start, text.size()), count);
}

std::string_view Trim(std::string_view text)
{
    // For a text of blanks alone the search returns npos, which Mid turns into an empty view.
    return TrimRight(Mid(text, text.find_first_not_of(kWhiteSpace)));
}

std::string_view TrimRight(std::string_view text)
{
    // When nothing but blanks is found, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    return lower;
}
