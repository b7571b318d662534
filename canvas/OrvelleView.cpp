/*
 * Sets up the label view and carries it from creation to shutdown. OnInitialUpdate makes the
 * canvases and asks for the printer's measures, OnStartup loads the settings and the first
 * document, and a timer then waits for the splash to go before FirstShow puts the main window on
 * the screen. Commands, keys and timer ticks are passed on from here to the editor, the document
 * and the view's own methods. OnDestroy releases the drawing resources in an order that stops
 * their users first.
 */
#include "canvas/OrvelleView.h"

#include "app/OrvelleApp.h"
#include "app/OrvelleDoc.h"
#include "app/SettingNames.h"
#include "canvas/CanvasSizing.h"
#include "canvas/TimerIds.h"
#include "canvas/TrackRows.h"
#include "dialogs/ReadCdDlg.h"
#include "frame/MainFrame.h"
#include "gallery/ImagesBar.h"
#include "gallery/PictureMasks.h"
#include "gallery/ThumbnailGallery.h"
#include "platform/CatchAll.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/ScopedValue.h"
#include "platform/Screen.h"
#include "res/ResourceIds.h"

#include <wx/image.h>

namespace
{
// Each size has the proportions given for it below: 1500 by 1094 is about 1.37 to 1, and 1800 by
// 1077 about 1.67 to 1. A new size needs a matching shape.
constexpr CSize kBackCanvasSize{1500, 1094};
constexpr CSize kFrontCanvasSize{1800, 1077};
constexpr CSize kDiscCanvasSize{1080, 1080};
/// The proportions a canvas keeps when it has to be made smaller.
constexpr CSize kBackCanvasShape{137, 100};
constexpr CSize kFrontCanvasShape{167, 100};
constexpr CSize kDiscCanvasShape{1, 1};
constexpr int kStripLength = 1600;
constexpr int kDashLength = 3;

constexpr int kStartupPollMilliseconds = 10;

// Makes a line one pixel thick on a white ground. Dashes are 3 long and 3 apart, so they cover 0
// to 3, 6 to 9 and so on; without them the strip stays white. Throws when there is no memory for
// the canvas, which ends CreateCanvases as a failure.
std::unique_ptr<CCanvas> MakeStrip(bool horizontal, bool dashed)
{
    auto strip = CCanvas::Create(horizontal ? CSize{kStripLength, 1} : CSize{1, kStripLength});
    if (!strip)
        throw std::bad_alloc();
    strip->FillRect(strip->GetBounds(), kWhite);
    for (int at = 0; dashed && at < kStripLength; at += 2 * kDashLength)
        strip->FillRect(horizontal ? CRect{at, 0, at + kDashLength, 1} : CRect{0, at, 1, at + kDashLength}, kBlack);
    return strip;
}
} // namespace

