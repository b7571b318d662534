/*
 * Shows the view's two grid spacings as text in the user's units and turns edited text back into
 * whole numbers. A field is committed when its edit loses the focus and once more on OK. OK then
 * compares both spacings with the view's, and writes the view and the setting only if one of them
 * differs.
 */
#include "dialogs/GridSizeDlg.h"

#include "app/PaperUnits.h"
#include "app/SettingNames.h"
#include "canvas/OrvelleView.h"
#include "controls/SkinGroupBox.h"
#include "controls/SkinStatics.h"
#include "platform/CatchAll.h"

#include <wx/textctrl.h>

CGridSizeDlg::CGridSizeDlg(COrvelleView& view) : CSkinDialog(&view, " Grid Size", DialogUnits(124, 93)), m_view(view)
{
    CatchAll(EError::GridSizeInit, [this] { OnInitDialog(); });
}

void CGridSizeDlg::OnInitDialog()
{
    // Has to be set before the AddField calls, which format their text with it.
    m_bMetric = m_view.m_strUnits == kMillimetres;
    new CSkinGroupBox(this, "Dimensions", DialogUnits(8, 6, 107, 57));
    AddField(m_horizontal, "Horizontal:", DialogUnits(22, 21, 34, 8), DialogUnits(57, 19, 40, 12), m_view.m_nGridX,
             EError::GridSizeLeaveX);
    AddField(m_vertical, "Vertical:", DialogUnits(30, 42, 26, 8), DialogUnits(57, 41, 40, 12), m_view.m_nGridY,
             EError::GridSizeLeaveY);
    AddOKButton(DialogUnits(8, 72, 50, 14));
    AddCancelButton(DialogUnits(65, 72, 50, 14));
    m_horizontal.edit->SetFocus();
}

void CGridSizeDlg::AddField(Field& field, const char* label, const CRect& labelRect, const CRect& editRect, int spacing,
                            EError leaveError)
{
    auto* text = new CTransparentStatic(this, label, labelRect, wxALIGN_RIGHT);
    text->SetFont(GetFont());
    field.spacing = spacing;
    field.shown = FormatLength(spacing, m_bMetric);
    field.edit = new wxTextCtrl(this, wxID_ANY, field.shown);
    Place(*field.edit, editRect);
    // The handler keeps a reference to the field, so a field passed in must live as long as the
    // edit, as the two members do.
    BindFocusLeave(*field.edit, [this, &field, leaveError] { CatchAll(leaveError, [&] { CommitField(field); }); });
}

void CGridSizeDlg::CommitField(Field& field)
{
    const std::string typed = field.edit->GetValue().utf8_string();
    // This also makes a second commit harmless: after the first one the text equals shown, so OK
    // finds nothing left to do.
    if (typed == field.shown)
        return;
    // Text that gives no spacing leaves the old one in place, and the lines below put its text
    // back into the edit.
    if (const std::optional<int> spacing = ParseGridSpacing(typed, m_bMetric))
        field.spacing = *spacing;
    field.shown = FormatLength(field.spacing, m_bMetric);
    field.edit->ChangeValue(field.shown);
}

void CGridSizeDlg::OnOK()
{
    CatchAll(EError::GridSizeOK, [this] {
        // The edit that has the focus may not have been committed yet, so both are committed here
        // before the comparison.
        CommitField(m_horizontal);
        CommitField(m_vertical);
        if (m_horizontal.spacing == m_view.m_nGridX && m_vertical.spacing == m_view.m_nGridY)
        {
            EndDialog(kUnchanged);
            return;
        }
        m_view.m_nGridX = m_horizontal.spacing;
        m_view.m_nGridY = m_vertical.spacing;
        // Both spacings go into one string: 100 and 200 are stored as "100,200".
        m_view.SaveSetting(SettingType::String, Setting::GridSize,
                           LongToString(m_view.m_nGridX) + "," + LongToString(m_view.m_nGridY));
        EndDialog(kResultOK);
    });
}
