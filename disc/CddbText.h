#pragma once

#include <string>
#include <string_view>

/// Takes the first word and the white space around it off a text; empty when there is none.
std::string_view TakeWord(std::string_view& text);

/// Takes the first line off a text and returns it without its "\r\n" or "\n".
std::string_view TakeLine(std::string_view& text);

/// Whether a text consists of digits, at least one.
bool IsNumber(std::string_view text);

/// A server's text in Windows-1252. The protocol level we ask for promises Latin-1, but many records are served as
/// they were submitted, in UTF-8.
std::string DecodeServerText(std::string_view text);

/// Whether a CDDB status announces success and more lines, which end with a lone ".".
inline bool IsListStatus(int status)
{
    return status >= 210 && status <= 219;
}
