/*
 * Checks the editing rules for label papers: how typed values are clamped, how discs and covers
 * move when the paper, orientation or page count changes, and which template names can be saved.
 * Most tests start from a built-in template, change it in place through the editing functions,
 * then compare its fields or the values read back. Setting and clamping are separate steps, so an
 * out-of-range number goes in through SetPaperValue and is corrected by ClampPaperValue
 * afterwards. Lengths are whole thousandths of an inch, which makes 8500 by 11000 a portrait
 * Letter sheet.
 */
#include "app/PaperEditing.h"
#include "app/LabelModel.h"
#include "platform/Paper.h"

#include <gtest/gtest.h>

namespace
{
CLabelDim BuiltIn(const char* kind)
{
    CLabelDim paper;
    CLabelModel::MakeBuiltInTemplate(paper, kind);
    return paper;
}

CTemplateFile::Templates Named(std::initializer_list<const char*> names)
{
    CTemplateFile::Templates templates;
    for (const char* name : names)
    {
        // The list owns its entries through unique_ptr, so it can be moved but not copied. Just
        // the name is set, since the name rules are what these lists are for.
        templates.push_back(std::make_unique<CLabelDim>());
        templates.back()->m_strName = name;
    }
    return templates;
}
} // namespace

TEST(PaperEditing, EachValueIsClampedToItsSheetAndLimits)
{
    struct Case
    {
        const char* kind;
        const char* key;
        int typed;
        int expected;
        bool changed;
    };
    // The upper limit of a position is the sheet size minus the label size: left1 of 8000 for a
    // disc becomes 8500 - 4625 = 3875, and -20 becomes 0. The width of a case is not limited, so
    // width1 of 1 stays and reports no change.
    const Case cases[] = {
        {"Disc", "left1", -20, 0, true},
        {"Disc", "left1", 8000, 8500 - 4625, true},
        {"Disc", "left1", 100, 100, false},
        {"Disc", "top1", 9000, 11000 - 4625, true},
        {"Disc", "top2", 20000, 11000 - 4625, true},
        {"Disc", "width1", 500, kMinDiscDiameter, true},
        {"Disc", "width1", 6000, kMaxDiscDiameter, true},
        {"Disc", "height1", 100, kMinHoleDiameter, true},
        {"Disc", "height1", 4500, 4625 - kHoleMargin, true},
        {"Jewel", "left1", 5000, 11000 - 9520, true},
        {"Jewel", "top1", 5000, 8500 - 4760, true},
        // The back cover of this paper lies on its portrait second sheet.
        {"Jewel", "left2", 5000, 8500 - 5910, true},
        {"Jewel", "top2", 9000, 11000 - 4650, true},
        {"Jewel", "width1", 1, 1, false},
    };
    for (const Case& c : cases)
    {
        // A fresh template per case matters because position limits depend on the diameter, which
        // other cases change.
        CLabelDim paper = BuiltIn(c.kind);
        const EPaperValue value = FindPaperValue(c.key).value();
        SetPaperValue(paper, value, c.typed);
        EXPECT_EQ(ClampPaperValue(paper, value, true), c.changed) << c.kind << ' ' << c.key;
        EXPECT_EQ(GetPaperValue(paper, value), c.expected) << c.kind << ' ' << c.key;
    }
    // An unknown key gives an empty optional, not a default value.
    EXPECT_FALSE(FindPaperValue("depth1"));
}

TEST(PaperEditing, TheHoleStaysInsideTheDiscWhicheverDiameterChanges)
{
    // Clamping the outer diameter also pulls the hole down to keep a margin of 500: an outer 1500
    // takes the hole from 1600 to 1000, and 500 becomes 1062 with a hole of 562. A hole that
    // already fits, such as 1600 in 4625, is left alone.
    const std::tuple<int, int, int, int> cases[] = {
        // outer typed, hole before, outer after, hole after
        {1500, 1600, 1500, 1000},
        {500, 1600, 1062, 562},
        {4625, 1600, 4625, 1600},
        {6000, 4800, 5000, 4500},
    };
    for (const auto& [outer, hole, outerAfter, holeAfter] : cases)
    {
        CLabelDim paper = BuiltIn("Disc");
        // The hole goes in unclamped and may be larger than the disc set next, so the one clamp of
        // Width1 has to put both numbers right.
        SetPaperValue(paper, EPaperValue::Height1, hole);
        SetPaperValue(paper, EPaperValue::Width1, outer);
        ClampPaperValue(paper, EPaperValue::Width1, true);
        EXPECT_EQ(paper.m_first.width, outerAfter) << outer;
        // The two discs share one size: the second must follow although the values set are those
        // of the first.
        EXPECT_EQ(paper.m_second.width, outerAfter) << outer;
        EXPECT_EQ(paper.m_first.height, holeAfter) << outer;
        EXPECT_EQ(paper.m_second.height, holeAfter) << outer;
    }
}

