/*
 * Leads the user from choosing a drive to album texts in the label's fields, with m_nPhase telling
 * what the list and the OK button mean: 1 for the drive and sources, 2 for the matches found, 3
 * for a table of MP3 tracks. StartScan runs a CCdScan on a worker thread, and OnTimer polls it
 * from the window's thread, so the worker never touches a control. When the scan is done, its
 * results are copied into members before the next phase reads them. Writing goes through the
 * view's bound fields inside one undo step.
 */
#include "dialogs/ReadCdDlg.h"

#include "app/OrvelleApp.h"
#include "app/SettingNames.h"
#include "canvas/OrvelleView.h"
#include "canvas/TimerIds.h"
#include "controls/IconListBox.h"
#include "controls/SkinGroupBox.h"
#include "controls/SkinStatics.h"
#include "controls/TrackListCtrl.h"
#include "controls/TransparentButton.h"
#include "dialogs/CdSettingsDlg.h"
#include "dialogs/DoubleCDDlg.h"
#include "disc/AlbumTexts.h"
#include "frame/MainFrame.h"
#include "platform/CatchAll.h"
#include "platform/Files.h"
#include "platform/WxConversions.h"
#include "res/IconIndices.h"

#include <wx/listctrl.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

namespace
{
// These sizes are pixels and go to wx as they are, unlike the DialogUnits that place the controls.
constexpr int kPreviewGap = 2;
constexpr int kMatchLabelWidth = 38;
constexpr int kPreviewLabelColumn = 58;
constexpr int kPreviewValueColumn = 100;
constexpr int kPreviewLabelRoom = 14;
constexpr int kPreviewValueRoom = 15;
constexpr char kDiscQuestion[] = "Which disc do you want this data attached to?";
constexpr char kDisc2Suffix[] = " - Disc 2";
constexpr std::string_view kTrackListFieldName = "Track List";
constexpr std::string_view kTimeFieldName = "Time";

// "Track List" becomes "Track List - Disc 2" for the second disc. The first disc and a single disc
// share the plain name.
std::string FieldName(std::string_view field, bool disc2)
{
    return std::string(field) + (disc2 ? kDisc2Suffix : "");
}
} // namespace

CReadCdDlg::CReadCdDlg(CMainFrame& frame)
    : CSkinDialog(&frame, " Read CD", DialogUnits(270, 226)), m_frame(frame), m_timer(this, IDT_READ_CD)
{
    Bind(wxEVT_TIMER, &CReadCdDlg::OnTimer, this, IDT_READ_CD);
    SetHelpContext(CHelpViewer::kReadCdContext, EError::ReadCdHelp);
    CatchAll(EError::ReadCdInit, [this] { OnInitDialog(); });
}

CReadCdDlg::~CReadCdDlg()
{
    // Destroying a std::thread that is still joinable ends the program, so the worker has to be
    // handed on before the members go.
    StopScan();
}

COrvelleView& CReadCdDlg::View() const
{
    return m_frame.GetActiveView();
}

