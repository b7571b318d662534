#pragma once

#include "app/LabelModel.h"
#include "canvas/RichTextEditor.h"
#include "canvas/TimerIds.h"
#include "canvas/ViewTransform.h"
#include "platform/Canvas.h"
#include "platform/DefaultPrinter.h"
#include "platform/Region.h"

#include <array>
#include <filesystem>
#include <optional>
#include <wx/timer.h>
#include <wx/window.h>

class CMainFrame;
struct CPrintRequest;
class CStoredSettings;

enum ERenderMode : int
{
    RS_CLEAR_SCREEN = 1044,
    RS_DRAW_SCREEN = 1045,
    /// Without outlines, rings and grid.
    RS_DRAW_PREVIEW = 1046,
    /// To grey, so that the bleed shows.
    RS_CLEAR_PREVIEW = 1047,
};

enum class ETileSource
{
    Windows = 1, ///< behind every dialog and bar
    View = 2,    ///< around the page
};

/// The one view of the main window. It owns the open label, renders the sections of the current page into off-screen
/// canvases when the label changes, and paints the window from those canvases and from its own state.
class COrvelleView : public wxWindow, public CLabelModel, public CViewTransform
{
public:
    /// The range of the grid spacing, in label units, and of the printer calibration, in steps.
    static constexpr int kMinGrid = 30;
    static constexpr int kMaxGrid = 1000;
    static constexpr int kMaxCalibration = 40;

    explicit COrvelleView(CMainFrame& frame);
    ~COrvelleView() override;

    // Set-up, start-up and commands (OrvelleView.cpp)

    /// Makes the canvases and takes the screen's and the printer's measures. False when there is no memory for them.
    bool OnInitialUpdate();
    /// Loads the settings and the first document, then waits for the splash window to go.
    void OnStartup();
    void FirstShow();
    /// Empties the view before a label is loaded or built.
    void ResetView();
    /// Asks for the default printer's printable areas; they arrive later, through OnSettingChange.
    void ReadPrinterMetrics();
    /// Applies the paper templates and shows the result.
    void ReapplyTemplate();
    /// Selects the current side, fits it into the window and renders it.
    void ShowCurrentSide();
    void ApplyUndoStep(bool redo);
    void OnReadCd();
    void OnHelpTopics();

    // Settings (ViewSettings.cpp)

    void LoadSettings();
    void OnToggleGuides();
    void OnSnapToGrid();
    void OnShowGrid();

    // Zoom and scrolling (ViewZoom.cpp)

    CRect GetClientBounds() const;
    CRect ScreenRectToLabel(const CRect& rect) const;
    CPoint ScreenPointToLabel(CPoint point) const;
    CPoint LabelToScreen(CPoint point) const;
    void UpdateScrollSizes();
    void CenterOrigin();
    void ScrollTo(CPoint position);
    void ZoomToFit();
    /// Scrolls the current side to the middle of the window. It does not render.
    void ShowSide(bool zoomToFit);
    void OnZoomIn();
    void OnZoomOut();
    void OnShowFront() { GoToSide(Side::Front, EError::ShowFront); }
    void OnShowBack() { GoToSide(Side::Back, EError::ShowBack); }
    void OnShowDisc1() { GoToSide(Side::Disc1, EError::ShowDisc1); }
    void OnShowDisc2() { GoToSide(Side::Disc2, EError::ShowDisc2); }

    // Scroll steps (ViewZoom.cpp)

    CSize GetScrollSize() const { return m_sizeScroll; }
    /// A line and a page of the scroll bars, as a scroll view has them by default: a line is a tenth of a page, a page
    /// a tenth of the whole.
    CSize GetScrollLineSize() const;
    CSize GetScrollPageSize() const;

    // Selection (ViewSelection.cpp)

    /// The resize handles around the current object, in the order of m_rcHandles. The mouse takes them as drag modes.
    static constexpr std::array<const char*, 8> kHandleNames = {"Top",     "Bottom",      "Left",       "Right",
                                                                "TopLeft", "BottomRight", "BottomLeft", "TopRight"};

