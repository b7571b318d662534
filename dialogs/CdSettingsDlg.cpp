/*
 * Lets the user pick the freedb mirror, the CDPlayer.ini path and the ID3 option, and writes them
 * to the application object and the saved settings. The mirror list is fetched by a worker thread
 * that fills a shared CServerListFetch, while a timer on the dialog's own thread polls it and
 * refills the combo once the worker has finished. The ID3 box and Browse store their value at
 * once, so leaving without OK does not undo them; the server is stored only in OnOK. StopFetch has
 * to run before the thread object is reused or destroyed.
 */
#include "dialogs/CdSettingsDlg.h"

#include "app/OrvelleApp.h"
#include "app/SettingNames.h"
#include "canvas/OrvelleView.h"
#include "canvas/TimerIds.h"
#include "controls/SkinGroupBox.h"
#include "controls/SkinStatics.h"
#include "controls/TransparentButton.h"
#include "disc/CddbClient.h"
#include "frame/MainFrame.h"
#include "platform/CatchAll.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/WxConversions.h"

#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace
{
constexpr CSize kOffsetFromParent{34, 100};
constexpr char kStatus[] = " Retrieving Freedb Server List ";

std::string SiteEntry(const CCddbSite& site)
{
    return site.m_strHost + " - " + site.m_strDescription;
}

// Takes the text by value, so the erase works on a copy and the caller's string keeps its
// backquotes: "a`b" gives "ab".
std::string WithoutBackquotes(std::string text)
{
    std::erase(text, '`');
    return text;
}
} // namespace

CCdSettingsDlg::CCdSettingsDlg(CMainFrame& frame, wxWindow* parent)
    : CSkinDialog(parent, " Advanced Settings", DialogUnits(250, 179)), m_frame(frame), m_pOwner(parent),
      m_timer(this, IDT_SERVER_LIST)
{
    m_listServer.m_strHost = kDefaultCddbHost;
    m_listServer.m_nPort = kDefaultCddbPort;
    m_listServer.m_strPath = kDefaultCddbPath;
    Bind(wxEVT_TIMER, &CCdSettingsDlg::OnTimer, this, IDT_SERVER_LIST);
    SetHelpContext(CHelpViewer::kReadCdContext, EError::CdSettingsHelp);
    CatchAll(EError::CdSettingsInit, [this] { OnInitDialog(); });
}

// A std::thread destroyed while joinable ends the program, so the worker is joined here even when
// the dialog closes in the middle of a fetch.
CCdSettingsDlg::~CCdSettingsDlg()
{
    StopFetch();
}

void CCdSettingsDlg::PlaceWindow()
{
    if (m_pOwner)
        Move(m_pOwner->GetPosition() + wxPoint(kOffsetFromParent.cx, kOffsetFromParent.cy));
    else
        CSkinDialog::PlaceWindow();
}

void CCdSettingsDlg::OnInitDialog()
{
    for (const auto& [caption, rect] : {std::pair{"Freedb  Settings", DialogUnits(7, 4, 236, 44)},
                                        std::pair{"CDPlayer.ini  Settings", DialogUnits(7, 60, 236, 44)},
                                        std::pair{"MP3 Settings", DialogUnits(7, 114, 236, 33)}})
        (new CSkinGroupBox(this, caption, rect))->SetFont(m_caption.GetFont());

    new CSkinStatic(this, "Freedb Server", DialogUnits(16, 17, 46, 8));
    m_pServerCombo = new wxChoice(this, wxID_ANY);
    Place(*m_pServerCombo, DialogUnits(16, 25, 149, 12));
    CTextureButton* getList = AddButton("Get Server List", DialogUnits(169, 25, 64, 13), [this] { OnGetServerList(); });
    new CSkinStatic(this, "CDPlayer.ini  Path", DialogUnits(16, 74, 58, 8));
    m_pPathEdit = new wxTextCtrl(this, wxID_ANY, PathToWx(GetApp().m_strCDPlayerPath));
    Place(*m_pPathEdit, DialogUnits(16, 82, 149, 12));
    AddButton("Browse", DialogUnits(169, 82, 64, 12), [this] { OnBrowse(); });
    m_pId3Box = new CTransparentButton(this, "Use ID3 tag information when possible.", DialogUnits(16, 128, 139, 10));
    m_pId3Box->SetCheck(GetApp().m_bMp3Tag);
    m_pId3Box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnMp3Tag(); });
    AddOKButton(DialogUnits(133, 158, 50, 14));
    AddCancelButton(DialogUnits(193, 158, 50, 14));

    FillServerCombo();
    getList->SetFocus();
}

