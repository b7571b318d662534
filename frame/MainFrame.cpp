#include "frame/MainFrame.h"

#include "app/OrvelleApp.h"
#include "app/OrvelleDoc.h"
#include "canvas/OrvelleView.h"
#include "frame/ColorBar.h"
#include "frame/DockManager.h"
#include "frame/MainToolBar.h"
#include "frame/PropertiesBar.h"
#include "gallery/ImagesBar.h"
#include "platform/CatchAll.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/Widgets.h"
#include "platform/WxConversions.h"
#include "res/IconIndices.h"
#include "res/ResourceIds.h"

namespace
{
constexpr int kRestoredInset = 100;
// The widest row of a docked bar, a track list's properties, stays in reach at this width; narrower, its end would be
// out of reach, since only the Main toolbar has an overflow.
constexpr CSize kSmallestSize{640, 480};

bool LoadImageList(EResourceId bitmap, CImageList& list, CSize imageSize)
{
    const bool loaded = list.Create(bitmap, imageSize);
    if (!loaded)
        ReportError(EError::LoadImageList);
    return loaded;
}
} // namespace

CMainFrame::CMainFrame() : wxFrame(nullptr, wxID_ANY, {}, GetWorkArea().GetPosition(), GetWorkArea().GetSize())
{
    // The docking manager paints the frame whenever a part of the view is painted, and a DC takes these from the
    // window: without its own, the window asks the desktop's theme for them every time. Its children keep theirs.
    const wxVisualAttributes theme = GetDefaultAttributes();
    SetOwnFont(theme.font);
    SetOwnForegroundColour(theme.colFg);
    SetOwnBackgroundColour(theme.colBg);
    m_pView = new COrvelleView(*this);
    m_pDocument = std::make_unique<COrvelleDoc>(*this, *m_pView);
    m_pDockManager = std::make_unique<CDockManager>(*this, *m_pView);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    GetApp().Bind(wxEVT_QUERY_END_SESSION, &CMainFrame::OnQueryEndSession, this);
}

CMainFrame::~CMainFrame()
{
    OnDestroy();
}

bool CMainFrame::OnCreate()
{
    return CatchAll(EError::FrameCreate, false, [&] {
        SetMinSize({kSmallestSize.cx, kSmallestSize.cy});
        SetIcons(LoadApplicationIcons());
        RouteCommands();
        CreateMenus();
        AddCommand(ID_EXIT, [this] { Close(); });

        m_CdRom.Init();
        m_nCdDriveCount = m_CdRom.GetDriveCount();

        if (!LoadImageLists())
            return false;
        CreateBars();
        LoadBarLayout();

        DragAcceptFiles(true);
        Bind(wxEVT_DROP_FILES, &CMainFrame::OnDropFiles, this);
        return true;
    });
}

bool CMainFrame::LoadImageLists()
{
    return CatchAll(EError::LoadImageLists, false, [&] {
        return LoadImageList(IDB_READ_CD_ICONS, m_imageListReadCd, kReadCdIconSize) &&
               LoadImageList(IDB_NEW_DOCUMENT_ICONS, m_imageListNewDocument, kNewDocumentIconSize) &&
               LoadImageList(IDB_MENU_ICONS_DISABLED, m_imageListMenuDisabled, kSmallIconSize) &&
               LoadImageList(IDB_MAIN_TOOLBAR, m_imageListMain, kMainToolbarImageSize) &&
               LoadImageList(IDB_MAIN_TOOLBAR_HOT, m_imageListMainHot, kMainToolbarImageSize) &&
               LoadImageList(IDB_MAIN_TOOLBAR_DISABLED, m_imageListMainDisabled, kMainToolbarImageSize) &&
               LoadImageList(IDB_PROPERTIES_TOOLBAR, m_imageListProperties, kPropertyIconSize) &&
               LoadImageList(IDB_PROPERTIES_TOOLBAR_HOT, m_imageListPropertiesHot, kPropertyIconSize);
    });
}

bool CMainFrame::Show(bool show)
{
    if (show)
        PresizeWindow(*this);
    return wxFrame::Show(show);
}

wxRect CMainFrame::GetRestoredRect()
{
    return GetWorkArea().Deflate(kRestoredInset);
}

void CMainFrame::OnClose(wxCloseEvent& event)
{
    if (event.CanVeto() && !m_pDocument->SaveModified())
        return event.Veto();
    GetApp().m_help.Close();
    DestroyWindow();
}

void CMainFrame::OnQueryEndSession(wxCloseEvent& event)
{
    if (!m_pDocument->SaveModified() && event.CanVeto())
        event.Veto();
}

void CMainFrame::OnDropFiles(wxDropFilesEvent& event)
{
    if (event.GetNumberOfFiles() == 0)
        return;
    // The program that the file comes from waits for the drop to end, and opening it may show a message.
    CallAfter([path = WxToPath(event.GetFiles()[0])] {
        // A drop gets past a modal dialog, which may be working on the label.
        if (!IsInputGrabbed())
            GetApp().OpenDocumentFile(path);
    });
}

void CMainFrame::DestroyWindow()
{
    CatchAll(EError::FrameDestroyWindow, [&] { SaveBarLayout(); });
    Destroy();
}

// The bars and the view refer to this window's members, so they have to go before those do.
void CMainFrame::OnDestroy()
{
    CatchAll(EError::FrameDestroy, [&] {
        for (wxWindow* bar :
             std::initializer_list<wxWindow*>{m_wndImagesBar, m_wndMainToolBar, m_wndColorBar, m_wndPropertiesBar})
            if (bar)
                m_pDockManager->DestroyBar(*bar);
        m_pDockManager->UnInit();
        SendDestroyEvent();
        m_pView->Destroy();
    });
}
