/*
 * Shows a palette of colour swatches beside a Custom button and applies the swatch on which the
 * mouse button is released to the active view. FitPalette derives the image and its geometry from
 * the window's width, and hit testing, searching and painting all rely on that. The indicator
 * marks the colour of the selection, and the hover square follows the pointer through
 * TrackPointer. OnPaint draws background, palette, indicator and hover square in that order. Once
 * the custom colour dialog exists, its colour is painted in the indicator instead of
 * m_crSelection.
 */
#include "frame/ColorBar.h"

#include "app/LabelTerms.h"
#include "canvas/OrvelleView.h"
#include "canvas/TextEdits.h"
#include "controls/CustomColorDlg.h"
#include "controls/OwnerButton.h"
#include "frame/BarPainting.h"
#include "frame/MainFrame.h"
#include "platform/CatchAll.h"
#include "platform/DC.h"
#include "platform/Resources.h"
#include "platform/ScopedValue.h"
#include "platform/WxConversions.h"
#include "res/CommandIds.h"

#include <tuple>
#include <wx/dcclient.h>

namespace
{
constexpr CSize kBarSize{798, 25};
constexpr int kCustomButtonGap = 8;
constexpr int kCustomButtonWidth = 48;
constexpr int kPaletteTop = 3;
constexpr int kFullCellSize = 9;
/// The swatches of a narrow window's bar are no smaller than this, which still fits the smallest main window.
constexpr int kSmallestCellSize = 4;

COLORREF Inverted(COLORREF color)
{
    return MakeColor(255 - RedOf(color), 255 - GreenOf(color), 255 - BlueOf(color));
}

/// The colour that a character shows, white when there is none. A caret after the last character takes that one's.
COLORREF ColorInForce(const CRichChild& object, int index)
{
    // With five colours, a caret at 5 reads index 4. With none the index becomes -1, and white
    // stands in when ColorAt has no colour to give.
    const int last = static_cast<int>(object.m_arrColors.size()) - 1;
    return ColorAt(object, std::min(index, last)).value_or(kWhite);
}
} // namespace

CColorBar::CColorBar(CMainFrame& frame) : CTiledBar(frame, IDW_COLOR_BAR, {kBarSize.cx, kBarSize.cy}), m_frame(frame)
{
    Bind(wxEVT_PAINT, &CColorBar::OnPaint, this);
    Bind(wxEVT_MOTION, &CColorBar::OnMouseMove, this);
    Bind(wxEVT_LEFT_DOWN, &CColorBar::OnLButtonDown, this);
    Bind(wxEVT_LEFT_UP, &CColorBar::OnLButtonUp, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        CatchAll(EError::ColorBarResize, [&] {
            // The frame for a colour without a swatch runs round the whole client area, so it has
            // to follow the new size.
            if (m_bNoMatchFrame)
                m_rcIndicator = FromWx(GetClientRect());
            FitPalette();
        });
    });
    // The square goes when the pointer leaves the bar, however quickly.
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) {
        // Cleared so that a pointer coming back with the button still held does not resume the
        // press. The point (-1, -1) lies outside the palette and therefore removes the square.
        m_bButtonDown = false;
        TrackPointer({-1, -1}, false);
    });
    LoadPalette();
}

CColorBar::~CColorBar()
{
    // The dialog is created with the main frame, not with this bar, so the bar has to destroy it
    // itself.
    if (m_pColorDialog)
        m_pColorDialog->Destroy();
}

void CColorBar::LoadPalette()
{
    CatchAll(EError::ColorBarLoad, [&] {
        m_fullPalette = LoadImageResource(IDB_PALETTE);
        if (!m_fullPalette.IsOk())
            return;
        // Loading again keeps the existing button and its handler.
        if (!m_pCustomButton)
        {
            m_pCustomButton = new COwnerButton(this, "Custom");
            m_pCustomButton->SetTooltipText("Open the custom color dialog box.");
            m_pCustomButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCustom(); });
        }
        // No fitted size is ever 0, so FitPalette cannot return early and takes up the newly
        // loaded image.
        m_nCellSize = 0;
        FitPalette();
    });
}

