#pragma once

#include "controls/ProgressCaption.h"
#include "controls/SkinDialog.h"
#include "disc/CdScan.h"
#include "res/ErrorNumbers.h"

#include <wx/timer.h>

#include <memory>
#include <thread>

class CIconListBox;
class CMainFrame;
class COrvelleView;
class CSkinGroupBox;
class CSkinLabel;
class CSkinStatic;
class CTiledListCtrl;
class CTrackListCtrl;
class CTransparentButton;

/// Reads the disc in a drive, looks it up in the chosen sources and fills the label's album fields with the match
/// the user picks. Phase 1 chooses drive and sources, phase 2 a match, phase 3 edits the track table of a data disc
/// of MP3 files.
class CReadCdDlg : public CSkinDialog
{
public:
    explicit CReadCdDlg(CMainFrame& frame);
    ~CReadCdDlg() override;

    int GetPhase() const { return m_nPhase; }
    bool IsScanning() const { return m_timer.IsRunning(); }
    int GetSelectedMatch() const { return m_nSelectedMatch; }
    const std::vector<CCddbRecord>& GetMatches() const { return m_arrMatches; }
    CIconListBox& GetList() const { return *m_pList; }
    CTiledListCtrl& GetPreview() const { return *m_pPreview; }
    CTextureButton& GetSettingsButton() const { return *m_pSettings; }
    CTextureButton& GetUpButton() const { return *m_pUp; }
    CTextureButton& GetDownButton() const { return *m_pDown; }
    /// Null until phase 3.
    CTrackListCtrl* GetTrackGrid() const { return m_pTrackGrid; }

    /// The track times and total of a disc's table of contents, written into the label's fields. False when the
    /// user cancelled the question which disc of two the data belongs to.
    bool ApplyToLabel(const CCdToc& toc, int targetDisc);

private:
    void OnInitDialog();
    void CreateControls();
    void OnOK() override;
    void OnCancel() override;
    void OnSelChangeList();
    void OnSourceClicked(CTransparentButton& box, bool& source, const char* setting, EError error);
    void OnCdPlayer();
    void OnTimesOnly();
    void OnAdvanced();
    void OnTimer(wxTimerEvent& event);

    void StartScan();
    void StopScan();
    void ShowSourceControls(bool scanning);
    void ScanFinished(const CCdScan::Snapshot& scan);
    void ShowMatches();
    void ShowPreview();
    void StartTrackTable(const CCdScan::Snapshot& scan);
    void FillTrackTable(const CCdScan::Snapshot& scan);
    void FinishTrackTable();
    void WriteMatch();
    void WriteTrackTable();
    /// Asks which disc the data belongs to and has `write` fill the fields in one undo step, then closes. `write`
    /// tells whether only track lists and times changed. A cancelled question writes nothing and keeps the dialog.
    void WriteInOneStep(const std::function<bool(int targetDisc)>& write);
    /// On a label where no object shows an album field, says where the disc's details went.
    void TellWhereTheDetailsWent();
    /// 0 on a label for one disc; else 1 or 2 as the user answers, or -1 when they cancel.
    int AskTargetDisc();
    COrvelleView& View() const;

    CMainFrame& m_frame;
    int m_nPhase = 1;
    CProgressCaption m_caption{325};
    int m_nSelectedMatch = -1;
    int m_nRowsNamed = 0;
    int m_nRowsTimed = 0;
    wxTimer m_timer;

    // Owned by the worker and this window together, so neither outlives what it writes to.
    std::shared_ptr<CCdScan> m_pScan;
    std::thread m_worker;
    std::optional<CCdToc> m_toc;
    std::vector<CCddbRecord> m_arrMatches;

    CTransparentButton* m_pCdPlayerBox = nullptr;
    CTextureButton* m_pOK = nullptr;
    CIconListBox* m_pList = nullptr;
    CSkinStatic* m_pMatchLabel = nullptr;
    CSkinStatic* m_pPreviewLabel = nullptr;
    CSkinLabel* m_pNote = nullptr;
    CSkinGroupBox* m_pGroup = nullptr;
    CTransparentButton* m_pCdTextBox = nullptr;
    CTransparentButton* m_pFreedbBox = nullptr;
    CTransparentButton* m_pTimesOnlyBox = nullptr;
    CTransparentButton* m_pMp3Box = nullptr;
    CTextureButton* m_pSettings = nullptr;
    CTextureButton* m_pUp = nullptr;
    CTextureButton* m_pDown = nullptr;
    CTiledListCtrl* m_pPreview = nullptr;
    CTrackListCtrl* m_pTrackGrid = nullptr;
};
