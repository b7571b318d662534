/*
 * Shows the view's current unit in a list and, on OK, writes the choice to the view and then to
 * the stored settings. Nothing is written before OK.
 */
#include "dialogs/UnitsDlg.h"

#include "app/PaperUnits.h"
#include "app/SettingNames.h"
#include "canvas/OrvelleView.h"
#include "controls/SkinGroupBox.h"
#include "platform/CatchAll.h"

#include <wx/choice.h>

CUnitsDlg::CUnitsDlg(COrvelleView& view) : CSkinDialog(&view, " Units", DialogUnits(124, 73)), m_view(view)
{
    CatchAll(EError::UnitsInit, [this] { OnInitDialog(); });
}

void CUnitsDlg::OnInitDialog()
{
    new CSkinGroupBox(this, "Units", DialogUnits(8, 5, 107, 37));
    m_pUnits = new wxChoice(this, wxID_ANY);
    m_pUnits->Append(kInches);
    m_pUnits->Append(kMillimetres);
    Place(*m_pUnits, DialogUnits(19, 19, 85, 12));
    // Index 0 is inches because it is appended first, and OnOK relies on that order. Any text
    // other than kInches selects millimetres.
    m_pUnits->SetSelection(m_view.m_strUnits == kInches ? 0 : 1);
    AddOKButton(DialogUnits(8, 51, 50, 14));
    AddCancelButton(DialogUnits(66, 51, 50, 14));
    m_pUnits->SetFocus();
}

void CUnitsDlg::OnOK()
{
    CatchAll(EError::UnitsOK, [this] {
        m_view.m_strUnits = m_pUnits->GetSelection() == 0 ? kInches : kMillimetres;
        m_view.SaveSetting(SettingType::String, Setting::Units, m_view.m_strUnits);
        // Comes last, so an exception while saving skips the close.
        EndDialog(kResultOK);
    });
}
