/*
 * Checks how print choices become sheets, papers and print jobs. MakePrintPlan turns the ticked
 * parts into a page range and a sheet list, GetSheetPaper finds the paper for a sheet from the
 * model's templates, and SplitIntoRuns groups consecutive sheets into jobs. Sheet 1 carries the
 * discs, sheet 2 the front cover, and the back cover goes on sheet 2 or 3. The saved form of the
 * print options and the paper names for the queue are tested too.
 */
#include "app/PrintPlan.h"
#include "platform/Paper.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestModel.h"

#include <gtest/gtest.h>

namespace
{
struct CPlanCase
{
    const char* what;
    CPrintChoice choice;
    int from;
    int to;
    bool skip;
    int total;
    std::vector<int> sheets;
};

TEST(PrintPlan, TicksBackPageAndCopiesGiveThePages)
{
    // The page range has no gaps, so discs on sheet 1 with a back cover on sheet 3 become pages 1
    // to 2 with skipPage2 set; two copies then give 1, 3, 1, 3 and a total of 4. Copies repeat the
    // whole set instead of repeating each sheet. Disc 2 counts only for a double disc label, and
    // zero copies keep the range but print nothing.
    const CPlanCase cases[] = {
        {"nothing", {}, 0, 0, false, 0, {}},
        {"front only", {.front = true}, 2, 2, false, 1, {2}},
        {"front and back on one sheet", {.front = true, .back = true, .backPage = 2}, 2, 2, false, 1, {2}},
        {"front and back apart", {.front = true, .back = true, .backPage = 3}, 2, 3, false, 2, {2, 3}},
        {"back alone on its sheet", {.back = true, .backPage = 3}, 3, 3, false, 1, {3}},
        {"discs and back apart skip sheet 2",
         {.back = true, .disc1 = true, .backPage = 3, .copies = 2},
         1,
         2,
         true,
         4,
         {1, 3, 1, 3}},
        {"discs, front and back apart",
         {.front = true, .back = true, .disc1 = true, .copies = 3},
         1,
         3,
         false,
         9,
         {1, 2, 3, 1, 2, 3, 1, 2, 3}},
        {"disc 2 of a single disc label", {.disc2 = true}, 0, 0, false, 0, {}},
        {"disc 2 of two discs", {.disc2 = true, .doubleDisc = true}, 1, 1, false, 1, {1}},
        {"discs and back on one sheet", {.back = true, .disc1 = true, .backPage = 2}, 1, 2, false, 2, {1, 2}},
        {"no copies", {.front = true, .copies = 0}, 2, 2, false, 0, {}},
    };
    for (const CPlanCase& test : cases)
    {
        const CPrintPlan plan = MakePrintPlan(test.choice);
        EXPECT_EQ(plan.from, test.from) << test.what;
        EXPECT_EQ(plan.to, test.to) << test.what;
        EXPECT_EQ(plan.skipPage2, test.skip) << test.what;
        EXPECT_EQ(plan.total, test.total) << test.what;
        EXPECT_EQ(plan.GetSheets(test.choice.copies), test.sheets) << test.what;
    }
}

TEST(PrintPlan, SkippedSheetTwoStillPreviewsAsTwo)
{
    // With the skip set, page 2 of the range stands for sheet 3 when printing. The last argument
    // marks a preview, which keeps the number 2.
    EXPECT_EQ(GetPrintedSheet(2, true, false), 3);
    EXPECT_EQ(GetPrintedSheet(2, true, true), 2);
    EXPECT_EQ(GetPrintedSheet(1, true, false), 1);
    EXPECT_EQ(GetPrintedSheet(2, false, false), 2);
}

TEST(PrintPlan, CalibrationStepsMoveThePrintByTwentyFiveUnits)
{
    // Portrait: right and down. Landscape: the vertical steps go right and the horizontal ones up.
    EXPECT_EQ(GetCalibrationShift({3, 2}, false), (CPoint{75, 50}));
    EXPECT_EQ(GetCalibrationShift({3, 2}, true), (CPoint{50, -75}));
    // Steps keep their sign: -40 * 25 = -1000.
    EXPECT_EQ(GetCalibrationShift({-40, 40}, false), (CPoint{-1000, 1000}));
}

class SheetPaper : public testing::Test
{
protected:
    SheetPaper()
    {
        // The templates must be loaded before the layout is built; the tests then reach them
        // through the model's template indices.
        m_model.LoadTemplates();
        m_model.BuildStandardLayout();
    }

