/*
 * Draws text objects through the view, onto its section canvases or a printer context, and judges
 * the result by the red pixels left behind. The helpers form a chain: a fixture method places a
 * red text, another whites the canvas and lays the section out again, and the ink finders reduce
 * the pixels to a list or a bounding rectangle. A change made to a text that has already been
 * drawn is followed by InvalidateTextLayout before the next drawing. Two further tests exercise
 * the font measurer and the painter without a view.
 */
#include "platform/FontMeasurer.h"
#include "platform/TextPainter.h"
#include "tests/support/AppFixture.h"
#include "tests/support/Printers.h"
#include "tests/support/TextObjects.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numeric>

namespace
{
constexpr COLORREF kRed = MakeColor(255, 0, 0);
constexpr const char* kAngles[] = {TextAngle::Deg0, TextAngle::Deg90, TextAngle::Deg180, TextAngle::Deg270};

/// The tests write in red, which nothing else on a canvas is.
std::vector<CPoint> FindInk(const CCanvas& canvas)
{
    std::vector<CPoint> ink;
    const CSize size = canvas.GetSize();
    for (int y = 0; y < size.cy; ++y)
    {
        for (int x = 0; x < size.cx; ++x)
        {
            // White, black and grey have equal channels and give a difference of 0. A pixel half
            // covered by red on white is about (255, 128, 128) and counts with 127, while one
            // covered by a quarter gives 64 and is left out.
            if (const COLORREF color = canvas.GetPixel({x, y}); RedOf(color) - GreenOf(color) > 80)
                ink.push_back({x, y});
        }
    }
    return ink;
}

CRect GetInkBounds(const CCanvas& canvas)
{
    // The start value is inside out, so the first point replaces all four edges. Right and bottom
    // are exclusive: a single pixel at (3, 4) gives {3, 4, 4, 5}. Without ink the value stays
    // empty and becomes a zero rectangle, which tests can compare with CRect{}.
    CRect bounds{INT_MAX, INT_MAX, 0, 0};
    for (const CPoint point : FindInk(canvas))
        bounds = {std::min(bounds.left, point.x), std::min(bounds.top, point.y), std::max(bounds.right, point.x + 1),
                  std::max(bounds.bottom, point.y + 1)};
    return bounds.IsEmpty() ? CRect{} : bounds;
}

void ExpectNear(const CRect& actual, const CRect& expected, int tolerance)
{
    // ASSERT_NEAR leaves just this helper at the first edge that is off; the calling test goes on.
    for (int CRect::*edge : {&CRect::left, &CRect::top, &CRect::right, &CRect::bottom})
        ASSERT_NEAR(actual.*edge, expected.*edge, tolerance)
            << testing::PrintToString(actual) << " is not " << testing::PrintToString(expected);
}

double MeasureWidth(const LOGFONT& font, std::string_view text)
{
    // The measurer writes one width for each byte of the text, so the buffer must have the text's
    // length beforehand.
    std::vector<double> widths(text.size());
    CFontMeasurer(72).Measure(font, text, widths);
    return std::accumulate(widths.begin(), widths.end(), 0.0);
}

class ViewText : public testing::Test, public CAppFixture
{
protected:
    void SetUp() override { StartWithStandardLayout(); }

    // Sets height and colour on the first entry of the arrays alone. The returned reference is
    // what later changes must go through, since the local object has been moved from.
    CRichChild& Add(const char* side, std::string text, const CRect& place, int fontHeight = 100)
    {
        CRichChild object = MakeTextObject(Kind::Text, std::move(text));
        object.m_arrFonts.front()->height = fontHeight;
        object.m_arrColors.front() = kRed;
        return PutOnSection(View(), side, std::move(object), place);
    }

    CCanvas& Render(const char* side, int zoom = 10)
    {
        View().m_nZoom = zoom;
        CCanvas& canvas = *View().GetSectionCanvas(side);
        // Whitening has to come before RefreshLayout, otherwise ink of an earlier rendering would
        // be counted again. The canvas belongs to the view, so the next Render of the same side
        // overwrites what the returned reference shows.
        canvas.FillRect(canvas.GetBounds(), kWhite);
        View().RefreshLayout(side);
        return canvas;
    }

