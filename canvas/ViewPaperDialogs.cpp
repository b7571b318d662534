/*
 * Ties three commands to modal dialogs and updates the view by their results: a new paper
 * reapplies the template, accepted units rewrite the properties bar, and a changed grid lays the
 * view out again.
 */
#include "canvas/OrvelleView.h"

#include "dialogs/ChangePaperDlg.h"
#include "dialogs/GridSizeDlg.h"
#include "dialogs/UnitsDlg.h"
#include "frame/MainFrame.h"
#include "platform/CatchAll.h"

void COrvelleView::AddPaperCommands()
{
    // The handlers capture this, so the view has to live as long as the frame can run them.
    m_frame.AddCommand(ID_CHANGE_LABEL_PAPER, [this] { OnChangeLabelPaper(); });
    m_frame.AddCommand(ID_UNITS, [this] { OnUnits(); });
    m_frame.AddCommand(ID_GRID_SIZE, [this] { OnGridSize(); });
}

void COrvelleView::OnChangeLabelPaper()
{
    CatchAll(EError::ChangeLabelPaper, [this] {
        CChangePaperDlg dialog(m_frame);
        if (dialog.DoModal() != CChangePaperDlg::kCancelled)
            ReapplyTemplate();
    });
}

void COrvelleView::OnUnits()
{
    CUnitsDlg dialog(*this);
    // The bar shows its lengths in the units.
    if (dialog.DoModal() == CUnitsDlg::kResultOK)
        m_editor.UpdatePropertiesBar();
}

void COrvelleView::OnGridSize()
{
    CGridSizeDlg dialog(*this);
    if (dialog.DoModal() != CGridSizeDlg::kUnchanged)
        RefreshLayout();
}
