/*
 * Lets the user pick a folder, a file type and whether to include subfolders, and asks the
 * gallery's bar to search. StartSearch posts the request to the bar; from then on the dialog
 * learns of the search only through the application object, whose flags and entry list the
 * progress timer polls. A stop travels the same way: OnClose raises m_bStopSearch, and a second
 * timer lowers it once m_bSearchRunning is false. Changing the type or the subfolder box restarts
 * the search in the current folder.
 */
#include "gallery/ImageSearchDlg.h"

#include "app/OrvelleApp.h"
#include "app/SettingNames.h"
#include "canvas/OrvelleView.h"
#include "canvas/TimerIds.h"
#include "controls/CheckImageButton.h"
#include "controls/ProgressCaption.h"
#include "controls/SkinStatics.h"
#include "gallery/GalleryEntryList.h"
#include "gallery/ImagesBar.h"
#include "gallery/PictureMasks.h"
#include "platform/CatchAll.h"
#include "platform/Strings.h"
#include "platform/Widgets.h"
#include "platform/WxConversions.h"
#include "res/IconIndices.h"

#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/dirctrl.h>
#include <wx/treectrl.h>

namespace
{
constexpr CSize kClientSize{329, 372};
constexpr int kMargin = 12;
constexpr int kProgressMilliseconds = 100;
// Ticks without a running search that must pass before the button reads "Close" again: 5 * 100 ms,
// about half a second. The request is only queued by StartSearch, so the first ticks may come
// before the search has begun.
constexpr int kSettleTicks = 5;
/// The dots start again before the caption grows wider than this.
constexpr int kMaxCaptionWidth = 260;

constexpr char kStartCaption[] = " Click on a folder to start your search.";
constexpr char kCloseCaption[] = "Close";
constexpr char kStopCaption[] = "Stop Search";

CRect GetPanelRect()
{
    return CRect::At({}, kClientSize).Inflated(-kMargin);
}

bool IsSameFolder(const std::filesystem::path& a, const std::filesystem::path& b)
{
    // Compares text, not the disk: "." and ".." are resolved in the path itself, and a link and
    // its target count as different folders.
    return ToLower(a.lexically_normal().string()) == ToLower(b.lexically_normal().string());
}
} // namespace

CImageSearchDlg::CImageSearchDlg(CImagesBar& bar)
    : CSkinDialog(&bar, kStartCaption, kClientSize), m_pBar(&bar), m_timerProgress(this, IDT_SEARCH_PROGRESS),
      m_timerStopping(this, IDT_SEARCH_STOPPING)
{
    COrvelleApp& app = GetApp();
    app.m_bSearchDialogOpen = true;
    CatchAll(EError::SearchPanelCreate, [&] {
        const CRect r = GetPanelRect();
        SetIcon(app.m_imageList16.GetIcon(kImageSearchIcon));
        m_fontBold = CProgressCaption::MakeCaptionFont();

        // The controls are created with the dialog as parent, so wxWidgets deletes them along with
        // it and the raw pointers are never deleted here.
        m_pTree = new wxGenericDirCtrl(this, wxID_ANY, wxEmptyString, wxPoint(r.left, 11), wxSize(r.Width(), 268),
                                       static_cast<long>(wxDIRCTRL_DIR_ONLY) | wxBORDER_SUNKEN);
        // The folder chosen is scrolled into the tree's view, which must not reach under a scroll bar.
        KeepScrollBarsOffContents(*m_pTree->GetTreeCtrl());
        auto* label = new CSkinLabel(this, "File Types:", {r.left, 285, r.right - 1, 296});
        label->SetFont(app.m_fontUIScaled);
        m_pFileTypes = new wxChoice(this, wxID_ANY, wxPoint(r.left, 299), wxSize(r.Width(), -1));
        m_pFileTypes->SetFont(app.m_fontUIScaled);
        for (const std::string_view type : kFileTypeNames)
            m_pFileTypes->Append(wxString(type.data(), type.size()));
        m_pFileTypes->SetSelection(app.m_nBrowseFilter);

        m_pSubfolders = new CCheckImageButton(this, "Search Subfolders", {r.left, r.bottom - 31, 120, r.bottom - 18});
        m_pSubfolders->SetCheck(app.m_nBrowseSubfolder != 0);
        m_pSetDefault =
            new CCheckImageButton(this, "Set as default folder", {r.left, r.bottom - 11, 170, r.bottom + 2});
        m_pClose = new CTextureButton(this, kCloseCaption, {r.right - 100, r.bottom - 23, r.right, r.bottom});
        SetCloseCaption(false);
        UpdateDefaultButton();

        // Going to the start folder is no choice of the user's.
        m_bSuppressSelection = true;
        m_pTree->SetPath(PathToWx(app.m_strBrowseCurrentPath));
        m_bSuppressSelection = false;
    });

    Bind(wxEVT_DIRCTRL_SELECTIONCHANGED, [this](wxTreeEvent& event) {
        OnBrowseSelChanged();
        event.Skip();
    });
    m_pFileTypes->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnFileType(); });
    m_pSubfolders->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnSubfolders(); });
    m_pSetDefault->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnSetDefault(); });
    m_pClose->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClose(); });
    // Both timers report to this one handler, which tells them apart by their ids.
    Bind(wxEVT_TIMER, &CImageSearchDlg::OnTimer, this);
    PlaceWindow();
}

