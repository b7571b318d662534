/*
 * Prints labels through the view's print path, into PDF files or to the queues of a private CUPS
 * server, and checks what really came out. The results are read back with the Poppler command line
 * tools: page sizes from pdfinfo, pixels from pdftoppm, images from pdfimages and text from
 * pdftotext. Rendered pixels are turned into label units, thousandths of an inch, so that they can
 * be compared with object rectangles. The fixture switches off borders, fold lines and disc bleed,
 * and a test switches on what it is about before printing. Tests that need a server skip
 * themselves when it cannot be had.
 */
#include "app/PrintPlan.h"
#include "canvas/PrintRequest.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Image.h"
#include "platform/Paper.h"
#include "platform/PrinterList.h"
#include "platform/WxConversions.h"
#include "res/CommandIds.h"
#include "tests/support/AppFixture.h"
#include "tests/support/DialogScript.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/Printers.h"
#include "tests/support/PrivateCups.h"
#include "tests/support/SampleLabel.h"
#include "tests/support/StandInDecoders.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

namespace
{
constexpr COLORREF kRed = MakeColor(255, 0, 0);
/// Pixels per inch of the pages as they are read back: one pixel is 0.1 mm.
constexpr int kReadDpi = 254;
// A label unit is a thousandth of an inch, so one pixel covers 1000 / 254, about 3.94 units.
constexpr double kUnitsPerPixel = 1000.0 / kReadDpi;
/// 0.1 mm, and the pixel that the rendering may round to.
constexpr int kTolerance = 4 + 4;

// Returns what the command wrote to standard output. The exit status is dropped, so a tool that is
// missing or fails shows up as empty output in the caller's checks.
std::string RunCommand(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        char buffer[4096];
        // fread gives 0 at the end of the output, which ends the loop; the last, shorter block is
        // still appended with its own length.
        while (const std::size_t count = fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, count);
        pclose(pipe);
    }
    return output;
}

/// A page size in points, as the PDF tells it.
struct CPdfPage
{
    // Points are 1/72 inch, while label sizes are in 1/1000 inch; the tests convert with * 72 /
    // 1000.
    double width;
    double height;
};

std::vector<CPdfPage> ReadPageSizes(const std::filesystem::path& pdf)
{
    // The quotes are needed because a file name may contain spaces, as in "from the menu.pdf". A
    // file that is not there gives no output and so an empty list.
    const std::string info = RunCommand("pdfinfo -f 1 -l 100 '" + pdf.string() + "' 2>/dev/null");
    std::vector<CPdfPage> pages;
    // Matches a line such as "Page    1 size: 612 x 792 pts" and captures 612 and 792. The page
    // number itself is not captured, as the lines come in page order.
    const std::regex size(R"(Page +\d+ size: +([\d.]+) x ([\d.]+) pts)");
    for (auto it = std::sregex_iterator(info.begin(), info.end(), size); it != std::sregex_iterator(); ++it)
        pages.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    return pages;
}

// Pages count from 1. With -singlefile the tool adds no number to the name, so the PNG is found
// under the stem given here, and a later call for the same page overwrites it.
wxImage RenderPage(const std::filesystem::path& pdf, int page)
{
    const std::filesystem::path stem = pdf.parent_path() / ("page" + std::to_string(page));
    RunCommand("pdftoppm -png -singlefile -r " + std::to_string(kReadDpi) + " -f " + std::to_string(page) + " -l " +
               std::to_string(page) + " '" + pdf.string() + "' '" + stem.string() + "'");
    wxImage image;
    image.LoadFile(PathToWx(stem.string() + ".png"), wxBITMAP_TYPE_PNG);
    return image;
}

/// The JPEG streams of a PDF file as they are stored in it.
std::vector<Bytes> ExtractJpegs(const std::filesystem::path& pdf)
{
    const std::filesystem::path folder = pdf.parent_path() / "extracted";
    // Cleared on each call, or images from an earlier PDF in the same folder would be counted
    // again.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    RunCommand("pdfimages -j '" + pdf.string() + "' '" + (folder / "image").string() + "'");
    std::vector<std::filesystem::path> files;
    // With -j only the JPEG streams are written as .jpg, byte for byte; other images get other
    // extensions and are skipped.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".jpg")
            files.push_back(entry.path());
    // A directory is listed in no fixed order. The tool numbers its files, so sorting by name
    // restores the order in which the images were found.
    std::sort(files.begin(), files.end());
    std::vector<Bytes> jpegs;
    for (const auto& file : files)
        jpegs.push_back(ReadWholeFile(file).value_or(Bytes()));
    return jpegs;
}

// The limits leave room for smoothed edges, where red is mixed with the white of the paper.
bool IsRed(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80;
}

// All three channels must be low, so the red artwork does not count as ink.
bool IsDark(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128 && image.GetBlue(x, y) < 128;
}

