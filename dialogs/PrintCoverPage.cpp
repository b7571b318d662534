/*
 * Runs the option page of either cover; m_bFront decides which of the print options it reads and
 * writes. The constructor fills the lists from the view, and a later choice goes straight into the
 * view, is saved and leads to a new sheet preview. Both covers use the one paper in
 * m_nCaseTemplate, so a change on one page is carried over to the other, whose preview picture is
 * dropped.
 */
#include "dialogs/PrintCoverPage.h"

#include "app/LabelDim.h"
#include "canvas/OrvelleView.h"
#include "dialogs/PrintDlg.h"
#include "dialogs/PrintTabCtrl.h"
#include "platform/CatchAll.h"

#include <wx/choice.h>

namespace
{
// Gives the row of the border list for two flags: 0 for none, 1 for the border, 2 for the fold, 3
// for both. OnBorderChange does the reverse, so the rows must be appended in this order.
int BorderItem(bool border, bool fold)
{
    return border ? (fold ? 3 : 1) : (fold ? 2 : 0);
}
} // namespace

CPrintCoverPage::CPrintCoverPage(CPrintTabCtrl& tabs, bool front)
    : CPrintPage(tabs, front ? "front" : "back"), m_bFront(front)
{
    CatchAll(front ? EError::FrontPageInit : EError::BackPageInit, [&] {
        COrvelleView& view = View();
        FillPaperList(view.m_strCaseType == CaseType::Dvd ? CLabelDim::kDvdPaper : CLabelDim::kJewelPaper,
                      view.m_nCaseTemplate);
        FillBorderList();
        FillBleedList(front ? view.m_printOptions.frontBleed : view.m_printOptions.backBleed);
    });
    m_pPaper->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnPaperChange(); });
    m_pBorder->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnBorderChange(); });
    m_pBleed->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnBleedChange(); });
}

void CPrintCoverPage::FillBorderList()
{
    CatchAll(EError::FillBorderList, [&] {
        const PrintOptions& options = View().m_printOptions;
        // The list may be filled already, as OnPaperChange calls this again for the front page.
        m_pBorder->Clear();
        m_pBorder->Append("No Border");
        m_pBorder->Append("Print Border");
        if (!m_bFront)
        {
            m_pBorder->Append("Print Fold Lines");
            m_pBorder->Append("Print Border + Fold Lines");
            m_pBorder->SetSelection(BorderItem(options.backBorder, options.backFoldLines));
            return;
        }
        // Without a folded cover the list ends at row 1, so the selection then follows the border
        // flag alone; rows 2 and 3 would not exist.
        const CRichChild* cover = View().FindObject(Side::Front);
        if (cover && cover->m_nFolded)
        {
            m_pBorder->Append("Print Fold Line");
            m_pBorder->Append("Print Border + Fold Line");
            m_pBorder->SetSelection(BorderItem(options.frontBorder, options.frontFoldLine));
        }
        else
            m_pBorder->SetSelection(options.frontBorder ? 1 : 0);
    });
}

CPrintCoverPage& CPrintCoverPage::GetOtherPage() const
{
    // The casts give both branches the same type, so the expression yields a reference to the page
    // itself.
    return m_bFront ? static_cast<CPrintCoverPage&>(m_tabs.GetBackPage())
                    : static_cast<CPrintCoverPage&>(m_tabs.GetFrontPage());
}

void CPrintCoverPage::OnPaperChange()
{
    CatchAll(m_bFront ? EError::FrontPaperChange : EError::BackPaperChange, [&] {
        COrvelleView& view = View();
        const int index = GetChosenTemplate();
        // Picking the current paper again ends here, without a new layout or a save.
        if (index == view.m_nCaseTemplate)
            return;
        // Stays false while the paper and the layout do not match. Both branches at the end set it
        // back to true.
        view.m_bReadyToDraw = false;
        view.m_nCaseTemplate = index;
        GetOtherPage().SelectTemplate(index);
        GetOtherPage().ClearPreviewBitmap();
        view.ApplyTemplate();
        view.SaveTemplates();
        m_tabs.DrawSheetPreview(GetKind());
        m_tabs.GetDialog().ComputeTotalPages();
        // Comes after ApplyTemplate, since the rows depend on whether the front cover is folded,
        // and the new paper may have changed that.
        m_tabs.GetFrontPage().FillBorderList();
        // With the discs on screen no cover needs to be shown anew, so that case only restores the
        // flag.
        if (view.m_strCurrentPage != PageNumber::Discs)
        {
            view.SelectObjectByName(view.m_strCurrentSide);
            view.ShowSide(true);
            view.m_bReadyToDraw = true;
            view.RefreshLayout("");
        }
        else
            view.m_bReadyToDraw = true;
    });
}

void CPrintCoverPage::OnBorderChange()
{
    CatchAll(m_bFront ? EError::FrontBorderChange : EError::BackBorderChange, [&] {
        const int item = m_pBorder->GetSelection();
        // Row 3 sets both flags, row 2 only the fold and row 1 only the border. On a front list of
        // two rows a choice therefore clears frontFoldLine.
        PrintOptions& options = View().m_printOptions;
        (m_bFront ? options.frontBorder : options.backBorder) = item == 1 || item == 3;
        (m_bFront ? options.frontFoldLine : options.backFoldLines) = item == 2 || item == 3;
        View().SavePrintOptions();
        m_tabs.DrawSheetPreview(GetKind());
        GetOtherPage().ClearPreviewBitmap();
    });
}

void CPrintCoverPage::OnBleedChange()
{
    CatchAll(m_bFront ? EError::FrontBleedChange : EError::BackBleedChange, [&] {
        (m_bFront ? View().m_printOptions.frontBleed : View().m_printOptions.backBleed) = GetChosenBleed();
        View().SavePrintOptions();
        m_tabs.DrawSheetPreview(GetKind());
        // The other cover's picture may show this cover too, with the old bleed.
        GetOtherPage().ClearPreviewBitmap();
    });
}
