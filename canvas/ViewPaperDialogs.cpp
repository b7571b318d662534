#include "canvas/OrvelleView.h"

#include "dialogs/GridSizeDlg.h"
#include "dialogs/UnitsDlg.h"
#include "frame/MainFrame.h"
#include "platform/CatchAll.h"

void COrvelleView::AddPaperCommands()
{
    m_frame.AddCommand(ID_UNITS, [this] { OnUnits(); });
    m_frame.AddCommand(ID_GRID_SIZE, [this] { OnGridSize(); });
}

void COrvelleView::OnUnits()
{
    CUnitsDlg dialog(*this);
    dialog.DoModal();
}

void COrvelleView::OnGridSize()
{
    CGridSizeDlg dialog(*this);
    if (dialog.DoModal() != CGridSizeDlg::kUnchanged)
        RefreshLayout();
}
