/*
 * Paints the label view into a bitmap at a fixed small zoom and checks single pixels of it. A test
 * changes objects, templates or print options, calls the fixture's helper that selects a side,
 * lays it out and paints it, and then reads the bitmap at page pixels or label points. The bitmap
 * is a snapshot, so a later change needs another paint before it can be read. Printing is checked
 * another way: a section's objects are drawn straight onto a scaled canvas, and the bounding box
 * of a colour shows how far a fill reaches.
 */
#include "platform/Image.h"
#include "platform/WxConversions.h"
#include "tests/support/AppFixture.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/Printers.h"
#include "tests/support/SampleLabel.h"

#include <cairo.h>
#include <gtest/gtest.h>

namespace
{
constexpr COLORREF kRed = MakeColor(255, 0, 0);
constexpr COLORREF kGreen = MakeColor(0, 255, 0);
constexpr COLORREF kBlue = MakeColor(0, 0, 255);
constexpr COLORREF kRingColor = MakeColor(70, 129, 129);
constexpr COLORREF kOutlineColor = MakeColor(60, 119, 119);

// Points of the built-in disc paper, in label units.
constexpr CPoint kOnFirstDisc{4250, 1200};
// At zoom 6 a coordinate is multiplied by 0.0576 and cut to a whole pixel, so this is pixel (244,
// 172), the middle of the disc rectangle {111, 39, 378, 306}.
constexpr CPoint kInFirstHole{4250, 3000};
// Pixel (120, 48) lies within the disc's rectangle, near its top left corner, but outside the
// circle, so it shows whether the fill is clipped.
constexpr CPoint kBesideFirstDisc{2100, 850};
constexpr CPoint kOnSecondDisc{4250, 6200};

class ViewDrawing : public testing::Test, public CAppFixture
{
protected:
    ViewDrawing() { Start(); }

    CRichChild& Object(const char* name) const { return *View().FindObject(name); }
    void Fill(const char* name, COLORREF color) { Object(name).m_arrColors = {color}; }

    /// Shows a side at zoom 6 and paints the page.
    void Show(const char* side)
    {
        View().SelectObjectByName(side);
        View().RefreshLayout(side);
        // The pixel numbers in the tests hold at zoom 6, so the zooming comes after the layout and
        // before the paint.
        while (View().m_nZoom > 6)
            View().OnZoomOut();
        m_page = PaintPage();
    }

    // Page pixel (0, 0) is the corner of the page's frame. The bitmap has 17 more pixels on each
    // side, so coordinates down to -17 can be read.
    COLORREF Pixel(CPoint pagePixel) const { return m_page->GetPixel(pagePixel + CPoint{17, 17}); }
    COLORREF At(CPoint label) const { return Pixel(View().LabelSizeToPixels(label, true, false)); }

    /// Draws the fills and pictures as a printer would get them, at 10 label units to the pixel.
    std::unique_ptr<CCanvas> Print(const char* section, CPoint offset = {})
    {
        auto paper = CCanvas::Create({1100, 1100});
        cairo_scale(paper->GetContext(), 0.1, 0.1);
        for (const auto& object : View().m_arrObjects)
            if (object->m_strSection == section)
                View().DrawCoverObject(*object, paper.get(), offset, RS_DRAW_PREVIEW);
        return paper;
    }

    // Right and bottom are one past the last matching pixel: a single match at (3, 4) gives {3, 4,
    // 4, 5}.
    static CRect BoundsOf(const CCanvas& canvas, COLORREF color)
    {
        // Starts inside out, so that the first match sets all four edges and no match leaves it
        // empty.
        CRect bounds{INT_MAX, INT_MAX, 0, 0};
        for (int y = 0; y < canvas.GetSize().cy; ++y)
            for (int x = 0; x < canvas.GetSize().cx; ++x)
                if (canvas.GetPixel({x, y}) == color)
                    bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1), y + 1};
        return bounds.IsEmpty() ? CRect() : bounds;
    }

    std::unique_ptr<CCanvas> m_page;
};

TEST_F(ViewDrawing, ThePageHasAFrameAShadowAndTheTileAroundIt)
{
    Show(Side::Disc1);
    ASSERT_EQ(m_page->GetSize(), (CSize{489 + 34, 633 + 34}));
    // The frame ends at (488, 632). The shadow takes the next two columns and rows and starts two
    // pixels in from the top and the left, so (489, 1) and (1, 633) still show the tile.
    for (const CPoint black : {CPoint{0, 0}, {488, 632}, {490, 2}, {490, 634}, {2, 634}})
        EXPECT_EQ(Pixel(black), kBlack) << black.x << ", " << black.y;
    EXPECT_EQ(Pixel({1, 1}), kWhite);

    const auto tile = CCanvas::Create(m_page->GetSize());
    View().TileBackground(*tile, tile->GetBounds(), -FromWx(View().GetPosition()), ETileSource::View);
    for (const CPoint outside : {CPoint{-1, 5}, {489, 1}, {491, 300}, {1, 633}, {300, -17}})
        EXPECT_EQ(Pixel(outside), tile->GetPixel(outside + CPoint{17, 17})) << outside.x << ", " << outside.y;
}