    // Members are built in this order and destroyed in reverse, so the folders outlast the model.
    CTestFolders m_folders;
    CTestModel m_model;
};

TEST_F(SheetPaper, EachSheetPrintsOnLetterOrA4TurnedLikeTheTemplate)
{
    // These are references into the model, so the sizes set below are the ones GetSheetPaper
    // reads.
    CLabelDim& disc = *m_model.m_arrTemplates.at(m_model.m_nDiscTemplate);
    CLabelDim& paper = *m_model.m_arrTemplates.at(m_model.m_nCaseTemplate);
    disc.m_sizePage1 = {8500, 11000};
    paper.m_sizePage1 = {11000, 8500};
    paper.m_sizePage2 = {8268, 11693};

    // Sheet 1 takes its size from the disc template, sheets 2 and 3 from the two pages of the case
    // template.
    const CSheetPaper discs = GetSheetPaper(m_model, 1, false);
    EXPECT_EQ(discs.paper, kLetterPaper);
    EXPECT_FALSE(discs.landscape);
    const CSheetPaper first = GetSheetPaper(m_model, 2, false);
    EXPECT_EQ(first.paper, (CSize{11000, 8500}));
    EXPECT_TRUE(first.landscape);
    const CSheetPaper second = GetSheetPaper(m_model, 3, false);
    EXPECT_EQ(second.paper, kA4Paper);
    EXPECT_FALSE(second.landscape);
}

TEST_F(SheetPaper, DiscPrinterPaperPrintsOnTheCarrierAndPreviewsOnItsOwnSize)
{
    CLabelDim& disc = *m_model.m_arrTemplates.at(m_model.m_nDiscTemplate);
    disc.m_sizePage1 = {8500, CLabelDim::kDiscPrinterPageHeight};

    const CSheetPaper printed = GetSheetPaper(m_model, 1, false);
    // In print, the 8500 by 5500 page is replaced by a full portrait Letter sheet.
    EXPECT_EQ(printed.label, kLetterPaper);
    EXPECT_EQ(printed.paper, kLetterPaper);
    EXPECT_FALSE(printed.landscape);
    const CSheetPaper previewed = GetSheetPaper(m_model, 1, true);
    EXPECT_EQ(previewed.paper, (CSize{8500, 5500}));
    // The preview keeps the page's own size, and 8500 is wider than 5500, so it counts as
    // landscape.
    EXPECT_TRUE(previewed.landscape);
}

TEST(PrintOptionsLimits, BleedsOutsideTheirThreeDigitsAreClampedSoTheFieldsStayInPlace)
{
    PrintOptions options;
    options.frontBleed = 1500;
    options.backBleed = -20;
    options.discBleed = 999;
    options.discPosition = 7;
    const std::string text = options.Format();
    // The text has fixed columns and ends in three bleeds of three digits: 1500 is held to 999 and
    // -20 to 000. An unclamped 1500 would take four digits and shift what follows it.
    EXPECT_EQ(text, "110111999000999");
    const PrintOptions read = PrintOptions::Parse(text);
    EXPECT_EQ(read.frontBleed, 999);
    EXPECT_EQ(read.backBleed, 0);
    EXPECT_EQ(read.discBleed, 999);
    // A position of 7 is not kept; it reads back as the top.
    EXPECT_EQ(read.discPosition, PrintOptions::kDiscTop);
    EXPECT_EQ(read.Format(), text);
}
TEST(PrintRuns, SheetsGoAsOneJobForEachRunOfOnePaperTurnedOneWay)
{
    const CSheetPaper letter{kLetterPaper, kLetterPaper, false};
    const CSheetPaper letterTurned{{11000, 8500}, {11000, 8500}, true};
    const CSheetPaper a4{kA4Paper, kA4Paper, false};
    // The label size differs from the paper size here, which shows that runs compare the paper and
    // its turn, not the label.
    const CSheetPaper carrier{{8500, 5500}, kLetterPaper, false};
    struct CCase
    {
        const char* what;
        std::vector<CSheetPaper> papers;
        std::vector<CPrintRun> runs;
    };
    // A run is a first index and a count. Sheets keep their order and equal papers are not
    // gathered across a gap: two A4, one Letter, one A4 give {0, 2}, {2, 1} and {3, 1}.
    const CCase cases[] = {
        {"nothing", {}, {}},
        {"one sheet", {letter}, {{0, 1}}},
        {"copies of one paper", {letter, letter, letter}, {{0, 3}}},
        {"the same paper turned", {letter, letterTurned, letter}, {{0, 1}, {1, 1}, {2, 1}}},
        {"another paper, and back", {a4, a4, letter, a4}, {{0, 2}, {2, 1}, {3, 1}}},
        {"the disc carrier is a Letter sheet", {carrier, letter}, {{0, 2}}},
    };
    for (const CCase& test : cases)
        EXPECT_EQ(SplitIntoRuns(test.papers), test.runs) << test.what;
}

TEST(PrintRuns, APaperWithoutANameOfTheQueueGoesByItsSizeInInches)
{
    // Units are divided by 1000 and trailing zeros dropped, so 8500 becomes 8.5 and 11000 becomes
    // 11.
    EXPECT_EQ(MakeCustomMediaName(kLetterPaper), "Custom.8.5x11in");
    EXPECT_EQ(MakeCustomMediaName(kA4Paper), "Custom.8.268x11.693in");
    EXPECT_EQ(MakeCustomMediaName({5500, 5500}), "Custom.5.5x5.5in");
    // Zeros after the point must stay: 12 units are 0.012, not 0.12.
    EXPECT_EQ(MakeCustomMediaName({12, 1}), "Custom.0.012x0.001in");
}
} // namespace
