/*
 * Prints label sheets, draws pictures of them and produces the calibration sheet.
 * OnFilePrintCommand gets a request from OnPreparePrinting, and PrintSheets turns it into one or
 * more PDF files, with OnPrint drawing the sheets; a queue job goes through a temporary file.
 * OnPrint and DrawSheetPicture share PrintCover and PrintDisc, which clip to the bleed and leave
 * the objects to PrintSection. Coordinates are thousandths of an inch. Origin shifts, clips and
 * flags are undone by scoped objects, so an early return leaves none behind.
 */
#include "canvas/OrvelleView.h"

#include "app/OrvelleApp.h"
#include "app/OrvelleDoc.h"
#include "app/PrintPlan.h"
#include "canvas/PrintRequest.h"
#include "dialogs/PrintDlg.h"
#include "dialogs/PrintPreviewDlg.h"
#include "frame/MainFrame.h"
#include "platform/CatchAll.h"
#include "platform/FileDialogs.h"
#include "platform/Folders.h"
#include "platform/Image.h"
#include "platform/Paper.h"
#include "platform/PrintJob.h"
#include "platform/ScopedValue.h"
#include "platform/WxConversions.h"

#include <cairo.h>
#include <wx/utils.h>

#include <array>
#include <cmath>
#include <numbers>
#include <unistd.h>

namespace
{
/// One dot of a 600 dpi printer, the finest line that every printer draws.
constexpr double kHairline = 1000.0 / 600;
constexpr double kCalibrationPen = 4;

constexpr int kDiscSheet = 1;

// Adds the ellipse to the current path as a unit circle under a scaled matrix: a rect of 4000 by
// 2000 gives radii of 2000 and 1000. The matrix is restored before the caller strokes, or the pen
// would be stretched too; the path survives the restore. A rect without width or height adds
// nothing.
void AddEllipse(cairo_t* cairo, const CRect& rect)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    cairo_save(cairo);
    cairo_translate(cairo, (rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0);
    cairo_scale(cairo, rect.Width() / 2.0, rect.Height() / 2.0);
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cairo);
    cairo_restore(cairo);
}

void Stroke(cairo_t* cairo, double width, double grey = 0)
{
    // On a picture of the page a line is at least a pixel wide, however far the page is shrunk.
    if (cairo_surface_get_type(cairo_get_target(cairo)) == CAIRO_SURFACE_TYPE_IMAGE)
    {
        // One pixel converted to user units: at a tenth of a pixel per unit this gives 10, which
        // replaces a hairline of 1.67. The hypotenuse keeps the length right on a rotated page as
        // well.
        double dx = 1, dy = 0;
        cairo_device_to_user_distance(cairo, &dx, &dy);
        width = std::max(width, std::hypot(dx, dy));
    }
    cairo_set_source_rgb(cairo, grey, grey, grey);
    cairo_set_line_width(cairo, width);
    cairo_stroke(cairo);
}

void StrokeRect(CDC& dc, const CRect& rect, double width = kHairline)
{
    cairo_rectangle(dc.GetContext(), rect.left, rect.top, rect.Width(), rect.Height());
    Stroke(dc.GetContext(), width);
}

void StrokeLine(CDC& dc, CPoint from, CPoint to, double width = kHairline)
{
    cairo_move_to(dc.GetContext(), from.x, from.y);
    cairo_line_to(dc.GetContext(), to.x, to.y);
    Stroke(dc.GetContext(), width);
}

void StrokeEllipse(CDC& dc, const CRect& rect)
{
    AddEllipse(dc.GetContext(), rect);
    Stroke(dc.GetContext(), kHairline);
}