TEST_F(ViewDrawing, ADiscIsClippedToItsRing)
{
    Show(Side::Disc1);
    ASSERT_EQ(View().GetObjectRect(Object(Side::Disc1)), (CRect{111, 39, 378, 306}));
    // Row 172 crosses the disc at half its height, where the rim touches the left edge of the
    // rectangle.
    EXPECT_EQ(Pixel({111, 172}), kRingColor);
    EXPECT_EQ(Pixel({112, 172}), kWhite);

    Fill(Side::Disc1, kRed);
    Fill(Side::Disc2, kGreen);
    Show(Side::Disc1);
    EXPECT_EQ(At(kOnFirstDisc), kRed);
    EXPECT_EQ(At(kInFirstHole), kWhite);
    EXPECT_EQ(At(kBesideFirstDisc), kWhite);
    EXPECT_EQ(At(kOnSecondDisc), kWhite) << "a label for one disc does not use the second";
    EXPECT_EQ(Pixel({110, 172}), kWhite);
    EXPECT_EQ(Pixel({111, 172}), kRed ^ kWhite) << "on a background the rim is inverted";
}

TEST_F(ViewDrawing, TheSecondPlaceShowsTheSecondDiscOrTheDuplicate)
{
    Fill(Side::Disc1, kRed);
    Fill(Side::Disc2, kGreen);
    // With this position, a label for one disc repeats the first disc in the second place, so its
    // red appears there. The second disc's green shows once the label holds two.
    View().m_printOptions.discPosition = 3;
    Show(Side::Disc1);
    EXPECT_EQ(At(kOnSecondDisc), kRed);
    EXPECT_EQ(At(kInFirstHole + CPoint{0, 5000}), kWhite);

    View().m_strDiscMode = DiscMode::Double;
    Show(Side::Disc1);
    EXPECT_EQ(At(kOnSecondDisc), kGreen);
}

TEST_F(ViewDrawing, DiscPrinterPaperShowsOnlyTheCurrentDisc)
{
    CLabelDim& paper = *View().m_arrTemplates[0];
    paper.m_sizePage1 = {5500, 5500};
    // Both discs get the same place, so they would cover each other if both were painted. It runs
    // from 437 to 437 + 4625 = 5062, with its middle near 2750, and (2750, 900) is on the ring
    // above the hole.
    paper.m_first = paper.m_second = {437, 437, 4625, 1600};
    View().m_strDiscMode = DiscMode::Double;
    View().ApplyTemplate();
    Fill(Side::Disc1, kRed);
    Fill(Side::Disc2, kGreen);

    for (const auto& [side, color] : {std::pair{Side::Disc1, kRed}, {Side::Disc2, kGreen}})
    {
        Show(side);
        EXPECT_EQ(At({2750, 900}), color);
    }
}

TEST_F(ViewDrawing, CoversShowTheirPanelsAndFoldLinesButNoBleed)
{
    // A bleed of 150 units would be about 8 pixels here and would colour x = 45, which has to stay
    // white.
    View().m_printOptions.frontBleed = View().m_printOptions.backBleed = 150;
    Fill(Side::Front, kRed);
    Fill(ObjectName::FrontInside, kGreen);
    Show(Side::Front);
    ASSERT_EQ(View().GetObjectRect(Object(Side::Front)), (CRect{46, 46, 594, 320}));
    // The inside panel lies left of the fold and the cover right of it. The fold is at 800 + 4760
    // = 5560 units, and 5560 * 0.0576 is cut to pixel 320.
    const std::pair<int, COLORREF> row[] = {{45, kWhite},         {46, kOutlineColor},  {47, kGreen},
                                            {319, kGreen},        {320, kOutlineColor}, {321, kRed},
                                            {593, kOutlineColor}, {594, kWhite}};
    for (const auto& [x, color] : row)
        EXPECT_EQ(Pixel({x, 100}), color) << x;

    Fill(Side::Back, kBlue);
    Fill(ObjectName::RightTab, kGreen);
    Show(Side::Back);
    EXPECT_EQ(At({1420, 2000}), kWhite);
    EXPECT_EQ(At({1550, 2000}), kOutlineColor);
    EXPECT_EQ(At({4000, 2000}), kBlue);
    EXPECT_EQ(At({7080, 2000}), kGreen);
}