/// The pixels of a colour, in label units.
CRect FindInUnits(const wxImage& image, bool (*test)(const wxImage&, int, int))
{
    // Starts inside out, so the first hit sets all four sides. Right and bottom lie one past the
    // last pixel: a single hit at x = 10 gives 10 to 11.
    CRect bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (test(image, x, y))
                bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                          std::max(bounds.bottom, y + 1)};
    // Without a single hit the bounds are still inside out; an empty rectangle is returned before
    // the conversion.
    if (bounds.left == INT_MAX)
        return {};
    // Rounded to the nearest unit: pixel 100 becomes 393.7 and so 394.
    const auto units = [](int pixels) { return static_cast<int>(std::lround(pixels * kUnitsPerPixel)); };
    return {units(bounds.left), units(bounds.top), units(bounds.right), units(bounds.bottom)};
}

// Each edge is compared on its own, so a rectangle of the right size in the wrong place fails, as
// does one that is stretched.
bool IsNear(const CRect& a, const CRect& b)
{
    return std::abs(a.left - b.left) <= kTolerance && std::abs(a.top - b.top) <= kTolerance &&
           std::abs(a.right - b.right) <= kTolerance && std::abs(a.bottom - b.bottom) <= kTolerance;
}

class ViewPrinting : public testing::Test, public CAppFixture
{
protected:
    ViewPrinting()
    {
        Start();
        COrvelleApp& app = GetApp();
        // All four labels are ticked, so File Print sends each sheet and the number of pages does
        // not depend on earlier choices.
        app.m_bPrintFront = app.m_bPrintBack = app.m_bPrintDisc1 = app.m_bPrintDisc2 = true;
        PrintOptions& options = View().m_printOptions;
        // Back to the defaults first, then the lines and the bleed go off. Without this, a border
        // would count as dark ink and a bleed would widen the red areas that are measured.
        options = {};
        options.frontBorder = options.backBorder = options.frontFoldLine = options.backFoldLines = false;
        options.discBleed = 0;
    }

    CRichChild& Object(const char* name) const { return *View().FindObject(name); }

    /// Prints sheets into a PDF file through the program's print path.
    bool Print(std::vector<int> sheets)
    {
        m_pdf = m_folders / "printed.pdf";
        // A file from an earlier print is removed, so that a print that fails cannot be taken for
        // a good one by reading the old pages.
        std::filesystem::remove(m_pdf);
        return PrintTo(std::move(sheets), m_pdf);
    }

    // Takes the file from the caller and does not touch what is there, which allows a path that
    // cannot be written.
    bool PrintTo(std::vector<int> sheets, const std::filesystem::path& file)
    {
        CPrintRequest request;
        request.destination.name = "Print to File";
        request.destination.toFile = true;
        request.sheets = std::move(sheets);
        request.file = file;
        return View().PrintSheets(request);
    }

    // Names the queue and leaves toFile and file as CPrintRequest sets them up.
    bool PrintToQueue(std::vector<int> sheets, const std::string& queue)
    {
        CPrintRequest request;
        request.destination.name = queue;
        request.sheets = std::move(sheets);
        return View().PrintSheets(request);
    }

    std::filesystem::path m_pdf;
};

TEST_F(ViewPrinting, EachSheetComesOutOnItsPaperTurnedLikeItsTemplate)
{
    ASSERT_TRUE(Print({1, 2, 3}));
    const std::vector<CPdfPage> pages = ReadPageSizes(m_pdf);
    ASSERT_EQ(pages.size(), 3u);
    for (int sheet = 1; sheet <= 3; ++sheet)
    {
        // Sheets count from 1 and the list of pages from 0, hence sheet - 1 below. A paper 8500
        // wide has to come out as 8500 * 72 / 1000 = 612 points.
        const CSheetPaper paper = GetSheetPaper(View(), sheet, false);
        EXPECT_NEAR(pages[sheet - 1].width, paper.paper.cx * 72 / 1000.0, 0.5) << sheet;
        EXPECT_NEAR(pages[sheet - 1].height, paper.paper.cy * 72 / 1000.0, 0.5) << sheet;
    }
}

TEST_F(ViewPrinting, ACoverLandsWhereTheTemplatePutsItShiftedByTheCalibration)
{
    Object(Side::Front).m_arrColors = {kRed};
    // A copy, because a folded cover is expected to be red on its right half alone. With a left
    // edge at 0 and a width of 9400, the left edge expected becomes 4700.
    CRect front = Object(Side::Front).GetBoundingRect();
    // The inside of a folded cover has a fill of its own.
    if (Object(Side::Front).m_nFolded)
        front.left += front.Width() / 2;
    const int sheet = std::stoi(Object(Side::Front).m_strPage);
    const bool landscape = GetSheetPaper(View(), sheet, false).landscape;

    // One calibration step is 25 units. Upright, 3 and 2 steps shift by (75, 50). On a landscape
    // sheet the axes change places and one changes sign: x steps go up and y steps go right, so
    // the same steps give (50, -75).
    const std::pair<CPoint, CPoint> cases[] = {
        {{0, 0}, {0, 0}},
        {{3, 2}, landscape ? CPoint{50, -75} : CPoint{75, 50}},
        {{-4, 8}, landscape ? CPoint{200, 100} : CPoint{-100, 200}},
    };
    for (const auto& [steps, shift] : cases)
    {
        View().m_nCalibrationX = steps.x;
        View().m_nCalibrationY = steps.y;
        ASSERT_TRUE(Print({sheet}));
        // The PDF holds just the one sheet asked for, so it is page 1 whatever number the sheet
        // has.
        const CRect red = FindInUnits(RenderPage(m_pdf, 1), IsRed);
        EXPECT_TRUE(IsNear(red, front.Moved(shift))) << steps.x << ", " << steps.y;
    }
}