void CReadCdDlg::CreateControls()
{
    const auto box = [this](const char* caption, const CRect& rect) {
        return new CTransparentButton(this, caption, rect);
    };

    m_pList = new CIconListBox(this);
    Place(*m_pList, DialogUnits(8, 16, 254, 76));
    m_pMatchLabel = new CSkinStatic(this, "Select the CD-Rom drive.", DialogUnits(9, 6, 99, 8));
    m_pPreviewLabel = new CSkinStatic(this, "Preview:", DialogUnits(140, 6, 28, 8));
    m_pPreview = new CTiledListCtrl(this);
    Place(*m_pPreview, DialogUnits(80, 16, 182, 177));
    // Column 0 stays at zero width; ShowPreview puts the captions in column 1 and the values in
    // column 2.
    for (int column = 0; column < 3; ++column)
        m_pPreview->AppendColumn({}, wxLIST_FORMAT_LEFT, 0);
    m_pGroup = new CSkinGroupBox(this, "Search for Album Information", DialogUnits(8, 103, 253, 89));
    m_pFreedbBox = box("Freedb", DialogUnits(20, 120, 38, 10));
    m_pCdTextBox = box("CD-TEXT", DialogUnits(20, 137, 52, 10));
    m_pCdPlayerBox = box("CDPlayer.ini", DialogUnits(20, 154, 52, 10));
    m_pMp3Box = box("MP3 Files", DialogUnits(20, 171, 47, 10));
    m_pNote = new CSkinLabel(this, "Note: The search will always retrieve\nthe number of tracks and track times.",
                             DialogUnits(111, 142, 135, 30));
    // This box shares the bottom left corner with the Up, Down and settings buttons. They overlap,
    // so each phase must show only its own.
    m_pTimesOnlyBox = box("Only add the track times.", DialogUnits(8, 207, 94, 10));
    // Both move buttons work on the track table, which does not exist before phase 3.
    m_pUp = AddButton({}, DialogUnits(8, 203, 16, 14), [this] {
        CatchAll(EError::ReadCdMoveUp, [this] {
            if (m_pTrackGrid)
                m_pTrackGrid->MoveRow(true);
        });
    });
    m_pDown = AddButton({}, DialogUnits(27, 203, 16, 14), [this] {
        CatchAll(EError::ReadCdMoveDown, [this] {
            if (m_pTrackGrid)
                m_pTrackGrid->MoveRow(false);
        });
    });
    m_pSettings = AddButton("Advanced Settings", DialogUnits(8, 203, 71, 14), [this] { OnAdvanced(); });
    m_pOK = AddOKButton(DialogUnits(155, 203, 50, 14));
    AddCancelButton(DialogUnits(212, 203, 50, 14));

    for (wxWindow* caption : std::initializer_list<wxWindow*>{m_pMatchLabel, m_pPreviewLabel, m_pGroup})
        caption->SetFont(m_caption.GetFont());
    // These belong to the later phases; ShowMatches and FinishTrackTable show the ones they need.
    for (wxWindow* hidden :
         std::initializer_list<wxWindow*>{m_pPreviewLabel, m_pPreview, m_pTimesOnlyBox, m_pUp, m_pDown})
        hidden->Hide();

    COrvelleApp& app = GetApp();
    // The handler passes the application's own flag by reference, so OnSourceClicked changes the
    // value that the next StartScan reads.
    m_pFreedbBox->Bind(wxEVT_CHECKBOX, [this, &app](wxCommandEvent&) {
        OnSourceClicked(*m_pFreedbBox, app.m_bFreedb, Setting::UseFreedb, EError::ReadCdFreedb);
    });
    m_pCdTextBox->Bind(wxEVT_CHECKBOX, [this, &app](wxCommandEvent&) {
        OnSourceClicked(*m_pCdTextBox, app.m_bCDText, Setting::UseCdText, EError::ReadCdCdText);
    });
    m_pMp3Box->Bind(wxEVT_CHECKBOX, [this, &app](wxCommandEvent&) {
        OnSourceClicked(*m_pMp3Box, app.m_bMp3, Setting::UseMp3, EError::ReadCdMp3);
    });
    // This source has its own handler because it also needs a file that can be read.
    m_pCdPlayerBox->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnCdPlayer(); });
    m_pTimesOnlyBox->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnTimesOnly(); });
    m_pList->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { OnSelChangeList(); });
    // Activating a row, such as by a double click, does the same as the OK button in the current
    // phase.
    m_pList->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnOK(); });
}

void CReadCdDlg::OnInitDialog()
{
    wxBusyCursor wait;
    CreateControls();
    m_pOK->SetFocus();

    COrvelleApp& app = GetApp();
    m_pList->SetImageList(&m_frame.m_imageListReadCd);
    // One row is added per drive and in drive order, so a row number is also a drive index.
    // OnSelChangeList relies on this.
    for (int drive = 0; drive < m_frame.m_nCdDriveCount; ++drive)
        m_pList->AddItem("Drive [" + PathToWx(m_frame.m_CdRom.GetDriveLetter(drive)) + "]", kDriveIcon);

    // The stored number is the fallback, and a row with the text of the last drive wins over it.
    // With number 0 stored and the last drive now in row 1, row 1 is chosen, so a drive is found
    // again after the numbering has shifted.
    int chosen = app.m_nCdDrive;
    if (!app.m_strLastDrive.empty())
        for (int item = 0; item < m_pList->GetItemCount(); ++item)
            if (m_pList->GetItemText(item).IsSameAs(AnsiToWx(app.m_strLastDrive), false))
                chosen = item;
    // A stored number beyond the drives present selects nothing and leaves the setting alone.
    if (chosen >= 0 && chosen < m_pList->GetItemCount())
    {
        app.m_nCdDrive = chosen;
        m_pList->Select(chosen);
        m_pList->Focus(chosen);
    }

    // There is no standard place for a CD player's database here: without a file the user named, the source is off.
    if (app.m_bCDPlayer && !OpensForReading(app.m_strCDPlayerPath))
    {
        // The flag and the stored setting change together; otherwise the source would be on again
        // at the next start.
        app.m_bCDPlayer = false;
        View().SaveSetting(SettingType::Number, Setting::UseCdPlayer, "0");
    }
    m_pFreedbBox->SetCheck(app.m_bFreedb);
    m_pCdTextBox->SetCheck(app.m_bCDText);
    m_pCdPlayerBox->SetCheck(app.m_bCDPlayer);
    m_pMp3Box->SetCheck(app.m_bMp3);
}