TEST_F(ViewDrawing, OfTwoCoversOnOneSheetTheCurrentLiesOnTop)
{
    View().m_arrTemplates[1]->m_nBackPage = 2;
    View().ApplyTemplate();
    Fill(Side::Front, kRed);
    Fill(Side::Back, kBlue);
    for (const auto& [side, color] : {std::pair{Side::Front, kRed}, {Side::Back, kBlue}})
    {
        Show(side);
        // (6000, 3000) lies in both covers and changes with the current side. (9000, 3000) is in
        // the front alone, and (3000, 700) in the back alone, above the front's top edge at 800.
        EXPECT_EQ(At({6000, 3000}), color);
        EXPECT_EQ(At({9000, 3000}), kRed);
        EXPECT_EQ(At({3000, 700}), kBlue);
    }
}

TEST_F(ViewDrawing, PrintedFillsBleedOverTheCutEdgesOnly)
{
    View().m_printOptions.frontBleed = 150;
    View().m_printOptions.backBleed = 50;
    Fill(Side::Front, kRed);
    Fill(ObjectName::FrontInside, kGreen);
    // Red starts at the fold, 5560 units, and ends at 10320 + 150, which makes 556 to 1047. A
    // bleed over the fold would colour part of the inside panel.
    EXPECT_EQ(BoundsOf(*Print(Side::Front), kRed), (CRect{556, 65, 1047, 571}));
    EXPECT_EQ(BoundsOf(*Print(Side::Front), kGreen), (CRect{65, 65, 556, 571}));

    Fill(Side::Back, kBlue);
    Fill(ObjectName::LeftTab, kRed);
    // An empty colour list means no fill rather than a white one, so no white pixel may turn up
    // below.
    Object(ObjectName::RightTab).m_arrColors.clear();
    const auto back = Print(Side::Back, {100, 0});
    // The offset moves everything 10 pixels to the right. The bleed of 50 units raises the top by
    // 5 pixels, while the folds at 165 and 706 stay where they are.
    EXPECT_EQ(BoundsOf(*back, kBlue), (CRect{165, 55, 706, 530}));
    EXPECT_EQ(BoundsOf(*back, kRed), (CRect{135, 55, 165, 530}));
    EXPECT_EQ(BoundsOf(*back, kWhite), CRect());

    View().m_arrTemplates[1]->m_nFolded = 0;
    View().m_arrTemplates[1]->m_first = {5000, 800, 4760, 4760};
    View().ApplyTemplate();
    // Without a fold the front bleeds on all four sides: 5000 - 150 to 9760 + 150 makes 485 to
    // 991.
    EXPECT_EQ(BoundsOf(*Print(Side::Front), kRed), (CRect{485, 65, 991, 571}));
    EXPECT_EQ(BoundsOf(*Print(Side::Front), kGreen), CRect());
}

TEST_F(ViewDrawing, PicturesFillTheirRectangleAndLeaveOutTheTransparentColour)
{
    const auto picture = std::make_shared<CxImage>(MakePictureFile(kImageBmp, {40, 40}), kImageBmp);
    Fill(Side::Back, kBlue);
    AddPicture(View(), "Image(1)", Side::Back, {1000, 1000, 3000, 2000}, picture);
    AddPicture(View(), "Image(2)", Side::Back, {1000, 3000, 3000, 4000},
               std::make_shared<CxImage>(AsBytes("junk"), kImagePng));
    AddPicture(View(), "Image(3)", Side::Back, {1000, 3000, 3000, 4000}, nullptr);
    Show(Side::Back);
    EXPECT_EQ(At({2400, 1700}), kQuarterColors[0]);
    EXPECT_EQ(At({4200, 2500}), kQuarterColors[3]);
    EXPECT_EQ(At({4400, 2500}), kBlue);
    EXPECT_EQ(At({3000, 4000}), kBlue);
    EXPECT_EQ(Print(Side::Back)->GetPixel({420, 250}), kQuarterColors[3]);

    // The object in the view shares this picture, so a change made here shows in the next paint
    // and the next print.
    picture->SetTransIndex(0);
    picture->SetTransColor(kQuarterColors[0]);
    Show(Side::Back);
    EXPECT_EQ(At({2400, 1700}), kBlue);
    EXPECT_EQ(Print(Side::Back)->GetPixel({240, 170}), kBlue);
}

TEST_F(ViewDrawing, GridDotsLieOnePixelBeforeEachCrossing)
{
    View().m_nGridX = 500;
    View().m_nGridY = 1000;
    Frame().ExecuteCommand(ID_SHOW_GRID);
    Show(Side::Back);
    int dots = 0;
    // The ranges keep clear of the cover's outline, which would be counted as dots. Crossings at
    // 1500 to 7000 units give 12 columns, and those at 1000 to 5000 give 5 rows.
    for (int y = 36; y < 300; ++y)
        for (int x = 76; x < 413; ++x)
            dots += Pixel({x, y}) == kBlack;
    EXPECT_EQ(dots, 12 * 5);
    EXPECT_EQ(Pixel({115 - 1, 57 - 1}), kBlack);

    // A spacing of zero or less describes no grid. Nothing is compared afterwards: the paint has
    // to come to an end.
    View().m_nGridX = 0;
    View().m_nGridY = -5;
    Show(Side::Back);
}

