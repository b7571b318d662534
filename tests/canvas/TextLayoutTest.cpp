#include "canvas/TextLayout.h"

#include "canvas/AutoFit.h"
#include "canvas/TextLines.h"
#include "canvas/TrackRows.h"
#include "canvas/ViewTransform.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/FakeMeasurer.h"
#include "tests/support/Printers.h"
#include "tests/support/TextObjects.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <set>

using testing::ElementsAre;

namespace
{
using Lines = std::vector<std::string>;

constexpr CViewTransform kTenUnitsPerPixel{
    .m_fUnitsPerPixelX = 10, .m_fUnitsPerPixelY = 10, .m_ptOrigin = {}, .m_ptScroll = {}};
// With the margin, text may lie between radius 80 and radius 210 around (220, 220), so rows
// between 140 and 300 meet the hole.
constexpr CDiscShape kDisc{.outerRadius = 220, .innerRadius = 70, .margin = 10};
constexpr CRect kDiscSquare{0, 0, 440, 440};

void Layout(CRichChild& object, const CLayoutArea& area)
{
    LayoutUpright(object, CFakeMeasurer(), area);
}

/// Lays the object out in a box that many characters wide and shows the result, as far as it runs, on a grid of
/// characters.
Lines LayoutOnGrid(CRichChild object, int columns)
{
    Layout(object, {{0, 0, columns * 10, 1000}});
    Lines lines;
    for (std::size_t i = 0; i < object.m_strChars.size(); ++i)
    {
        // The bounds check turns a missing rectangle into a failed test. An empty one belongs to a
        // character that takes no room, such as a hidden track number.
        const CRect& cell = object.m_arrCellRects.at(i);
        if (cell.IsEmpty())
            continue;
        // A row is 20 pixels high and a column 10 wide, which holds for text of height 100. Both
        // resizes can only lengthen, so a character placed further left or higher up than an
        // earlier one cuts nothing off.
        lines.resize(std::max<std::size_t>(lines.size(), cell.top / 20 + 1));
        std::string& line = lines.at(cell.top / 20);
        line.resize(std::max<std::size_t>(line.size(), cell.left / 10 + 1), ' ');
        const char character = object.m_strChars[i];
        // End marks and line breaks appear as an underscore where layout gave them a width.
        line.at(cell.left / 10) = character == kFieldEnd || character == kLineBreak ? '_' : character;
    }
    return lines;
}

CRichChild MakeList(std::string text, const char* layout, const char* wrap = Wrap::MultiLine)
{
    CRichChild object = MakeTextObject(Kind::Track, std::move(text));
    object.TextLayout(layout);
    object.WrapStyle(wrap);
    return object;
}

int GetFontHeight(const CRichChild& object)
{
    return object.m_arrFonts.front()->height;
}

// Checks that the far corner of each cell stays within the outer margin and its nearest point
// outside the hole's margin. A failing ASSERT leaves this helper but not the test that called it.
void ExpectOnTheRing(const CRichChild& object)
{
    const int centre = kDisc.outerRadius;
    for (const CRect& cell : object.m_arrCellRects)
    {
        if (cell.IsEmpty())
            continue;
        // With the disc's centre moved to the origin, the larger of -left and right is the
        // farthest reach sideways, and the nearest is 0 for a cell that spans the centre line.
        const CRect r = cell.Moved({-centre, -centre});
        ASSERT_LE(std::hypot(std::max(-r.left, r.right), std::max(-r.top, r.bottom)), centre - kDisc.margin);
        // Half chords are cut to whole pixels.
        ASSERT_GT(std::hypot(std::max({r.left, -r.right, 0}), std::max({r.top, -r.bottom, 0})),
                  kDisc.innerRadius + kDisc.margin - 1);
    }
}
} // namespace

