/*
 * Checks the arithmetic of LayOutMessage, which turns the measured sizes of a message's parts into
 * a client size and rectangles. No window is made: contents go in as plain numbers and the
 * returned layout is compared pixel for pixel.
 */
#include "controls/MessageLayout.h"

#include "tests/support/Printers.h"

#include <gtest/gtest.h>

TEST(MessageLayout, FitsTheTextBesideTheIconOrInTheMiddle)
{
    // Beside an icon the text begins at 54 and keeps 21 free on its right: 54 + 400 + 21 = 475.
    // Without one it has 14 on both sides.
    const struct
    {
        CMessageContents contents;
        CSize client;
        CRect text;
    } cases[] = {
        {{.textSize = {400, 13}, .hasIcon = true}, {475, 90}, {54, 20, 454, 40}},
        {{.textSize = {400, 13}}, {428, 90}, {14, 20, 414, 40}},
        {{.textSize = {40, 13}, .minimumWidth = 260}, {260, 90}, {110, 20, 150, 40}},
        {{.textSize = {200, 26}, .multiLine = true, .hasIcon = true}, {275, 90}, {54, 14, 254, 40}},
        {{.textSize = {200, 130}, .multiLine = true, .hasIcon = true}, {275, 188}, {54, 11, 254, 141}},
    };
    for (const auto& [contents, client, text] : cases)
    {
        const CMessageLayout layout = LayOutMessage(contents);
        EXPECT_EQ(layout.clientSize, client);
        EXPECT_EQ(layout.text, text);
    }
}

TEST(MessageLayout, IsNeverNarrowerThanTheButtons)
{
    // One button needs 12 + 75 + 12 = 99, and each further one adds 82.
    const std::pair<int, std::vector<int>> cases[] = {{99, {12}}, {181, {12, 97}}, {263, {12, 94, 176}}};
    for (const auto& [width, lefts] : cases)
    {
        const CMessageLayout layout = LayOutMessage({.textSize = {10, 13}, .buttonCount = int(lefts.size())});
        EXPECT_EQ(layout.clientSize.cx, width);
        ASSERT_EQ(layout.buttons.size(), lefts.size());
        for (std::size_t i = 0; i < lefts.size(); ++i)
            EXPECT_EQ(layout.buttons[i], CRect::At({lefts[i], 55}, {75, 23}));
    }
}

TEST(MessageLayout, MakesRoomForTheCheckBoxBelowAShortText)
{
    // The buttons move down to 65 + 14 = 79, so the height becomes 79 + 23 + 12 = 114.
    const CMessageLayout layout = LayOutMessage({.textSize = {10, 13}, .hasIcon = true, .checkBoxSize = {180, 15}});
    EXPECT_EQ(layout.checkBox, (CRect{54, 50, 234, 65}));
    EXPECT_EQ(layout.buttons[0].top, 79);
    EXPECT_EQ(layout.clientSize, (CSize{255, 114}));
}