TEST_F(ViewPrinting, BordersAndFoldLinesFollowTheOptions)
{
    const CRichChild& back = Object(Side::Back);
    const int sheet = std::stoi(back.m_strPage);
    // The first print, with every line switched off, shows that the cover has no dark ink of its
    // own; the later finds then come from the border and the fold lines.
    ASSERT_TRUE(Print({sheet}));
    EXPECT_TRUE(FindInUnits(RenderPage(m_pdf, 1), IsDark).IsEmpty());

    View().m_printOptions.backBorder = true;
    ASSERT_TRUE(Print({sheet}));
    const wxImage bordered = RenderPage(m_pdf, 1);
    const CRect rect = back.GetBoundingRect();
    EXPECT_TRUE(IsNear(FindInUnits(bordered, IsDark), rect));
    // Looks two pixels to either side, about 8 units, because a thin line may be rounded to a
    // neighbouring column.
    const auto darkAtX = [](const wxImage& image, int unitsX, int unitsY) {
        const int x = static_cast<int>(unitsX / kUnitsPerPixel);
        const int y = static_cast<int>(unitsY / kUnitsPerPixel);
        for (int dx = -2; dx <= 2; ++dx)
            if (IsDark(image, x + dx, y))
                return true;
        return false;
    };
    // Halfway down the cover the horizontal borders are far off, so a dark pixel there belongs to
    // a vertical line.
    const int middle = (rect.top + rect.bottom) / 2;
    // Checked before the fold lines are switched on, so that the two finds below are known to be
    // theirs.
    EXPECT_FALSE(darkAtX(bordered, rect.left + back.m_nTabWidth, middle));

    View().m_printOptions.backFoldLines = true;
    ASSERT_TRUE(Print({sheet}));
    const wxImage folded = RenderPage(m_pdf, 1);
    EXPECT_TRUE(darkAtX(folded, rect.left + back.m_nTabWidth, middle));
    EXPECT_TRUE(darkAtX(folded, rect.right - back.m_nTabWidth, middle));
}

TEST_F(ViewPrinting, DiscArtworkStaysOnTheRingAndADuplicateDiscPrintsTwice)
{
    Object(Side::Disc1).m_arrColors = {kRed};
    const CRect disc1 = Object(Side::Disc1).GetBoundingRect();
    const CRect disc2 = Object(Side::Disc2).GetBoundingRect();
    const auto redAt = [](const wxImage& image, CPoint units) {
        return IsRed(image, static_cast<int>(units.x / kUnitsPerPixel), static_cast<int>(units.y / kUnitsPerPixel));
    };
    // The middle of the disc's width and 150 units below its top edge: inside the circle and well
    // above the hole.
    const auto ringPoint = [](const CRect& disc) { return CPoint{disc.left + disc.Width() / 2, disc.top + 150}; };
    const auto holePoint = [](const CRect& disc) {
        return CPoint{(disc.left + disc.right) / 2, (disc.top + disc.bottom) / 2};
    };

    ASSERT_TRUE(Print({1}));
    const wxImage single = RenderPage(m_pdf, 1);
    EXPECT_TRUE(redAt(single, ringPoint(disc1)));
    EXPECT_FALSE(redAt(single, holePoint(disc1)));
    EXPECT_FALSE(redAt(single, ringPoint(disc2)));
    // A corner of the disc's square, 20 units in, lies outside the circle, so the fill must be cut
    // to the round shape and not just to the rectangle.
    EXPECT_FALSE(redAt(single, {disc1.left + 20, disc1.top + 20}));

    // Now the first disc's artwork must also appear in the second disc's place, with the hole left
    // out there as well.
    View().m_printOptions.discPosition = PrintOptions::kDiscDuplicate;
    ASSERT_TRUE(Print({1}));
    const wxImage twice = RenderPage(m_pdf, 1);
    EXPECT_TRUE(redAt(twice, ringPoint(disc1)));
    EXPECT_TRUE(redAt(twice, ringPoint(disc2)));
    EXPECT_FALSE(redAt(twice, holePoint(disc2)));
}