TEST(TextLayout, BreaksAndAlignsLines)
{
    // Seven columns hold "one two" exactly. A word wider than the box runs past it unbroken, an
    // unknown alignment centres, and MultiLine breaks at line breaks whatever the width. With
    // SingleLine a line break becomes a visible character, while a field end still starts a new
    // line.
    const struct
    {
        const char* text;
        const char* wrap;
        const char* alignment;
        Lines expected;
    } cases[] = {
        {"one two three four|", Wrap::Word, Align::Left, {"one two", "three", "four"}},
        {"one two three four|", Wrap::Word, Align::Right, {"one two", "  three", "   four"}},
        {"one two three x|", Wrap::Word, Align::Center, {"one two", "three x"}},
        {"one\rthree|", Wrap::Word, "anything", {"  one", " three"}},
        {"a overlongword b|", Wrap::Word, Align::Left, {"a", "overlongword", "b"}},
        {"one two three\r\rfour|", Wrap::MultiLine, Align::Left, {"one two three", "", "four"}},
        {"one two\rthree|four|", Wrap::SingleLine, Align::Left, {"one two_three", "four"}},
        {"no final end", Wrap::Word, Align::Left, {"no", "final", "end"}},
    };
    for (const auto& test : cases)
    {
        CRichChild object = MakeTextObject(Kind::Text, test.text);
        object.WrapStyle(test.wrap);
        object.Alignment(test.alignment);
        EXPECT_EQ(LayoutOnGrid(object, 7), test.expected) << test.text;
    }
}

TEST(TextLayout, MixedSizesShareABaselineAndUnderlineFlagsAreLeftAlone)
{
    CRichChild object = MakeTextObject(Kind::Text, "aB|");
    object.m_arrFonts[1] = LOGFONT{.face = "Arial", .height = 200};
    object.m_arrUnderline = {1, 0, 1};
    Layout(object, {{5, 100, 200, 200}});

    EXPECT_THAT(object.m_arrCellRects,
                ElementsAre(CRect{5, 100, 15, 140}, CRect{15, 100, 35, 140}, CRect{35, 100, 35, 140}));
    EXPECT_THAT(object.m_arrDrawRects,
                ElementsAre(CRect{5, 135, 15, 136}, CRect{15, 135, 35, 140}, CRect{35, 135, 35, 140}));
    EXPECT_EQ(object.m_arrGlyphPlaces[0].lineDescent, 8);
    EXPECT_THAT(object.m_arrUnderline, ElementsAre(1, 0, 1));
}

TEST(TextLayout, FractionsOfWidthsDoNotAddUpToAnError)
{
    CRichChild object = MakeTextObject(Kind::Text, std::string(100, 'a') + "|");
    object.m_arrFonts[0]->height = 35;
    Layout(object, {{0, 0, 500, 100}});
    // At height 35 a character is 3.5 wide. Rounding each width would make the hundred 300 or 400
    // wide instead of 350, so the left edge is a whole pixel and lead carries the fraction.
    EXPECT_EQ(object.m_arrCellRects[99].right, 350);
    EXPECT_FLOAT_EQ(object.m_arrCellRects[1].left + object.m_arrGlyphPlaces[1].lead, 3.5F);
}

TEST(TextLayout, AutoFitStoresTheSizeInEveryRecordAndCentresVertically)
{
    CRichChild object = MakeTextObject(Kind::Text, "abcde fgh|");
    object.m_arrFonts[3] = LOGFONT{.face = "Other", .height = INT_MIN};
    object.AutoFit(1);
    Layout(object, {{0, 0, 100, 200}});

    // At 200 the five letters of the longer word fill the width of 100. Two lines of 40 leave 120
    // of the height, so the text starts at 60. The record at 3 gets the same height, whatever it
    // held before.
    EXPECT_EQ(GetFontHeight(object), 200);
    EXPECT_EQ(object.m_arrFonts[3]->height, 200);
    EXPECT_EQ(object.m_arrCellRects[0], (CRect{0, 60, 20, 100}));
    EXPECT_EQ(object.m_arrCellRects[6], (CRect{0, 100, 20, 140}));
}