void CColorBar::FitPalette()
{
    if (!m_fullPalette.IsOk())
        return;
    const int fullWidth = m_fullPalette.GetWidth();
    const int fullHeight = m_fullPalette.GetHeight();
    // Neighbouring swatches share a line of one pixel, and one more line closes the last: an image
    // 91 pixels wide has 10 columns of 9.
    const int columns = (fullWidth - 1) / kFullCellSize;
    const int rows = (fullHeight - 1) / kFullCellSize;
    // Besides its swatches the bar holds its margins and the Custom button, whatever their size.
    const int fixedWidth = kBarSize.cx - (columns * kFullCellSize + 1);
    // With 10 columns the fixed part is 798 - 91 = 707 pixels. A client width of 798 then gives
    // (798 - 707 - 1) / 10 = 9, and one of 768 gives 6.
    const int fitting = columns > 0 ? (GetClientSize().x - fixedWidth - 1) / columns : kFullCellSize;
    const int cell = std::clamp(fitting, kSmallestCellSize, kFullCellSize);
    // The geometry below depends only on the image and the cell size, so most steps of a resize
    // need no new bitmap.
    if (cell == m_nCellSize)
        return;

    m_nCellSize = cell;
    if (cell == kFullCellSize)
        m_palette = m_fullPalette;
    else
    {
        // The smaller image is built from sampled colours rather than scaled, because blended
        // pixels would no longer equal the colours that FindSwatch looks for.
        m_palette = wxImage(columns * cell + 1, rows * cell + 1);
        const auto fill = [&](wxRect area, wxPoint from) {
            m_palette.SetRGB(area, m_fullPalette.GetRed(from.x, from.y), m_fullPalette.GetGreen(from.x, from.y),
                             m_fullPalette.GetBlue(from.x, from.y));
        };
        // Everything is first filled with the colour of the corner pixel, which shows as the lines
        // between swatches. A cell of 6 then gets 5 pixels of colour, sampled at offset 5 of the
        // full cell.
        fill({{0, 0}, m_palette.GetSize()}, {0, 0});
        for (int column = 0; column < columns; ++column)
            for (int row = 0; row < rows; ++row)
                fill({column * cell + 1, row * cell + 1, cell - 1, cell - 1},
                     {column * kFullCellSize + kFullCellSize / 2 + 1, row * kFullCellSize + kFullCellSize / 2 + 1});
    }
    m_bmpPalette = wxBitmap(m_palette);

    const int width = m_palette.GetWidth();
    const int height = m_palette.GetHeight();
    // Smaller swatches stay in the middle of the bar's height.
    m_nTopMargin = kPaletteTop + (fullHeight - height) / 2;
    // With two rows, going from cells of 9 to cells of 5 lowers the height from 19 to 11 and moves
    // the top from 3 to 7.
    m_rcPalette = {m_nLeftMargin, m_nTopMargin, m_nLeftMargin + width, m_nTopMargin + height};
    const int customLeft = width + kCustomButtonGap;
    m_pCustomButton->SetSize(customLeft, kPaletteTop, kCustomButtonWidth, fullHeight);

    // Both rectangles were measured with the old cells. The hover square waits for the next mouse
    // move, while the indicator is searched for again, unless it is the frame round the whole bar.
    m_rcHover = {};
    if (!m_rcIndicator.IsEmpty() && !m_bNoMatchFrame)
        m_rcIndicator = FindSwatch(m_crSelection);
    Refresh(false);
}

// Searches the first two rows, column by column, for an exact match, and returns an empty
// rectangle without one. The result includes the lines on both sides: with cells of 9 the second
// column is tested at x = 14 and gives 9 to 19.
CRect CColorBar::FindSwatch(COLORREF color) const
{
    // The middle of a swatch, inside its frame of one pixel.
    const int middle = (m_nCellSize + 1) / 2;
    const CPoint origin = m_rcPalette.TopLeft();
    for (int x = middle; x < m_rcPalette.Width(); x += m_nCellSize)
    {
        const int left = x - middle;
        if (GetPaletteColor(origin + CPoint{x, middle}) == color)
            return CRect{left, 0, left + m_nCellSize + 1, m_nCellSize + 1}.Moved(origin);
        if (GetPaletteColor(origin + CPoint{x, m_nCellSize + middle}) == color)
            return CRect{left, m_nCellSize, left + m_nCellSize + 1, 2 * m_nCellSize + 1}.Moved(origin);
    }
    return {};
}

CCustomColorDlg& CColorBar::GetColorDialog()
{
    if (!m_pColorDialog)
    {
        m_pColorDialog = new CCustomColorDlg(m_frame);
        // The colour is set before it is stored, so that the dialog's reference is the current
        // selection's colour.
        m_pColorDialog->SetColor(m_crSelection);
        m_pColorDialog->StoreReferenceColor();
    }
    return *m_pColorDialog;
}

void CColorBar::OnCustom()
{
    CatchAll(EError::ColorBarCustom, [&] {
        CCustomColorDlg& dialog = GetColorDialog();
        // An open dialog keeps its colour. A hidden one starts from white when no object is
        // current.
        if (!dialog.IsShown())
            if (const CRichChild* current = m_frame.GetActiveView().GetCurrentObject(); !current)
                dialog.SetColor(kWhite);
        dialog.Refresh();
        dialog.ShowWindow();
    });
}