void CReadCdDlg::OnSourceClicked(CTransparentButton& box, bool& source, const char* setting, EError error)
{
    CatchAll(error, [&] {
        // The flag serves the running program, the saved setting the next one.
        source = box.GetCheck();
        View().SaveSetting(SettingType::Number, setting, source ? "1" : "0");
    });
}

void CReadCdDlg::OnCdPlayer()
{
    CatchAll(EError::ReadCdCdPlayer, [&] {
        COrvelleApp& app = GetApp();
        // Only ticking the box needs the file; clearing it is always accepted.
        if (m_pCdPlayerBox->GetCheck() && !OpensForReading(app.m_strCDPlayerPath))
        {
            app.ShowMessage("Please enter a vaild CDPlayer file in 'Advanced Settings'.", kMessageWarning);
            // The box is cleared before it is read below, so a refused tick is stored as off.
            m_pCdPlayerBox->SetCheck(false);
        }
        app.m_bCDPlayer = m_pCdPlayerBox->GetCheck();
        View().SaveSetting(SettingType::Number, Setting::UseCdPlayer, app.m_bCDPlayer ? "1" : "0");
    });
}

void CReadCdDlg::OnSelChangeList()
{
    CatchAll(EError::ReadCdSelChange, [&] {
        const long selection = m_pList->GetFirstSelected();
        if (selection < 0)
            return;
        // A row is a drive in phase 1. While a scan runs the choice is not taken over.
        if (m_nPhase == 1 && !IsScanning())
        {
            COrvelleApp& app = GetApp();
            app.m_nCdDrive = static_cast<int>(selection);
            app.m_strLastDrive = WxToAnsi(m_pList->GetItemText(selection));
            View().SaveSetting(SettingType::String, Setting::LastDrive, app.m_strLastDrive);
        }
        else if (m_nPhase == 2 && !m_arrMatches.empty())
        {
            // ShowPreview deletes all rows and with them the scroll position. The old top row is
            // brought back into view if the new record is long enough to have it.
            const long top = m_pPreview->GetTopItem();
            m_nSelectedMatch = static_cast<int>(selection);
            ShowPreview();
            if (top > 0 && top < m_pPreview->GetItemCount())
                m_pPreview->EnsureVisible(top);
        }
    });
}

void CReadCdDlg::OnTimesOnly()
{
    CatchAll(EError::ReadCdTimesOnly, [&] {
        const bool timesOnly = m_pTimesOnlyBox->GetCheck();
        m_pList->SetKeepEmptyWhenDisabled(timesOnly);
        m_pList->Enable(!timesOnly);
        m_pPreview->Enable(!timesOnly);
        ShowPreview();
        m_pList->Refresh();
    });
}

void CReadCdDlg::OnAdvanced()
{
    CatchAll(EError::ReadCdAdvanced, [&] {
        // In phase 3 this button has become the sort button, so one handler serves both uses.
        if (m_nPhase == 3 && m_pTrackGrid)
            m_pTrackGrid->SortByName();
        else if (m_nPhase == 1)
        {
            CCdSettingsDlg settings(m_frame, this);
            settings.DoModal();
            // The settings dialog can change this source, so the box is brought back in step with
            // the flag.
            m_pCdPlayerBox->SetCheck(GetApp().m_bCDPlayer);
        }
    });
}