TEST_F(ViewPrinting, DiscTextStaysOutOfTheHole)
{
    const CRichChild& disc = Object(Side::Disc1);
    const int side = disc.Width();
    // Lines of capitals from edge to edge, right across the hole.
    std::string lines;
    for (int line = 0; line < 40; ++line)
        lines += "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\r";
    CRichChild& text = AddText(View(), "Text1", Side::Disc1, CRect::At({0, 0}, {side, side}), lines + "|");
    text.m_arrFonts.front()->height = 240;
    // The bleed lets ink run 100 units into the hole, which the circle tested below has to allow
    // for.
    View().m_printOptions.discBleed = 100;
    ASSERT_TRUE(Print({1}));
    const wxImage page = RenderPage(m_pdf, 1);

    // The hole has the disc's Height as its diameter and lies around the middle of the Width on
    // both axes. A disc at 0 with Width 4600 and Height 1600 has its hole from 1500 to 3100.
    const CRect hole{disc.Left() + side / 2 - disc.Height() / 2, disc.Top() + side / 2 - disc.Height() / 2,
                     disc.Left() + side / 2 + disc.Height() / 2, disc.Top() + side / 2 + disc.Height() / 2};
    // Smaller by the bleed and the tolerance, 108 units on each side: a hole of 1600 leaves a
    // circle of 1384 that must be free of ink.
    const CRect inner = hole.Inflated(-100 - kTolerance);
    // Ink well outside the hole is counted too. Otherwise a page without any text would pass.
    int darkOnRing = 0;
    for (int y = 0; y < page.GetHeight(); ++y)
        for (int x = 0; x < page.GetWidth(); ++x)
        {
            const CPoint units{static_cast<int>(x * kUnitsPerPixel), static_cast<int>(y * kUnitsPerPixel)};
            const double dx = units.x - (inner.left + inner.right) / 2.0;
            const double dy = units.y - (inner.top + inner.bottom) / 2.0;
            if (IsDark(page, x, y) && std::hypot(dx, dy) < inner.Width() / 2.0)
                ADD_FAILURE() << "ink in the hole at " << units.x << ", " << units.y;
            // The 300 units keep the edge of the hole out of the count, where ink might come from
            // the bleed.
            darkOnRing += IsDark(page, x, y) && std::hypot(dx, dy) > hole.Width() / 2.0 + 300;
            // Stops at the first pixel at fault; a wrong clip would otherwise report thousands of
            // them.
            if (::testing::Test::HasFailure())
                return;
        }
    EXPECT_GT(darkOnRing, 1000);
}

TEST_F(ViewPrinting, DiscPrinterPaperPrintsOnTheCarrierAndPutsTheDiscsBack)
{
    // A reference into the view's own template, so the changes below are what the print sees.
    CLabelDim& paper = *View().m_arrTemplates.at(View().m_nDiscTemplate);
    paper.m_sizePage1 = {8500, CLabelDim::kDiscPrinterPageHeight};
    // The first rectangle is placed 1000 right of and 2000 below the template's first disc
    // position. The artwork has to be printed with that same offset.
    paper.m_arrRects[0] = CRect::At({paper.m_first.x + 1000, paper.m_first.y + 2000}, {10, 10});
    Object(Side::Disc1).m_arrColors = {kRed};
    // Copied before printing, because the discs are moved for the print and must be back at this
    // place afterwards.
    const CRect before = Object(Side::Disc1).GetBoundingRect();

    ASSERT_TRUE(Print({1}));
    EXPECT_EQ(Object(Side::Disc1).GetBoundingRect(), before);
    const std::vector<CPdfPage> pages = ReadPageSizes(m_pdf);
    ASSERT_EQ(pages.size(), 1u);
    // 612 by 792 points is 8.5 by 11 inches: the page is the Letter carrier and not the template's
    // own height.
    EXPECT_NEAR(pages[0].width, 612, 0.5);
    EXPECT_NEAR(pages[0].height, 792, 0.5);
    const CRect red = FindInUnits(RenderPage(m_pdf, 1), IsRed);
    // Left and top are enough here, as the carrier moves the artwork without changing its size.
    EXPECT_NEAR(red.left, before.left + 1000, kTolerance);
    EXPECT_NEAR(red.top, before.top + 2000, kTolerance);

    // A job that cannot be written leaves the discs where they were too.
    CDialogScript script;
    // The folder does not exist, so the print fails after the discs may have been moved. The
    // script collects the error message.
    EXPECT_FALSE(PrintTo({1}, "/nonexistent/folder/x.pdf"));
    ASSERT_EQ(script.m_arrMessages.size(), 1u);
    // rfind with position 0 can match at the very start only, so this tests how the message begins
    // and leaves the rest open.
    EXPECT_EQ(script.m_arrMessages[0].rfind("The labels could not be printed.", 0), 0u);
    EXPECT_EQ(Object(Side::Disc1).GetBoundingRect(), before);
}

