#pragma once

#include "platform/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

// Label texts are bytes of Windows-1252 ("ANSI"), as the files store them. They are converted only where they meet
// the user interface, the clipboard or a file name.

char32_t AnsiToCodePoint(char byte);
/// '?' for a character that the code page lacks.
char CodePointToAnsi(char32_t codePoint);
std::string AnsiToUtf8(std::string_view ansi);
/// Characters that the code page lacks and malformed sequences become '?'.
std::string Utf8ToAnsi(std::string_view utf8);

/// The number a text starts with, by the rule of `atoi` (blanks, a sign, digits; 0 without digits), but held within
/// the range of an int.
int ParseInt(std::string_view text);

/// Two numbers joined by a comma. Without a comma the first is 0 and the text is the second.
CPoint ParsePair(std::string_view text);

/// The pieces between the separators; a text without one is a single piece.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Like `substr`, but empty when the start lies past the end.
std::string_view Mid(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);

/// Without the white space at both ends.
std::string_view Trim(std::string_view text);
/// The text without the white space at its end.
std::string_view TrimRight(std::string_view text);

/// Lower-cases the ASCII letters, whatever the locale.
std::string ToLower(std::string_view text);