TEST(TextLayout, WhatNeverFitsIsStillLaidOutInFullAtTheSmallestSize)
{
    for (CRichChild object :
         {MakeTextObject(Kind::Text, MakeTrackText(20)), MakeList(MakeTrackText(20), TrackLayout::TwoColumns),
          MakeList(MakeTrackText(20), TrackLayout::Table, Wrap::Word)})
    {
        // No size gets twenty tracks into 40 by 30 pixels, so the search ends at the minimum.
        // AutoFit must stay on, so that a later layout in a larger box can grow the text again.
        object.AutoFit(1);
        Layout(object, {{0, 0, 40, 30}});
        EXPECT_EQ(GetFontHeight(object), kMinFontHeight);
        EXPECT_EQ(object.AutoFit(), 1);
        for (std::size_t i = 0; i < object.m_strChars.size(); ++i)
            ASSERT_TRUE(IsCharPlaced(object, i));
    }
}

TEST(TextLayout, AutoFitOnADiscFlowsAroundTheHole)
{
    std::string words;
    for (int i = 0; i < 60; ++i)
        words += "word ";
    CRichChild object = MakeTextObject(Kind::Text, words + "end|");
    object.AutoFit(1);
    Layout(object, {kDiscSquare, kDisc});

    ExpectOnTheRing(object);
    const auto& cells = object.m_arrCellRects;
    // Two neighbours in the text that share a line but lie more than 100 pixels apart show that
    // the line goes on beyond the hole.
    const auto jumpsTheHole = [](const CRect& a, const CRect& b) { return a.top == b.top && b.left - a.right > 100; };
    EXPECT_NE(std::adjacent_find(cells.begin(), cells.end(), jumpsTheHole), cells.end());
}

TEST(TextLayout, AutoFitListsStayOnTheRingAndKeepTheirSizeWhenLaidOutAgain)
{
    // The boxes lie below the hole, on the right half of the disc, across the rows of the hole,
    // and over the whole disc.
    const std::pair<const char*, CRect> cases[] = {
        {TrackLayout::OneColumn, {0, 300, 440, 440}},
        {TrackLayout::OneColumn, {220, 80, 440, 370}},
        {TrackLayout::TwoColumns, {0, 140, 440, 300}},
        {TrackLayout::TopAndBottom, kDiscSquare},
    };
    for (const auto& [layout, box] : cases)
    {
        for (const char* wrap : {Wrap::Word, Wrap::Track, Wrap::MultiLine})
        {
            for (int tracks = 1; tracks <= 20; ++tracks)
            {
                SCOPED_TRACE(testing::Message() << layout << ", " << wrap << ", " << tracks);
                CRichChild object = MakeList(MakeTrackText(tracks), layout, wrap);
                object.AutoFit(1);
                Layout(object, {box, kDisc});
                ExpectOnTheRing(object);

                // The copy starts from the size just found instead of the one the object came
                // with, so the search must not depend on where it begins; otherwise text would
                // change its size from one layout to the next.
                CRichChild again = object;
                Layout(again, {box, kDisc});
                ASSERT_EQ(GetFontHeight(again), GetFontHeight(object));
                ASSERT_EQ(again.m_arrCellRects, object.m_arrCellRects);
            }
        }
    }
}

TEST(TextLayout, RotatedTextIsLaidOutUprightAndTurnedBack)
{
    CRichChild section;
    PlaceObject(section, {1000, 2000, 6000, 7000});
    // In pixels from the section, the box that is left for the text is (11, 21, 108, 319).
    const std::tuple<const char*, CRect, CPoint> cases[] = {
        {TextAngle::Deg0, {11, 21, 21, 41}, {10, 0}},
        {TextAngle::Deg90, {11, 309, 31, 319}, {0, -10}},
        {TextAngle::Deg180, {98, 299, 108, 319}, {-10, 0}},
        {TextAngle::Deg270, {88, 21, 108, 31}, {0, 10}},
    };
    for (const auto& [angle, firstCell, advance] : cases)
    {
        SCOPED_TRACE(angle);
        CRichChild object = MakeList("1|ab|2|", TrackLayout::OneColumn);
        PlaceObject(object, CRect::At({1100, 2200}, {1000, 3000}));
        object.TrackNumbers(TrackColumns::TextOnly);
        object.Angle(angle);
        LayoutTextObject(object, section, kTenUnitsPerPixel, CFakeMeasurer());
        // The number is hidden and gets an empty rectangle, so the a at index 2 is the first
        // character with a place.
        EXPECT_EQ(object.m_arrCellRects[0], CRect{});
        EXPECT_EQ(object.m_arrCellRects[2], firstCell);
        EXPECT_EQ(object.m_arrCellRects[3], firstCell.Moved(advance));
    }
}

