/*
 * Runs the font height search against made-up fit tests and checks the heights tried, their order
 * and the one returned. The lambdas record each height in place of a real layout, so a case fails
 * as soon as the search changes its path. Some tests call SearchFontHeight with a bare number,
 * others ChooseFontHeight, which takes its starting height from an object.
 */
#include "canvas/AutoFit.h"

#include "tests/support/TextObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

TEST(AutoFit, SearchShrinksOrGrowsAndThenBisects)
{
    // Trace of 400 with 280 as the limit: 405 is the next step up, 365 to 300 are too tall, 270
    // fits, 285 fails and 280 fits, after which 285 and 280 are tried once more.
    const struct
    {
        int current;
        int largestFitting;
        std::vector<int> tried;
    } cases[] = {
        {400, 280, {405, 365, 330, 300, 270, 285, 280, 285, 280}},
        {103, 130, {105, 115, 130, 145, 140, 135, 130}},
        {40, 0, {45, 40, 35, 30, 25}},
        {4000, INT_MAX, {4005, 4405, 4845, 5000}},
        {INT_MAX, INT_MAX, {5000}},
        {INT_MIN, 0, {30, 25}},
    };
    for (const auto& test : cases)
    {
        std::vector<int> tried;
        const int found = SearchFontHeight(test.current, [&](int height) {
            tried.push_back(height);
            return height <= test.largestFitting;
        });
        EXPECT_EQ(tried, test.tried);
        EXPECT_EQ(found, test.tried.back());
    }
}

TEST(AutoFit, SearchFindsEverySizeFromEitherEnd)
{
    for (int largest = kMinFontHeight; largest <= kMaxFontHeight; largest += kFontHeightStep)
    {
        for (const int current : {kMinFontHeight, kMaxFontHeight})
            ASSERT_EQ(SearchFontHeight(current, [&](int height) { return height <= largest; }), largest);
    }
}

TEST(AutoFit, TextWithoutAFirstFontStartsAt405)
{
    CRichChild object = MakeTextObject(Kind::Text, "a|");
    object.m_arrFonts.front() = {};
    std::vector<int> tried;
    ChooseFontHeight(object, [&](int height) {
        tried.push_back(height);
        return true;
    });
    EXPECT_EQ(tried.front(), 405);
}

TEST(AutoFit, PresentSizeIsKeptWhenTheSearchStepsOverIt)
{
    // Above 80 this test accepts 100 alone, so a search that steps from above 100 to below it
    // would end at 80 or less.
    const CRichChild object = MakeTextObject(Kind::Text, "a|");
    EXPECT_EQ(ChooseFontHeight(object, [](int height) { return height == 100 || height <= 80; }), 100);
}

TEST(AutoFit, ShrinkingAlwaysGetsSmaller)
{
    EXPECT_EQ(ShrinkFontHeight(400), 385);
    for (int height = kMinFontHeight + kFontHeightStep; height <= kMaxFontHeight; height += kFontHeightStep)
        ASSERT_LT(ShrinkFontHeight(height), height);
}

TEST(AutoFit, SearchGivesUpOnATestThatKeepsChangingItsAnswer)
{
    // A size up to 100 fits only the first time that it is tried.
    std::vector<int> tried;
    const auto fickle = [&](int height) {
        // The lookup has to come before push_back, or no height would count as new.
        const bool first = std::ranges::find(tried, height) == tried.end();
        tried.push_back(height);
        return first && height <= 100;
    };
    const auto steady = [](int height) { return height <= 100; };

    bool gaveUp = false;
    EXPECT_EQ(SearchFontHeight(400, fickle, &gaveUp), 105);
    EXPECT_TRUE(gaveUp);
    EXPECT_EQ(tried.size(), 70);

    EXPECT_EQ(SearchFontHeight(400, steady, &gaveUp), 100);
    EXPECT_FALSE(gaveUp);
    // Set by hand so that the false below can come only from the call.
    gaveUp = true;
    EXPECT_EQ(ChooseFontHeight(MakeTextObject(Kind::Text, "a|"), steady, &gaveUp), 100);
    EXPECT_FALSE(gaveUp);
}