void CReadCdDlg::OnOK()
{
    CatchAll(EError::ReadCdOK, [&] {
        // OK can also arrive from the list or the keyboard, so hiding the button does not rule out
        // a call during a scan.
        if (IsScanning())
            return;
        switch (m_nPhase)
        {
        case 1:
            if (m_pList->GetItemCount() > 0)
                StartScan();
            break;
        case 2:
            WriteMatch();
            break;
        default:
            WriteTrackTable();
            break;
        }
    });
}

void CReadCdDlg::OnCancel()
{
    // Stopped before the dialog ends, so that no timer event handles a result in a window that is
    // closing.
    StopScan();
    EndDialog(kResultCancel);
}

// Cancel is not among these controls and stays usable as the way to stop a running scan.
void CReadCdDlg::ShowSourceControls(bool scanning)
{
    m_pList->Enable(!scanning);
    m_pList->Refresh();
    m_pOK->Show(!scanning);
    m_pSettings->Show(!scanning);
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{m_pFreedbBox, m_pCdTextBox, m_pCdPlayerBox, m_pMp3Box, m_pNote})
        control->Enable(!scanning);
}

void CReadCdDlg::StartScan()
{
    // Assigning to a std::thread that is still joinable ends the program, so an earlier worker has
    // to be handed on before m_worker is set again.
    StopScan();
    COrvelleApp& app = GetApp();
    CdScanOptions options;
    options.drive = app.m_nCdDrive;
    options.freedb = app.m_bFreedb;
    options.cdText = app.m_bCDText;
    options.cdPlayer = app.m_bCDPlayer;
    options.mp3 = app.m_bMp3;
    options.cdPlayerPath = app.m_strCDPlayerPath;
    options.site = app.m_freedbSite;
    // The fallback starts as a copy of the user's site and then takes the default host, port and
    // path, so whatever else the site holds stays the same in both.
    options.fallbackSite = app.m_freedbSite;
    options.fallbackSite.m_strHost = kDefaultCddbHost;
    options.fallbackSite.m_nPort = kDefaultCddbPort;
    options.fallbackSite.m_strPath = kDefaultCddbPath;
    options.system = m_frame.m_CdRom.GetSystem();

    ShowSourceControls(true);
    // Results of an earlier scan go first, so that a failed one cannot leave them to be written.
    m_arrMatches.clear();
    m_toc.reset();
    m_caption.Start(*this, " Scanning CD ");
    // Each run has its own scan object. A worker of an earlier run that is still finishing keeps
    // writing to the old one.
    m_pScan = std::make_shared<CCdScan>();
    // The lambda holds the scan by shared pointer and owns its options. It must not capture this,
    // because the worker can outlive the dialog.
    m_worker = std::thread([scan = m_pScan, options = std::move(options)] { scan->Run(options); });
    m_timer.Start(100);
}

void CReadCdDlg::StopScan()
{
    // With the timer stopped first, no further tick can take a result from a scan that is being
    // given up.
    m_timer.Stop();
    if (m_pScan)
        m_pScan->RequestStop();
    // A command to the drive cannot be interrupted and may take many seconds, so the worker is not waited for here.
    // It shares its scan state with this window and copied its options, so it needs nothing that goes with it.
    if (m_worker.joinable())
        GetApp().m_workers.Adopt(std::move(m_worker), [scan = m_pScan] { return scan->IsFinished(); });
}

