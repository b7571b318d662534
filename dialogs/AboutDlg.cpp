#include "dialogs/AboutDlg.h"

#include "app/OrvelleApp.h"
#include "platform/CatchAll.h"
#include "platform/Shell.h"
#include "res/ResourceIds.h"

CAboutDlg::CAboutDlg(wxWindow* parent) : CSkinDialog(parent, " About Kestrow Orvelle", DialogUnits(190, 100))
{
    CatchAll(EError::AboutInit, [this] { OnInitDialog(); });
}

void CAboutDlg::OnInitDialog()
{
    // The program's name and maker keep their size in points on any screen; the rest of the box keeps its size in
    // pixels.
    SetFont(GetApp().m_fontUI);
    AddLabel("Kestrow Orvelle " ORVELLE_VERSION, DialogUnits(8, 11, 174, 8), wxALIGN_CENTER_HORIZONTAL);
    AddLabel("by Kestrow", DialogUnits(8, 24, 174, 8), wxALIGN_CENTER_HORIZONTAL);
    SetFont(GetApp().m_fontUIScaled);

    CTextureButton* link = AddButton(kMakerWebAddress, DialogUnits(25, 41, 140, 26));
    link->SetIconIds(IDI_APPLICATION);
    link->SetCursorId(IDC_HAND);
    link->SetTooltipText(kMakerWebAddress);
    // The button would open the link as well, but could not tell the user that nothing can show it.
    link->Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
        if (!OpenLink(kMakerWebAddress))
            GetApp().ShowMessage(wxString("No web browser could be started to show ") + kMakerWebAddress +
                                     ".\r\nInstall one, or open the address in a browser of another computer.",
                                 kMessageWarning);
    });

    AddOKButton(DialogUnits(70, 78, 50, 14))->SetFocus();
}