    /// Prints onto a vector surface and shows that at 200 dots per inch, from the corner of the object's section.
    std::unique_ptr<CCanvas> Print(CRichChild& object, CPoint offset = {})
    {
        // Null extents make the recording surface unbounded, so nothing is cut off at a paper
        // edge; what a test finds clipped was clipped by the text drawing.
        const std::shared_ptr<cairo_surface_t> paper(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr),
                                                     cairo_surface_destroy);
        const std::shared_ptr<cairo_t> context(cairo_create(paper.get()), cairo_destroy);
        // Five label units become one dot, so the canvas of 1000 dots below covers 5000 units each
        // way.
        cairo_scale(context.get(), 0.2, 0.2);
        CDC printer(context.get());
        printer.MoveOrigin(-View().FindObject(object.m_strSection)->GetBoundingRect().TopLeft());
        View().RenderTextObject(object, &printer, offset, RS_DRAW_SCREEN);
        // A cairo context keeps its first error, so one check after drawing covers all the calls
        // before it.
        EXPECT_EQ(cairo_status(context.get()), CAIRO_STATUS_SUCCESS);

        auto canvas = CCanvas::Create({1000, 1000});
        canvas->FillRect(canvas->GetBounds(), kWhite);
        cairo_set_source_surface(canvas->GetContext(), paper.get(), 0, 0);
        cairo_paint(canvas->GetContext());
        return canvas;
    }

    CRect GetCanvasBox(const CRichChild& object)
    {
        return View().GetObjectRect(object).Moved(
            -View().GetObjectRect(*View().FindObject(object.m_strSection)).TopLeft());
    }

    // Render comes first because it sets the zoom at which ClientToLabel then converts the pixels
    // back.
    CRect GetInkInLabelUnits(const char* side, int zoom)
    {
        const CRect ink = GetInkBounds(Render(side, zoom));
        return View().ClientToLabel(ink, false);
    }
};
} // namespace

TEST(FontMeasurer, MeasuresArialsWidthsAtAnySize)
{
    EXPECT_NEAR(MeasureWidth({.face = "Arial", .height = 1000}, "Hello World"), 516.8, 0.1);
    // A fortieth of the height gives a fortieth of the width, 516.8 / 40 = 12.92, so widths are
    // not rounded to whole pixels.
    EXPECT_NEAR(MeasureWidth({.face = "Arial", .height = 25}, "Hello World"), 12.92, 0.01);
    EXPECT_NEAR(MeasureWidth({.face = "Arial", .height = 1000, .weight = 700}, "l"), 27.8, 0.1);
    // An em dash of Windows-1252, and a tab as a blank.
    EXPECT_NEAR(MeasureWidth({.face = "Arial", .height = 1000}, "\x97\t"), 127.8, 0.1);
}