void CReadCdDlg::OnTimer(wxTimerEvent&)
{
    CatchAll(EError::ReadCdTimer, [&] {
        if (!m_pScan)
            return;
        // All decisions in this tick rest on one snapshot, as the worker may go on while they are
        // made.
        const CCdScan::Snapshot scan = m_pScan->Take();
        bool done = false;
        if (!scan.mp3Names.empty())
        {
            // The table is made on the first tick that brings file names; later ticks only add to
            // it.
            if (!m_pTrackGrid)
                StartTrackTable(scan);
            FillTrackTable(scan);
            // A worker that stopped short of the last file has still told all it will.
            done = m_nRowsTimed == std::ssize(scan.mp3Names) || scan.finished;
        }
        else
            done = scan.finished;

        // A tick of a running scan only moves the caption and the cursor on; the results are left
        // for the last tick.
        if (!done)
        {
            wxSetCursor(wxCURSOR_ARROWWAIT);
            m_caption.Tick(*this, scan.status);
            return;
        }

        // The scan ends before its result is handled. What follows can open modal dialogs, in
        // which a running timer would deliver the same result again, and it can start a new scan
        // that must not be stopped here.
        StopScan();
        wxSetCursor(wxNullCursor);
        // ShowMatches and ApplyToLabel work on these members, so they are set before ScanFinished
        // runs.
        m_toc = scan.toc;
        m_arrMatches = scan.matches;
        if (m_nPhase == 3)
            FinishTrackTable();
        else
            ScanFinished(scan);
        // ScanFinished has already shown the text for a CD without music tracks, so that case is
        // left out here.
        if (!scan.error.empty() && scan.result != ECdScanResult::NoMusicTracks)
            GetApp().ShowMessage(AnsiToWx(scan.error), kMessageError);
    });
}

void CReadCdDlg::ScanFinished(const CCdScan::Snapshot& scan)
{
    CatchAll(EError::ScanFinished, [&] {
        COrvelleApp& app = GetApp();
        switch (scan.result)
        {
        case ECdScanResult::Done:
            // With one of these sources on, the user sees the match list even if it is empty.
            // Otherwise only the track times are known, and they are written at once.
            if (app.m_bFreedb || app.m_bCDText || app.m_bCDPlayer)
                return ShowMatches();
            {
                COrvelleView& view = View();
                view.BeginUndoStep();
                // Without a table of contents the question about the disc is never asked.
                // ApplyToLabel returns false if the user cancels it, and then no message follows.
                const bool written = m_toc && ApplyToLabel(*m_toc, AskTargetDisc());
                view.m_editor.RefreshLinkedText(nullptr, true);
                view.RefreshLayout();
                view.EndUndoStep();
                if (written)
                    TellWhereTheDetailsWent();
            }
            return EndDialog(kResultOK);
        case ECdScanResult::NoMusicTracks:
            app.ShowMessage(scan.error.empty() ? wxString("The CD does not contain any music tracks.")
                                               : AnsiToWx(scan.error),
                            kMessageError);
            return EndDialog(kResultCancel);
        default:
            // The answer is the number of the button counted from 1, so 1 is Retry. It starts a
            // scan with the same settings; any other answer brings back the controls of phase 1.
            if (app.ShowMessage("The CD-ROM drive is not ready.", kMessageError, "Retry`Cancel`") == 1)
                return StartScan();
            ShowSourceControls(false);
            SetTitle(" Read CD");
            return;
        }
    });
}

void CReadCdDlg::ShowMatches()
{
    CatchAll(EError::ShowMatches, [&] {
        m_nPhase = 2;
        const wxWindowUpdateLocker noUpdates(this);
        const int count = static_cast<int>(m_arrMatches.size());
        SetTitle(count == 0   ? wxString(" No matches were found")
                 : count == 1 ? wxString(" Found 1 match")
                              : wxString::Format(" Found %d matches", count));
        for (wxWindow* control : std::initializer_list<wxWindow*>{m_pGroup, m_pFreedbBox, m_pCdTextBox, m_pCdPlayerBox,
                                                                  m_pMp3Box, m_pNote, m_pSettings})
            control->Hide();
        // ShowSourceControls hid the button and disabled the list when the scan began, so both are
        // restored here.
        m_pOK->Show();
        m_pList->Enable();
        m_pList->ResetContent();

        if (count > 0)
        {
            m_pList->SetImageList(nullptr);
            const wxRect preview = m_pPreview->GetRect();
            const wxRect list = m_pList->GetRect();
            // Narrows the list so that it ends kPreviewGap pixels before the preview: with the
            // list at x 12 and the preview at 120, the width is 120 - 2 - 12 = 106.
            m_pList->SetSize(list.x, list.y, preview.x - kPreviewGap - list.x, list.height);
            // Read after the resize, since the column has to fit the new client width.
            m_pList->SetColumnWidth(0, m_pList->GetClientSize().x);
            m_pPreview->Show();
            m_pMatchLabel->SetLabel("Match:");
            m_pMatchLabel->SetSize(kMatchLabelWidth, -1);
            m_pPreviewLabel->Show();
            m_pTimesOnlyBox->Show();
            m_pPreview->SetColumnWidth(0, 0);
            m_pPreview->SetColumnWidth(1, kPreviewLabelColumn);
            m_pPreview->SetColumnWidth(2, kPreviewValueColumn);
            for (int i = 0; i < count; ++i)
                m_pList->AddItem(" " + std::to_string(i + 1) + ". [" + AnsiToWx(m_arrMatches[i].m_strComment) + "]",
                                 -1);
            // ShowPreview returns early on a negative index, so the first match is chosen before
            // the call.
            m_nSelectedMatch = 0;
            ShowPreview();
        }
        else
        {
            // The list shows one line per entry, so the two lines of the message are two entries.
            m_pList->AddItem("The album information could not be found.", kNoMatchIcon);
            m_pList->AddItem("The track times will still be added.", -1);
            m_pMatchLabel->Hide();
            m_pPreviewLabel->Hide();
        }
        // Selecting a row can raise the selection event. OnSelChangeList tests for an empty match
        // list, so a message line is not mistaken for a match.
        m_pList->Select(0);
        m_pList->Focus(0);
        m_pList->SetFocus();
        Refresh();
    });
}