CImageSearchDlg::~CImageSearchDlg()
{
    CatchAll(EError::SearchDialogDestroy, [&] {
        // The bar holds a pointer to this dialog, which would dangle if it were not cleared.
        if (m_pBar)
            m_pBar->m_pSearchDialog = nullptr;
        GetApp().m_bSearchDialogOpen = false;
    });
}

void CImageSearchDlg::OnCancel()
{
    // wxWidgets puts off deleting a top-level window until pending events are handled, so a
    // handler that gets here can still return through this object.
    Destroy();
}

void CImageSearchDlg::OnBrowseSelChanged()
{
    CatchAll(EError::BrowseSelChanged, [&] {
        if (m_bSuppressSelection)
            return;
        const std::filesystem::path folder = WxToPath(m_pTree->GetPath());
        std::error_code error;
        // With the error code, a folder that cannot be examined yields false instead of an
        // exception.
        if (folder.empty() || !std::filesystem::is_directory(folder, error))
            return;
        StartSearch(folder);
    });
}

void CImageSearchDlg::StartSearch(const std::filesystem::path& folder)
{
    COrvelleApp& app = GetApp();
    if (!m_pBar)
        return;
    // The controls are read now and their values travel in the request, so later changes in the
    // dialog do not alter a search already asked for.
    ImageSearchRequest request;
    request.folder = folder;
    request.mask = MaskOfFileType(WxToAnsi(m_pFileTypes->GetStringSelection()));
    request.subfolders = m_pSubfolders->GetCheck();
    // Must be stored before UpdateDefaultButton, which compares it with the default folder.
    app.m_strBrowseCurrentPath = folder;
    UpdateDefaultButton();
    // Queued on the bar, so the search starts after the present handler has returned. The lambda
    // copies the bar's pointer and the request and does not depend on this dialog.
    m_pBar->CallAfter([bar = m_pBar, request] { bar->OnStartImageSearch(request); });

    m_timerProgress.Stop();
    m_timerProgress.Start(kProgressMilliseconds);
    // Ticks counted for an earlier search must not shorten the wait for this one.
    m_nTicks = 0;
    m_strDots = " ";
    SetCloseCaption(true);
}

// For the default folder the box is ticked and disabled, so it cannot be unticked; another default
// is set by choosing another folder and ticking it there.
void CImageSearchDlg::UpdateDefaultButton()
{
    const COrvelleApp& app = GetApp();
    const bool isDefault = IsSameFolder(app.m_strBrowseCurrentPath, app.m_strBrowseDefaultPath);
    m_pSetDefault->SetCheck(isDefault);
    m_pSetDefault->Enable(!isDefault);
}

// The label is also the button's state: OnClose compares it with kCloseCaption to decide between
// closing and stopping.
void CImageSearchDlg::SetCloseCaption(bool stop)
{
    m_pClose->SetLabel(stop ? kStopCaption : kCloseCaption);
    m_pClose->SetIcons(GetApp().m_imageList16.GetBitmap(stop ? kStopIcon : kCloseIcon));
}

