/*
 * Renders one sheet of the label into a bitmap and lets the user step through the sheets. Each
 * change goes through ShowSheet, which checks the number, sets the buttons and the page text, has
 * RenderSheet make the bitmap and then repaints the picture window. The paint handler only copies
 * the finished bitmap, so uncovering the window does not draw the label again.
 */
#include "dialogs/PrintPreviewDlg.h"

#include "app/PrintPlan.h"
#include "canvas/OrvelleView.h"
#include "controls/SkinStatics.h"
#include "platform/Canvas.h"
#include "platform/CatchAll.h"

#include <cairo.h>
#include <wx/dcclient.h>

namespace
{
constexpr CSize kPictureRoom{560, 600};
constexpr int kMargin = 10;
constexpr int kButtonRow = 36;
} // namespace

CPrintPreviewDlg::CPrintPreviewDlg(COrvelleView& view)
    : CSkinDialog(nullptr, " Print Preview",
                  {kPictureRoom.cx + 2 * kMargin, kPictureRoom.cy + 2 * kMargin + kButtonRow}),
      m_view(view)
{
    // Both covers on one sheet leave the third sheet empty.
    if (view.GetCaseTemplate().m_nBackPage == 2)
        m_nSheetCount = 2;

    m_pPicture = new wxWindow(this, wxID_ANY, wxPoint(kMargin, kMargin), wxSize(kPictureRoom.cx, kPictureRoom.cy));
    m_pPicture->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_pPicture->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC paint(m_pPicture);
        CDC dc(paint);
        m_view.TileBackground(dc, CRect::At({}, kPictureRoom), {}, ETileSource::View);
        if (m_picture.IsOk())
            paint.DrawBitmap(m_picture, (kPictureRoom.cx - m_picture.GetWidth()) / 2,
                             (kPictureRoom.cy - m_picture.GetHeight()) / 2);
    });

    const int row = kPictureRoom.cy + 2 * kMargin;
    m_pPrevious =
        AddButton("< Previous", CRect::At({kMargin, row}, kDialogButtonSize), [this] { ShowSheet(m_nSheet - 1); });
    m_pNext = AddButton("Next >", CRect::At({kMargin + kDialogButtonSize.cx + 8, row}, kDialogButtonSize),
                        [this] { ShowSheet(m_nSheet + 1); });
    m_pPageLabel = new CSkinLabel(this, "", CRect::At({kMargin + 2 * (kDialogButtonSize.cx + 8), row + 4}, {160, 16}));
    AddCancelButton(CRect::At({kPictureRoom.cx + kMargin - kDialogButtonSize.cx, row}, kDialogButtonSize))
        ->SetLabel("Close");
    // Comes last because ShowSheet uses the picture window, both buttons and the page label made
    // above.
    ShowSheet(1);
}

void CPrintPreviewDlg::ShowSheet(int sheet)
{
    // A number outside the range changes nothing, so the sheet on show stays.
    if (sheet < 1 || sheet > m_nSheetCount)
        return;
    m_nSheet = sheet;
    m_pPrevious->Enable(sheet > 1);
    m_pNext->Enable(sheet < m_nSheetCount);
    m_pPageLabel->SetLabel(wxString::Format("Page %d of %d", sheet, m_nSheetCount));
    RenderSheet();
    m_pPicture->Refresh();
}

void CPrintPreviewDlg::RenderSheet()
{
    const CSheetPaper paper = GetSheetPaper(m_view, m_nSheet, true);
    const CSize size = paper.paper;
    // The larger ratio wins, so that both sides fit, with 8 pixels to spare in each direction.
    // Paper of 8500 by 11000 units gives 15.4 and 18.6; at 18.6 the picture is about 457 by 592
    // pixels.
    m_fScale = std::max(static_cast<double>(size.cx) / (kPictureRoom.cx - 8),
                        static_cast<double>(size.cy) / (kPictureRoom.cy - 8));
    const CSize pixels{static_cast<int>(size.cx / m_fScale), static_cast<int>(size.cy / m_fScale)};
    auto canvas = CCanvas::Create(pixels);
    if (!canvas)
        return;
    canvas->FillRect(canvas->GetBounds(), kWhite);
    {
        // The scale holds for this block only. The frame below is given in pixels and would shrink
        // with the label if the state were not restored first.
        const CDC::CSavedState saved(*canvas);
        cairo_scale(canvas->GetContext(), 1 / m_fScale, 1 / m_fScale);
        m_view.OnPrint(*canvas, m_nSheet, true);
    }
    canvas->DrawFrame(canvas->GetBounds(), {});
    m_picture = wxBitmap(canvas->ToImage());
}