TEST(TextLayout, RotatedTextTurnsAboutTheCentreOfItsOwnDisc)
{
    CRichChild disc;
    // In pixels this is 440 by 140, twice the two radii of kDisc. The section is not square, so
    // text turned about the middle of its box would leave the ring, which ExpectOnTheRing expects
    // around (220, 220).
    PlaceObject(disc, CRect::At({500, 5000}, {4400, 1400}));
    disc.TextMargin(100);
    for (const char* angle : {TextAngle::Deg90, TextAngle::Deg180, TextAngle::Deg270})
    {
        CRichChild object = MakeList(MakeTrackText(12), TrackLayout::TopAndBottom, Wrap::Track);
        object.m_strPage = PageNumber::Discs;
        PlaceObject(object, CRect::At({500, 5000}, {4400, 4400}));
        object.Angle(angle);
        object.AutoFit(1);
        LayoutTextObject(object, disc, kTenUnitsPerPixel, CFakeMeasurer());
        ExpectOnTheRing(object);
    }
}

TEST(TextLayout, EmptyTextAndMissingFontsAreHarmless)
{
    CRichChild object = MakeTextObject(Kind::Text, "");
    object.AutoFit(1);
    PlaceObject(object, {0, 0, 1030, 1000});
    LayoutTextObject(object, {}, kTenUnitsPerPixel, CFakeMeasurer());
    EXPECT_TRUE(object.m_arrCellRects.empty());

    object.SetPlainText("abcde");
    LayoutTextObject(object, {}, kTenUnitsPerPixel, CFakeMeasurer());
    // The box is 103 pixels wide and ends 2 pixels early for text, hence 101. The object has no
    // font record, and layout must cope without adding one.
    EXPECT_EQ(object.m_arrCellRects.back().right, 101);
    EXPECT_TRUE(object.m_arrFonts.empty());
}