void CImageSearchDlg::OnTimer(wxTimerEvent& event)
{
    COrvelleApp& app = GetApp();
    if (event.GetId() == IDT_SEARCH_STOPPING)
    {
        CatchAll(EError::SearchStoppingTimer, [&] {
            // The stop flag stays up while the search runs, so that the search can still see it.
            // It is lowered afterwards, or it would still be set when the next one begins.
            if (app.m_bSearchRunning)
                return;
            m_timerStopping.Stop();
            app.m_bStopSearch = false;
        });
        return;
    }
    CatchAll(EError::SearchProgressTimer, [&] {
        if (app.m_bGalleryClosing)
        {
            // Stopped first, so that no further tick reaches a dialog that is waiting to be
            // deleted.
            m_timerProgress.Stop();
            OnCancel();
            return;
        }
        if (app.m_bSearchRunning)
        {
            m_strDots += '.';
            const int found = app.m_arrGalleryEntries.GetCount();
            wxString caption = wxString::Format(" Searching Images (%d)", found) + m_strDots;
            wxMemoryDC measure;
            measure.SetFont(m_fontBold);
            if (measure.GetTextExtent(caption).x > kMaxCaptionWidth)
                m_strDots = " ";
            SetTitle(caption);
            return;
        }
        // Counts the ticks since StartSearch at which no search was running. The title is
        // refreshed at each of them, so entries added late still show in the figure.
        ++m_nTicks;
        // Leaves out the closing "[No Background]" cell, which the running count above includes if
        // it is already there.
        const int found = app.m_arrGalleryEntries.CountPictures();
        SetTitle(wxString::Format(found == 1 ? " %d Image Found" : " %d Images Found", found));
        if (m_nTicks >= kSettleTicks)
        {
            m_timerProgress.Stop();
            SetCloseCaption(false);
        }
    });
}

void CImageSearchDlg::OnClose()
{
    CatchAll(EError::SearchPanelClose, [&] {
        COrvelleApp& app = GetApp();
        if (m_pClose->GetLabel() == kCloseCaption)
            return OnCancel();
        // The caption changes at once, so a second click closes the dialog.
        SetCloseCaption(false);
        if (app.m_bSearchRunning)
        {
            // Raised only while a search runs, together with the timer that lowers it again.
            app.m_bStopSearch = true;
            m_timerStopping.Start(kProgressMilliseconds);
        }
    });
}

void CImageSearchDlg::RestartSearch()
{
    CatchAll(EError::RestartSearch, [&] {
        std::error_code error;
        // If the folder has gone, no search starts, but the calling handlers still save the
        // changed setting.
        if (std::filesystem::is_directory(GetApp().m_strBrowseCurrentPath, error))
            StartSearch(GetApp().m_strBrowseCurrentPath);
    });
}

void CImageSearchDlg::OnFileType()
{
    CatchAll(EError::SearchFileType, [&] {
        // StartSearch reads the choice control itself, not m_nBrowseFilter, so restarting before
        // the new value is stored still uses the new type.
        RestartSearch();
        const int selection = m_pFileTypes->GetSelection();
        SaveSetting(SettingType::Number, Setting::BrowseFilter, std::to_string(selection));
        GetApp().m_nBrowseFilter = selection;
        // Takes the keyboard focus off the choice, where another change would restart the search.
        m_pClose->SetFocus();
    });
}

void CImageSearchDlg::OnSubfolders()
{
    CatchAll(EError::SearchSubfolders, [&] {
        RestartSearch();
        const bool on = m_pSubfolders->GetCheck();
        SaveSetting(SettingType::Number, Setting::BrowseSubfolder, on ? "1" : "0");
        GetApp().m_nBrowseSubfolder = on ? 1 : 0;
    });
}

void CImageSearchDlg::OnSetDefault()
{
    CatchAll(EError::SetDefaultFolder, [&] {
        COrvelleApp& app = GetApp();
        // Keeps the rule of UpdateDefaultButton: the current folder is now the default, so the box
        // stays ticked and disabled.
        m_pSetDefault->Enable(false);
        app.m_strBrowseDefaultPath = app.m_strBrowseCurrentPath;
        SaveSetting(SettingType::String, Setting::BrowseDefaultPath, app.m_strBrowseDefaultPath.string());
    });
}

bool CImageSearchDlg::SaveSetting(std::string_view type, std::string_view name, const std::string& value)
{
    // False without an active view, when the view reports failure, or after an exception. The
    // handlers ignore the result and keep the choice in the application object regardless.
    return CatchAll(EError::SaveSearchSetting, false, [&] {
        COrvelleView* view = GetApp().GetActiveView();
        return view && view->SaveSetting(type, name, value);
    });
}