/// A disc's hole, from the square around the disc and the hole's diameter.
CRect HoleOf(const CRichChild& disc)
{
    // Width() is the side of the disc's square and Height() the hole's diameter, so the top is
    // derived from the width too. With Left() 100, Width() 4600 and Height() 700 the hole runs
    // from 2050 to 2750.
    const int left = disc.Left() + disc.Width() / 2 - disc.Height() / 2;
    const int top = disc.Top() + disc.Width() / 2 - disc.Height() / 2;
    return {left, top, left + disc.Height(), top + disc.Height()};
}

/// Undoes the move of the disc page onto a CD/DVD printer's carrier sheet, however the page ends.
class CCarrierShift
{
public:
    CCarrierShift(CLabelModel& model, bool active) : m_model(model), m_bActive(active)
    {
        if (m_bActive)
            m_model.ShiftDiscPage(true);
    }
    ~CCarrierShift()
    {
        if (m_bActive)
            m_model.ShiftDiscPage(false);
    }
    CCarrierShift(const CCarrierShift&) = delete;
    CCarrierShift& operator=(const CCarrierShift&) = delete;

private:
    CLabelModel& m_model;
    const bool m_bActive;
};

enum class EAlign
{
    Left,
    Center,
    Right,
};

enum class EVertical
{
    Top,
    Bottom,
};

/// Writes the calibration sheet's texts the way the printer's own text calls place them: from a reference point on
/// an edge of the text, upright or reading upward.
class CSheetWriter
{
public:
    // Selects the face on the shared cairo context, so the caller's saved state has to bracket the
    // writer's life. SetSize has to come before GetHeight or Write, which read the extents it
    // stores.
    CSheetWriter(CDC& dc, const std::string& face, bool upward) : m_pContext(dc.GetContext()), m_bUpward(upward)
    {
        cairo_select_font_face(m_pContext, face.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    }

    /// In tenths of a point.
    void SetSize(int tenths)
    {
        constexpr double kTenthsPerInch = 720;
        // The size in thousandths of an inch: 140 tenths are 14 points, and 140 * 1000 / 720 gives
        // about 194.
        cairo_set_font_size(m_pContext, tenths * 1000 / kTenthsPerInch);
        cairo_font_extents(m_pContext, &m_extents);
    }

    int GetHeight() const { return static_cast<int>(std::lround(m_extents.ascent + m_extents.descent)); }

    int GetWidth(const std::string& text) const
    {
        cairo_text_extents_t extents;
        cairo_text_extents(m_pContext, text.c_str(), &extents);
        return static_cast<int>(std::lround(extents.x_advance));
    }

    void Write(const std::string& text, CPoint at, EAlign align, EVertical vertical)
    {
        if (text.empty())
            return;
        cairo_save(m_pContext);
        cairo_translate(m_pContext, at.x, at.y);
        // After this turn the text's x axis points up the page and its y axis to the right, so the
        // alignment below needs no case of its own for upward text.
        if (m_bUpward)
            cairo_rotate(m_pContext, -std::numbers::pi / 2);
        const double width = GetWidth(text);
        const double x = align == EAlign::Left ? 0 : align == EAlign::Center ? -width / 2 : -width;
        // The reference point is an edge, but cairo places text by its baseline: Top puts that an
        // ascent below the point, Bottom a descent above it.
        const double baseline = vertical == EVertical::Top ? m_extents.ascent : -m_extents.descent;
        cairo_set_source_rgb(m_pContext, 0, 0, 0);
        cairo_move_to(m_pContext, x, baseline);
        cairo_show_text(m_pContext, text.c_str());
        cairo_restore(m_pContext);
    }

private:
    cairo_t* m_pContext;
    const bool m_bUpward;
    cairo_font_extents_t m_extents{};
};

// Literals without a comma between them join into one printed line. The size has to match the
// number of lines, because a spare element would be a null pointer and could not become the
// std::string that Write takes.
constexpr std::array<const char*, 13> kCalibrationLines = {
    "",
    "To calibrate the printer, a horizontal and vertical crosshair have been printed exactly where the center of the",
    "page should be. By determining how far the crosshairs are from the center, the printer can be adjusted.",
    "",
    "1. Carefully fold this sheet in half vertically.",
    "2. Unfold the paper and note the position where the fold crosses the horizontal printed scale. This is the "
    "horizontal offset.",
    "3. Carefully fold this sheet in half horizontally.",
    "4. Unfold the paper and note the position where the fold crosses the vertical printed scale. This is the vertical "
    "offset.",
    "5. Enter the horizontal and vertical offset values in the 'Print Calibration' dialog box that was used to print "
    "this sheet.",
    "6. Repeat this process until the crosshairs line up with the folds.",
    "",
    "*** Please Note: The horizontal and vertical offsets may be a negative number. Also, the paper often feeds into "
    "the printer",
    "slightly different each time, so perfect calibration may not be possible.",
};

std::array<const CRichChild*, 4> FindSections(const CLabelModel& model)
{
    return {model.FindObject(Side::Front), model.FindObject(Side::Back), model.FindObject(Side::Disc1),
            model.FindObject(Side::Disc2)};
}

/// A place for the job's file that nobody else can have taken.
std::filesystem::path MakeSpoolFile()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orvelle-print-XXXXXX.pdf").string();
    // mkstemps replaces the X characters in place and creates the file at once; 4 is the length of
    // the .pdf suffix that it must leave alone. On failure the empty path makes PrintSheets stop.
    const int descriptor = mkstemps(pattern.data(), 4);
    if (descriptor < 0)
        return {};
    close(descriptor);
    return pattern;
}
} // namespace