    /// Selects an object with its link group and brings the toolbars in line; with `startTimer` the border runs and
    /// the window is painted again. Null when there is none of that name.
    CRichChild* SelectObjectByName(const std::string& name, bool startTimer = false);
    /// The object that a click at a client point selects, or null. The smallest object under the point comes first;
    /// when the same objects lie under it as at the last click, the one after the current object comes instead.
    CRichChild* HitTestObjects(CPoint point);
    /// An object's pixels at the current zoom, from the corner of the client area or of the page. For a disc, the
    /// square around it or, without `outer`, around its hole.
    CRect GetObjectRect(const CRichChild& object, bool client = false, bool outer = true) const;
    /// The same for the current object when `object` is null; all zero without one.
    CRect GetObjectRect(const CRichChild* object, bool client = false, bool outer = true) const;
    /// An object's label units grown by `inflate` (a disc's hole shrunk by it), in device units for the disc sheet.
    CRect GetObjectDeviceRect(const CRichChild& object, CDC& dc, bool outer, int inflate) const;
    /// Works out the handles of an object (null: the current one) and inverts them on the page's DC, while the border
    /// runs. A section has none, and stops the border.
    void DrawSelectionHandles(CDC& dc, const CRichChild* object = nullptr);
    void StartSelectionTimer();
    /// Leaves the border on the window until the next painting.
    void StopSelectionTimer();
    bool IsSelectionTimerRunning() const { return m_bSelectionTimer; }
    /// Has one object's part of the window (null: all of it) painted again, after rendering the page anew if asked.
    void RedrawObject(const CRichChild* object, bool rerender);
    /// Has the window painted again where the object, with its border and handles, shows when at that place (page
    /// pixels), without rendering.
    void RedrawSelectionArea(const CRichChild& object, const CRect& place);

    // Rendering into the canvases (ViewRendering.cpp)

    /// Goes to a side (empty: stays), takes its page size, renders and redraws.
    void RefreshLayout(const std::string& side = {});
    void RenderSections(ERenderMode mode);
    /// A part of a section's canvas, in page pixels.
    struct CRenderArea
    {
        const CRichChild* section;
        CRect rect;
    };
    /// Renders again only those parts of the canvases, or the whole page when one of them is not on it.
    void RenderAreas(const std::vector<CRenderArea>& areas);
    /// Null for a name that is no section's.
    CCanvas* GetSectionCanvas(std::string_view section) const;
    /// The same, but null also for the second disc of a label that has only one.
    CCanvas* GetContentCanvas(std::string_view section) const;
    void DrawGridDots(const CRichChild& cover);
    void DrawDiscRing(const CRichChild& disc, CDC& dc, bool marginRing, bool hasBackground);

    // Fills and pictures (ViewCovers.cpp), texts and track lists (ViewText.cpp). Each draws into the object's section
    // canvas or, given a printer, onto that in label units, moved by the offset. Objects of other kinds are ignored.

    void DrawCoverObject(const CRichChild& object, CDC* printer, CPoint offset, ERenderMode mode);
    /// A section has been drawn without a picture that is still to come, and has not been drawn again since.
    bool IsWaitingForPictures() const { return m_timerPictures.IsRunning(); }
    void RenderTextObject(CRichChild& object, CDC* printer, CPoint offset, ERenderMode mode);
    /// Inverts the ring of pixels just outside the rectangle; doing it again restores them.
    static void DrawXorFrame(CDC& dc, const CRect& rect);
    /// Paints the grip of a sizing edge in the middle of an area of the rectangle's size.
    void PaintCenteredPicture(CDC& dc, const CRect& rect);

    // Painting the window (ViewPainting.cpp)

    /// Paints the client area, as far as the DC's clip reaches.
    void OnDraw(CDC& dc);
    void TileBackground(CDC& dc, const CRect& rect, CPoint origin = {},
                        ETileSource source = ETileSource::Windows) const;
    /// Inverts the edge of a section (null: the current object) for a moment.
    void FlashSection(const CRichChild* object = nullptr);

    // Paper, units and grid dialogs (ViewPaperDialogs.cpp)

    void OnChangeLabelPaper();
    void OnUnits();
    void OnGridSize();

    // Printing (ViewPrinting.cpp)