// Keeps each combo position equal to the site's position in m_arrFreedbSites, which OnOK relies on
// to turn the selection back into a site; the control must therefore stay unsorted. The current
// server is looked up without regard to case, and an entry need only begin with its text: "host -
// Main" also selects "Host - Main site".
void CCdSettingsDlg::FillServerCombo()
{
    const COrvelleApp& app = GetApp();
    m_pServerCombo->Clear();
    const std::string current = ToLower(SiteEntry(app.m_freedbSite));
    // A server that lists no mirrors leaves the one in use as the only choice.
    if (app.m_arrFreedbSites.empty())
    {
        m_pServerCombo->Append(AnsiToWx(SiteEntry(app.m_freedbSite)));
        m_pServerCombo->SetSelection(0);
        return;
    }
    // The first match wins. Where none matches, wxNOT_FOUND is passed on and the combo shows no
    // selection.
    int selection = wxNOT_FOUND;
    for (const CCddbSite& site : app.m_arrFreedbSites)
    {
        const std::string entry = SiteEntry(site);
        const int index = m_pServerCombo->Append(AnsiToWx(entry));
        if (selection == wxNOT_FOUND && ToLower(entry).starts_with(current))
            selection = index;
    }
    m_pServerCombo->SetSelection(selection);
}

void CCdSettingsDlg::OnMp3Tag()
{
    CatchAll(EError::CdSettingsMp3Tag, [&] {
        GetApp().m_bMp3Tag = m_pId3Box->GetCheck();
        m_frame.GetActiveView().SaveSetting(SettingType::Number, Setting::UseMp3Tag, m_pId3Box->GetCheck() ? "1" : "0");
    });
}

void CCdSettingsDlg::OnGetServerList()
{
    CatchAll(EError::GetServerList, [&] {
        // The list is fetched once a run, and one fetch at a time.
        if (GetApp().m_bFreedbSitesFetched || IsFetching())
            return;
        // Assigning to a std::thread that is still joinable would end the program, so an earlier
        // worker is joined first.
        StopFetch();
        m_caption.Start(*this, kStatus);
        m_pFetch = std::make_shared<CServerListFetch>();
        // The worker gets its own copy of the server and a share of the fetch state, and so
        // touches no member of the dialog. The finished flag is set outside the CatchAll, so a
        // GetSites that throws leaves the sites empty and still ends the wait.
        m_worker = std::thread([fetch = m_pFetch, server = m_listServer] {
            std::optional<std::vector<CCddbSite>> sites;
            CatchAll(EError::ServerListThread, [&] { sites = CCddbClient(fetch->stop.get_token()).GetSites(server); });
            std::lock_guard lock(fetch->mutex);
            fetch->sites = std::move(sites);
            fetch->finished = true;
        });
        // From here IsFetching gives true, as it reads the timer; OnTimer looks for the result
        // every 100 ms.
        m_timer.Start(100);
    });
}

// Blocks the dialog's thread until the worker has returned. It may be called with no fetch begun
// or after one has ended, since the state and the thread are both tested first.
void CCdSettingsDlg::StopFetch()
{
    m_timer.Stop();
    if (m_pFetch)
        m_pFetch->stop.request_stop();
    if (m_worker.joinable())
        m_worker.join();
}

void CCdSettingsDlg::OnTimer(wxTimerEvent&)
{
    CatchAll(EError::CdSettingsTimer, [&] {
        if (!m_pFetch)
            return;
        // The result is moved out inside the inner block, so that the lock is released before
        // m_pFetch.reset() can destroy the mutex.
        std::optional<std::vector<CCddbSite>> sites;
        {
            std::lock_guard lock(m_pFetch->mutex);
            if (!m_pFetch->finished)
            {
                wxSetCursor(wxCURSOR_ARROWWAIT);
                m_caption.Tick(*this);
                return;
            }
            sites = std::move(m_pFetch->sites);
        }
        // Setting the finished flag is the worker's last step, so this join hardly waits.
        StopFetch();
        // A tick that was still queued now returns at the first test above.
        m_pFetch.reset();
        wxSetCursor(wxNullCursor);
        SetTitle(" Search Settings");
        // An empty optional means failure, while a list without entries still counts as fetched.
        // After a failure the fetched flag stays false, so the button can be used again.
        if (sites)
        {
            GetApp().m_arrFreedbSites = std::move(*sites);
            GetApp().m_bFreedbSitesFetched = true;
            FillServerCombo();
        }
        else
            GetApp().ShowMessage("Could not connect to the Freedb server.\r\n\r\nPlease make sure your computer is "
                                 "connected to the internet and\r\nthat there is no firewall software blocking the "
                                 "program.",
                                 kMessageError);
    });
}

