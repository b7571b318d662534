#pragma once

#include "controls/SkinDialog.h"
#include "res/ErrorNumbers.h"

#include <array>
#include <string>

class COrvelleView;
class wxTextCtrl;

/// Sets the spacing of the grid's dots and of snapping, in the user's units, and stores it at once.
class CGridSizeDlg : public CSkinDialog
{
public:
    /// What DoModal gives besides kResultOK when the grid stayed as it was.
    static constexpr int kUnchanged = -1;

    explicit CGridSizeDlg(COrvelleView& view);

private:
    /// One spacing and the text that its edit was last given. An edit whose text is still that one has not been
    /// touched, so its spacing stays exactly as it is.
    struct Field
    {
        wxTextCtrl* edit = nullptr;
        int spacing = 0;
        std::string shown;
    };

    void OnInitDialog();
    void AddField(Field& field, const char* label, const CRect& labelRect, const CRect& editRect, int spacing,
                  EError leaveError);
    void CommitField(Field& field);
    void OnOK() override;
    void OnCancel() override { EndDialog(kUnchanged); }

    COrvelleView& m_view;
    bool m_bMetric = false;
    Field m_horizontal;
    Field m_vertical;
};