void CReadCdDlg::ShowPreview()
{
    CatchAll(EError::ShowPreview, [&] {
        // A negative index means that no match has been chosen.
        if (m_nSelectedMatch < 0)
            return;
        const wxWindowUpdateLocker noUpdates(m_pPreview);
        m_pPreview->DeleteAllItems();
        if (!m_pPreview->IsShown())
        {
            m_pPreview->SetColumnWidth(2, 0);
            return;
        }
        m_pPreview->SetColumnWidth(2, kPreviewLabelColumn);
        if (m_nSelectedMatch >= std::ssize(m_arrMatches))
            return;
        const CCddbRecord& record = m_arrMatches[m_nSelectedMatch];
        std::vector<std::pair<std::string, std::string>> rows = {
            {"Artist:", record.m_strArtist},
            {"Title:", record.m_strTitle},
            {"Year:", record.m_nYear == 0 ? "" : std::to_string(record.m_nYear)},
            {"Genre:", record.m_strGenre}};
        // Track numbers start at 1, so title 0 is shown as "Track 1:".
        for (std::size_t i = 0; i < record.m_arrTrackTitles.size(); ++i)
            rows.emplace_back("Track " + std::to_string(i + 1) + ":", std::string(Trim(record.m_arrTrackTitles[i])));

        int widest = 0;
        for (std::size_t i = 0; i < rows.size(); ++i)
        {
            const long item = m_pPreview->InsertItem(static_cast<long>(i), wxString());
            m_pPreview->SetItem(item, 1, AnsiToWx(rows[i].first));
            m_pPreview->SetItem(item, 2, AnsiToWx(rows[i].second));
            // Only the values are measured. The caption column takes its width from the sample
            // "Track 88:", which leaves room for two digits.
            widest = std::max(widest, m_pPreview->GetTextExtent(AnsiToWx(rows[i].second)).x);
        }
        m_pPreview->SetColumnWidth(1, m_pPreview->GetTextExtent("Track 88:").x + kPreviewLabelRoom);
        // The column fits the longest value plus some room: a widest text of 180 pixels gives 195.
        // A longer value than the control can hold is reached by scrolling.
        m_pPreview->SetColumnWidth(2, widest + kPreviewValueRoom);
    });
}

// Returns 0 for a label with one disc, which needs no question, the chosen disc for one with two,
// and -1 if the user cancels.
int CReadCdDlg::AskTargetDisc()
{
    if (!View().IsDoubleDisc())
        return 0;
    const int disc = CDoubleCDDlg(m_frame, kDiscQuestion).DoModal();
    return disc == CDoubleCDDlg::kCancelled ? -1 : disc;
}

