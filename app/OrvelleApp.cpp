/*
 * Starts the program, does its idle work and shuts it down, and gives other code access to the
 * main window, the splash window and the message dialog. Start-up goes from fonts to splash
 * window, program folder, icon lists and main window, as later stages use what earlier ones made.
 * Windows are held through weak references, which become null when the window is destroyed, so the
 * accessors test them on each call.
 */
#include "app/OrvelleApp.h"

#include "app/OrvelleDoc.h"
#include "canvas/OrvelleView.h"
#include "controls/MessageDlg.h"
#include "controls/SplashDlg.h"
#include "dialogs/AboutDlg.h"
#include "frame/MainFrame.h"
#include "platform/CatchAll.h"
#include "platform/ErrorBox.h"
#include "platform/Folders.h"
#include "platform/Image.h"
#include "platform/Screen.h"
#include "platform/SettingsKey.h"
#include "platform/WxConversions.h"
#include "res/IconIndices.h"
#include "res/ResourceIds.h"

#include <csignal>

namespace
{
wxFont MakeUIFont(const wxString& face, int tenthsOfPoint)
{
    // 85 tenths give 8.5 points; dividing by 10.0 and not by 10 keeps the half.
    return wxFontInfo(tenthsOfPoint / 10.0).FaceName(face);
}
} // namespace

COrvelleApp::COrvelleApp() : m_strSettingsKey(kSettingsKeyPath), m_splashTime(kSplashTime)
{
    SetAppName("orvelle");
    SetAppDisplayName("Orvelle");
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        // Skip lets other idle handlers run too, and RequestMore asks for another pass while
        // OnIdle still finds work.
        event.Skip();
        if (OnIdle())
            event.RequestMore();
    });
}

bool COrvelleApp::OnInit()
{
    SetErrorHandler(ShowErrorBox);
    if (InitInstance())
        return true;
    // wxWidgets does not call OnExit when OnInit returns false, so a failed start has to clean up
    // here.
    ExitInstance();
    return false;
}

int COrvelleApp::GetScaledUIFontHeight(int dotsPerInch)
{
    // At twice the standard resolution 85 becomes 42. Multiplying first matters, since these are
    // whole numbers.
    return kUIFontHeight * kStandardResolution / dotsPerInch;
}

void COrvelleApp::LoadSharedResources()
{
    LoadUIFonts();
    LoadImageLists();
}

void COrvelleApp::LoadUIFonts()
{
    const wxString face = IsFontInstalled("Microsoft Sans Serif") ? "Tahoma" : "Arial";
    m_nUIFontHeight = GetScaledUIFontHeight(GetScreenResolution());
    m_fontUI = MakeUIFont(face, kUIFontHeight);
    m_fontUIScaled = MakeUIFont(face, m_nUIFontHeight);
}

void COrvelleApp::LoadImageLists()
{
    m_imageList16.Create(IDB_ICONS_16, kSmallIconSize);
    m_imageList19.Create(IDB_ICONS_19, kPropertyIconSize);
}

bool COrvelleApp::InitInstance()
{
    return CatchAll(EError::InitInstance, false, [&] {
        // A peer that hangs up must fail a write, not end the program.
        std::signal(SIGPIPE, SIG_IGN);
        CxImage::DecodeInBackgroundOnThisThread();
        LoadUIFonts();
        m_pSplash = new CSplashDlg(m_splashTime);
        m_pSplash->Show();

        // A failure is only noted here and shown further down, once the fonts and icon lists that
        // windows are built from are loaded.
        const std::string unusable = SeedProgramFolder();
        m_recentFiles.Load();
        LoadImageLists();
        if (!unusable.empty())
            ShowMessage("The folder " + PathToWx(GetProgramFolder()) +
                            " cannot be used: " + wxString::FromUTF8(unusable) +
                            "\r\nLabels, paper templates and pictures are not kept there until it can be used.",
                        kMessageError);

        auto* frame = new CMainFrame;
        m_pMainFrame = frame;
        SetTopWindow(frame);
        frame->AddCommand(ID_ABOUT, [frame] { CAboutDlg(frame).DoModal(); });
        // The view is touched only if the frame was created. A false from either one ends the
        // program.
        if (!frame->OnCreate() || !frame->GetActiveView().OnInitialUpdate())
            return false;

        m_nClipboardFormat.SetId("KestrowOrvelle");
        frame->GetActiveView().OnStartup();
        return true;
    });
}

int COrvelleApp::ExitInstance()
{
    CatchAll(EError::ExitInstance, [&] {
        m_help.Close();
        // Workers share members of this object, so they must have ended before the rest is taken
        // down.
        m_workers.JoinAll();
        DestroySplash();
        // Released here, while wxWidgets is still running; the members themselves live on until
        // the application object is destroyed.
        m_fontUI = m_fontUIScaled = wxNullFont;
        m_imageList16 = m_imageList19 = {};
    });
    return 0;
}

bool COrvelleApp::OnIdle()
{
    return CatchAll(EError::AppIdle, false, [&] {
        COrvelleView* view = GetActiveView();
        if (!view)
            return false;

        // All that was typed since the last idle pass is one undo step.
        if (view->m_editor.InsertPendingText())
            return true;
        // The flag is cleared before the work, so that a request made during Relayout is kept for
        // another pass.
        if (std::exchange(m_bRelayoutPending, false))
        {
            view->m_editor.Relayout(true, true);
            return true;
        }
        return false;
    });
}

COrvelleDoc* COrvelleApp::OpenDocumentFile(const std::filesystem::path& path)
{
    return CatchAll(EError::OpenDocumentFile, nullptr, [&]() -> COrvelleDoc* {
        COrvelleDoc& document = GetMainFrame()->GetActiveDocument();
        if (!document.SaveModified())
            return nullptr;
        // The outcome of opening is not looked at: a non-null result means that the user did not
        // cancel, not that the file could be read.
        document.OpenDocumentByPath(path);
        return &document;
    });
}

CMainFrame* COrvelleApp::GetMainFrame() const
{
    // A top-level window asked to close is deleted a little later, so the reference can still be
    // set while the frame is already on its way out.
    return m_pMainFrame && !m_pMainFrame->IsBeingDeleted() ? static_cast<CMainFrame*>(m_pMainFrame.get()) : nullptr;
}

COrvelleView* COrvelleApp::GetActiveView() const
{
    CMainFrame* frame = GetMainFrame();
    return frame ? &frame->GetActiveView() : nullptr;
}

bool COrvelleApp::IsSplashVisible() const
{
    return m_pSplash && m_pSplash->IsShown();
}

void COrvelleApp::HideSplash()
{
    if (m_pSplash)
        m_pSplash->Close();
}

void COrvelleApp::DestroySplash()
{
    if (m_pSplash)
        m_pSplash->Destroy();
    m_pSplash = nullptr;
}

int COrvelleApp::ShowMessage(const wxString& text, EMessageKind kind, const wxString& buttons)
{
    // The dialog takes no arguments and finds its request in these members. The title is cleared
    // so that one left from an earlier message does not appear again.
    m_strMessageText = text;
    m_nMessageKind = kind;
    m_strMessageButtons = buttons;
    m_strMessageTitle.clear();
    return CMessageDlg().DoModal();
}

COrvelleApp& GetApp()
{
    return *static_cast<COrvelleApp*>(wxApp::GetInstance());
}

void TileBitmap(CDC& dc, const CRect& rect, CPoint origin)
{
    CatchAll(EError::TileBitmap, [&] { dc.Tile(rect, GetApp().m_pBackgroundDC.get(), origin); });
}