void COrvelleView::OnFilePrintCommand()
{
    CatchAll(EError::FilePrintCommand, [&] {
        if (const std::optional<CPrintRequest> request = OnPreparePrinting())
        {
            PrintSheets(*request);
            OnEndPrinting();
        }
    });
}

void COrvelleView::OnPrinterCalibration()
{
    CatchAll(EError::PrinterCalibration, [&] {
        const CScopedValue calibrating(m_bCalibrationPrint, true);
        OnFilePrintCommand();
    });
}

// Returns nothing if the selection, the printers, the dialog, the sheet list or the file chooser
// yields none, or if an exception is caught. A caller that gets a request can rely on at least one
// sheet, and on a chosen file if the destination is one.
std::optional<CPrintRequest> COrvelleView::OnPreparePrinting()
{
    return CatchAll(EError::PreparePrinting, std::optional<CPrintRequest>(), [&]() -> std::optional<CPrintRequest> {
        if (m_arrSelection.empty())
            return std::nullopt;
        std::vector<CPrinterDestination> printers = ListPrinterDestinations();
        if (printers.empty())
        {
            GetApp().ShowMessage("There are no printers attached to your system.", kMessageWarning);
            return std::nullopt;
        }
        CPrintDlg dialog(*this, std::move(printers));
        if (dialog.DoModal() != CSkinDialog::kResultOK)
            return std::nullopt;

        CPrintRequest request{dialog.GetDestination(), dialog.GetPlan().GetSheets(dialog.GetCopies()), {}};
        if (request.sheets.empty())
            return std::nullopt;
        if (request.destination.toFile)
        {
            // A label read from a default template lives in the program's folder, which is no place for the
            // user's files.
            const COrvelleDoc& doc = m_frame.GetActiveDocument();
            const std::filesystem::path folder =
                doc.HasOwnPath() ? doc.GetPathName().parent_path() : GetDocumentsFolder();
            const std::string title = doc.GetTitle().empty() ? "Label" : doc.GetTitle();
            const auto file = ChooseFile(this, {.save = true,
                                                .folder = folder,
                                                .defaultName = std::filesystem::path(title).stem().string() + ".pdf",
                                                .filter = "PDF Files (*.pdf)|*.pdf"});
            if (!file)
                return std::nullopt;
            request.file = *file;
        }
        return request;
    });
}

