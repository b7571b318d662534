/*
 * Checks the conversions between the ANSI code page and UTF-8, both for bytes that must survive
 * and for text that cannot.
 */
#include "platform/Strings.h"

#include <gtest/gtest.h>

namespace
{
TEST(Strings, EveryAnsiByteSurvivesUtf8)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
    EXPECT_EQ(AnsiToUtf8("\x80 \x9C \xE9"), "€ œ é");
}

TEST(Strings, WhatTheCodePageLacksBecomesAQuestionMark)
{
    // The last five inputs are malformed UTF-8, and a letter after a broken sequence must survive.
    const std::pair<const char*, const char*> cases[] = {{"aЖb", "a?b"},  {"a🎵b", "a?b"},  {"a\xC3", "a?"},
                                                         {"\xC3z", "?z"}, {"\xA9z", "?z"}, {"\xC0\x88", "?"},
                                                         {"\xFF", "?"}};
    for (const auto& [utf8, ansi] : cases)
        EXPECT_EQ(Utf8ToAnsi(utf8), ansi);
}
} // namespace