    void OnFilePrintCommand();
    void OnPrintPreview();
    /// Prints the sheet from which the user reads the calibration offsets.
    void OnPrinterCalibration();
    /// Runs the print dialog. Nothing when there is nothing to print or the user cancelled.
    std::optional<CPrintRequest> OnPreparePrinting();
    /// Draws sheet 1 (the discs), 2 or 3 (the case) in label units onto a DC whose corner is the paper's. A preview
    /// shows every label, on the printable area, without calibration.
    void OnPrint(CDC& dc, int sheet, bool preview);
    void OnEndPrinting();
    void OnEndPrintPreview();
    void PrintCalibrationSheet(CDC& dc, int sheet);
    /// The print dialog's picture of a sheet, in label units: its labels in white on the paper, with the borders,
    /// fold lines and disc outlines that the options ask for. Of the discs' artwork only disc `onlyDisc` shows,
    /// unless that is 0.
    void DrawSheetPicture(CDC& dc, int sheet, int onlyDisc);
    /// Sends the sheets where the request says. False when it failed, which has been shown.
    bool PrintSheets(const CPrintRequest& request);

    bool m_bCalibrationPrint = false;
    // Mouse editing (ViewMouse.cpp)

    /// Passed in place of the mouse buttons by a press of the right button: select, but neither capture nor drag.
    static constexpr int kRightButtonPress = 999;
    /// The smallest an object can be dragged to, in label units.
    static constexpr int kMinObjectSize = 100;

    /// Corrects a frame dragged in client pixels in place, by the drag mode now in force.
    void ConstrainTracker(const CRichChild& object, CRect& tracker) const;
    /// Shrinks a width and height to the proportions of the object's picture; false, and both kept, when the picture
    /// cannot say. With `pixels` the two are client pixels, otherwise label units.
    bool FitAspectRatio(const CRichChild& object, int& width, int& height, bool pixels) const;
    /// Makes the section nearest to a rectangle in label units the current side.
    void NearestSection(const CRect& rect);
    /// Renders again only where an object was (page pixels) and is now, in its section's canvas.
    void RenderMovedObject(const CRichChild& object, const CRect& before);

    /// What a press of the left button does now: empty (select), "Move", "Select" or a handle's name.
    std::string m_strDragMode;
    CPoint m_ptDragStart;
    CPoint m_ptDragLast;
    /// The rubber band now shown, in client pixels; empty when none.
    CRect m_rcTracker;
    bool m_bDragging = false;
    bool m_bDoubleClick = false;
    bool m_bContextMenuOpen = false;
    /// In screen pixels; (-1, -1) when none is remembered.
    CPoint m_ptContextMenu{-1, -1};

    // Object commands (ViewObjects.cpp)

    void InsertObject(const std::string& kind);
    /// Builds a Text object, or a Track object when the name begins with "Track". Null when nothing was added.
    CRichChild* AddTextObject(std::string name, CRect rect, bool select);
    /// Builds a picture from a file. Null, after telling the user, when the file is no picture.
    CRichChild* AddImageObject(CRect rect, const std::filesystem::path& path, bool background);
    /// Readies a decoded picture for an object, or tells the user why it cannot be one.
    bool LoadObjectImage(CxImage& picture, const std::filesystem::path& path);
    void MakeUniqueName(std::string& name) const;
    void MakeNumberedName(std::string& name) const;
    /// Places a rectangle that starts at (0, 0) near the middle of the current side.
    void PlaceNewObject(CRect& rect, bool limitWidth);
    void OnDeleteObject();
    void OnCenterHorizontally();
    void OnCenterVertically();
    void CenterObject(bool horizontal);

    // Clipboard (ViewClipboard.cpp)

    void OnCutText();
    /// False when the text did not reach the clipboard.
    bool OnCopyText();
    void OnPasteText();
    void OnCutObject();
    /// False when nothing went onto the clipboard.
    bool OnCopyObject();
    void OnPasteObject();
    void OnCopyGalleryImage();
    /// The path of the picture whose gallery menu is open.
    std::filesystem::path m_strGalleryImagePath;

    CRichTextEditor m_editor{*this};

