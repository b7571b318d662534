/*
 * Checks the geometry behind two pictures of a paper, the small preview and the larger one in the
 * editor, without drawing anything. PlanPaperPreview fits a sheet into an area and gives the
 * shapes on it, PlaceAlignPreview picks the rectangle for the editor's picture, and
 * PlanAlignPreview lays out shapes, dimension lines and entry fields for a picture size. Expected
 * pixels are exact, so the tests also pin down the rounding.
 */
#include "app/PaperPreview.h"
#include "app/AlignPreviewPlan.h"
#include "app/LabelModel.h"

#include <gtest/gtest.h>

namespace
{
CLabelDim BuiltIn(const char* kind)
{
    CLabelDim paper;
    CLabelModel::MakeBuiltInTemplate(paper, kind);
    return paper;
}

using Line = std::pair<CPoint, CPoint>;

bool HasField(const CAlignPreviewPlan& plan, EPaperValue value)
{
    return plan.fields[static_cast<int>(value)].has_value();
}

CPoint FieldAt(const CAlignPreviewPlan& plan, EPaperValue value)
{
    // value() throws for a value that has no field, so a missing field fails the test instead of
    // giving a made-up point.
    return plan.fields[static_cast<int>(value)].value().middleLeft;
}
} // namespace

TEST(PaperPreview, EachSheetIsDrawnWithItsDiscsOrCovers)
{
    const CPaperPreviewPlan disc = PlanPaperPreview(BuiltIn("Disc"), 1, 10, 10, {200, 200}, 10);
    // Ten free pixels on each side leave 180 by 180. The height fills that, the width is 180 *
    // 8500 / 11000 = 139, and centring starts it at 30.
    EXPECT_EQ(disc.sheet, (CRect{30, 10, 169, 190}));
    // Each of the two discs gives an outline and a hole, in that order.
    EXPECT_EQ(disc.ellipses.size(), 4u);
    // Position and size are scaled and cut to whole pixels separately: the width is 4625 * 139 /
    // 8500 = 75, so the right edge is 61 + 75 = 136. Scaling the right edge itself would give 137.
    EXPECT_EQ(disc.ellipses[0], (CRect{61, 21, 136, 96}));
    EXPECT_EQ(disc.ellipses[1], (CRect{85, 45, 111, 71}));
    EXPECT_TRUE(disc.frames.empty());

    const CPaperPreviewPlan front = PlanPaperPreview(BuiltIn("Jewel"), 1, 10, 10, {200, 200}, 10);
    EXPECT_EQ(front.sheet, (CRect{10, 30, 190, 169}));
    EXPECT_EQ(front.frames, (std::vector<CRect>{{23, 43, 178, 120}}));
    // The fold runs down the middle of the booklet.
    EXPECT_EQ(front.lines, (std::vector<Line>{{{100, 43}, {100, 120}}}));

    const CPaperPreviewPlan back = PlanPaperPreview(BuiltIn("Jewel"), 2, 10, 10, {200, 200}, 10);
    EXPECT_EQ(back.frames, (std::vector<CRect>{{51, 19, 147, 95}}));
    EXPECT_EQ(back.lines, (std::vector<Line>{{{55, 19}, {55, 95}}, {{143, 19}, {143, 95}}}));

    CLabelDim onePage = BuiltIn("Jewel");
    onePage.m_nBackPage = 2;
    EXPECT_EQ(PlanPaperPreview(onePage, 1, 10, 10, {200, 200}, 10).frames.size(), 2u);
    EXPECT_TRUE(PlanPaperPreview(BuiltIn("Disc"), 2, 10, 10, {200, 200}, 10).sheet.IsEmpty());
    // Fifteen pixels cannot hold ten free ones on both sides, so the plan is empty instead of
    // turned inside out.
    EXPECT_TRUE(PlanPaperPreview(BuiltIn("Disc"), 1, 10, 10, {15, 15}, 10).sheet.IsEmpty());
}

