#pragma once

#include "controls/SkinDialog.h"

class COrvelleView;
class wxChoice;

/// Chooses whether lengths are shown in inches or millimetres, and stores the choice at once.
class CUnitsDlg : public CSkinDialog
{
public:
    explicit CUnitsDlg(COrvelleView& view);

private:
    void OnInitDialog();
    void OnOK() override;

    COrvelleView& m_view;
    wxChoice* m_pUnits = nullptr;
};