    /// In page pixels; empty until the handles are first drawn.
    std::array<CRect, kHandleNames.size()> m_rcHandles{};
    /// The names that one hit test has found so far, and the candidates of the last one, smallest first.
    std::vector<std::string> m_arrHitScan;
    std::vector<std::string> m_arrHitCandidates;
    /// The dashed border around the current object moves.
    bool m_bSelectionTimer = false;
    /// The phase that the border shows, 0 to 5.
    int m_nAntsPhase = 0;

    /// The current page and its paper's printable area, in label units.
    CRect m_rcPage;
    CRect m_rcPrintable;
    /// The default printer's printable areas in portrait; empty without a printer.
    CRect m_rcPrintableA4;
    CRect m_rcPrintableLetter;
    bool m_bNoPrinter = true;

    /// While this is clear the window shows only its background.
    bool m_bReadyToDraw = false;
    /// Set by the first RefreshLayout.
    bool m_bCanvasesReady = false;
    bool m_bWaitCursorRender = true;

    // Settings
    std::string m_strUnits;
    std::string m_strDefaultTemplate;
    bool m_bFirstRun = false;
    bool m_bShowGuides = false;
    bool m_bShowGrid = false;
    bool m_bSnapToGrid = false;
    int m_nGridX = kMinGrid;
    int m_nGridY = kMinGrid;
    int m_nCalibrationX = 0;
    int m_nCalibrationY = 0;
    CPoint m_ptColorDialog{-1, -1};

    std::unique_ptr<CCanvas> m_pCanvasBack;
    std::unique_ptr<CCanvas> m_pCanvasFront;
    std::unique_ptr<CCanvas> m_pCanvasDisc1;
    std::unique_ptr<CCanvas> m_pCanvasDisc2;
    /// Lines one pixel thick, to be copied or XORed: white, and dashed in black and white.
    std::unique_ptr<CCanvas> m_pStripHorzWhite;
    std::unique_ptr<CCanvas> m_pStripVertWhite;
    std::unique_ptr<CCanvas> m_pStripHorzDash;
    std::unique_ptr<CCanvas> m_pStripVertDash;
    /// The tile around the page.
    std::unique_ptr<CCanvas> m_pBackgroundDC;

private:
    /// A canvas as it appears on the page.
    struct PlacedSection
    {
        const CCanvas* canvas;
        CPoint corner;
        CRegion shape;
    };

    void ShowErrorMessage(const std::string& text) override;
    void OnLabelModified() override;
    void OnDiscShapeChanged() override;
    CCharRange GetEditorSelection() const override { return m_editor.GetSelection(); }

    /// False when they cannot be had, which has been reported.
    bool CreateCanvases();
    void InitPageMetrics();
    void AddCommands();
    void AddPaperCommands();
    void OnTimer(wxTimerEvent& event);
    void PreTranslateMessage(wxKeyEvent& event);
    void OnSettingChange(const std::optional<CPrintableAreas>& areas);
    void OnDestroy();

    void LoadViewSettings(const CStoredSettings& stored);
    void ToggleFlag(bool& flag, std::string_view name);