TEST(PaperEditing, ThePrinterPaperCentresTheDiscsAndGoingBackRestoresTheirPlaces)
{
    CLabelDim paper = BuiltIn("Disc");
    ChoosePaper(paper, kPaperDiscPrinter, true);
    EXPECT_EQ(paper.m_sizePage1, (CSize{5500, 5500}));
    EXPECT_EQ(GetPaperChoice(paper, true), kPaperDiscPrinter);
    // Centred in the 5500 square: (5500 - 4625) / 2 is 437 in whole numbers.
    EXPECT_EQ(paper.m_first, (CLabelDim::Place{437, 437, 4625, 1600}));
    EXPECT_EQ(paper.m_second, paper.m_first);
    // Left1 and Top1 now give the place on the carrier, not m_first, which holds the place on the
    // square.
    EXPECT_EQ(GetPaperValue(paper, EPaperValue::Left1), 1938);
    EXPECT_EQ(GetPaperValue(paper, EPaperValue::Top1), 688);
    EXPECT_EQ(GetEditedPageSize(paper, true), kDiscCarrier);

    // On the carrier the first place moves the disc there; a new diameter centres the discs on the square again.
    SetPaperValue(paper, EPaperValue::Left1, 9000);
    EXPECT_TRUE(ClampPaperValue(paper, EPaperValue::Left1, true));
    EXPECT_EQ(GetPaperValue(paper, EPaperValue::Left1), 8500 - 4625);
    SetPaperValue(paper, EPaperValue::Width1, 4000);
    // (5500 - 4000) / 2 = 750. SetPaperValue does the centring itself, before any clamp.
    EXPECT_EQ(paper.m_first.x, 750);
    EXPECT_EQ(paper.m_second.y, 750);

    ChoosePaper(paper, kPaperA4, true);
    EXPECT_EQ(paper.m_sizePage1, kA4Paper);
    // The place chosen on the carrier becomes the first disc's place on the sheet. With a diameter
    // of 4000 the A4 limit is 8268 - 4000 = 4268, so 3875 still fits.
    EXPECT_EQ(paper.m_first.x, 8500 - 4625);
    EXPECT_EQ(paper.m_first.y, 688);
    EXPECT_EQ(paper.m_second.x, 1938);
    EXPECT_EQ(paper.m_second.y, 5688);
    EXPECT_EQ(paper.m_arrRects[0], CRect{});
    EXPECT_EQ(GetPaperChoice(paper, true), kPaperA4);
}

TEST(PaperEditing, AChangeOfPaperOrOrientationKeepsTheCoversOnTheSheet)
{
    CLabelDim paper = BuiltIn("DVD");
    // The cover touches the right edge of landscape A4 at 2244. That is past the Letter limit of
    // 11000 - 9449 = 1551, so the change to A4 must leave it and the change to Letter must move
    // it.
    paper.m_first.x = 11693 - 9449;
    ChoosePaper(paper, kPaperA4, true);
    EXPECT_EQ(paper.m_sizePage1, (CSize{11693, 8268}));
    EXPECT_EQ(paper.m_first.x, 11693 - 9449);
    ChoosePaper(paper, kPaperLetter, true);
    EXPECT_EQ(paper.m_sizePage1, (CSize{11000, 8500}));
    EXPECT_EQ(paper.m_first.x, 11000 - 9449);

    CLabelDim jewel = BuiltIn("Jewel");
    ChooseOrientation(jewel, false, true);
    EXPECT_EQ(jewel.m_sizePage1, kLetterPaper);
    // A portrait sheet has no room for the folded booklet.
    EXPECT_EQ(jewel.m_nFolded, 0);
    // The folded booklet is 9520 wide, more than the 8500 of the sheet, so it drops to half.
    EXPECT_EQ(jewel.m_first.width, 4760);
    EXPECT_LE(jewel.m_first.x + jewel.m_first.width, 8500);
    EXPECT_LE(jewel.m_first.y + jewel.m_first.height, 11000);
}