TEST_F(ViewDrawing, GuidesShowTheMarginRingTheTextBoxesAndThePrintableArea)
{
    Object(Side::Disc1).TextMargin(150);
    AddText(View(), "Text1", Side::Disc1, {-1000, 0, -500, 500}, "");
    View().m_rcPrintableLetter = {250, 500, 8250, 10500};
    Show(Side::Disc1);
    // The margin of 150 units lies 8 pixels in from the rim. The text box starts at 1938 - 1000 =
    // 938 units, pixel 54, and its frame is one pixel outside. The printable area's top edge, 500
    // units, is row 28.
    const std::pair<CPoint, COLORREF> guides[] = {{{111 + 8, 172}, kRingColor}, {{53, 50}, kBlack}, {{15, 28}, kBlack}};
    for (const auto& [pixel, color] : guides)
        EXPECT_EQ(Pixel(pixel), kWhite);

    View().m_bShowGuides = true;
    Show(Side::Disc1);
    for (const auto& [pixel, color] : guides)
        EXPECT_EQ(Pixel(pixel), color) << pixel.x << ", " << pixel.y;

    Show(Side::Front);
    EXPECT_EQ(View().m_rcPrintable, (CRect{500, 250, 10500, 8250})) << "a landscape sheet turns the area";
}

TEST_F(ViewDrawing, APreviewHasGreyAroundTheBleedAndNoOutlines)
{
    View().m_bShowGrid = true;
    Show(Side::Disc1);
    View().RenderSections(RS_CLEAR_PREVIEW);
    View().RenderSections(RS_DRAW_PREVIEW);
    const CCanvas& canvas = *View().m_pCanvasDisc1;
    // The disc is 378 - 111 = 267 pixels wide and the white reaches 5 pixels further. Since each
    // pixel is compared, a grid dot or an outline would fail the test.
    for (int y = 0; y < 367; ++y)
        for (int x = 0; x < 367; ++x)
            ASSERT_EQ(canvas.GetPixel({x, y}), x < 267 + 5 && y < 267 + 5 ? kWhite : 0x808080u) << x << ", " << y;
}

TEST_F(ViewDrawing, AFlashInvertsTheEdgeUntilItsTimerEnds)
{
    Show(Side::Disc1);
    View().FlashSection();
    m_page = PaintPage();
    EXPECT_EQ(Pixel({111 + 6, 172}), kBlack);
    EXPECT_EQ(Pixel({111 + 7, 172}), kWhite);
    // Each try paints afresh, because m_page keeps the moment of the flash.
    EXPECT_TRUE(PumpUntil([&] { return PaintPage()->GetPixel({17 + 111 + 6, 17 + 172}) == kWhite; }));
}

TEST_F(ViewDrawing, ALabelWithoutItsSectionsShowsOnlyTheBackground)
{
    Show(Side::Disc1);
    View().m_arrObjects.RemoveAt(2);
    for (const ECommandId id : {ID_SHOW_BACK, ID_ZOOM_IN, ID_SHOW_DISC1, ID_ZOOM_OUT, ID_TOGGLE_GUIDES})
        Frame().ExecuteCommand(id);
    EXPECT_EQ(BoundsOf(*PaintPage(), kWhite), CRect());
}

TEST(TileBitmap, KeepsThePatternAlignedToTheOriginAndFallsBackToGrey)
{
    const auto target = CCanvas::Create({40, 40});
    TileBitmap(*target, {1, 1, 3, 3});
    EXPECT_EQ(target->GetPixel({2, 2}), 0xB9B9B9u);

    GetApp().m_pBackgroundDC = CCanvas::Create({7, 5});
    GetApp().m_pBackgroundDC->FillRect({2, 1, 3, 2}, kRed);
    target->FillRect(target->GetBounds(), kBlue);
    const CRect area{10, 12, 33, 31};
    TileBitmap(*target, area, {-3, 4});
    // The tile belongs to the application and would outlast the test, so it is removed before the
    // assertions, which can end the test early.
    GetApp().m_pBackgroundDC.reset();

    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(target->GetPixel({x, y}), !area.Contains({x, y})                 ? kBlue
                                                : (x + 3) % 7 == 2 && (y - 4) % 5 == 1 ? kRed
                                                                                       : kBlack);
}
} // namespace