    void OnSize(wxSizeEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void GoToSide(const std::string& side, EError error);
    void ChangeZoom(int zoom);
    CSize GetFittingArea() const;
    CPoint GetClientCenter() const;
    void ScrollToCenter(CPoint labelPoint);

    // Mouse wheel (ViewZoom.cpp)
    void OnMouseWheel(wxMouseEvent& event);
    /// The rotation of a smoothly turning wheel that does not make a whole line yet.
    int m_nWheelRemainder = 0;

    void SetSelectionCommandStates(const CRichChild& object);
    /// The name of the smallest object under a client point that the scan has not found yet; empty when none is left.
    std::string HitTestSide(CPoint point);
    void RemoveHiddenCandidates();
    void OnSelectionTick();
    /// The rectangle whose edges the border runs along, in page pixels.
    CRect GetSelectionBorderRect(const CRichChild& object) const;
    void PaintSelectionBorder(CDC& dc);
    void PaintDashedFrame(CDC& dc, const CRect& rect) const;

    bool HasAllSections() const;
    void UpdatePageRects();
    void ClearCanvases(COLORREF color, int extra);
    void RenderArea(const CRichChild& section, const CRect& rect);
    /// Only the dots inside an area of the canvas.
    void DrawGridDots(const CRichChild& cover, const CRect& area);
    void DrawSectionOutlines();
    void DrawCoverOutline(const CRichChild& cover);
    void DrawDiscOutline(const CRichChild& disc);

    CRect GetFillRect(const CRichChild& object, CRect rect, bool printing) const;
    void DrawTextOnCanvas(const CRichChild& object, const CRect& box, CDC& canvas, int& step) const;
    void PrintText(const CRichChild& object, const CRichChild& section, CDC& printer, CPoint offset, int& step) const;

    void OnPaint(wxPaintEvent& event);
    std::vector<PlacedSection> PlaceSections() const;
    CPoint GetSecondDiscOffset() const;
    void PaintPage(CDC& dc, const CRect& page);
    void PaintTextGuides(CDC& dc);
    CRect GetFlashRect(const CRichChild& object) const;

    void PrintSection(CDC& dc, const CRichChild& section, CPoint offset);
    void PrintCover(CDC& dc, const CRichChild& cover, int bleed, bool preview, const CRect& printable);
    void PrintDisc(CDC& dc, const CRichChild& disc, const CRichChild& place, bool preview, const CRect& printable);

    CMainFrame& m_frame;

    // Mouse editing (ViewMouse.cpp)
    void BindMouse();
    void OnSetCursor(wxSetCursorEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    /// No other button nor Shift or Ctrl is held: such a drag follows the mouse.
    static bool IsPlainDrag(const wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    /// Whether a press is the second of a double click, whichever way the toolkit delivers it.
    bool IsSecondPress(const wxMouseEvent& event);
    void PressAt(CPoint point, int flags);
    void DragTo(CPoint point);
    void CommitDrag();
    /// The current side's section, after making the section nearest to a rectangle that misses it the current side.
    const CRichChild* FindSectionFor(const CRect& rect);
    void EndDrag(bool commit);
    /// The drag mode and cursor for the mouse at a client point, over the current object.
    std::string FindDragMode(CPoint point, wxStockCursor& cursor) const;
    void SetTracker(const CRect& tracker);
    void PaintTracker(CDC& dc);
    /// Snaps the edges of a client frame that the drag mode moves to the grid, in label units.
    CRect SnapTracker(const CRect& frame, bool moving);
    /// The tracker in label units, exactly as snapped.
    CRect m_rcTrackerUnits;
    long m_nLastPressTime = 0;
    CPoint m_ptLastPress{-1000, -1000};
    bool m_bSecondPressHandled = false;
    wxTimer m_timerContextPoint{this, IDT_CONTEXTPOINT};

    CDefaultPrinterQuery m_printerQuery;
    wxTimer m_timerStartup;
    wxTimer m_timerRedraw;
    wxTimer m_timerSelection;

    /// The page with its margins, and the client area for which the scroll bars were last set.
    CSize m_sizeScroll;
    CSize m_sizeClient;
    /// The room that the last zoom-to-fit had.
    CSize m_sizeFitted;
    /// The window takes its real size only some time after it is first shown; until then the side is fitted anew.
    bool m_bAwaitingMaximize = false;

    // Outlines on a disc's canvas, made when first needed at a zoom. Both discs share the first.
    CRegion m_rgnDiscRing;
    CRegion m_rgnDisc1MarginRing;
    CRegion m_rgnDisc2MarginRing;
    /// What a section flash inverts, in page pixels.
    CRegion m_rgnFlash;
    std::shared_ptr<CxImage> m_gripPicture;

    // Pictures left out for want of memory, and pictures still to come (ViewCovers.cpp)
    /// Tells once for each label opened that a picture could not be decoded because the pictures hold too much.
    void TellOfPicturesLeftOut();
    bool m_bToldOfPicturesLeftOut = false;
    /// Looks out for the pictures that the workers decode, once a section has been drawn without one.
    void WaitForPictures();
    /// Draws the sections again when pictures have come since they were drawn.
    void OnPicturesTick();
    /// Starts decoding every picture of the label, so that printing, which needs them all, waits for them together.
    void StartPictureDecodes() const;
    std::uint64_t m_nDecodesSeen = 0;
    wxTimer m_timerPictures{this, IDT_PICTURES};
};