TEST(PaperEditing, OneOrTwoPagesMoveTheCoversAndFoldTheBooklet)
{
    CLabelDim paper = BuiltIn("Jewel");
    EXPECT_TRUE(IsTwoPagePaper(paper));
    // Asking for the page count the paper already has reports that nothing changed.
    EXPECT_FALSE(ChoosePageCount(paper, true, false));

    EXPECT_TRUE(ChoosePageCount(paper, false, false));
    // The back cover's sheet number: 2 puts it on the front cover's sheet, 3 on a sheet of its
    // own.
    EXPECT_EQ(paper.m_nBackPage, 2);
    EXPECT_FALSE(IsTwoPagePaper(paper));
    EXPECT_EQ(paper.m_sizePage1, kLetterPaper);
    EXPECT_EQ(paper.m_nFolded, 0);
    // Both covers fit one Letter sheet: the front ends at 600 + 4760 = 5360, the back starts at
    // 5750 and ends at 10400.
    EXPECT_EQ(paper.m_first, (CLabelDim::Place{1870, 600, 4760, 4760}));
    EXPECT_EQ(paper.m_second, (CLabelDim::Place{1300, 5750, 5910, 4650}));

    EXPECT_TRUE(ChoosePageCount(paper, true, true));
    EXPECT_EQ(paper.m_nBackPage, 3);
    EXPECT_EQ(paper.m_sizePage1, (CSize{11000, 8500}));
    // The last argument gives the second page A4 here, while the first page returns to landscape
    // Letter.
    EXPECT_EQ(paper.m_sizePage2, kA4Paper);
    EXPECT_EQ(paper.m_nFolded, 1);
    EXPECT_EQ(paper.m_first, (CLabelDim::Place{800, 800, 9520, 4760}));
    EXPECT_EQ(paper.m_second, (CLabelDim::Place{1300, 600, 5910, 4650}));

    ChooseFolded(paper, false);
    EXPECT_EQ(paper.m_first.width, 4760);
    ChooseFolded(paper, true);
    EXPECT_EQ(paper.m_first.width, 9520);
}

TEST(PaperEditing, OnlyATwoPageCasePaperStartsOnItsSecondPage)
{
    EXPECT_FALSE(StartsOnFirstPage(BuiltIn("Jewel"), false));
    EXPECT_TRUE(StartsOnFirstPage(BuiltIn("Jewel"), true));
    EXPECT_TRUE(StartsOnFirstPage(BuiltIn("Disc"), false));
    CLabelDim onePage = BuiltIn("Jewel");
    onePage.m_nBackPage = 2;
    EXPECT_TRUE(StartsOnFirstPage(onePage, false));
}

TEST(PaperEditing, NewTemplatesAreNumberedAfterTheHighest)
{
    const auto templates = Named(
        {"Custom Jewel Case 3", "Custom Jewel Case 7", "Custom Disc Label", "Other 9", "Custom DVD Case 2147483647"});
    // The next number follows the highest, so the gap between 3 and 7 is not filled. A name
    // without a number does not count, which gives the disc label 1.
    EXPECT_EQ(MakeNewTemplateName(templates, CLabelDim::kJewelPaper), "Custom Jewel Case 8");
    EXPECT_EQ(MakeNewTemplateName(templates, CLabelDim::kDiscPaper), "Custom Disc Label 1");
    // The largest int has no successor, so the number stays there instead of overflowing.
    EXPECT_EQ(MakeNewTemplateName(templates, CLabelDim::kDvdPaper), "Custom DVD Case 2147483647");
    EXPECT_EQ(MakeNewTemplateName({}, CLabelDim::kJewelPaper), "Custom Jewel Case 1");
}

TEST(PaperEditing, SaveWantsAUniqueNameThatIsNotBlank)
{
    const auto templates = Named({"A", "B"});
    // The last argument is the index of the entry that may keep its name, -1 for none: "A" is fine
    // at 0 but clashes at 1.
    EXPECT_TRUE(IsUsableTemplateName(templates, "C", -1));
    EXPECT_TRUE(IsUsableTemplateName(templates, "A", 0));
    EXPECT_FALSE(IsUsableTemplateName(templates, "A", 1));
    EXPECT_FALSE(IsUsableTemplateName(templates, "B", -1));
    EXPECT_FALSE(IsUsableTemplateName(templates, "  ", -1));
    EXPECT_FALSE(IsUsableTemplateName(templates, "", 0));
}