// Reads the image that is on display, so positions match the fitted cells. Points outside it, or a
// palette that failed to load, give white.
COLORREF CColorBar::GetPaletteColor(CPoint client) const
{
    const CPoint at = client - m_rcPalette.TopLeft();
    if (!m_palette.IsOk() || at.x < 0 || at.y < 0 || at.x >= m_palette.GetWidth() || at.y >= m_palette.GetHeight())
        return kWhite;
    return MakeColor(m_palette.GetRed(at.x, at.y), m_palette.GetGreen(at.x, at.y), m_palette.GetBlue(at.x, at.y));
}

CRect CColorBar::GetCellAt(CPoint client) const
{
    if (!m_rcPalette.Contains(client))
        return {};
    const int size = m_nCellSize;
    // Rounds down to the start of a cell: 20 pixels into the palette with cells of 9 gives 18. In
    // a palette 91 pixels wide, offset 90 gives 90, which does not fit and falls back to 81.
    int left = size * ((client.x - m_nLeftMargin) / size) + m_nLeftMargin;
    int top = size * ((client.y - m_nTopMargin) / size) + m_nTopMargin;
    // The last, partial column and row belong to the cells before them.
    if (left + size > m_rcPalette.right)
        left -= size;
    if (top + size > m_rcPalette.bottom)
        top -= size;
    return {left, top, left + size, top + size};
}

// One pixel larger than the cell to take in its closing line, and moved by one while pressed. Its
// middle is where the colour is read, and that stays inside the swatch even when moved: a cell of
// 4 is coloured at offsets 1 to 3, and the middle moves from 2 to 3.
CRect CColorBar::GetHoverSquare() const
{
    CRect square{m_rcHover.left, m_rcHover.top, m_rcHover.right + 1, m_rcHover.bottom + 1};
    return m_bButtonDown ? square.Moved({1, 1}) : square;
}

// Repaints only when the cell or the pressed state changes. Off the swatches it leaves
// m_bButtonDown alone, so a press dragged out of the palette but not out of the bar resumes on
// return.
void CColorBar::TrackPointer(CPoint point, bool buttonDown)
{
    const CRect cell = GetCellAt(point);
    if (cell.IsEmpty())
    {
        if (!m_rcHover.IsEmpty())
        {
            m_rcHover = {};
            Refresh(false);
        }
        return;
    }
    if (cell == m_rcHover && buttonDown == m_bButtonDown)
        return;
    m_rcHover = cell;
    m_bButtonDown = buttonDown;
    Refresh(false);
}

// A held button counts only if it was pressed on the palette. One pressed elsewhere and dragged
// here shows the plain hover square.
void CColorBar::OnMouseMove(wxMouseEvent& event)
{
    CatchAll(EError::ColorBarMouseMove,
             [&] { TrackPointer(FromWx(event.GetPosition()), event.LeftIsDown() && m_bButtonDown); });
}

void CColorBar::OnLButtonDown(wxMouseEvent& event)
{
    CatchAll(EError::ColorBarButtonDown, [&] {
        const CPoint point = FromWx(event.GetPosition());
        // With no hover cell stored, TrackPointer cannot return early and the pressed square gets
        // painted.
        m_rcHover = {};
        if (!m_rcPalette.Contains(point))
        {
            m_bButtonDown = false;
            // A press beside the swatches is left to the other handlers.
            event.Skip();
            return;
        }
        TrackPointer(point, true);
    });
}

void CColorBar::OnLButtonUp(wxMouseEvent& event)
{
    CatchAll(EError::ColorBarButtonUp, [&] {
        // Must come before the state is reset, since ApplyHoverColor works from the hover cell and
        // the pressed flag. Releasing off the swatches applies nothing.
        if (!m_rcHover.IsEmpty() && m_bButtonDown)
            ApplyHoverColor();
        m_bButtonDown = false;
        m_rcHover = {};
        TrackPointer(FromWx(event.GetPosition()), false);
        if (!m_rcPalette.Contains(FromWx(event.GetPosition())))
            event.Skip();
    });
}

void CColorBar::ApplyHoverColor()
{
    COrvelleView& view = m_frame.GetActiveView();
    const CRect square = GetHoverSquare();
    const COLORREF color = GetPaletteColor({square.left + square.Width() / 2, square.top + square.Height() / 2});
    // The "prev" entries have to be recorded before ApplyColor changes anything and the "next"
    // ones after it, all within one undo step.
    view.BeginUndoStep();
    view.RecordUndoChange("prevOrder");
    view.RecordUndoChange("prevColor");
    {
        const CScopedValue busy(view.m_bWaitCursorRender, false);
        view.m_editor.ApplyColor(color, true);
    }
    view.RecordUndoChange("nextColor");
    view.RecordUndoChange("nextOrder");
    view.EndUndoStep();
    ShowSelectionColor(nullptr);
    // Gives the keyboard back to the view after the click on the bar.
    view.SetFocus();
}

