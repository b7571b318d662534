#pragma once

#include "app/LabelModel.h"
#include "canvas/RichTextEditor.h"
#include "canvas/ViewTransform.h"
#include "platform/Canvas.h"
#include "platform/DefaultPrinter.h"
#include "platform/Region.h"

#include <wx/timer.h>
#include <wx/window.h>

class CMainFrame;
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

    // Selection (ViewSelection.cpp)

    /// Selects an object with its link group and brings the toolbars in line. Null when there is none of that name.
    CRichChild* SelectObjectByName(const std::string& name, bool redraw = false);
    /// An object's pixels at the current zoom, from the corner of the client area or of the page. For a disc, the
    /// square around it or, without `outer`, around its hole.
    CRect GetObjectRect(const CRichChild& object, bool client = false, bool outer = true) const;
    /// Has one object's part of the window (null: all of it) painted again, after rendering the page anew if asked.
    void RedrawObject(const CRichChild* object, bool rerender);

    // Rendering into the canvases (ViewRendering.cpp)

    /// Goes to a side (empty: stays), takes its page size, renders and redraws.
    void RefreshLayout(const std::string& side = {});
    void RenderSections(ERenderMode mode);
    /// Null for a name that is no section's.
    CCanvas* GetSectionCanvas(std::string_view section) const;
    /// The same, but null also for the second disc of a label that has only one.
    CCanvas* GetContentCanvas(std::string_view section) const;
    void DrawGridDots(const CRichChild& cover);
    void DrawDiscRing(const CRichChild& disc, CDC& dc, bool marginRing, bool hasBackground);

    // Fills and pictures (ViewCovers.cpp), texts and track lists (ViewText.cpp). Each draws into the object's section
    // canvas or, given a printer, onto that in label units, moved by the offset. Objects of other kinds are ignored.

    void DrawCoverObject(const CRichChild& object, CDC* printer, CPoint offset, ERenderMode mode);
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

    CRichTextEditor m_editor{*this};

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

    void SetSelectionCommandStates(const CRichChild& object);

    bool HasAllSections() const;
    void UpdatePageRects();
    void ClearCanvases(COLORREF color, int extra);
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

    CMainFrame& m_frame;
    CDefaultPrinterQuery m_printerQuery;
    wxTimer m_timerStartup;
    wxTimer m_timerRedraw;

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
};