TEST(PaperPreview, TheEditorsPictureTakesTheRoomBelowTheTopRows)
{
    const CLabelDim disc = BuiltIn("Disc");
    const CLabelDim jewel = BuiltIn("Jewel");
    // The picture is 890 - 87 = 803 high, so 803 * 8500 / 11000 = 620 wide, and centred at (1000 -
    // 620) / 2 = 190.
    EXPECT_EQ(PlaceAlignPreview(disc, true, 10, 10, {1000, 900}, 87), (CRect{190, 87, 810, 890}));
    EXPECT_EQ(PlaceAlignPreview(jewel, true, 10, 10, {1000, 900}, 120), (CRect{87, 145, 980, 835}));
    // Too tall for the room: the height decides, and the strip for the left values stays free.
    EXPECT_EQ(PlaceAlignPreview(jewel, true, 10, 10, {1400, 700}, 120), (CRect{331, 120, 1068, 690}));
    EXPECT_EQ(PlaceAlignPreview(jewel, true, 10, 10, {300, 700}, 120).left, kAlignPreviewLeftStrip);
}

TEST(PaperPreview, DimensionLinesMeasureEachShownValue)
{
    const CAlignPreviewPlan disc = PlanAlignPreview(BuiltIn("Disc"), true, 10, 10, {850, 1100});
    // One pixel is ten units here. The first disc's centre lies at (688 + 2312) / 10 = 300 and the
    // field is level with it; a negative x puts it left of the sheet.
    EXPECT_EQ(FieldAt(disc, EPaperValue::Left1), (CPoint{-76, 299}));
    EXPECT_EQ(FieldAt(disc, EPaperValue::Top1), (CPoint{387, -11}));
    EXPECT_EQ(FieldAt(disc, EPaperValue::Left2), (CPoint{-76, 799}));
    EXPECT_EQ(FieldAt(disc, EPaperValue::Top2), (CPoint{637, -11}));
    EXPECT_EQ(FieldAt(disc, EPaperValue::Height1), (CPoint{851, 299}));
    EXPECT_EQ(FieldAt(disc, EPaperValue::Width1), (CPoint{851, 799}));
    // The line stops two pixels short of the sheet edge at 0 and of the disc at 193.
    EXPECT_EQ(disc.dimensionLines.front(), (Line{{2, 300}, {191, 300}}));
    EXPECT_EQ(disc.ellipses.size(), 4u);

    CLabelDim printer = BuiltIn("Disc");
    ChoosePaper(printer, kPaperDiscPrinter, true);
    const CAlignPreviewPlan carrier = PlanAlignPreview(printer, true, 10, 10, {850, 1100});
    EXPECT_EQ(FieldAt(carrier, EPaperValue::Left1), (CPoint{-76, 299}));
    // The carrier holds a single disc, so the second place has nothing to measure.
    EXPECT_FALSE(HasField(carrier, EPaperValue::Left2));
    EXPECT_FALSE(HasField(carrier, EPaperValue::Top2));
    EXPECT_EQ(FieldAt(carrier, EPaperValue::Width1), (CPoint{851, 143}));
    EXPECT_EQ(carrier.ellipses.size(), 2u);

    struct Case
    {
        int backPage;
        bool page1;
        bool first;
        bool second;
        std::size_t frames;
    };
    // With the back cover on sheet 3, the page shown decides which fields appear. With 2 both
    // covers share a page, and page1 makes no difference.
    const Case cases[] = {
        {3, true, true, false, 1}, {3, false, false, true, 1}, {2, true, true, true, 2}, {2, false, true, true, 2}};
    for (const Case& c : cases)
    {
        CLabelDim jewel = BuiltIn("Jewel");
        jewel.m_nBackPage = c.backPage;
        const CAlignPreviewPlan plan = PlanAlignPreview(jewel, c.page1, 10, 10, {1100, 850});
        EXPECT_EQ(HasField(plan, EPaperValue::Left1), c.first) << c.backPage << c.page1;
        EXPECT_EQ(HasField(plan, EPaperValue::Top1), c.first) << c.backPage << c.page1;
        EXPECT_EQ(HasField(plan, EPaperValue::Left2), c.second) << c.backPage << c.page1;
        EXPECT_FALSE(HasField(plan, EPaperValue::Width1));
        EXPECT_FALSE(HasField(plan, EPaperValue::Height1));
        EXPECT_EQ(plan.frames.size(), c.frames) << c.backPage << c.page1;
    }
}
