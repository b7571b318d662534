#pragma once

#include "app/LabelKind.h"
#include "controls/SkinDialog.h"

class CIconListBox;
class CMainFrame;

/// Asks which kind of package a new label is for. DoModal gives ten times the number of the kind, from 1, plus 1 when
/// the label is to start from the default template; or kCancelled.
class CNewDocumentDlg : public CSkinDialog
{
public:
    static constexpr int kCancelled = -1;

    explicit CNewDocumentDlg(CMainFrame& frame);

    int DoModal() override;

    // What a result other than kCancelled stands for
    static CLabelKind GetLabelKind(int result);
    static bool UsesTemplate(int result);

private:
    void OnInitDialog();
    void CreateList();
    void OnOK() override;
    void OnCancel() override { EndDialog(kCancelled); }

    CMainFrame& m_frame;
    CIconListBox* m_pList = nullptr;
    wxCheckBox* m_pUseTemplate = nullptr;
    int m_nChosenItem = 0;
};