bool CReadCdDlg::ApplyToLabel(const CCdToc& toc, int targetDisc)
{
    return CatchAll(EError::ApplyToLabel, false, [&] {
        COrvelleView& view = View();
        // Reports that nothing was written, so callers can skip the message about where the
        // details went.
        if (targetDisc < 0)
        {
            view.RefreshLayout();
            return false;
        }
        const bool disc2 = targetDisc == 2;
        // Target 1 has the suffix " - Disc 1" but shares the plain field names with target 0; only
        // target 2 has fields of its own.
        const std::string suffix = targetDisc == 0 ? "" : targetDisc == 1 ? " - Disc 1" : kDisc2Suffix;
        const std::string field = FieldName(kTrackListFieldName, disc2);
        int total = 0;
        // Receives the field's present text as well as the table of contents, and sets total,
        // which the time field below needs. The list therefore has to be made first.
        const std::string tracks = MakeTocTrackList(toc, view.GetBoundFieldText(field), suffix, total);
        view.SetBoundFieldText(field, tracks);
        view.SetBoundFieldText(FieldName(kTimeFieldName, disc2), MakeTotalTimeText(total));
        return true;
    });
}

void CReadCdDlg::WriteInOneStep(const std::function<bool(int targetDisc)>& write)
{
    // Asked before the undo step begins, so cancelling leaves no empty step behind. The dialog
    // then stays open, and the user can press OK again.
    const int target = AskTargetDisc();
    COrvelleView& view = View();
    if (target < 0)
    {
        view.RefreshLayout();
        return;
    }
    view.BeginUndoStep();
    // The callback returns true if it changed only the tracks and times, and RefreshLinkedText is
    // told so.
    const bool tracksAndTimesOnly = write(target);
    view.m_editor.RefreshLinkedText(nullptr, tracksAndTimesOnly);
    view.RefreshLayout();
    // The step closes after the linked texts are refreshed, so one undo takes back the fields and
    // the texts that follow them.
    view.EndUndoStep();
    TellWhereTheDetailsWent();
    EndDialog(kResultOK);
}

void CReadCdDlg::TellWhereTheDetailsWent()
{
    // One text object linked to a field is enough to show the user a change, and then no message
    // is needed.
    for (const auto& object : View().m_arrObjects)
        if (object->HasText() && object->LinkText())
            return;
    // Otherwise nothing on the label changes, and the user would think nothing had been read.
    GetApp().ShowMessage("The disc's details are kept in the label's album fields.\r\n\r\nInsert > Artist, Title, "
                         "Track and Total Time put them on the label.",
                         kMessageInformation);
}

void CReadCdDlg::WriteMatch()
{
    // The match counts only if there is one, the user wants more than the times, and the index
    // lies within the list. In all other cases just the track times are written.
    const bool withMatch = !m_arrMatches.empty() && !m_pTimesOnlyBox->GetCheck() && m_nSelectedMatch >= 0 &&
                           m_nSelectedMatch < std::ssize(m_arrMatches);
    WriteInOneStep([&](int target) {
        // Comes first: it writes the track list with its times, and RetitleTrackList below then
        // puts the match's titles into that text.
        if (m_toc)
            ApplyToLabel(*m_toc, target);
        if (!withMatch)
            return true;
        COrvelleView& view = View();
        const CCddbRecord& record = m_arrMatches[m_nSelectedMatch];
        const bool disc2 = target == 2;
        const std::string year = record.m_nYear == 0 ? "" : std::to_string(record.m_nYear);
        const std::pair<std::string_view, std::string> fields[] = {{"Artist", CleanFieldText(record.m_strArtist)},
                                                                   {"Title", CleanFieldText(record.m_strTitle)},
                                                                   {"Genre", CleanFieldText(record.m_strGenre)},
                                                                   {"Year", year}};
        // Each field gets the end mark even when its text is empty, so an unknown year replaces a
        // year left from an earlier disc.
        for (const auto& [name, text] : fields)
            view.SetBoundFieldText(FieldName(name, disc2), text + kFieldEnd);
        const std::string trackField = FieldName(kTrackListFieldName, disc2);
        view.SetBoundFieldText(trackField,
                               RetitleTrackList(view.GetBoundFieldText(trackField), record.m_arrTrackTitles));
        // Artist, title, genre and year changed too, so the refresh must not be limited to tracks
        // and times.
        return false;
    });
}