TEST(TextPainter, OddFontsLeaveTheCanvasUsable)
{
    const auto canvas = CCanvas::Create({50, 50});
    for (const char* face : {"", "No Such Face", "\xFF\x81-:=,\\", "@cairo:bold"})
    {
        for (const int height : {INT_MIN, 0, 1, 100, 100'000, INT_MAX})
        {
            CTextPainter painter(*canvas, 0);
            painter.SelectFont({.face = face, .height = height, .weight = INT_MAX}, 96);
            for (const char character : {'a', '\0', '\x81', '\xFF'})
                painter.DrawChar(character, 10, 40);
        }
    }
    // All the painters share this canvas and its context, so an error from any combination of
    // face, height and character would still show here.
    EXPECT_EQ(cairo_status(canvas->GetContext()), CAIRO_STATUS_SUCCESS);
}

TEST_F(ViewText, DiscTextFillsTheRingAndKeepsOffTheHoleAndTheMargins)
{
    CRichChild& disc = *View().FindObject(Side::Disc1);
    disc.TextMargin(100);
    std::string words;
    for (int i = 0; i < 70; ++i)
        words += "Wigmy ";
    // The disc's width is its outer diameter and its height that of the hole, so the box is a
    // square of the width.
    CRichChild& text = Add(Side::Disc1, words + "end|", {0, 0, disc.Width(), disc.Width()});
    text.AutoFit(1);

    for (const char* angle : kAngles)
    {
        SCOPED_TRACE(angle);
        text.Angle(angle);
        InvalidateTextLayout(text);
        const std::vector<CPoint> ink = FindInk(Render(Side::Disc1));
        const double unitsPerPixel = View().m_fUnitsPerPixelX;
        std::array<int, 4> inkByQuarter{};
        for (const CPoint point : ink)
        {
            // Measures from the middle of the pixel to the centre of the disc, in label units. The
            // checks below allow two pixels of slack at the hole and one at the rim.
            const double x = (point.x + 0.5) * unitsPerPixel - disc.Width() / 2;
            const double y = (point.y + 0.5) * unitsPerPixel - disc.Width() / 2;
            ASSERT_GT(std::hypot(x, y), disc.Height() / 2 + disc.TextMargin() - 2 * unitsPerPixel);
            ASSERT_LT(std::hypot(x, y), disc.Width() / 2 - disc.TextMargin() + unitsPerPixel);
            // The two diagonals cut the ring into quarters, with y growing downward: left is 0,
            // top 1, bottom 2 and right 3. For a point straight above the centre, x > y holds and
            // x > -y does not, which gives 1.
            ++inkByQuarter[(x > y) + 2 * (x > -y)];
        }
        EXPECT_GT(std::ranges::min(inkByQuarter), 1000);
    }
}

TEST_F(ViewText, RotatedTextStartsInItsCornerWithTheUnderlineAtItsFeet)
{
    // A blank shows nothing but its underline. At 36 points it is 13 pixels wide, on a line 53 high.
    CRichChild& text = Add(Side::Back, "H |", {1003, 1003, 3003, 3003}, 360);
    Render(Side::Back);
    const CRect box = GetCanvasBox(text);
    const CRect inner{box.left + 1, box.top + 1, box.right - 2, box.bottom - 1};
    // Takes a rectangle in the text's own directions, x along the line and y toward its feet, and
    // turns it into canvas pixels. At 90 degrees {4, 10, 31, 43} becomes {10, -31, 43, -4} from
    // the lower left corner, so the line runs upward; at 270 it runs downward from the upper
    // right.
    const auto place = [&](std::string_view angle, const CRect& r) -> CRect {
        if (angle == TextAngle::Deg90)
            return CRect{r.top, -r.right, r.bottom, -r.left}.Moved({inner.left, inner.bottom});
        if (angle == TextAngle::Deg180)
            return CRect{-r.right, -r.bottom, -r.left, -r.top}.Moved(inner.BottomRight());
        if (angle == TextAngle::Deg270)
            return CRect{-r.bottom, r.left, -r.top, r.right}.Moved({inner.right, inner.top});
        return r.Moved(inner.TopLeft());
    };

    text.WrapStyle(Wrap::SingleLine);
    text.m_arrUnderline[1] = 1;
    for (const char* angle : kAngles)
    {
        SCOPED_TRACE(angle);
        text.Angle(angle);
        InvalidateTextLayout(text);
        // Black is no ink to FindInk, so colouring one character red at a time measures the H
        // alone and then, after the swap, the blank's underline alone. The letter may be off by a
        // pixel, the underline may not.
        text.m_arrColors[0] = kRed;
        text.m_arrColors[1] = kBlack;
        ExpectNear(GetInkBounds(Render(Side::Back)), place(angle, {4, 10, 31, 43}), 1);
        std::swap(text.m_arrColors[0], text.m_arrColors[1]);
        EXPECT_EQ(GetInkBounds(Render(Side::Back)), place(angle, {35, 46, 48, 49}));
    }
}

TEST_F(ViewText, SpineTextStandsAtTheSamePlaceAtEveryZoomAndOnPaper)
{
    CRichChild& text = Add(Side::Back, "Harbour Lights \x96 Live at the Quay|", {0, 0, 250, 4400});
    text.AutoFit(1);
    text.Alignment(Align::Center);
    for (const char* angle : {TextAngle::Deg90, TextAngle::Deg270})
    {
        SCOPED_TRACE(angle);
        text.Angle(angle);
        InvalidateTextLayout(text);
        const CRect dots = GetInkBounds(*Print(text));
        const CRect onPaper{dots.left * 5, dots.top * 5, dots.right * 5, dots.bottom * 5};
        // Keeps the comparisons below from passing on two empty rectangles, and shows that the
        // line runs along the spine.
        EXPECT_GT(onPaper.Height(), 2500);
        // At the smaller zoom a pixel spans more label units, hence the wider tolerance.
        ExpectNear(GetInkInLabelUnits(Side::Back, 6), onPaper, 25);
        ExpectNear(GetInkInLabelUnits(Side::Back, 24), onPaper, 10);
        // The offset is in label units: 500 and 100 become 100 and 20 dots at a fifth of the size.
        EXPECT_EQ(GetInkBounds(*Print(text, {500, 100})), dots.Moved({100, 20}));
    }
}

TEST_F(ViewText, RenderingChangesNothingThatIsSavedOrUndone)
{
    CRichChild& text = Add(Side::Back, "Underlined|", {500, 500, 3000, 1500}, 145);
    text.m_arrUnderline.assign(text.m_strChars.size(), 1);
    const CRichChild before = text;

    // The step is open while rendering, so a change recorded by the drawing would make CanUndo
    // true afterwards.
    View().BeginUndoStep();
    Render(Side::Back, 24);
    Print(text);
    View().EndUndoStep();
    EXPECT_EQ(text.m_arrFonts, before.m_arrFonts);
    EXPECT_EQ(text.m_arrUnderline, before.m_arrUnderline);
    EXPECT_FALSE(View().CanUndo());
}

TEST_F(ViewText, OverlongTextIsClippedToItsBox)
{
    CRichChild& text = Add(Side::Back, std::string(50'000, 'H'), {500, 500, 2500, 4500}, INT_MAX);
    text.m_arrUnderline.assign(text.m_strChars.size(), 1);
    // In dots the box is {100, 100, 500, 900}. Right and bottom are therefore the clip edges,
    // while left and top are where the first huge letter begins inside the box.
    ExpectNear(GetInkBounds(*Print(text)), {211, 403, 500, 900}, 10);
    const CRect ink = GetInkInLabelUnits(Side::Back, 10);
    EXPECT_NEAR(ink.right, 2500, 15);
    EXPECT_NEAR(ink.bottom, 4500, 15);
}

TEST_F(ViewText, SkipsTextOnTheHiddenInsideAndTextWithMismatchedArrays)
{
    CRichChild& inside = Add(Side::Front, "Inside|", {-3000, 500, 0, 1500});
    // The offset moves the box from -3000..0 to 0..3000, onto the paper. An empty result thus
    // means that the text was skipped, not that it fell outside.
    EXPECT_EQ(GetInkBounds(*Print(inside, {3000, 0})), CRect{});

    // Leaves the underline array one entry shorter than the text's other arrays.
    Add(Side::Front, "Broken|", {500, 500, 3000, 1500}).m_arrUnderline.pop_back();
    EXPECT_EQ(GetInkBounds(Render(Side::Front)), CRect{});
}

TEST_F(ViewText, GuidesFrameTheBoxExceptInThePreview)
{
    const CRichChild& text = Add(Side::Back, "a|", {1000, 1000, 2000, 2000});
    View().m_bShowGuides = true;
    CCanvas& canvas = Render(Side::Back);
    const CRect box = GetCanvasBox(text);
    // The frame lies one pixel outside the box. Since right and bottom are exclusive, box.right
    // and box.bottom are already outside, whereas left and top need the -1.
    const CPoint frame[] = {{box.left - 1, box.top - 1}, {box.right, box.top - 1}, {box.left - 1, box.bottom},
                            box.BottomRight(),           {box.left - 1, box.top},  {box.right, box.bottom - 1}};
    for (const CPoint point : frame)
        EXPECT_EQ(canvas.GetPixel(point), kBlack);
    EXPECT_EQ(canvas.GetPixel(box.TopLeft()), kWhite);

    View().RenderSections(RS_CLEAR_PREVIEW);
    View().RenderSections(RS_DRAW_PREVIEW);
    // This pixel was black with the guides on, and they are still switched on here.
    EXPECT_EQ(canvas.GetPixel(box.BottomRight()), kWhite);
}