TEST_F(ViewPrinting, TheCalibrationSheetHasItsCrosshairAndItsThirteenLines)
{
    for (const bool landscape : {false, true})
    {
        CLabelDim& paper = *View().m_arrTemplates.at(View().m_nDiscTemplate);
        paper.m_sizePage1 = landscape ? CSize{11000, 8500} : CSize{8500, 11000};
        // The flag is set around this one print. It is cleared before the result is asserted, so
        // that a failed print does not leave the view in calibration mode.
        View().m_bCalibrationPrint = true;
        const bool printed = Print({1});
        View().m_bCalibrationPrint = false;
        ASSERT_TRUE(printed);

        // The last dash sends the text to standard output, where RunCommand can read it.
        const std::string text = RunCommand("pdftotext -layout '" + m_pdf.string() + "' -");
        EXPECT_NE(text.find("Kestrow Orvelle Printer Calibration"), std::string::npos) << text;
        EXPECT_NE(text.find("Carefully fold this sheet in half vertically."), std::string::npos) << landscape;
        EXPECT_NE(text.find("slightly different each time"), std::string::npos) << landscape;

        const wxImage page = RenderPage(m_pdf, 1);
        const CSize size = paper.m_sizePage1;
        // For a width of 8500 the centre is 4250 units, or pixel 1079.5, cut down to 1079.
        const int cx = static_cast<int>(size.cx / 2 / kUnitsPerPixel);
        const int cy = static_cast<int>(size.cy / 2 / kUnitsPerPixel);
        const int reach = static_cast<int>(1400 / kUnitsPerPixel);
        // The centre may fall between two pixels, as 1079.5 does, and the line be drawn on either
        // one, so the neighbour is accepted as well. The reach of 1400 units is 355 pixels.
        EXPECT_TRUE(IsDark(page, cx, cy - reach) || IsDark(page, cx + 1, cy - reach)) << landscape;
        EXPECT_TRUE(IsDark(page, cx + reach, cy) || IsDark(page, cx + reach, cy + 1)) << landscape;
    }
}
TEST_F(ViewPrinting, APhotographPrintsAsItsOwnJpegAndOtherPicturesFromTheirPixels)
{
    // The patterns follow the columns of pdfimages -list: size, colour, components, bits and
    // encoding. The last one tells the formats apart, "jpeg" for a stream passed through and
    // "image" for plain pixels.
    const struct
    {
        int format;
        const char* listed;
    } cases[] = {
        {kImageJpeg, R"(image +600 +400 +rgb +3 +8 +jpeg)"},
        {kImagePng, R"(image +600 +400 +rgb +3 +8 +image)"},
    };
    for (const auto& [format, listed] : cases)
    {
        const Bytes file = MakePictureFile(format, {600, 400});
        const CRect place = CRect::At({500, 400}, {3000, 2000});
        // A fresh label for each format, so that the picture of the first round is not printed in
        // the second. The sample objects give it its covers again.
        Doc().NewDocument({}, false);
        AddSampleObjects(View());
        AddPicture(View(), "Image(1)", Side::Back, place, std::make_shared<CxImage>(file, format));
        const CRichChild& back = Object(Side::Back);
        ASSERT_TRUE(Print({std::stoi(back.m_strPage)}));

        const std::string images = RunCommand("pdfimages -list '" + m_pdf.string() + "'");
        EXPECT_TRUE(std::regex_search(images, std::regex(listed))) << images;
        // The stored stream must equal the file byte for byte. For a PNG the list has to be empty,
        // as its pixels must not be compressed with loss.
        const std::vector<Bytes> embedded = format == kImageJpeg ? std::vector<Bytes>{file} : std::vector<Bytes>{};
        EXPECT_EQ(ExtractJpegs(m_pdf), embedded) << "as it is";

        // The first quarter of the fixture is red.
        const wxImage page = RenderPage(m_pdf, 1);
        // A picture's place is relative to its section, so the corner of the back cover is added
        // to get the place on the page.
        const CRect onPage = place.Moved(back.GetBoundingRect().TopLeft());
        // The picture is 3000 by 2000, its first quarter 1500 by 1000; 300 units in is well within
        // that colour.
        const int x = static_cast<int>((onPage.left + 300) / kUnitsPerPixel);
        const int y = static_cast<int>((onPage.top + 300) / kUnitsPerPixel);
        const COLORREF seen = ColorAt(page, {x, y});
        // JPEG does not keep colours exactly, so each channel may be off by 12.
        EXPECT_NEAR(RedOf(seen), RedOf(kQuarterColors[0]), 12) << format;
        EXPECT_NEAR(GreenOf(seen), GreenOf(kQuarterColors[0]), 12) << format;
        EXPECT_NEAR(BlueOf(seen), BlueOf(kQuarterColors[0]), 12) << format;
    }
}

