/*
 * Cuts server answers into lines and words and converts their text to Windows-1252. TakeWord and
 * TakeLine return views into the caller's text and shorten that text, so repeated calls walk
 * through it without copying.
 */
#include "disc/CddbText.h"

#include "platform/Strings.h"

#include <bit>

namespace
{
// A Latin-1 text with accented letters next to never has this form by chance.
bool LooksLikeUtf8(std::string_view text)
{
    constexpr int kLongestSequence = 4;
    // Counts the continuation bytes still due: C3 A9 sets it to 1 and back to 0, while a lone E9
    // asks for two and fails at the next plain letter.
    int missing = 0;
    for (const unsigned char byte : text)
    {
        const int leadingOnes = std::countl_one(byte);
        const bool isContinuation = leadingOnes == 1;
        if (isContinuation != (missing > 0) || leadingOnes > kLongestSequence)
            return false;
        if (leadingOnes > 0)
            missing = (isContinuation ? missing : leadingOnes) - 1;
    }
    return missing == 0;
}
} // namespace

std::string_view TakeWord(std::string_view& text)
{
    text = Trim(text);
    const std::string_view word = text.substr(0, text.find_first_of(" \t\r\n"));
    text = Trim(text.substr(word.size()));
    return word;
}

std::string_view TakeLine(std::string_view& text)
{
    std::string_view line = text.substr(0, text.find('\n'));
    text = Mid(text, line.size() + 1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

bool IsNumber(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string DecodeServerText(std::string_view text)
{
    std::string ansi = LooksLikeUtf8(text) ? Utf8ToAnsi(text) : std::string(text);
    std::erase(ansi, '\0');
    return ansi;
}