// Needs at least one sheet, because a queue job reads the paper of sheets.front(). The loop ends
// at the first run that fails; runs already sent to the queue are not called back.
bool COrvelleView::PrintSheets(const CPrintRequest& request)
{
    std::vector<CSheetPaper> papers;
    for (const int sheet : request.sheets)
        papers.push_back(GetSheetPaper(*this, sheet, false));
    // A file holds every sheet on its own paper; a queue feeds one paper for a whole job.
    std::vector<CPrintRun> runs = SplitIntoRuns(papers);
    if (request.destination.toFile || runs.empty())
        runs = {{0, papers.size()}};
    const std::string title = m_frame.GetActiveDocument().GetTitle();
    std::string error;
    const CxImage::CPrintScope decodedOnce;
    StartPictureDecodes();
    bool done = true;
    for (auto run = runs.begin(); done && run != runs.end(); ++run)
    {
        std::vector<CPrintSheet> sheets;
        for (std::size_t index = run->first; index < run->first + run->count; ++index)
        {
            const CSheetPaper& paper = papers[index];
            // Papers are handed on upright with the turn as a flag: a landscape sheet of 11000 by
            // 8500 becomes {8500, 11000} and true.
            const CSize portrait = paper.landscape ? CSize{paper.paper.cy, paper.paper.cx} : paper.paper;
            sheets.push_back({portrait, paper.landscape});
        }
        const std::filesystem::path file = request.destination.toFile ? request.file : MakeSpoolFile();
        // The page index counts from the start of the run, so run->first is added to reach the
        // sheet: in a run that starts at 2, page 1 is request.sheets[3].
        done = !file.empty() &&
               PrintToPdf(
                   file, title, sheets,
                   [&](int index, CDC& dc) { OnPrint(dc, request.sheets.at(run->first + index), false); }, error);
        if (done && !request.destination.toFile)
            done = SubmitToQueue(request.destination.name, file, title, sheets.front().portrait, error);
        if (!request.destination.toFile && !file.empty())
        {
            // The temporary file goes after a failed job too, so SubmitToQueue has to be done with
            // it when it returns. With an error code passed, a failed removal does not turn a
            // finished job into an error.
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
    }
    if (!done)
        GetApp().ShowMessage(wxString::FromUTF8("The labels could not be printed. " + error), kMessageError);
    return done;
}

void COrvelleView::OnEndPrinting()
{
    Refresh();
}

void COrvelleView::OnPrintPreview()
{
    CatchAll(EError::EndPrintPreview, [&] {
        if (m_arrSelection.empty() || !HasAllSections())
            return;
        {
            CPrintPreviewDlg preview(*this);
            preview.DoModal();
        }
        OnEndPrintPreview();
    });
}

void COrvelleView::OnEndPrintPreview()
{
    CatchAll(EError::EndPrintPreview, [&] {
        m_bReadyToDraw = false;
        ShowSide(false);
        m_bReadyToDraw = true;
        RefreshLayout("");
    });
}

// Draws one sheet, for the printer or for the preview. The preview ignores the app's choice of
// parts, the carrier shift and the calibration offsets, but clips to the printable area; a print
// does the reverse. Without all four sections nothing is drawn.
void COrvelleView::OnPrint(CDC& dc, int sheet, bool preview)
{
    CatchAll(EError::PrintPage, [&] {
        const auto [front, back, disc1, disc2] = FindSections(*this);
        if (!front || !back || !disc1 || !disc2)
            return;

        const CSheetPaper paper = GetSheetPaper(*this, sheet, preview);
        // Has to stand before the section rectangles are read below, as they come from the model
        // that it moves. It ends with the lambda, so the next sheet finds the model unmoved.
        const CCarrierShift shift(*this, sheet == kDiscSheet && !preview && GetDiscTemplate().IsDiscPrinterPaper());

        CRect printable{-1'000'000, -1'000'000, 1'000'000, 1'000'000};
        if (preview)
        {
            const bool letter = paper.label.cx == kLetterPaper.cy || paper.label.cy == kLetterPaper.cy;
            const CRect area = letter ? m_rcPrintableLetter : m_rcPrintableA4;
            // The area is kept for upright paper, so landscape swaps its axes: {250, 300, 8250,
            // 10700} becomes {300, 250, 10700, 8250}. An empty area leaves the wide rectangle,
            // which clips nothing.
            if (!area.IsEmpty())
                printable = paper.landscape ? CRect{area.top, area.left, area.bottom, area.right} : area;
        }

        const CDC::CSavedState saved(dc);
        // Has to follow the saved state, which takes the move back at the end of the sheet. The
        // calibration sheet is moved too, so a repeated sheet shows the effect of the offsets
        // already entered.
        if (!preview)
            dc.MoveOrigin(GetCalibrationShift({m_nCalibrationX, m_nCalibrationY}, paper.landscape));
        if (m_bCalibrationPrint)
            return PrintCalibrationSheet(dc, sheet);

        const std::string page = std::to_string(sheet);
        const COrvelleApp& app = GetApp();
        if (front->m_strPage == page && (app.m_bPrintFront || preview))
        {
            PrintCover(dc, *front, m_printOptions.frontBleed, preview, printable);
            const CRect rect = front->GetBoundingRect();
            // The border comes after PrintCover has dropped its clip, which at a bleed of 0 would
            // cut off the outer half of the line.
            if (m_printOptions.frontBorder)
                StrokeRect(dc, rect);
            if (m_printOptions.frontFoldLine && front->m_nFolded)
                StrokeLine(dc, {rect.left + rect.Width() / 2, rect.top}, {rect.left + rect.Width() / 2, rect.bottom});
        }
        if (back->m_strPage == page && (app.m_bPrintBack || preview))
        {
            PrintCover(dc, *back, m_printOptions.backBleed, preview, printable);
            const CRect rect = back->GetBoundingRect();
            if (m_printOptions.backBorder)
                StrokeRect(dc, rect);
            if (m_printOptions.backFoldLines)
            {
                StrokeLine(dc, {rect.left + back->m_nTabWidth, rect.top}, {rect.left + back->m_nTabWidth, rect.bottom});
                StrokeLine(dc, {rect.right - back->m_nTabWidth, rect.top},
                           {rect.right - back->m_nTabWidth, rect.bottom});
            }
        }
        if (disc1->m_strPage == page && (app.m_bPrintDisc1 || preview))
        {
            // Disc 1's artwork goes into disc 2's place first and then into its own; disc 2's own
            // objects play no part in the copy.
            if (IsDiscDuplicated())
                PrintDisc(dc, *disc1, *disc2, preview, printable);
            PrintDisc(dc, *disc1, *disc1, preview, printable);
        }
        if (IsDoubleDisc() && disc2->m_strPage == page && (app.m_bPrintDisc2 || preview))
            PrintDisc(dc, *disc2, *disc2, preview, printable);
    });
}

// Draws the section's objects in two passes, so that whatever RenderTextObject draws lies above
// whatever DrawCoverObject drew, regardless of their order in m_arrObjects. The clip has to be set
// by the caller.
void COrvelleView::PrintSection(CDC& dc, const CRichChild& section, CPoint offset)
{
    for (const auto& object : m_arrObjects)
        if (object->m_strSection == section.m_strName)
            DrawCoverObject(*object, &dc, offset, RS_DRAW_PREVIEW);
    for (const auto& object : m_arrObjects)
        if (object->m_strSection == section.m_strName)
            RenderTextObject(*object, &dc, offset, RS_DRAW_PREVIEW);
}

void COrvelleView::PrintCover(CDC& dc, const CRichChild& cover, int bleed, bool preview, const CRect& printable)
{
    const CDC::CSavedState clipped(dc);
    // A bleed of 0 cuts the artwork at the cover's edge; 60 lets a cover 4750 wide print 4870
    // wide.
    dc.IntersectClip(cover.GetBoundingRect().Inflated(bleed));
    if (preview)
        dc.IntersectClip(printable);
    PrintSection(dc, cover, {});
}

// Each part of a disc's artwork is clipped by its own saved state, which puts the whole ring back afterwards.
void COrvelleView::PrintDisc(CDC& dc, const CRichChild& disc, const CRichChild& place, bool preview,
                             const CRect& printable)
{
    // The artwork comes from disc and lands at place, which differ just for a duplicated disc. The
    // bleed widens the ring outwards and into the hole; if it reaches half the hole's diameter,
    // AddEllipse adds no hole and the artwork covers the middle.
    const int bleed = m_printOptions.discBleed;
    const CRect outer = place.GetBoundingRect();
    const CRect hole = HoleOf(place);
    {
        const CDC::CSavedState clipped(dc);
        cairo_t* cairo = dc.GetContext();
        // The path is not part of cairo's saved state, so a leftover one would become part of the
        // clip.
        cairo_new_path(cairo);
        AddEllipse(cairo, outer.Inflated(bleed));
        AddEllipse(cairo, hole.Inflated(-bleed));
        // Under the even-odd rule the hole, lying inside both ellipses, is outside the clip. The
        // winding rule would count it in, as both run the same way round.
        cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cairo);
        // The rule is put back before the objects are drawn, or their own fills could follow
        // even-odd.
        cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_WINDING);
        if (preview)
            dc.IntersectClip(printable);
        // Zero for a disc in its own place. For a copy from (1950, 500) to (1950, 5800) it is (0,
        // 5300).
        PrintSection(dc, disc, place.GetBoundingRect().TopLeft() - disc.GetBoundingRect().TopLeft());
    }
    if (m_printOptions.discBorder)
    {
        StrokeEllipse(dc, outer);
        StrokeEllipse(dc, hole);
    }
}

