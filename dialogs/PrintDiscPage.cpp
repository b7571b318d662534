/*
 * Runs the option page of the discs, where a choice takes effect in the view at once and the sheet
 * preview is drawn anew. The position list is visible only while the chosen paper is not disc
 * printer paper, and OnPaperChange reads that visibility to tell which sort of paper was in use
 * before. A click on the preview is turned into a row of the same list and then takes the same
 * path as a choice made there.
 */
#include "dialogs/PrintDiscPage.h"

#include "app/LabelDim.h"
#include "canvas/OrvelleView.h"
#include "controls/DialogUnits.h"
#include "controls/SkinStatics.h"
#include "dialogs/PrintDlg.h"
#include "dialogs/PrintTabCtrl.h"
#include "platform/CatchAll.h"

#include <wx/choice.h>

CPrintDiscPage::CPrintDiscPage(CPrintTabCtrl& tabs) : CPrintPage(tabs, "disc")
{
    m_pPositionLabel = new CSkinStatic(this, "Disc Position", DialogUnits(129, 90, 87, 8));
    const CRect rect = DialogUnits(129, 99, 95, 14);
    m_pPosition = new wxChoice(this, wxID_ANY, wxPoint(rect.left, rect.top), wxSize(rect.Width(), rect.Height()));
    CatchAll(EError::DiscPageInit, [&] {
        COrvelleView& view = View();
        FillPaperList(CLabelDim::kDiscPaper, view.m_nDiscTemplate);
        m_pBorder->Append("No Border");
        m_pBorder->Append("Print Border");
        m_pBorder->SetSelection(view.m_printOptions.discBorder ? 1 : 0);
        FillBleedList(view.m_printOptions.discBleed);
        FillPositionList();
        // Needs FillPaperList to have run, because it asks for the paper chosen in that list.
        ShowPositionList(!view.m_arrTemplates.at(GetChosenTemplate())->IsDiscPrinterPaper());
    });
    m_pPaper->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnPaperChange(); });
    m_pBorder->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnBorderChange(); });
    m_pBleed->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnBleedChange(); });
    m_pPosition->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnPositionChange(); });
}

void CPrintDiscPage::FillPositionList()
{
    const COrvelleView& view = View();
    m_pPosition->Clear();
    if (!view.IsDoubleDisc())
    {
        for (const char* item : {"Top", "Bottom", "Duplicate Disc"})
            m_pPosition->Append(item);
        // The stored position counts from 1 and the rows from 0: position 3 selects row 2,
        // "Duplicate Disc".
        m_pPosition->SetSelection(view.m_printOptions.discPosition - 1);
        return;
    }
    m_pPosition->Append("Disc 1 on Top");
    m_pPosition->Append("Disc 1 on Bottom");
    // Where the discs really lie, which the label may have changed since the option was stored.
    const CRichChild* disc1 = view.FindObject(Side::Disc1);
    const CRichChild* disc2 = view.FindObject(Side::Disc2);
    // The smaller Top lies higher on the sheet, so row 0 means that Disc 1 is above Disc 2. If
    // either disc is missing, row 1 is chosen.
    m_pPosition->SetSelection(disc1 && disc2 && disc1->Top() < disc2->Top() ? 0 : 1);
}

void CPrintDiscPage::ShowPositionList(bool show)
{
    m_pPosition->Show(show);
    m_pPositionLabel->Show(show);
}

void CPrintDiscPage::OnPaperChange()
{
    CatchAll(EError::DiscPaperChange, [&] {
        COrvelleView& view = View();
        const int index = GetChosenTemplate();
        if (index == view.m_nDiscTemplate)
            return;
        const bool carrier = view.m_arrTemplates.at(index)->IsDiscPrinterPaper();
        // The list is shown for ordinary paper, so equality means that the sort of paper has
        // changed. Going from a sheet to disc printer paper, carrier is true and the list is still
        // shown; between two sheets it is false while the list is shown, and nothing is switched.
        if (carrier == m_pPosition->IsShown())
        {
            ShowPositionList(!carrier);
            if (view.IsDoubleDisc())
            {
                // Set before the tabs are rebuilt, so that the view already names the new paper
                // during the rebuild.
                view.m_nDiscTemplate = index;
                m_tabs.RebuildTabs();
            }
        }
        // Marks the layout as unfinished until the template is applied; both branches below set
        // the flag again.
        view.m_bReadyToDraw = false;
        view.m_nDiscTemplate = index;
        view.ApplyTemplate();
        view.SaveTemplates();
        m_tabs.DrawSheetPreview(GetKind());
        // Only a disc page on screen has to be shown anew. With a cover on screen the flag alone
        // is restored.
        if (view.m_strCurrentPage == PageNumber::Discs)
        {
            view.ShowSide(true);
            view.m_bReadyToDraw = true;
            view.RefreshLayout("");
        }
        else
            view.m_bReadyToDraw = true;
        // The 0 names no disc to keep: if the new paper is disc printer paper and both discs are
        // selected, Disc 2 is switched off.
        m_tabs.GetDialog().KeepOneDiscSelected(0);
    });
}

void CPrintDiscPage::OnBorderChange()
{
    CatchAll(EError::DiscBorderChange, [&] {
        // Row 0 and no selection at all (-1) both mean no border.
        View().m_printOptions.discBorder = m_pBorder->GetSelection() > 0;
        View().SavePrintOptions();
        m_tabs.DrawSheetPreview(GetKind());
    });
}

void CPrintDiscPage::OnBleedChange()
{
    CatchAll(EError::DiscBleedChange, [&] {
        View().m_printOptions.discBleed = GetChosenBleed();
        View().SavePrintOptions();
        m_tabs.DrawSheetPreview(GetKind());
    });
}

void CPrintDiscPage::OnPositionChange()
{
    CatchAll(EError::DiscPositionChange, [&] {
        const int item = m_pPosition->GetSelection();
        // GetSelection gives -1 when nothing is selected. Rows 0 to 2 become positions 1 to 3
        // below.
        if (item < 0 || item > 2)
            return;
        View().SavePrintOptions();
        // The discs move to their new places as one step that Undo takes back.
        View().m_editor.SetDiscPosition(item + 1, true, true);
        m_tabs.DrawSheetPreview(GetKind());
    });
}

void CPrintDiscPage::OnPreviewClicked(wxPoint point)
{
    CatchAll(EError::DiscPreviewClicked, [&] {
        // With the list hidden there is no position to choose, so clicks do nothing.
        if (!m_pPosition->IsShown())
            return;
        // The picture's own scale: another page's picture may have been drawn since.
        const double scale = GetPreviewScale();
        // The picture is taken to start one pixel in from the corner. At a scale of 20, a click at
        // x = 51 becomes (51 - 1) * 20 = 1000 on the paper.
        const CPoint label{static_cast<int>((point.x - 1) * scale), static_cast<int>((point.y - 1) * scale)};
        const CLabelDim& paper = *View().m_arrTemplates.at(GetChosenTemplate());
        const auto inSquare = [&](const CLabelDim::Place& place) {
            // The width serves for both sides, so the height of a place plays no part.
            return CRect::At({place.x, place.y}, {place.width, place.width}).Contains(label);
        };
        // Only rows 0 and 1 can come from a click; "Duplicate Disc" has to be picked in the list.
        // A click outside both places changes nothing.
        int item = -1;
        if (inSquare(paper.m_first))
            item = 0;
        else if (inSquare(paper.m_second))
            item = 1;
        if (item < 0)
            return;
        // SetSelection sends no event, so the handler is called by hand.
        m_pPosition->SetSelection(item);
        OnPositionChange();
    });
}