void CReadCdDlg::StartTrackTable(const CCdScan::Snapshot& scan)
{
    const wxWindowUpdateLocker noUpdates(this);
    m_nPhase = 3;
    // Both counters belong to the table made below and start again with it.
    m_nRowsNamed = m_nRowsTimed = 0;
    m_pMatchLabel->SetLabel("MP3 Track Information");
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_pGroup, m_pFreedbBox, m_pCdTextBox, m_pCdPlayerBox,
                                                              m_pMp3Box, m_pNote, m_pPreview, m_pList})
        control->Hide();
    // Hidden controls keep their rectangles, so the table can take its place from them.
    const wxRect list = m_pList->GetRect();
    const wxRect preview = m_pPreview->GetRect();
    m_pTrackGrid = new CTrackListCtrl(this);
    // Spans from the list's top left corner to the preview's bottom right. GetRight and GetBottom
    // give the last pixel inside, hence the 1: from x 12 to a right edge of 392 the width is 381.
    m_pTrackGrid->SetSize(list.x, list.y, preview.GetRight() - list.x + 1, preview.GetBottom() - list.y + 1);
    m_pTrackGrid->Setup(scan.mp3Names);
}

// Needs the table to exist. The counters carry over from tick to tick, so each row is filled once:
// if 5 titles had come before and the snapshot now has 8, only rows 5, 6 and 7 are set.
void CReadCdDlg::FillTrackTable(const CCdScan::Snapshot& scan)
{
    const wxWindowUpdateLocker noUpdates(m_pTrackGrid);
    const bool useTag = GetApp().m_bMp3Tag;
    for (; m_nRowsNamed < std::ssize(scan.mp3Titles); ++m_nRowsNamed)
        m_pTrackGrid->SetTagText(m_nRowsNamed, scan.mp3Titles[m_nRowsNamed], useTag);
    // Times have a counter of their own because they can lag behind the titles. OnTimer compares
    // it with the number of files to see whether the scan is done.
    for (; m_nRowsTimed < std::ssize(scan.mp3Times); ++m_nRowsTimed)
        m_pTrackGrid->SetTime(m_nRowsTimed, scan.mp3Times[m_nRowsTimed]);
}

void CReadCdDlg::FinishTrackTable()
{
    const wxWindowUpdateLocker noUpdates(this);
    m_pTrackGrid->FitColumns();
    m_pTrackGrid->SetScanRunning(false);
    SetTitle(wxString::Format(" Found %d Tracks", m_pTrackGrid->GetItemCount()));
    m_pOK->Show();
    const CImageList& icons = GetApp().m_imageList16;
    m_pUp->SetIcons(icons.GetBitmap(kMoveUpIcon));
    m_pUp->SetTooltipText("Move Row Up");
    m_pDown->SetIcons(icons.GetBitmap(kMoveDownIcon));
    m_pDown->SetTooltipText("Move Row Down");
    m_pUp->Show();
    m_pDown->Show();
    const wxRect down = m_pDown->GetRect();
    // Puts the button to the right of Down, with the gap that separates Up and Down. With Up
    // ending at 35 and Down running from 40 to 63, the gap is 4 and the button starts at 63 + 1 +
    // 4 = 68.
    m_pSettings->SetSize(down.GetRight() + 1 + (down.x - m_pUp->GetRect().GetRight() - 1), down.y, m_pUp->GetSize().x,
                         m_pUp->GetSize().y);
    // The settings button now becomes the sort button: it loses its text and takes an icon, and
    // OnAdvanced goes by the phase.
    m_pSettings->SetLabel({});
    m_pSettings->SetTooltipText("Sort Track Names");
    m_pSettings->SetIcons(icons.GetBitmap(kSortIcon));
    m_pSettings->Show();
    Refresh();
}

void CReadCdDlg::WriteTrackTable()
{
    if (!m_pTrackGrid)
        return;
    std::vector<Mp3TrackRow> rows;
    // The rows are read as they stand in the table, so the order the user made by moving or
    // sorting is the order on the label.
    for (int row = 0; row < m_pTrackGrid->GetItemCount(); ++row)
        rows.push_back({m_pTrackGrid->GetCell(row, CTrackListCtrl::kNameColumn),
                        m_pTrackGrid->GetCell(row, CTrackListCtrl::kTimeColumn)});
    WriteInOneStep([&](int target) {
        View().SetBoundFieldText(FieldName(kTrackListFieldName, target == 2), MakeMp3TrackList(rows));
        // No artist, title or other album field was touched, so the refresh can be limited to
        // tracks and times.
        return true;
    });
}
