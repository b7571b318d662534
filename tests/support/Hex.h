#pragma once

#include "platform/Bytes.h"
#include "platform/Strings.h"

/// Bytes from blank-separated pairs of hexadecimal digits. A word in single quotes stands for its characters, with
/// '_' for a blank.
inline Bytes Hex(std::string_view text)
{
    Bytes bytes;
    for (const std::string_view word : Split(text, ' '))
    {
        if (word.starts_with('\''))
            for (const char c : word.substr(1, word.size() - 2))
                bytes.push_back(c == '_' ? ' ' : c);
        else if (!word.empty())
            bytes.push_back(std::stoi(std::string(word), nullptr, 16));
    }
    return bytes;
}