COrvelleView::COrvelleView(CMainFrame& frame)
    : m_frame(frame), m_timerStartup(this, IDT_STARTUP), m_timerRedraw(this, IDT_REDRAW),
      m_timerSelection(this, IDT_SELECTION)
{
    // With this style the paint handler has to cover the whole background itself, which avoids
    // flicker. It is set ahead of Create because some platforms need to know it when the window is
    // made.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(&frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
           wxHSCROLL | wxVSCROLL | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE | wxBORDER_NONE);

    Bind(wxEVT_PAINT, &COrvelleView::OnPaint, this);
    Bind(wxEVT_SIZE, &COrvelleView::OnSize, this);
    Bind(wxEVT_TIMER, &COrvelleView::OnTimer, this);
    // Key down, key up and character events share one handler, so the editor gets the first look
    // at all three.
    Bind(wxEVT_KEY_DOWN, &COrvelleView::PreTranslateMessage, this);
    Bind(wxEVT_KEY_UP, &COrvelleView::PreTranslateMessage, this);
    Bind(wxEVT_CHAR, &COrvelleView::PreTranslateMessage, this);
    Bind(wxEVT_MOUSEWHEEL, &COrvelleView::OnMouseWheel, this);
    for (const auto& type :
         {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
          wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        Bind(type, &COrvelleView::OnScroll, this);
    BindMouse();
    AddCommands();
    AddPaperCommands();
}

COrvelleView::~COrvelleView()
{
    // Done here explicitly, while the members are still whole, since the order in which they would
    // be destroyed is not the order that OnDestroy needs.
    OnDestroy();
}

// Registers the handlers with the frame. They hold a plain pointer to this view, so the frame must
// not run them once the view is gone.
void COrvelleView::AddCommands()
{
    const std::pair<ECommandId, void (COrvelleView::*)()> commands[] = {
        {ID_SHOW_FRONT, &COrvelleView::OnShowFront},
        {ID_SHOW_BACK, &COrvelleView::OnShowBack},
        {ID_SHOW_DISC1, &COrvelleView::OnShowDisc1},
        {ID_SHOW_DISC2, &COrvelleView::OnShowDisc2},
        {ID_ZOOM_IN, &COrvelleView::OnZoomIn},
        {ID_ZOOM_OUT, &COrvelleView::OnZoomOut},
        {ID_TOGGLE_GUIDES, &COrvelleView::OnToggleGuides},
        {ID_SNAP_TO_GRID, &COrvelleView::OnSnapToGrid},
        {ID_SHOW_GRID, &COrvelleView::OnShowGrid},
        {ID_READ_CD, &COrvelleView::OnReadCd},
        {ID_HELP_TOPICS, &COrvelleView::OnHelpTopics},
    };
    for (const auto& [id, handler] : commands)
        m_frame.AddCommand(id, std::bind_front(handler, this));
    const std::pair<ECommandId, void (COrvelleView::*)()> editing[] = {
        {ID_DELETE_OBJECT, &COrvelleView::OnDeleteObject},   {ID_CENTER_HORZ, &COrvelleView::OnCenterHorizontally},
        {ID_CENTER_VERT, &COrvelleView::OnCenterVertically}, {ID_CUT_TEXT, &COrvelleView::OnCutText},
        {ID_PASTE_TEXT, &COrvelleView::OnPasteText},         {ID_CUT_OBJECT, &COrvelleView::OnCutObject},
        {ID_PASTE_OBJECT, &COrvelleView::OnPasteObject},
    };
    for (const auto& [id, handler] : editing)
        m_frame.AddCommand(id, std::bind_front(handler, this));
    m_frame.AddCommand(ID_COPY_TEXT, [this] { OnCopyText(); });
    m_frame.AddCommand(ID_COPY_OBJECT, [this] { OnCopyObject(); });
    m_frame.AddInsertCommands([this](const std::string& kind) { InsertObject(kind); });
    // Undo and redo differ only in the direction passed on and in the error under which a failure
    // is reported.
    m_frame.AddCommand(ID_UNDO, [this] { CatchAll(EError::Undo, [&] { ApplyUndoStep(false); }); });
    m_frame.AddCommand(ID_REDO, [this] { CatchAll(EError::Redo, [&] { ApplyUndoStep(true); }); });
    m_frame.AddCommand(ID_FILE_PRINT, [this] { OnFilePrintCommand(); });
    m_frame.AddCommand(ID_PRINT_PREVIEW, [this] { OnPrintPreview(); });
    m_frame.AddCommand(ID_PRINTER_CALIBRATION, [this] { OnPrinterCalibration(); });
}

bool COrvelleView::OnInitialUpdate()
{
    return CatchAll(EError::InitialUpdate, false, [&] {
        // Without canvases the start is given up before any resolution is set or the printer is
        // asked.
        if (!CreateCanvases())
            return false;
        InitPageMetrics();
        return true;
    });
}

bool COrvelleView::CreateCanvases()
{
    return CatchAll(EError::CreateCanvases, false, [&] {
        m_pCanvasBack = CreateLargestCanvas(kBackCanvasSize, kBackCanvasShape, CCanvas::Create);
        m_pCanvasFront = CreateLargestCanvas(kFrontCanvasSize, kFrontCanvasShape, CCanvas::Create);
        m_pCanvasDisc1 = CreateLargestCanvas(kDiscCanvasSize, kDiscCanvasShape, CCanvas::Create);
        // Asks for the size that the first disc really got, not for the constant, so that a first
        // canvas made smaller is matched by the second.
        m_pCanvasDisc2 = CreateLargestCanvas(m_pCanvasDisc1->GetSize(), kDiscCanvasShape, CCanvas::Create);

        m_pStripHorzWhite = MakeStrip(true, false);
        m_pStripVertWhite = MakeStrip(false, false);
        m_pStripHorzDash = MakeStrip(true, true);
        m_pStripVertDash = MakeStrip(false, true);

        // This one belongs to the application, yet it is made here and released again in
        // OnDestroy.
        GetApp().m_pBackgroundDC = CCanvas::FromImage(LoadImageResource(IDB_WINDOW_TILE));
        m_pBackgroundDC = CCanvas::FromImage(LoadImageResource(IDB_VIEW_TILE));

        m_gripPicture = std::make_shared<CxImage>();
        m_gripPicture->LoadResource(IDB_GRIP);
        m_gripPicture->SetTransIndex(0);
        m_gripPicture->SetTransColor(kMaskColor);
        return true;
    });
}

void COrvelleView::InitPageMetrics()
{
    CatchAll(EError::InitPageMetrics, [&] {
        // The screen's resolution serves for both directions and is in place before the printer is
        // asked.
        SetResolution(GetScreenResolution(), GetScreenResolution());
        ReadPrinterMetrics();
    });
}

void COrvelleView::ReadPrinterMetrics()
{
    // Nothing is returned from here: the answer arrives through OnSettingChange, which must
    // therefore cope with coming at any stage of the start.
    CatchAll(EError::ReadPrinterMetrics,
             [&] { m_printerQuery.Start(std::bind_front(&COrvelleView::OnSettingChange, this)); });
}

void COrvelleView::OnSettingChange(const std::optional<CPrintableAreas>& areas)
{
    // The areas are the answer to ReadPrinterMetrics, so they are the printer's measures read anew: asking again from
    // here would never end.
    CatchAll(EError::SettingChange, [&] {
        // No answer means no printer, and both printable areas then become empty instead of
        // keeping the values of an earlier one.
        m_bNoPrinter = !areas;
        m_rcPrintableA4 = areas ? areas->a4 : CRect();
        m_rcPrintableLetter = areas ? areas->letter : CRect();
        // An answer that comes before the canvases are ready is only stored; there is nothing to
        // lay out yet.
        if (m_bCanvasesReady)
            RefreshLayout();
    });
}

void COrvelleView::OnStartup()
{
    CatchAll(EError::Startup, [&] {
        // Comes first, as the gallery below is filled from the application's browse path, filter
        // and subfolder choice.
        LoadSettings();
        const COrvelleApp& app = GetApp();
        if (m_frame.m_wndImagesBar)
            m_frame.m_wndImagesBar->GetGallery().FillImageGallery(app.m_strBrowseDefaultPath,
                                                                  std::string(kPictureMasks[app.m_nBrowseFilter]),
                                                                  app.m_nBrowseSubfolder != 0);
        COrvelleDoc& document = m_frame.GetActiveDocument();
        // On a first run another label is chosen before anything is shown.
        const CScopedValue showAfterLoad(document.m_bShowAfterLoad, !m_bFirstRun);
        document.OpenStartupDocument();
    });
    // Started whatever went wrong above: otherwise the program would go on running without a window.
    m_timerStartup.Start(kStartupPollMilliseconds);
}

// Shows the main window for the first time. Called from OnTimer once the splash is no longer
// visible; on a first run it also offers a new label and the help.
void COrvelleView::FirstShow()
{
    CatchAll(EError::FirstShow, [&] {
        m_bReadyToDraw = true;
        m_bAwaitingMaximize = true;
        // The restored size is given before maximizing, so that the window has it to return to
        // when the user restores it.
        m_frame.SetSize(CMainFrame::GetRestoredRect());
        m_frame.Maximize();
        m_frame.Show();

        if (m_bFirstRun)
        {
            // File > New would throw away the label given on the command line, which is the one the user wants to see.
            if (GetApp().m_strCommandLineFile.empty())
                m_frame.GetActiveDocument().OnFileNew();
            ShowSide(true);
            RefreshLayout();
        }
        m_frame.LoadBarLayout();
        SetFocus();

        if (m_bFirstRun)
        {
            // Cleared only now, because both first-run blocks of this method depend on it.
            m_bFirstRun = false;
            Refresh(false);
            // Shown before the main window is on the screen, the help window would first be laid out at a stand-in
            // size, too small for its bars.
            CallWhenOnScreen(m_frame, [] {
                // This may run after FirstShow has returned, out of reach of the guard around it,
                // so it brings its own.
                CatchAll(EError::FirstShow, [] { GetApp().m_help.ShowContext(CHelpViewer::kFirstContext); });
            });
            // Only its presence is ever tested.
            SaveSetting(SettingType::Number, Setting::HelpScreen, "0");
        }
    });
}

// Returns the view to a neutral state: no text being edited, no drag under way, no hit list, disc
// 1 as the target and the origin at zero. The label's objects are not touched.
void COrvelleView::ResetView()
{
    CatchAll(EError::ResetView, [&] {
        m_editor.Reset();
        StopSelectionTimer();
        // wxWidgets objects to a release by a window that does not hold the mouse, hence the test.
        if (HasCapture())
            ReleaseMouse();
        m_bDragging = false;
        m_strDragMode.clear();
        m_rcTracker = {};
        m_arrHitScan.clear();
        m_arrHitCandidates.clear();
        m_frame.m_nTargetDisc = 1;
        m_rgnFlash = {};
        m_ptOrigin = {};
        m_bToldOfPicturesLeftOut = false;
    });
}

void COrvelleView::ReapplyTemplate()
{
    CatchAll(EError::ReapplyTemplate, [&] {
        ApplyTemplate();
        ShowCurrentSide();
    });
}

// Selects the side itself rather than an object on it, so the properties bar is refreshed for the
// side before it is drawn.
void COrvelleView::ShowCurrentSide()
{
    SelectObjectByName(m_strCurrentSide);
    m_editor.UpdatePropertiesBar();
    ShowSide(true);
    RefreshLayout();
}

// Takes one step back or forward and then brings selection, caret, properties bar and picture into
// line with the restored label. The state from before is noted first, since it decides how much
// has to be redone.
void COrvelleView::ApplyUndoStep(bool redo)
{
    CatchAllSteps(EError::ApplyUndoStep, [&](int& step) {
        // Keeps the changes made while restoring from being recorded as undo steps of their own;
        // the former value comes back on every way out.
        const CScopedValue noRecording(m_bUndoRecording, false);
        const std::string sideBefore = m_strCurrentSide;
        const CRichChild* currentBefore = GetCurrentObject();
        // A copy, because the object itself may not survive the restoring.
        const std::string nameBefore = currentBefore ? currentBefore->m_strName : std::string();
        step = 1;
        const std::optional<UndoOutcome> outcome = RestoreUndoStep(redo);
        if (!outcome)
            return;

        step = 2;
        // A rebuilt order empties the selection, so the border of the object selected again has to be restarted.
        SelectObjectByName(outcome->name, outcome->orderRebuilt || nameBefore != outcome->name);
        if (CRichChild* current = GetCurrentObject(); current && current->HasText())
        {
            // The rows have to fit the restored text before the caret is put into it.
            BuildTrackRows(*current);
            const auto inText = [&](int index) {
                // The stored caret may lie outside the restored text. Position 12 in a text of 8
                // characters becomes 0, and so does -1.
                return index >= 0 && index < std::ssize(current->m_strChars) ? index : 0;
            };
            m_editor.SetSelection(inText(outcome->caret.first), inText(outcome->caret.last));
        }

        step = 3;
        m_editor.UpdatePropertiesBar();
        // Moved discs or another side call for the whole side to be shown and laid out again; in
        // other cases redrawing the objects is enough.
        if (outcome->discsMoved || m_strCurrentSide != sideBefore)
        {
            ShowSide(true);
            RefreshLayout();
        }
        else
            RedrawObject(nullptr, true);
        // Comes last, after the side has been drawn in its new state.
        if (outcome->marginChanged)
            m_editor.FlashTextMargin(*outcome->marginChanged);
    });
}

void COrvelleView::OnReadCd()
{
    CatchAll(EError::ReadCd, [&] {
        // A missing drive is told to the user at once, and the dialog is not opened.
        if (m_frame.m_nCdDriveCount == 0)
            GetApp().ShowMessage("There are no CD-ROM drives attached to your system.", kMessageWarning);
        else
            CReadCdDlg(m_frame).DoModal();
    });
}

void COrvelleView::OnHelpTopics()
{
    CatchAll(EError::HelpTopics, [] { GetApp().m_help.ShowContents(); });
}

// Serves all timers of the view, told apart by their ids. A startup tick that finds the splash
// still visible does nothing, and the next one tries again.
void COrvelleView::OnTimer(wxTimerEvent& event)
{
    CatchAll(EError::ViewTimer, [&] {
        if (event.GetId() == IDT_REDRAW)
            RedrawObject(nullptr, false);
        else if (event.GetId() == IDT_SELECTION)
            OnSelectionTick();
        else if (event.GetId() == IDT_PICTURES)
            OnPicturesTick();
        else if (event.GetId() == IDT_CONTEXTPOINT)
            m_ptContextMenu = {-1, -1};
        else if (event.GetId() == IDT_STARTUP && !GetApp().IsSplashVisible())
        {
            // The timer repeats, so it is stopped before FirstShow; a dialog opened in there could
            // otherwise let another tick in and show everything twice.
            m_timerStartup.Stop();
            GetApp().DestroySplash();
            FirstShow();
        }
    });
}

// A key that the editor takes ends here. Any other is skipped, which in wxWidgets lets normal
// handling go on; for a key press this includes the character event that follows it.
void COrvelleView::PreTranslateMessage(wxKeyEvent& event)
{
    CatchAllSteps(EError::PreTranslateMessage, [&](int& step) {
        step = 1;
        if (m_editor.PreTranslateKey(event))
            return;
        step = 2;
        event.Skip();
    });
}

void COrvelleView::OnDestroy()
{
    // A failure report names the stage that it stopped at; the numbers are those that users have always quoted.
    CatchAllSteps(EError::ViewDestroy, [&](int& step) {
        // The editor and the border draw with the canvases, so they are stopped before the canvases go.
        StopSelectionTimer();
        m_editor.Close();
        const std::pair<int, std::unique_ptr<CCanvas>*> canvases[] = {
            {2, &m_pCanvasBack},     {3, &m_pCanvasFront},    {4, &m_pCanvasDisc1},           {5, &m_pCanvasDisc2},
            {7, &m_pStripVertWhite}, {8, &m_pStripHorzWhite}, {9, &GetApp().m_pBackgroundDC}, {10, &m_pBackgroundDC},
            {11, &m_pStripVertDash}, {12, &m_pStripHorzDash},
        };
        for (const auto& [stage, canvas] : canvases)
        {
            // Set before the release, so that a failure is reported under the stage it happened
            // in. Canvases that were never made are null, and resetting them does nothing.
            step = stage;
            canvas->reset();
        }
        step = 24;
        // The open step goes first, then the whole recorded history from its beginning.
        m_pOpenUndoStep.reset();
        TruncateUndo(0, true);
        step = 22;
        m_arrTemplates.clear();
        step = 23;
        m_rgnDiscRing = m_rgnDisc1MarginRing = m_rgnDisc2MarginRing = {};
        // The label objects go with the model, and the window itself after this.
    });
}

void COrvelleView::ShowErrorMessage(const std::string& text)
{
    // The text is taken as UTF-8; wxWidgets turns bytes that are not valid UTF-8 into an empty
    // message.
    GetApp().ShowMessage(wxString::FromUTF8(text), kMessageError);
}

void COrvelleView::OnLabelModified()
{
    m_frame.GetActiveDocument().SetModifiedFlag(true);
}

// Empties all three rings together, since each was measured from the old shape and none may be
// used with the new one.
void COrvelleView::OnDiscShapeChanged()
{
    m_rgnDiscRing = m_rgnDisc1MarginRing = m_rgnDisc2MarginRing = {};
}