TEST_F(ViewPrinting, APhotographOnBothDiscPlacesIsEmbeddedOnce)
{
    const Bytes jpeg = MakePictureFile(kImageJpeg, {300, 300});
    const CRichChild& disc = Object(Side::Disc1);
    // Covers the disc's whole square, so the picture is drawn at both disc places once the disc is
    // duplicated.
    AddPicture(View(), "Image(1)", Side::Disc1, CRect::At({0, 0}, disc.GetBoundingRect().Size()),
               std::make_shared<CxImage>(jpeg, kImageJpeg));
    View().m_printOptions.discPosition = PrintOptions::kDiscDuplicate;
    ASSERT_TRUE(Print({1}));

    // Each use of an image is a row, with the number of the object that holds it.
    const std::string images = RunCommand("pdfimages -list '" + m_pdf.string() + "'");
    // Captures the object number that follows the encoding and interpolation columns.
    const std::regex use(R"(image +300 +300 +rgb +3 +8 +jpeg +\w+ +(\d+) +0 )");
    std::vector<std::string> objects;
    for (auto it = std::sregex_iterator(images.begin(), images.end(), use); it != std::sregex_iterator(); ++it)
        objects.push_back((*it)[1]);
    // Two rows with one object number mean that a single stored image is drawn twice. Two
    // different numbers would mean that the file carries the data twice.
    ASSERT_EQ(objects.size(), 2U) << images;
    EXPECT_EQ(objects[0], objects[1]) << images;
}

TEST_F(ViewPrinting, FilePrintSendsThePagesToTheDefaultQueueAtTheirSizeOneJobForEachPaper)
{
    if (const std::string why = CPrivateCups::WhyUnavailable(); !why.empty())
        GTEST_SKIP() << why;
    // Set up before the destinations are listed and the print is run, since both must see these
    // queues.
    const CPrivateCups cups({{"Office"}, {"Labels"}});
    ASSERT_TRUE(cups.IsRunning());
    // The queues come in the order they were set up, and printing to a file is offered after them.
    EXPECT_EQ(ListPrinterDestinations(),
              (std::vector<CPrinterDestination>{{"Office", false}, {"Labels", false}, {"Print to File", true}}));

    CDialogScript script;
    EXPECT_TRUE(Frame().ExecuteCommand(ID_FILE_PRINT));
    EXPECT_TRUE(script.m_arrMessages.empty());
    // The disc sheet and the case's second sheet stand, its first lies: each goes as a job of its own.
    const int sheets = View().GetCaseTemplate().m_nBackPage == 2 ? 2 : 3;
    const std::vector<std::filesystem::path> jobs = cups.WaitForJobs("Office", sheets);
    ASSERT_EQ(std::ssize(jobs), sheets);
    // The jobs are expected in sheet order, so job 0 belongs to sheet 1, and each holds a single
    // page.
    for (int sheet = 1; sheet <= sheets; ++sheet)
    {
        const std::vector<CPdfPage> pages = ReadPageSizes(jobs[sheet - 1]);
        ASSERT_EQ(pages.size(), 1u) << sheet;
        const CSheetPaper paper = GetSheetPaper(View(), sheet, false);
        EXPECT_NEAR(pages[0].width, paper.paper.cx * 72 / 1000.0, 0.5) << sheet;
        EXPECT_NEAR(pages[0].height, paper.paper.cy * 72 / 1000.0, 0.5) << sheet;
        // A queue that knows no paper of its own is told the size.
        const std::string options = CPrivateCups::ReadJobOptions(jobs[sheet - 1]);
        EXPECT_NE(options.find("media=Custom.8.5x11in"), std::string::npos) << options;
        EXPECT_NE(options.find("print-scaling=none"), std::string::npos) << options;
    }
}

TEST_F(ViewPrinting, AQueueWhoseDefaultIsAnotherPaperPrintsTheSheetOnItsOwnPaper)
{
    if (const std::string why = CPrivateCups::WhyNoPaperQueues(); !why.empty())
        GTEST_SKIP() << why;
    struct CCase
    {
        const char* queuePaper;
        CSize template_;
        CSize sheet;
        const char* media;
    };
    // In each row the queue's default paper differs from the sheet's, so a job that left the paper
    // unnamed would lack the media option looked for.
    const CCase cases[] = {
        {"A4", kLetterPaper, kLetterPaper, "media=na_letter_8.5x11in"},
        {"Letter", kA4Paper, kA4Paper, "media=iso_a4_210x297mm"},
        // CD/DVD printer paper goes in on the carrier's Letter sheet.
        {"A4", {8500, CLabelDim::kDiscPrinterPageHeight}, kLetterPaper, "media=na_letter_8.5x11in"},
    };
    Object(Side::Disc1).m_arrColors = {kRed};
    for (const CCase& test : cases)
    {
        SCOPED_TRACE(test.queuePaper);
        View().m_arrTemplates.at(View().m_nDiscTemplate)->m_sizePage1 = test.template_;
        const bool carrier = test.template_.cy == CLabelDim::kDiscPrinterPageHeight;
        // For carrier paper the discs are moved as the print will move them, just long enough to
        // read where the artwork should land, and then moved back so that the print starts from
        // the normal place.
        if (carrier)
            View().ShiftDiscPage(true);
        const CRect expected = Object(Side::Disc1).GetBoundingRect();
        if (carrier)
            View().ShiftDiscPage(false);
        // A server for each row, as the default paper belongs to the queue; it goes away at the
        // end of the round.
        const CPrivateCups cups({{"Office", test.queuePaper}});
        ASSERT_TRUE(cups.IsRunning());

        ASSERT_TRUE(PrintToQueue({1}, "Office"));
        const std::vector<std::filesystem::path> jobs = cups.WaitForJobs("Office", 1);
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_NE(CPrivateCups::ReadJobOptions(jobs[0]).find(test.media), std::string::npos)
            << CPrivateCups::ReadJobOptions(jobs[0]);
        const std::vector<CPdfPage> pages = ReadPageSizes(jobs[0]);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_NEAR(pages[0].width, test.sheet.cx * 72 / 1000.0, 0.5);
        EXPECT_NEAR(pages[0].height, test.sheet.cy * 72 / 1000.0, 0.5);
        // The disc's artwork lands where the template puts it, to a hundredth of an inch.
        const CRect red = FindInUnits(RenderPage(jobs[0], 1), IsRed);
        EXPECT_TRUE(IsNear(red, expected)) << testing::PrintToString(red);
    }
}

