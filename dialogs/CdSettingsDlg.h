#pragma once

#include "controls/ProgressCaption.h"
#include "controls/SkinDialog.h"
#include "disc/CddbSite.h"

#include <wx/timer.h>

#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

class CMainFrame;
class CTransparentButton;
class wxChoice;
class wxTextCtrl;

/// The fetch of a server's mirror list, shared by the worker that runs it and the dialog that waits for it.
struct CServerListFetch
{
    std::stop_source stop;
    std::mutex mutex;
    bool finished = false;
    std::optional<std::vector<CCddbSite>> sites;
};

/// " Advanced Settings" of the disc lookup: which freedb server is asked, where the CD player's database lies and
/// whether MP3 tag texts are preferred to file names.
class CCdSettingsDlg : public CSkinDialog
{
public:
    CCdSettingsDlg(CMainFrame& frame, wxWindow* parent);
    ~CCdSettingsDlg() override;

    /// Where "Get Server List" asks for the mirrors.
    CCddbSite m_listServer;

    wxChoice& GetServerCombo() const { return *m_pServerCombo; }
    wxTextCtrl& GetPathEdit() const { return *m_pPathEdit; }
    bool IsFetching() const { return m_timer.IsRunning(); }

    /// The "FreedbOptions" text of a server and the four further fields; backquotes inside a field are dropped, as
    /// they would end it.
    static std::string MakeFreedbOptions(const CCddbSite& site, const std::string (&further)[4]);

private:
    void OnInitDialog();
    void PlaceWindow() override;
    void OnOK() override;
    void OnGetServerList();
    void OnBrowse();
    void OnMp3Tag();
    void OnTimer(wxTimerEvent& event);
    void FillServerCombo();
    void StopFetch();

    CMainFrame& m_frame;
    wxWindow* m_pOwner;
    CProgressCaption m_caption{310};
    wxTimer m_timer;
    std::shared_ptr<CServerListFetch> m_pFetch;
    std::thread m_worker;

    wxTextCtrl* m_pPathEdit = nullptr;
    wxChoice* m_pServerCombo = nullptr;
    CTransparentButton* m_pId3Box = nullptr;
};