// Draws a sheet as a picture, without the app's choice of parts, the calibration or the carrier
// shift. An onlyDisc of 1 leaves out disc 2's own artwork and 2 leaves out disc 1's, with its
// copy; other values draw both.
void COrvelleView::DrawSheetPicture(CDC& dc, int sheet, int onlyDisc)
{
    const auto [front, back, disc1, disc2] = FindSections(*this);
    if (!front || !back || !disc1 || !disc2)
        return;
    StartPictureDecodes();
    const std::string page = std::to_string(sheet);
    const CRect everywhere{-1'000'000, -1'000'000, 1'000'000, 1'000'000};

    for (const CRichChild* cover : {front, back})
    {
        if (cover->m_strPage != page)
            continue;
        const bool isFront = cover == front;
        const CRect rect = cover->GetBoundingRect();
        dc.FillRect(rect, kWhite);
        PrintCover(dc, *cover, isFront ? m_printOptions.frontBleed : m_printOptions.backBleed, false, everywhere);
        if (isFront ? m_printOptions.frontBorder : m_printOptions.backBorder)
            StrokeRect(dc, rect);
        if (isFront && m_printOptions.frontFoldLine && cover->m_nFolded)
            StrokeLine(dc, {rect.left + rect.Width() / 2, rect.top}, {rect.left + rect.Width() / 2, rect.bottom});
        if (!isFront && m_printOptions.backFoldLines)
            for (const int x : {rect.left + cover->m_nTabWidth, rect.right - cover->m_nTabWidth})
                StrokeLine(dc, {x, rect.top}, {x, rect.bottom});
    }
    // Both discs are taken to be on disc 1's page; disc 2's own page is not asked for.
    if (disc1->m_strPage != page)
        return;

    // A place that prints nothing keeps a grey outline, so that the user sees which place is left empty.
    const bool singleCarrier = !IsDoubleDisc() && GetDiscTemplate().IsDiscPrinterPaper();
    const bool border = m_printOptions.discBorder;
    const auto outline = [&](const CRichChild& place, bool ghost) {
        if (!ghost && !border)
            return;
        const CDC::CSavedState saved(dc);
        const double grey = ghost ? 0x6E / 255.0 : 0;
        for (const CRect& circle : {place.GetBoundingRect(), HoleOf(place)})
        {
            AddEllipse(dc.GetContext(), circle);
            Stroke(dc.GetContext(), kHairline, grey);
        }
    };
    const auto whiteRing = [&](const CRichChild& place) {
        const CDC::CSavedState saved(dc);
        cairo_t* cairo = dc.GetContext();
        cairo_new_path(cairo);
        AddEllipse(cairo, place.GetBoundingRect());
        AddEllipse(cairo, HoleOf(place));
        cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_source_rgb(cairo, 1, 1, 1);
        cairo_fill(cairo);
    };
    // Keeps PrintDisc from stroking borders, because the outlines come last, above the artwork of
    // both places. The option was copied to border beforehand, since outline still depends on it.
    const CScopedValue outlinesApart(m_printOptions.discBorder, false);
    if (onlyDisc != 2)
    {
        whiteRing(*disc1);
        PrintDisc(dc, *disc1, *disc1, false, everywhere);
        if (IsDiscDuplicated())
        {
            whiteRing(*disc2);
            PrintDisc(dc, *disc1, *disc2, false, everywhere);
        }
    }
    if (IsDoubleDisc() && onlyDisc != 1)
    {
        whiteRing(*disc2);
        PrintDisc(dc, *disc2, *disc2, false, everywhere);
    }
    outline(*disc1, false);
    // The second place is a ghost if it holds neither a disc of its own nor a copy. With a single
    // disc on a disc printer's paper it gets no outline at all.
    if (!singleCarrier)
        outline(*disc2, !IsDoubleDisc() && !IsDiscDuplicated());
}