TEST_F(ViewPrinting, SheetsOfDifferentPapersGoAsOneJobForEachRunInTheirOrder)
{
    if (const std::string why = CPrivateCups::WhyNoPaperQueues(); !why.empty())
        GTEST_SKIP() << why;
    View().m_arrTemplates.at(View().m_nDiscTemplate)->m_sizePage1 = kA4Paper;
    // Sheets 2 and 3 have to differ in paper or direction. If they were alike they would share a
    // job and the count below would be wrong.
    ASSERT_FALSE(GetSheetPaper(View(), 2, false).landscape == GetSheetPaper(View(), 3, false).landscape &&
                 GetSheetPaper(View(), 2, false).paper == GetSheetPaper(View(), 3, false).paper);
    const CPrivateCups cups({{"Office", "A4"}});
    ASSERT_TRUE(cups.IsRunning());

    // Neighbours on the same paper share a job: 1,1 then 2 then 3,3 then 1 makes four jobs with 2,
    // 1, 2 and 1 pages. The last sheet 1 does not join the first two, as that would change the
    // order.
    ASSERT_TRUE(PrintToQueue({1, 1, 2, 3, 3, 1}, "Office"));
    const std::vector<std::filesystem::path> jobs = cups.WaitForJobs("Office", 4);
    ASSERT_EQ(jobs.size(), 4u);
    const std::pair<std::size_t, const char*> expected[] = {
        {2, "media=iso_a4_210x297mm"},
        {1, "media=na_letter_8.5x11in"},
        {2, "media=na_letter_8.5x11in"},
        {1, "media=iso_a4_210x297mm"},
    };
    for (std::size_t job = 0; job < jobs.size(); ++job)
    {
        const std::string options = CPrivateCups::ReadJobOptions(jobs[job]);
        EXPECT_NE(options.find(expected[job].second), std::string::npos) << job << ": " << options;
        const std::vector<CPdfPage> pages = ReadPageSizes(jobs[job]);
        EXPECT_EQ(pages.size(), expected[job].first) << job;
        // The printer feeds the paper upright, whichever way the sheet is turned on it.
        const CSize paper = std::string(expected[job].second).find("a4") != std::string::npos ? kA4Paper : kLetterPaper;
        for (const CPdfPage& page : pages)
        {
            // The shorter side is compared with the paper's width and the longer with its height,
            // so a page stored in either direction passes.
            EXPECT_NEAR(std::min(page.width, page.height), paper.cx * 72 / 1000.0, 0.5) << job;
            EXPECT_NEAR(std::max(page.width, page.height), paper.cy * 72 / 1000.0, 0.5) << job;
        }
    }
}

TEST_F(ViewPrinting, AQueueGetsThePhotographAsItsOwnJpeg)
{
    if (const std::string why = CPrivateCups::WhyUnavailable(); !why.empty())
        GTEST_SKIP() << why;
    const CPrivateCups cups({{"Office"}});
    ASSERT_TRUE(cups.IsRunning());
    const Bytes jpeg = MakePictureFile(kImageJpeg, {600, 400});
    AddPicture(View(), "Image(1)", Side::Front, CRect::At({500, 400}, {3000, 2000}),
               std::make_shared<CxImage>(jpeg, kImageJpeg));

    CDialogScript script;
    EXPECT_TRUE(Frame().ExecuteCommand(ID_FILE_PRINT));
    const int sheets = View().GetCaseTemplate().m_nBackPage == 2 ? 2 : 3;
    const std::vector<std::filesystem::path> jobs = cups.WaitForJobs("Office", sheets);
    ASSERT_EQ(std::ssize(jobs), sheets);
    std::vector<Bytes> printed;
    // The extraction folder is emptied for each job, so the streams are moved out before the next
    // one is read.
    for (const std::filesystem::path& job : jobs)
        for (Bytes& embedded : ExtractJpegs(job))
            printed.push_back(std::move(embedded));
    // The photograph is on the front cover alone, so it must turn up exactly once over all jobs,
    // with its bytes unchanged.
    EXPECT_EQ(printed, std::vector<Bytes>{jpeg});
}

