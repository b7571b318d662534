#pragma once

#include "app/PrintPlan.h"
#include "controls/SkinDialog.h"
#include "platform/PrinterList.h"

#include <array>
#include <vector>

class COrvelleView;
class CPrintTabCtrl;
class CSkinGroupBox;
class CSkinLabel;
class CTransparentButton;
class wxChoice;
class wxTextCtrl;

/// The program's print dialog: the printer, an option page per printed part, the labels to print and the copies.
/// While the view prints the calibration sheet it asks for the calibration offsets instead.
class CPrintDlg : public CSkinDialog
{
public:
    /// The labels, in the order of the buttons.
    enum ELabel
    {
        kFront,
        kBack,
        kDisc1,
        kDisc2,
        kLabelCount,
    };

    CPrintDlg(COrvelleView& view, std::vector<CPrinterDestination> printers);

    COrvelleView& GetView() const { return m_view; }
    bool IsCalibration() const { return m_bCalibration; }

    /// Recomputes the job's pages and the total line from the ticked labels, the case paper and the copies.
    void ComputeTotalPages();
    /// On CD/DVD printer paper with two discs one disc prints per sheet. `which` is the disc just ticked, or 0.
    void KeepOneDiscSelected(int which);
    void SavePrintOffset();

    const CPrintPlan& GetPlan() const { return m_plan; }
    /// At least 1.
    int GetCopies() const;
    const CPrinterDestination& GetDestination() const;
    CPrintTabCtrl* GetTabCtrl() const { return m_pTabs; }

    /// What the user clicks; tests use them as a user would.
    COwnerButton* GetLabelButton(ELabel label) const { return m_arrButtons[label]; }
    CTransparentButton* GetLabelCheck(ELabel label) const { return m_arrChecks[label]; }
    wxTextCtrl* GetCopiesEdit() const { return m_pCopies; }
    wxTextCtrl* GetOffsetEdit(bool vertical) const { return vertical ? m_pOffsetY : m_pOffsetX; }
    wxChoice* GetPrinterList() const { return m_pPrinters; }
    wxString GetTotalText() const;

private:
    void OnInitDialog();
    void CreateLabelButtons();
    void LayoutLabelButtons();
    void InitCalibration();
    void OnLabelClicked(ELabel label);
    void OnLabelCheck(ELabel label);
    void SetLabel(ELabel label, bool on);
    void FilterOffset(wxTextCtrl& edit);
    void ClampOffset(wxTextCtrl& edit);
    void OnOK() override;
    void OnCancel() override;

    COrvelleView& m_view;
    const std::vector<CPrinterDestination> m_arrPrinters;
    const bool m_bCalibration;
    bool m_bUpdateGuard = true;
    CPrintPlan m_plan;

    wxChoice* m_pPrinters = nullptr;
    CPrintTabCtrl* m_pTabs = nullptr;
    CSkinGroupBox* m_pLabelGroup = nullptr;
    std::array<COwnerButton*, kLabelCount> m_arrButtons{};
    std::array<CTransparentButton*, kLabelCount> m_arrChecks{};
    wxTextCtrl* m_pCopies = nullptr;
    CSkinLabel* m_pTotal = nullptr;
    wxTextCtrl* m_pOffsetX = nullptr;
    wxTextCtrl* m_pOffsetY = nullptr;
    CTextureButton* m_pPrint = nullptr;
    CTextureButton* m_pCancel = nullptr;
};
