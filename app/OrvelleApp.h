#pragma once

#include "app/RecentFileList.h"
#include "disc/CddbSite.h"
#include "gallery/GalleryEntryList.h"
#include "platform/Canvas.h"
#include "platform/HelpViewer.h"
#include "platform/ImageList.h"
#include "platform/WorkerThreads.h"

#include <wx/app.h>
#include <wx/dataobj.h>
#include <wx/font.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <atomic>
#include <chrono>

class CMainFrame;
class COrvelleDoc;
class COrvelleView;

/// The icon of a message.
enum EMessageKind
{
    kMessagePlain = 0,
    kMessageError = 1,
    kMessageWarning = 2,
    kMessageInformation = 3,
    kMessageApplication = 4,
};

/// The application object: start-up, idle work and exit, and the state that several parts of the program share.
class COrvelleApp : public wxApp
{
public:
    static constexpr int kUIFontHeight = 85;

    COrvelleApp();

    /// Loads the fonts and icon lists that windows are built from, as InitInstance does.
    void LoadSharedResources();
    /// Builds the hidden main window and opens the first document. False ends the program.
    bool InitInstance();
    int ExitInstance();
    /// Hands typed text or a re-layout to the in-place editor. True when there may be more to do.
    bool OnIdle();
    /// For the recent-file list and dropped files. First offers to save a changed label, as File > Open does; null when
    /// the user cancels.
    COrvelleDoc* OpenDocumentFile(const std::filesystem::path& path);

    /// Both are null before the main window is made and after it is destroyed.
    CMainFrame* GetMainFrame() const;
    COrvelleView* GetActiveView() const;

    bool IsSplashVisible() const;
    /// Ends the splash window's time early.
    void HideSplash();
    void DestroySplash();

    /// Fills the message request and runs the message dialog. Each caption is followed by a backquote. Returns the
    /// number of the button pressed, from 1.
    int ShowMessage(const wxString& text, EMessageKind kind, const wxString& buttons = "OK`");

    /// The height of the second interface font, which has the same size in pixels at any resolution.
    static int GetScaledUIFontHeight(int dotsPerInch);

    wxFont m_fontUI;
    wxFont m_fontUIScaled;
    /// In tenths of a point.
    int m_nUIFontHeight = kUIFontHeight;
    CImageList m_imageList16;
    CImageList m_imageList19;
    /// The tile behind dialogs and bars. The view makes it.
    std::unique_ptr<CCanvas> m_pBackgroundDC;
    wxDataFormat m_nClipboardFormat;
    const bool m_bWin95 = false;

    std::string m_strSettingsKey;
    std::filesystem::path m_strCommandLineFile;
    std::chrono::milliseconds m_splashTime;
    CRecentFileList m_recentFiles;
    CHelpViewer m_help;
    /// Scans that their dialog left to end on their own.
    CWorkerThreads m_workers;

    /// Typed into the in-place editor and not yet inserted.
    std::string m_strPendingText;
    bool m_bRelayoutPending = false;

    // What the next message dialog shows
    wxString m_strMessageText;
    EMessageKind m_nMessageKind = kMessagePlain;
    wxString m_strMessageButtons;
    bool m_bMessageOfferDontShow = false;
    wxString m_strMessageTitle;

    // Tips that the user has not turned off
    bool m_bShowImageTip = false;
    bool m_bShowDoubleDiscTip = false;
    bool m_bShowTrackTip = false;

    // Which labels to print
    bool m_bPrintFront = false;
    bool m_bPrintBack = false;
    bool m_bPrintDisc1 = false;
    bool m_bPrintDisc2 = false;
    bool m_bSkipPage2 = false;

    // CD lookup
    std::string m_strLastDrive;
    bool m_bFreedb = false;
    bool m_bCDText = false;
    bool m_bCDPlayer = false;
    bool m_bMp3 = false;
    bool m_bMp3Tag = false;
    std::filesystem::path m_strCDPlayerPath;
    std::string m_strFreedbOptions;
    CCddbSite m_freedbSite;
    std::vector<CCddbSite> m_arrFreedbSites;
    /// The server sent its mirror list, which may have been empty.
    bool m_bFreedbSitesFetched = false;
    std::string m_strFreedbField6;
    std::string m_strFreedbField7;
    std::string m_strFreedbField8;
    std::string m_strFreedbField9;

    // Shared with the disc scan
    int m_nCdDrive = 0;
    std::atomic<int> m_nScanResult = 0;
    int m_nMp3Count = 0;
    std::vector<std::string> m_arrMp3Names;
    std::vector<std::string> m_arrMp3Titles;
    std::vector<std::string> m_arrMp3Times;

    // Image gallery
    int m_nBrowseSubfolder = 0;
    int m_nBrowseFilter = 0;
    std::filesystem::path m_strBrowseDefaultPath;
    std::filesystem::path m_strBrowseCurrentPath;
    int m_nThumbWidth = 110;
    int m_nThumbHeight = 132;

    // Shared with the gallery's workers
    std::filesystem::path m_strSearchFolder;
    std::string m_strSearchMask;
    bool m_bSearchSubfolders = false;
    std::atomic<bool> m_bSearchRunning = false;
    std::atomic<bool> m_bStopSearch = false;
    std::atomic<bool> m_bThumbnailsRunning = false;
    std::atomic<bool> m_bStopThumbnails = false;
    std::atomic<int> m_nFirstVisibleEntry = 0;
    std::atomic<int> m_nLastVisibleEntry = 0;
    std::atomic<bool> m_bCollectGalleryEntries = false;
    std::atomic<bool> m_bGalleryClosing = false;
    bool m_bSearchDialogOpen = false;
    CGalleryEntryList m_arrGalleryEntries;

private:
    bool OnInit() override;
    int OnExit() override { return ExitInstance(); }
    void LoadUIFonts();
    void LoadImageLists();

    wxWeakRef<wxTopLevelWindow> m_pSplash;
    wxWeakRef<wxTopLevelWindow> m_pMainFrame;
};

COrvelleApp& GetApp();

/// Paints a rectangle with the windows' background tile, aligned to the origin; grey while there is no tile.
void TileBitmap(CDC& dc, const CRect& rect, CPoint origin = {});