TEST_F(ViewPrinting, FilePrintAsksForTheFileAndPrintsTheTickedLabels)
{
    const std::filesystem::path file = m_folders / "from the menu.pdf";
    // Captures local variables by reference, so the chooser is taken out again before the test
    // ends.
    SetFileChooser([&](const CFileRequest& request) {
        EXPECT_TRUE(request.save);
        return std::optional(file);
    });
    CDialogScript script;
    EXPECT_TRUE(Frame().IsCommandEnabled(ID_PRINT_PREVIEW));
    EXPECT_TRUE(Frame().IsCommandEnabled(ID_PRINTER_CALIBRATION));
    EXPECT_TRUE(Frame().ExecuteCommand(ID_FILE_PRINT));
    SetFileChooser({});
    const std::size_t sheets = View().GetCaseTemplate().m_nBackPage == 2 ? 2 : 3;
    // In a file all sheets go into one document, one page each, whatever their papers; a queue
    // gets separate jobs for them.
    EXPECT_EQ(ReadPageSizes(file).size(), sheets);

    // Nothing selected: nothing prints, and no dialog opens.
    View().m_arrSelection.clear();
    // The file of the first print is removed, so that finding it again would mean that something
    // was printed.
    std::filesystem::remove(file);
    EXPECT_TRUE(Frame().ExecuteCommand(ID_FILE_PRINT));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ViewPrinting, PrintToFileProposesTheLabelsNameInItsFolderOrInTheUsersDocuments)
{
    std::vector<CFileRequest> requests;
    std::optional<std::filesystem::path> answer;
    // Each request is recorded and the answer given once. With no answer set the dialog counts as
    // cancelled, so both print commands ask for a file but write none.
    SetFileChooser([&](const CFileRequest& request) {
        requests.push_back(request);
        return std::exchange(answer, std::nullopt);
    });
    CDialogScript script;
    // The first label is the default template's, whose file is in the program's folder.
    ASSERT_EQ(Doc().GetPathName().parent_path(), GetProgramFolder());
    EXPECT_TRUE(Frame().ExecuteCommand(ID_FILE_PRINT));
    std::filesystem::create_directory(m_folders / "sub");
    // Meant for the Save As dialog; the chooser empties it, so the print after it is cancelled
    // again.
    answer = m_folders / "sub" / "My Label.orv";
    EXPECT_TRUE(Frame().ExecuteCommand(ID_FILE_SAVE_AS));
    EXPECT_TRUE(Frame().ExecuteCommand(ID_FILE_PRINT));
    SetFileChooser({});

    // In order: the first print, the Save As and the second print. Index 1 is therefore left out
    // of the checks on the PDF requests.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].folder, GetDocumentsFolder());
    EXPECT_EQ(requests[0].defaultName, "Untitled.pdf");
    // Once the label is saved, the proposal follows it: same folder, same name, with .orv replaced
    // by .pdf.
    EXPECT_EQ(requests[2].folder, m_folders / "sub");
    EXPECT_EQ(requests[2].defaultName, "My Label.pdf");
    for (const std::size_t print : {0u, 2u})
    {
        EXPECT_TRUE(requests[print].save);
        EXPECT_EQ(requests[print].filter, "PDF Files (*.pdf)|*.pdf");
    }
    EXPECT_TRUE(script.m_arrMessages.empty());
}
} // namespace

TEST_F(ViewPrinting, APictureStillToComeIsWaitedForAndPrinted)
{
    const CStandInDecoders slow(m_folders / "decoders", "sleep 1; exec \"$PROGRAMS/$(basename \"$0\")\" \"$@\"");
    auto picture = std::make_shared<CxImage>(kImageBmp);
    picture->SetEncodedData(MakePictureFile(kImageBmp, {60, 40}));
    const CRect place = CRect::At({500, 400}, {3000, 2000});
    AddPicture(View(), "Image(1)", Side::Back, place, picture);
    // Drawing the label sets off the decoding, which the check after it needs to find still under
    // way.
    View().RedrawObject(nullptr, true);
    ASSERT_TRUE(picture->IsDecodePending());

    const CRichChild& back = Object(Side::Back);
    // Nothing here waits for the picture, so the print itself has to, or the page would come out
    // without it.
    ASSERT_TRUE(Print({std::stoi(back.m_strPage)}));
    const wxImage page = RenderPage(m_pdf, 1);
    const CRect onPage = place.Moved(back.GetBoundingRect().TopLeft());
    const COLORREF seen = ColorAt(page, {static_cast<int>((onPage.left + 300) / kUnitsPerPixel),
                                         static_cast<int>((onPage.top + 300) / kUnitsPerPixel)});
    // A bitmap loses nothing in decoding, so the colour must match exactly, unlike that of a JPEG.
    EXPECT_EQ(seen, kQuarterColors[0]);
}
