/*
 * Checks the conversion between stored lengths, in thousandths of an inch, and the text a user
 * sees or types in inches or millimetres. FormatLength and ParseLength form a round trip,
 * ParseGridSpacing adds a range to the parsing, and the remaining functions convert plain numbers.
 * ParseLength answers junk with an empty optional, while StringToDouble answers it with zero.
 */
#include "app/PaperUnits.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <tuple>

TEST(PaperUnits, LengthsAreShownInTheUsersUnits)
{
    const std::tuple<int, bool, const char*> cases[] = {
        {1000, false, "1.000 ''"}, {1500, false, "1.500 ''"}, {-250, false, "-0.250 ''"},
        {1000, true, "25.4 mm"},   {100, true, "2.5 mm"},     {4625, true, "117.5 mm"},
    };
    for (const auto& [length, metric, text] : cases)
        EXPECT_EQ(FormatLength(length, metric), text) << length;
}

TEST(PaperUnits, TypedLengthsAreReadWhateverTheLocaleAndJunkIsRefused)
{
    // Inches are cut to whole units, so 1.2345 gives 1234, but millimetres are rounded: 5 / 25.4 *
    // 1000 = 196.85 gives 197. A plain number too large to hold is clamped, even with 400 zeros,
    // which is beyond a double; an exponent is refused.
    const std::tuple<std::string, bool, std::optional<int>> cases[] = {
        {"1.5", false, 1500},
        {"2.25 ''", false, 2250},
        {"1.2345", false, 1234},
        {"12", false, 12000},
        {" +3 ", false, 3000},
        {".5\"", false, 500},
        {"-0.5", false, -500},
        {"-", false, std::nullopt},
        {"abc", false, std::nullopt},
        {"1.5x", false, std::nullopt},
        {"1,5", false, std::nullopt},
        {"", false, std::nullopt},
        {"99999999999999999999999", false, kMaxTypedLength},
        {"-99999999999999999999999", false, -kMaxTypedLength},
        {"25.4 mm", true, 1000},
        {"25.4", true, 1000},
        {"117.5 mm", true, 4626},
        {"5", true, 197},
        {"-1", true, -39},
        {"1e400", true, std::nullopt},
        {"1" + std::string(400, '0'), true, kMaxTypedLength},
        {"mm", true, std::nullopt},
    };
    for (const auto& [text, metric, expected] : cases)
        EXPECT_EQ(ParseLength(text, metric), expected) << text;
}

TEST(PaperUnits, StoredLengthsSurviveBeingShownAndReadBack)
{
    for (const int length : {30, 98, 100, 197, 999, 1000, 1062, 4625, 5500, 11693})
        for (const bool metric : {false, true})
        {
            // Text with one decimal is off by at most 0.05 mm, just under two units: 4625 is shown
            // as 117.5 mm and read back as 4626.
            const int back = ParseLength(FormatLength(length, metric), metric).value();
            // A tenth of a millimetre is almost four units: only the inch form keeps every unit.
            EXPECT_NEAR(back, length, metric ? 2 : 0) << length;
        }
}

TEST(PaperUnits, GridSpacingsAreHeldWithinTheirRange)
{
    // The range is 30 to 1000: 2 inches would be 2000 and is held at 1000, while zero and negative
    // spacings rise to 30. Text without a number is refused, not clamped.
    const std::tuple<const char*, bool, std::optional<int>> cases[] = {
        {"0.1", false, 100},          {"0.03", false, 30},     {"0.01", false, 30}, {"2", false, 1000},
        {"5 mm", true, 197},          {"2.5", true, 98},       {"0", true, 30},     {"-4", false, 30},
        {"junk", true, std::nullopt}, {"25.4 mm", true, 1000},
    };
    for (const auto& [text, metric, expected] : cases)
        EXPECT_EQ(ParseGridSpacing(text, metric), expected) << text;
}

TEST(PaperUnits, LongToStringGivesTheDecimalText)
{
    EXPECT_EQ(LongToString(0), "0");
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so its negation would
    // not be an int literal.
    EXPECT_EQ(LongToString(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(LongToString(16777215), "16777215");
}

TEST(PaperUnits, IntToStringGivesTheWholeDecimalText)
{
    EXPECT_EQ(IntToString(0), "0");
    EXPECT_EQ(IntToString(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(IntToString(std::numeric_limits<int>::max()), "2147483647");
}

TEST(PaperUnits, StringToDoubleReadsInSinglePrecisionAndGivesZeroWithoutANumber)
{
    // Trailing text is ignored here, unlike in ParseLength. A number beyond the range of a float,
    // such as 1e99, counts as no number, and so do inf and nan.
    const struct
    {
        const char* text;
        double expected;
    } cases[] = {
        {"2.54", double{2.54f}},
        {"  -0.5 mm", -0.5},
        {"+12", 12},
        {"1e3", 1000},
        {".25", 0.25},
        {"", 0},
        {"abc", 0},
        {"+-3", 0},
        {"-", 0},
        {"1e99", 0},
        {"inf", 0},
        {"nan", 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(StringToDouble(text), expected) << text;
    // 2.54 has no exact binary form, so its float and double values differ; this fails if the
    // reading is done in double precision.
    EXPECT_NE(StringToDouble("2.54"), 2.54);
}
