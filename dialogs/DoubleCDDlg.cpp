/*
 * Puts a question with two radio buttons and hands back the number of the chosen disc. The
 * constructor creates the controls and presets them from the main window's m_nTargetDisc. That
 * field is shared state: a click on a radio button writes it at once, while OK only reads which
 * button is checked and ends the dialog with 1 or 2.
 */
#include "dialogs/DoubleCDDlg.h"

#include "controls/SkinStatics.h"
#include "controls/TransparentButton.h"
#include "frame/MainFrame.h"
#include "platform/CatchAll.h"
#include "platform/WxConversions.h"

#include <wx/artprov.h>

CDoubleCDDlg::CDoubleCDDlg(CMainFrame& frame, const std::string& question)
    : CSkinDialog(&frame, " Double CD mode", DialogUnits(199, 82)), m_frame(frame)
{
    CatchAll(EError::DoubleCDInit, [&] { OnInitDialog(question); });
}

void CDoubleCDDlg::OnInitDialog(const std::string& question)
{
    const CRect iconRect = DialogUnits(11, 8, 21, 20);
    new CIconStatic(this, iconRect,
                    wxArtProvider::GetBitmap(wxART_QUESTION, wxART_MESSAGE_BOX,
                                             wxSize(std::min(iconRect.Width(), iconRect.Height()),
                                                    std::min(iconRect.Width(), iconRect.Height()))));
    new CTransparentStatic(this, AnsiToWx(question), DialogUnits(38, 8, 158, 8));

    const CRect disc1Rect = DialogUnits(81, 25, 36, 10);
    const CRect disc2Rect = DialogUnits(81, 40, 36, 10);
    // Only this first button carries wxRB_GROUP. It opens the group and the one created next joins
    // it, so the order of these two lines matters.
    m_pDisc1 = new CTransparentButton(this, "Disc 1", disc1Rect, CTransparentButton::EKind::RadioButton, wxRB_GROUP);
    m_pDisc2 = new CTransparentButton(this, "Disc 2", disc2Rect, CTransparentButton::EKind::RadioButton);
    Place(*m_pDisc1, disc1Rect);
    Place(*m_pDisc2, disc2Rect);
    (m_frame.m_nTargetDisc == 1 ? m_pDisc1 : m_pDisc2)->SetCheck(true);
    m_pDisc1->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_frame.m_nTargetDisc = 1; });
    m_pDisc2->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_frame.m_nTargetDisc = 2; });

    AddOKButton(DialogUnits(44, 59, 50, 14));
    AddCancelButton(DialogUnits(103, 59, 50, 14));
    (m_frame.m_nTargetDisc == 1 ? m_pDisc1 : m_pDisc2)->SetFocus();
}

void CDoubleCDDlg::OnOK()
{
    // If Disc 1 is not checked the answer is 2; there is no result for "neither".
    CatchAll(EError::DoubleCDOK, [this] { EndDialog(m_pDisc1->GetCheck() ? 1 : 2); });
}
