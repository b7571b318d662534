#pragma once

#include "controls/SkinDialog.h"

/// The program's message box. It shows the message request of the application object, and uses up its text and its
/// offer of a check box. DoModal gives the number of the button pressed, from 1.
class CMessageDlg : public CSkinDialog
{
public:
    /// Added to the result when "Do not show this message again." is ticked.
    static constexpr int kDontShowAgain = 3;

    explicit CMessageDlg(wxWindow* parent = nullptr);

    int DoModal() override;
    const wxString& GetText() const { return m_strText; }

private:
    void OnInitDialog(bool offerDontShow);
    /// The control has the size that the text needs, or that the screen allows.
    wxWindow* CreateText();
    void OnButton(int number);
    void OnCancel() override;

    const wxString m_strText;
    int m_nButtonCount = 0;
    wxCheckBox* m_pDontShow = nullptr;
};
