#pragma once

#include "controls/SkinDialog.h"

#include <string>

class CMainFrame;
class CTransparentButton;

/// Asks which disc of a label for two discs new data belongs to. DoModal gives 1 or 2, or kCancelled. The disc
/// clicked last is remembered in the main window, even when the question is cancelled.
class CDoubleCDDlg : public CSkinDialog
{
public:
    static constexpr int kCancelled = -1;

    CDoubleCDDlg(CMainFrame& frame, const std::string& question);

private:
    void OnInitDialog(const std::string& question);
    void OnOK() override;
    void OnCancel() override { EndDialog(kCancelled); }

    CMainFrame& m_frame;
    CTransparentButton* m_pDisc1 = nullptr;
    CTransparentButton* m_pDisc2 = nullptr;
};