TEST(TextLayout, EndlessLinesAndTextsDoNotOverflow)
{
    // The letters form one endless line and drive left up, the line breaks form endless lines and
    // drive top up; hence the larger of the two is compared. Coordinates have to stop at a limit,
    // because overflow of a signed integer is undefined.
    for (const char character : {'W', kLineBreak})
    {
        CRichChild object = MakeTextObject(Kind::Text, std::string(200'000, character));
        object.m_arrFonts[0]->height = INT_MAX;
        Layout(object, {{0, 0, 100, 100}});
        EXPECT_EQ(std::max(object.m_arrCellRects.back().left, object.m_arrCellRects.back().top),
                  ToLayoutCoordinate(INT_MAX));
    }
}

TEST(TextLayout, FailuresAreReportedByNumber)
{
    struct CFailingMeasurer : CTextMeasurer
    {
        CFontMetrics Measure(const LOGFONT&, std::string_view, std::span<double>) const override
        {
            throw std::bad_alloc();
        }
    };
    // Has to exist before the layouts whose reports it collects. The exception must end inside
    // LayoutUpright, with one report each for plain text, a table and a column list, in that
    // order.
    const CErrorCapture errors;
    for (CRichChild object : {MakeTextObject(Kind::Text, "a|"), MakeList("1|a|2|", TrackLayout::Table),
                              MakeList("1|a|2|", TrackLayout::OneColumn)})
        LayoutUpright(object, CFailingMeasurer(), {{0, 0, 100, 100}});
    EXPECT_THAT(errors.m_arrReports, ElementsAre("Error 669", "Error 672", "Error 673 - Step:1"));
}

TEST(TrackLayout, RowsLeaveOutAnUnfinishedTrack)
{
    // Ranges include both ends and the end mark, so 0 to 2 is the first number with its mark. An
    // empty field is a range of just its mark, such as 6 to 6. The third track has no time field
    // and so gets no row.
    CRichChild object = MakeList("1.|ab||||9|3.|c|", TrackLayout::OneColumn);
    BuildTrackRows(object);
    EXPECT_THAT(object.m_arrTrackRows,
                ElementsAre(CTrackRow{{0, 2}, {3, 5}, {6, 6}}, CTrackRow{{7, 7}, {8, 8}, {9, 10}}));
}

TEST(TrackLayout, ListsFollowWrapStyleAndNumbering)
{
    // Wrap::Track keeps a track in one piece, even at 19 characters in a width of 18, and puts the
    // next one on the same line after three columns if it fits: 14 + 3 + 1 is just 18. A line
    // break in a title still breaks the line.
    const char* const tracks = "1. |aa bb cc dd ee| 1:00|2. |f\rg| 2:00|3. |h||";
    const std::tuple<const char*, const char*, Lines> cases[] = {
        {Wrap::MultiLine, TrackColumns::NumbersAndTimes, {"1. aa bb cc dd ee 1:00", "2. f", "g 2:00", "3. h_"}},
        {Wrap::Word, TrackColumns::NumbersAndTimes, {"1. aa bb cc dd", "ee 1:00", "2. f", "g 2:00", "3. h_"}},
        {Wrap::SingleLine, TrackColumns::Numbers, {"1. aa bb cc dd ee", "2. f_g", "3. h"}},
        {Wrap::Track, TrackColumns::Times, {"aa bb cc dd ee 1:00", "f", "g 2:00   h_"}},
        {Wrap::Track, TrackColumns::TextOnly, {"aa bb cc dd ee   f", "g   h"}},
    };
    for (const auto& [wrap, numbers, expected] : cases)
    {
        CRichChild object = MakeList(tracks, TrackLayout::OneColumn, wrap);
        object.TrackNumbers(numbers);
        EXPECT_EQ(LayoutOnGrid(object, 18), expected) << wrap << ", " << numbers;
    }
}

TEST(TrackLayout, TwoColumnsPutTheLargerHalfFirstAndMirrorTheAlignment)
{
    // Seven tracks split into four and three. Aligned left, the columns hug the outer edges of the
    // box; aligned right, they meet in the middle with a gap of three columns.
    CRichChild object = MakeList("1|a|.|2|b|.|3|c|.|4|d|.|5|e|.|6|f|.|7|g|.|", TrackLayout::TwoColumns);
    EXPECT_THAT(LayoutOnGrid(object, 13), ElementsAre("1a.       5e.", "2b.       6f.", "3c.       7g.", "4d."));
    object.Alignment(Align::Right);
    EXPECT_THAT(LayoutOnGrid(object, 13), ElementsAre("  1a.   5e.", "  2b.   6f.", "  3c.   7g.", "  4d."));
}

TEST(TrackLayout, TopAndBottomContinuesBelowTheHole)
{
    CRichChild object = MakeList(MakeTrackText(4), TrackLayout::TopAndBottom);
    // Above the hole's margin at 140 the box has room for two lines of 20. The third row therefore
    // continues at 300, where the hole's margin ends.
    Layout(object, {{0, 100, 440, 440}, kDisc});
    std::vector<int> tops;
    for (const CTrackRow& row : object.m_arrTrackRows)
        tops.push_back(object.m_arrCellRects[row.number.first].top);
    EXPECT_THAT(tops, ElementsAre(100, 120, 300, 320));
}

TEST(TrackLayout, TableHasNumbersLeftAndTimesFlushRight)
{
    // The widest number and time take 3 and 5 of the 14 columns and leave 6 for the title, so
    // "overlong" is split after six letters, unlike a long word in running text. The last track
    // has no time and is shown all the same.
    const char* const tracks = "9.|aa bb cc| 1:00|10.|overlong\rd|12:00|11.|e";
    const std::tuple<const char*, const char*, const char*, Lines> cases[] = {
        {Wrap::Word,
         Align::Left,
         TrackColumns::NumbersAndTimes,
         {"9. aa bb  1:00", "   cc", "10.overlo12:00", "   ng", "   d", "11.e"}},
        {Wrap::MultiLine,
         Align::Right,
         TrackColumns::Times,
         {" aa bb cc 1:00", " overlong12:00", "        d", "        e"}},
        {Wrap::SingleLine, Align::Left, TrackColumns::Numbers, {"9. aa bb cc", "10.overlong_d", "11.e"}},
    };
    for (const auto& [wrap, alignment, numbers, expected] : cases)
    {
        CRichChild object = MakeList(tracks, TrackLayout::Table, wrap);
        object.Alignment(alignment);
        object.TrackNumbers(numbers);
        EXPECT_EQ(LayoutOnGrid(object, 14), expected) << wrap;
    }
}

TEST(TrackLayout, TableCellsOfDifferentSizesShareABaseline)
{
    CRichChild object = MakeList("1|a\rb|2|", TrackLayout::Table);
    // The time at index 6 is twice as large, so the first line is 40 high with its baseline at 32
    // for all three cells. The title's second line then starts below it, at 40.
    object.m_arrFonts[6] = LOGFONT{.face = "Arial", .height = 200};
    Layout(object, {{0, 0, 100, 100}});
    for (const int index : {0, 2, 6})
        EXPECT_EQ(object.m_arrDrawRects[index].bottom - object.m_arrGlyphPlaces[index].descent, 32);
    EXPECT_EQ(object.m_arrCellRects[4].top, 40);
}

TEST(TrackLayout, AutoFitTableShrinksUntilTheWrappedTitlesFit)
{
    // Word-wrapped, the widest word would allow a size of 330, but above 180 the title takes four lines. Unwrapped,
    // the whole title has to fit beside the number and the time, and only that decides.
    const std::tuple<const char*, int, int> cases[] = {
        {Wrap::Word, 180, 4},
        {Wrap::MultiLine, 90, 31},
        {Wrap::SingleLine, 90, 31},
        {Wrap::Track, 90, 31},
    };
    for (const auto& [wrap, height, top] : cases)
    {
        CRichChild object = MakeList("1|aaaa bbbb cccc dddd|2|", TrackLayout::Table, wrap);
        object.AutoFit(1);
        // At 180 two lines of 36 leave 8 of the 80 pixels, hence a top of 4; at 90 one line of 18
        // leaves 62, hence 31. The second round starts from the size found by the first and must
        // arrive at it again.
        for (int layout = 0; layout < 2; ++layout)
        {
            Layout(object, {{0, 0, 200, 80}});
            EXPECT_EQ(GetFontHeight(object), height) << wrap;
            EXPECT_EQ(object.m_arrCellRects.front().top, top) << wrap;
        }
    }
}

TEST(TrackLayout, AutoFitTableKeepsTheSizeAtWhichTheSearchGaveUp)
{
    /// Measures a size up to 10 points as the fake measurer does, but only the first time; after that, and at a
    /// larger size, ten times as wide. No search settles on that: it ends by its count of passes, at 10.5 points.
    class CFickleMeasurer : public CFakeMeasurer
    {
    public:
        CFontMetrics Measure(const LOGFONT& font, std::string_view text, std::span<double> widths) const override
        {
            const CFontMetrics metrics = CFakeMeasurer::Measure(font, text, widths);
            // The insertion fails for a height seen before, so a repeated measurement contradicts
            // the first one.
            if (font.height > 100 || !m_measured.insert(font.height).second)
                std::ranges::for_each(widths, [](double& width) { width *= 10; });
            return metrics;
        }

    private:
        mutable std::set<int> m_measured;
    };

    for (const char* wrap : {Wrap::Word, Wrap::MultiLine, Wrap::SingleLine, Wrap::Track})
    {
        CRichChild object = MakeList("1|aaaa bbbb cccc dddd|2|", TrackLayout::Table, wrap);
        object.AutoFit(1);
        // A new measurer for each wrap style, because its memory of sizes has to start empty. The
        // layout must take the last size as it stands and still place all characters, although by
        // these widths the text does not fit.
        LayoutUpright(object, CFickleMeasurer(), {{0, 0, 250, 80}});
        EXPECT_EQ(GetFontHeight(object), 105) << wrap;
        EXPECT_EQ(object.AutoFit(), 1);
        for (std::size_t i = 0; i < object.m_strChars.size(); ++i)
            ASSERT_TRUE(IsCharPlaced(object, i)) << wrap;
    }
}