void CCdSettingsDlg::OnBrowse()
{
    CatchAll(EError::CdSettingsBrowse, [&] {
        COrvelleApp& app = GetApp();
        CFileRequest request;
        request.filter = "CDPlayer Files (*.ini)|*.ini|All Files (*.*)|*";
        // The chooser starts beside the current file only if that file can be read, otherwise in
        // the home folder.
        if (OpensForReading(app.m_strCDPlayerPath))
            request.folder = app.m_strCDPlayerPath.parent_path();
        else
            request.folder = wxGetHomeDir().utf8_string();
        const std::optional<std::filesystem::path> chosen = ChooseFile(this, request);
        if (!chosen)
            return;
        app.m_strCDPlayerPath = *chosen;
        m_frame.GetActiveView().SaveSetting(SettingType::String, Setting::CdPlayerPath, chosen->string());
        m_pPathEdit->ChangeValue(PathToWx(*chosen));
    });
}

// Joins nine fields in a fixed order, each closed by a backquote, empty ones too, so that every
// field keeps its position. Host "h", port 80, path "/p", description "d" and further fields "a",
// "b", "", "" give "h`80`/p`d`0`a`b```".
std::string CCdSettingsDlg::MakeFreedbOptions(const CCddbSite& site, const std::string (&further)[4])
{
    std::string text;
    for (const std::string& field :
         {site.m_strHost, std::to_string(site.m_nPort), site.m_strPath, site.m_strDescription, std::string("0"),
          further[0], further[1], further[2], further[3]})
        text += WithoutBackquotes(field) + '`';
    return text;
}

void CCdSettingsDlg::OnOK()
{
    CatchAll(EError::CdSettingsOK, [&] {
        COrvelleApp& app = GetApp();
        COrvelleView& view = m_frame.GetActiveView();
        const std::filesystem::path path = WxToPath(m_pPathEdit->GetValue());
        if (path != app.m_strCDPlayerPath)
        {
            app.m_strCDPlayerPath = path;
            view.SaveSetting(SettingType::String, Setting::CdPlayerPath, path.string());
        }
        // Tested after the edited path is taken over, so it applies to the new file. An unreadable
        // file does not keep the dialog open; it only switches the use of the CDPlayer file off.
        if (app.m_bCDPlayer && !OpensForReading(app.m_strCDPlayerPath))
        {
            app.ShowMessage("The selected CDPlayer file does not exist.", kMessageWarning);
            app.m_bCDPlayer = false;
            view.SaveSetting(SettingType::Number, Setting::UseCdPlayer, "0");
        }
        // Without a choice in the list the server stays as it was.
        const int selection = m_pServerCombo->GetSelection();
        // With no sites listed, the combo's single item is the current server and has no element
        // in the array.
        if (!app.m_arrFreedbSites.empty() && selection >= 0 && selection < std::ssize(app.m_arrFreedbSites))
        {
            const CCddbSite& chosen = app.m_arrFreedbSites[selection];
            app.m_freedbSite.m_strHost = chosen.m_strHost;
            app.m_freedbSite.m_nPort = chosen.m_nPort;
            app.m_freedbSite.m_strPath = chosen.m_strPath;
            app.m_freedbSite.m_strDescription = chosen.m_strDescription;
        }
        // These four fields cannot be edited here and are passed through, so that rewriting the
        // whole text does not lose them.
        const std::string further[4] = {app.m_strFreedbField6, app.m_strFreedbField7, app.m_strFreedbField8,
                                        app.m_strFreedbField9};
        app.m_strFreedbOptions = MakeFreedbOptions(app.m_freedbSite, further);
        view.SaveSetting(SettingType::String, Setting::FreedbOptions, app.m_strFreedbOptions);
        EndDialog(kResultOK);
    });
}
