/*
 * Checks the functions that edit a text object's characters together with the format records
 * beside them. Fonts, colours and underline flags lie in arrays as long as the text; a font or
 * colour entry may be empty, and then the nearest earlier one is in force. An edit therefore has
 * to move or copy records as well as characters. The tests build an object from text in which a
 * bar stands for the end of a field, edit it, and compare the look at each position.
 */
#include "canvas/TextEdits.h"
#include "tests/support/TextObjects.h"

#include <gtest/gtest.h>

namespace
{
const LOGFONT kArial{.face = "Arial", .height = 100};
const LOGFONT kBold{.face = "Arial", .height = 100, .weight = LOGFONT::kBoldWeight};

/// The faces in force, one letter a character: 'b' bold, 'n' normal.
std::string Weights(const CRichChild& object)
{
    std::string weights;
    for (int i = 0; i < std::ssize(object.m_strChars); ++i)
        weights += FormatAt(object, i)->weight == LOGFONT::kBoldWeight ? 'b' : 'n';
    return weights;
}

// Without a record at the front, the leading characters would have no format to inherit. The
// ASSERT before it matters because front() must not be called on an empty array.
void ExpectConsistent(const CRichChild& object)
{
    EXPECT_EQ(object.m_arrFonts.size(), object.m_strChars.size());
    EXPECT_EQ(object.m_arrColors.size(), object.m_strChars.size());
    EXPECT_EQ(object.m_arrUnderline.size(), object.m_strChars.size());
    ASSERT_FALSE(object.m_arrFonts.empty());
    EXPECT_TRUE(object.m_arrFonts.front());
}

TEST(TextEdits, FontSizeTextsBecomeTenthsOfAPoint)
{
    // Sizes are rounded up to the next half point, so 8.2 gives 85 and not 80, and are kept
    // between 25 and 5000. Twenty nines are clamped, whereas 1e300 is refused.
    const struct
    {
        const char* text;
        std::optional<int> tenths;
    } cases[] = {
        {"8", 80},
        {"8.3", 85},
        {"8.2", 85},
        {"8.5", 85},
        {"0.5", 25},
        {"900", 5000},
        {" 12 ", 120},
        {"10.0", 100},
        {"72", 720},
        {"2.5", 25},
        {"-4", 25},
        {"1e300", std::nullopt},
        {"", {}},
        {"abc", {}},
        {"8,5", {}},
        {"8.5pt", {}},
        {"nan", {}},
        {"inf", {}},
        {"AutoFit", {}},
        {"8.5 (AutoFit)", {}},
        {"99999999999999999999", 5000},
    };
    for (const auto& [text, tenths] : cases)
        EXPECT_EQ(ParseFontSize(text), tenths) << '"' << text << '"';
}

TEST(TextEdits, TypedCharactersContinueTheLookBeforeThemOrOfTheFieldTheyStart)
{
    CRichChild object = MakeTextObject(Kind::Track, "1. |Ab|");
    object.m_arrFonts[4] = kBold;
    object.m_arrUnderline[4] = object.m_arrUnderline[5] = 1;

    // Position 4 starts the title, so the new character takes over the title's first record and
    // underline, not the look of the end mark before it. The A that held the record now inherits
    // it.
    InsertCharAt(object, 4, 'x');
    EXPECT_EQ(object.m_strChars, "1. \bxAb\b");
    ExpectConsistent(object);
    EXPECT_EQ(Weights(object), "nnnnbbbb");
    EXPECT_TRUE(object.m_arrFonts[4]);
    EXPECT_FALSE(object.m_arrFonts[5]);
    EXPECT_EQ(object.m_arrUnderline[4], 1);

    // Position 3 is still in the number field, ahead of its end mark, so the look comes from the
    // number.
    InsertCharAt(object, 3, 'y');
    EXPECT_EQ(object.m_strChars, "1. y\bxAb\b");
    EXPECT_EQ(Weights(object), "nnnnnbbbb");
    EXPECT_EQ(object.m_arrUnderline[3], 0);

    // Nothing comes before position 0, so the front record has to move onto the new character.
    InsertCharAt(object, 0, 'z');
    EXPECT_EQ(Weights(object), "nnnnnnbbbb");
    EXPECT_EQ(*object.m_arrFonts.front(), kArial);
    ExpectConsistent(object);
}

TEST(TextEdits, RemovingABlockKeepsEveryOtherCharacterAsItLooked)
{
    // Three characters, each of its own weight, with a kept one in the middle of the block.
    CRichChild object = MakeTextObject(Kind::Text, "abcdef|");
    object.m_arrFonts[1] = kBold;
    object.m_arrFonts[2] = kArial;
    object.m_arrFonts[3] = kBold;
    object.m_arrFonts[4] = kArial;
    ASSERT_EQ(Weights(object), "nbnbnnn");

    // The range includes both ends, and the predicate gets positions in the text as it was: b and
    // d go, c at 2 stays.
    const int removed = RemoveChars(object, 1, 3, [](int i) { return i != 2; });
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(object.m_strChars, "acef\b");
    ExpectConsistent(object);
    EXPECT_EQ(Weights(object), "nnnnn");

    CRichChild whole = MakeTextObject(Kind::Text, "abc|");
    whole.m_arrFonts[1] = kBold;
    // The c has no record and inherits its bold from b, so it must be given that record when b
    // goes.
    RemoveChars(whole, 0, 1, [](int) { return true; });
    EXPECT_EQ(whole.m_strChars, "c\b");
    ExpectConsistent(whole);
    EXPECT_EQ(Weights(whole), "bb");
}

TEST(TextEdits, ANewTrackOfADiscTwoListTakesTheListsSuffix)
{
    const struct
    {
        const char* name;
        bool doubleDisc;
        const char* suffix;
    } cases[] = {
        {"Track List - Disc 2", true, " - Disc 2"},
        {"Track List - Disc 2(3)", true, " - Disc 2"},
        {"Track List - Disc 1", true, " - Disc 1"},
        {"Track List - Disc 2", false, ""},
        {"Track List(1)", true, ""},
        {"Track List", true, ""},
        {"Track List - Disc ", true, ""},
        {"Songs - Disc 12", true, " - Disc 12"},
    };
    for (const auto& [name, doubleDisc, suffix] : cases)
        EXPECT_EQ(GetTrackTitleSuffix(name, doubleDisc), suffix) << name;

    EXPECT_EQ(MakeNewTrackText(4, " - Disc 2"), "4. \bTrack 4 - Disc 2\b 0:04\b");
    EXPECT_EQ(MakeNewTrackText(12, ""), "12. \bTrack 12\b 0:12\b");
}

TEST(TextEdits, OnlyPrintableCharactersCanBeTyped)
{
    // Bytes from 0x80 up are negative where char is signed, so a plain comparison with the space
    // would refuse them.
    for (const char c : {'a', ' ', '~', '\xE9', '\x80', '\xFF'})
        EXPECT_TRUE(IsTypeableChar(c)) << int(c);
    for (const char c : {'\x00', '\x01', '\x08', '\t', '\r', '\x1B', '\x7F'})
        EXPECT_FALSE(IsTypeableChar(c)) << int(c);
}

TEST(TextEdits, TheFormatInForceIsTheNearestRecordAtOrBefore)
{
    CRichChild object = MakeTextObject(Kind::Text, "abc|");
    object.m_arrFonts[2] = kBold;
    EXPECT_EQ(*FormatAt(object, 1), kArial);
    EXPECT_EQ(*FormatAt(object, 3), kBold);
    EXPECT_EQ(FormatAt(object, 4), nullptr);
    EXPECT_EQ(FormatAt(object, -1), nullptr);
    object.m_arrColors[0] = kBlack;
    EXPECT_EQ(ColorAt(object, 3), kBlack);
    // An image has no text colour, even with the black record still in its array.
    object.m_strType = Kind::Image;
    EXPECT_EQ(ColorAt(object, 0), std::nullopt);
}
} // namespace