// Without an object given, the view's current one is taken; without either, the bar stays as it
// was.
void CColorBar::ShowSelectionColor(const CRichChild* object)
{
    CatchAll(EError::ShowSelectionColor, [&] {
        COrvelleView& view = m_frame.GetActiveView();
        if (!object)
            object = view.GetCurrentObject();
        if (!object)
            return;
        // These are the values that the painted indicator depends on. The third must be chosen as
        // OnPaint chooses its colour, or a change could go unpainted.
        const auto shown = [this] {
            return std::tuple(m_rcIndicator, m_bNoMatchFrame,
                              m_pColorDialog ? m_pColorDialog->GetColor() : m_crSelection);
        };
        const auto before = shown();
        m_rcIndicator = {};
        m_bNoMatchFrame = false;

        COLORREF color = kWhite;
        // Whether one colour stands for the whole selection; if not, no indicator is shown. Pages
        // and images never have one.
        bool uniform = true;
        if (object->m_strType == Kind::Page || object->IsImage())
            uniform = false;
        else if (object->HasText())
        {
            const CCharRange selection = view.m_editor.GetSelection();
            color = ColorInForce(*object, selection.first);
            // The end is exclusive: for a selection from 2 to 5, characters 3 and 4 are compared
            // with 2. A mere caret skips the loop and counts as uniform.
            for (int i = selection.first + 1; i < selection.last && uniform; ++i)
                uniform = ColorInForce(*object, i) == color;
        }
        else
        {
            color = ColorInForce(*object, 0);
            uniform = !view.m_editor.IsCoveredByBackground(*object);
        }

        // The window is made when it is first opened: making a window while the mouse is held would end the drag.
        m_crSelection = color;
        if (m_pColorDialog)
        {
            m_pColorDialog->SetColor(color);
            if (m_pColorDialog->IsShown())
                m_pColorDialog->Refresh();
        }

        if (uniform)
        {
            // A colour that no swatch has is shown by a frame round the whole bar, which
            // m_bNoMatchFrame tells apart from a swatch.
            m_rcIndicator = FindSwatch(color);
            if (m_rcIndicator.IsEmpty())
            {
                m_rcIndicator = FromWx(GetClientRect());
                m_bNoMatchFrame = true;
            }
        }
        // Shown at every key typed: the bar is painted again only when its indicator changes.
        if (shown() != before)
            Refresh(false);
    });
}

// Removes the mark only. m_crSelection stays, so a dialog made later still starts from the last
// colour.
void CColorBar::ClearSelectionIndicator()
{
    CatchAll(EError::ClearSelectionIndicator, [&] {
        if (m_rcIndicator.IsEmpty())
            return;
        m_rcIndicator = {};
        m_bNoMatchFrame = false;
        Refresh(false);
    });
}

// Without a dialog there is nothing to do, as GetColorDialog stores the reference itself when it
// makes one.
void CColorBar::RefreshColorDialog()
{
    CatchAll(EError::RefreshColorDialog, [&] {
        if (m_pColorDialog)
            m_pColorDialog->StoreReferenceColor();
    });
}

void CColorBar::OnPaint(wxPaintEvent&)
{
    // Made outside CatchAll because wxWidgets requires a paint handler to create its wxPaintDC
    // even when nothing gets drawn.
    wxPaintDC window(this);
    CatchAll(EError::ColorBarPaint, [&] {
        {
            CDC dc(window);
            TileBar(dc, *this);
        }
        if (m_bmpPalette.IsOk())
            window.DrawBitmap(m_bmpPalette, m_rcPalette.left, m_rcPalette.top);

        CDC dc(window);
        // The dialog's colour goes first, so the indicator shows a custom colour that differs from
        // the selection's.
        const COLORREF current = m_pColorDialog ? m_pColorDialog->GetColor() : m_crSelection;
        if (!m_rcIndicator.IsEmpty())
        {
            if (m_bNoMatchFrame)
            {
                // Two nested frames make a border two pixels thick.
                dc.DrawFrame(m_rcIndicator, CPen{current});
                dc.DrawFrame(m_rcIndicator.Inflated(-1), CPen{current});
            }
            else
            {
                dc.FillRect(m_rcIndicator, current);
                // The inverse colour sets the mark off from its swatch: black gets a white frame.
                dc.DrawFrame(m_rcIndicator.Inflated(1), CPen{Inverted(current)});
            }
        }
        if (!m_rcHover.IsEmpty())
        {
            const CRect square = GetHoverSquare();
            const COLORREF color =
                GetPaletteColor({square.left + square.Width() / 2, square.top + square.Height() / 2});
            // Painted last, so it covers the indicator. A cell of 9 gives a square of 10, filled
            // out to 14 and framed at 16.
            dc.FillRect(square.Inflated(2), color);
            dc.DrawFrame(square.Inflated(3), CPen{Inverted(color)});
        }
    });
}