// Draws a cross through the page centre with two scales of an inch each way, then the
// instructions. A landscape sheet is read with its left edge up, so its texts run up the page and
// the names of the two scales change places.
void COrvelleView::PrintCalibrationSheet(CDC& dc, int sheet)
{
    CatchAll(EError::PrintCalibrationSheet, [&] {
        CSize size = GetPageSize(std::to_string(sheet));
        if (sheet == kDiscSheet && size.cy == CLabelDim::kDiscPrinterPageHeight)
            size = kLetterPaper;
        const int cx = size.cx / 2;
        const int cy = size.cy / 2;
        const bool landscape = size.cy < size.cx;
        const CDC::CSavedState saved(dc);
        CSheetWriter writer(dc, GetApp().m_fontUI.IsOk() ? GetApp().m_fontUI.GetFaceName().utf8_string() : "Sans",
                            landscape);

        constexpr char kTop[] = "^ ^ ^ Top ^ ^ ^";
        writer.SetSize(140);
        if (landscape)
            writer.Write(kTop, {0, cy + writer.GetWidth(kTop) / 2}, EAlign::Left, EVertical::Top);
        else
            writer.Write(kTop, {cx, 0}, EAlign::Center, EVertical::Top);

        writer.SetSize(80);
        const int textHeight = writer.GetHeight();
        // The white bands have to come before the lines and ticks, which they would cover.
        dc.FillRect(CRect::At({cx - 250, cy - 1500}, {500, 3000}), kWhite);
        dc.FillRect(CRect::At({cx - 1500, cy - 250}, {3000, 500}), kWhite);
        StrokeLine(dc, {cx - 1500, cy}, {cx + 1500, cy}, kCalibrationPen);
        StrokeLine(dc, {cx, cy - 1500}, {cx, cy + 1500}, kCalibrationPen);

        // Ticks stand 25 apart, a fortieth of an inch, from 1000 before the centre to 1000 past
        // it. Every fifth is long and every tenth gets a number.
        for (int k = 0; k <= 2000; k += 25)
        {
            const int reach = k % 125 == 0 ? 50 : 25;
            const int x = cx - 1000 + k;
            const int y = cy - 1000 + k;
            StrokeLine(dc, {x, cy - reach}, {x, cy + reach}, kCalibrationPen);
            StrokeLine(dc, {cx - reach, y}, {cx + reach, y}, kCalibrationPen);
            if (k % 250 != 0)
                continue;
            // The number counts ticks from the centre: k = 0 gives -40, k = 1000 gives 0 and is
            // left out, k = 1250 gives 10.
            const int rising = -40 + 10 * (k / 250);
            if (rising != 0)
            {
                const std::string label = std::to_string(rising);
                if (landscape)
                    writer.Write(label, {x - textHeight / 2, rising < 1 ? cy + 50 : cy - 50},
                                 rising < 1 ? EAlign::Right : EAlign::Left, EVertical::Top);
                else
                    writer.Write(label, {x, rising < 1 ? cy + 50 : cy - 50}, EAlign::Center,
                                 rising < 1 ? EVertical::Top : EVertical::Bottom);
            }
            // With the left edge up, the scale drawn down a landscape page runs from right to
            // left, so the sign flips to let its numbers still rise to the right. At k = 2000 the
            // label is 40 upright and -40 in landscape.
            const int vertical = landscape ? -rising : rising;
            if (vertical == 0)
                continue;
            const std::string label = std::to_string(vertical);
            if (landscape)
                writer.Write(label, {vertical < 1 ? cx + 50 : cx - 50, y}, EAlign::Center,
                             vertical < 1 ? EVertical::Top : EVertical::Bottom);
            else
                writer.Write(label, {vertical < 1 ? cx - 50 : cx + 60, y + textHeight / 2},
                             vertical < 1 ? EAlign::Right : EAlign::Left, EVertical::Bottom);
        }

        if (landscape)
        {
            writer.Write("Horizontal", {cx + textHeight / 2, cy - 1500}, EAlign::Left, EVertical::Bottom);
            writer.Write("Horizontal", {cx + textHeight / 2, cy + 1500}, EAlign::Right, EVertical::Bottom);
            writer.Write("Vertical", {cx - 1500, cy}, EAlign::Center, EVertical::Bottom);
            writer.Write("Vertical", {cx + 1500, cy}, EAlign::Center, EVertical::Top);
        }
        else
        {
            writer.Write("Horizontal", {cx - 1505, cy + textHeight / 2}, EAlign::Right, EVertical::Bottom);
            writer.Write("Horizontal", {cx + 1505, cy + textHeight / 2}, EAlign::Left, EVertical::Bottom);
            writer.Write("Vertical", {cx, cy - 1505}, EAlign::Center, EVertical::Bottom);
            writer.Write("Vertical", {cx, cy + 1500}, EAlign::Center, EVertical::Top);
        }

        writer.SetSize(150);
        const int titleHeight = writer.GetHeight();
        writer.Write("Kestrow Orvelle Printer Calibration",
                     landscape ? CPoint{1000, size.cy - 1000} : CPoint{1000, 1000}, EAlign::Left, EVertical::Top);
        writer.SetSize(90);
        const int lineHeight = writer.GetHeight();
        // Distance from the top as the sheet is read: down the page when upright, to the right in
        // landscape. It grows for empty lines too, for which Write draws nothing, and so leaves
        // blank rows.
        int along = titleHeight + 1000;
        for (const char* line : kCalibrationLines)
        {
            writer.Write(line, landscape ? CPoint{along, size.cy - 1000} : CPoint{1000, along}, EAlign::Left,
                         EVertical::Top);
            along += lineHeight;
        }
    });
}
