/*
 * Keeps the caret and the selection of the current text object as a pair of character positions
 * and carries mouse presses, drags, renderings and timer ticks over to them. A point is matched
 * against the cell rectangles of the last layout, scaled by the zoom, so typed text and deletions
 * that are still pending have to be laid out before any hit test. Edits drop the layout, have the
 * view render the affected areas and then repaint the window. The state of each character tells
 * what is drawn on it, and it starts afresh after every rendering for the screen. The text itself
 * and the current object belong to the view, whose canvases this code also draws on.
 */
#include "canvas/RichTextEditor.h"

#include "app/OrvelleApp.h"
#include "canvas/OrvelleView.h"
#include "canvas/TextEdits.h"
#include "canvas/TextGeometry.h"
#include "canvas/TimerIds.h"
#include "canvas/TrackRows.h"
#include "frame/MainFrame.h"
#include "frame/PropertiesBar.h"
#include "platform/CatchAll.h"
#include "platform/ScopedValue.h"

#include <wx/utils.h>

#include <climits>
#include <cmath>
#include <utility>

namespace
{
constexpr int kCaretBlinkMilliseconds = 500;
constexpr int kTrackTipMilliseconds = 100;
/// Points further than this from every character hit none.
constexpr int kMaxHitDistance = 2000;

// Halves are cut to whole pixels. HitTest compares these centres for equality to tell which
// characters share a line.
CPoint CenterOf(const CRect& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Measured to the middle of the rectangle, not to its edge, and cut to whole pixels: 3 across and
// 4 down give 5. The squares are taken in double, where they cannot overflow.
int DistanceTo(const CRect& rect, CPoint point)
{
    const CPoint center = CenterOf(rect);
    const double dx = point.x - center.x;
    const double dy = point.y - center.y;
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

// The right and bottom edges count as inside, so a point on the border of two touching cells lies
// in both; HitTest then takes the one that comes first in the text.
bool ContainsWithEdges(const CRect& rect, CPoint point)
{
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

/// The field end of the empty shown cell of a table under a point, or -1. The rectangles of the characters and of the
/// title column are those on the canvas.
int FindEmptyTableCell(const CRichChild& object, const std::vector<CRect>& rects, const CRect& titles, CPoint point)
{
    // With no title column, or with rectangles that do not match the characters one to one, the
    // indexes below would mean nothing.
    if (titles == CRect{} || rects.size() != object.m_strChars.size())
        return -1;
    const bool vertical = IsVerticalText(object);
    // "Along" runs in the direction of the text and "across" from row to row; vertical text swaps
    // the axes.
    const int along = vertical ? point.y : point.x;
    const int across = vertical ? point.x : point.y;
    const bool forward = ReadsForward(GetEscapement(object.Angle()));
    // Columns are 1 for the number, 2 for the title and 3 for the time. With titles from 50 to
    // 200, a point at 30 is in column 1 and one at 220 in column 3; when the text does not read
    // forward the two change places.
    const int column = along < (vertical ? titles.top : titles.left)       ? (forward ? 1 : 3)
                       : along > (vertical ? titles.bottom : titles.right) ? (forward ? 3 : 1)
                                                                           : 2;
    const std::string& numbering = object.TrackNumbers();
    if ((column == 1 && !ShowsTrackNumbers(numbering)) || (column == 3 && !ShowsTrackTimes(numbering)))
        return -1;
    for (const CTrackRow& row : object.m_arrTrackRows)
    {
        // A row reaches from the top of its cells to the bottom of its tallest one.
        int top = INT_MAX;
        int bottom = INT_MIN;
        for (int i = row.number.first; i <= row.time.last && i < std::ssize(rects); ++i)
            if (rects[i] != CRect{})
            {
                top = std::min(top, vertical ? rects[i].left : rects[i].top);
                bottom = std::max(bottom, vertical ? rects[i].right : rects[i].bottom);
            }
        if (across < top || across > bottom)
            continue;
        const CCharRange& cell = GetTrackCell(row, column);
        // An empty cell holds nothing but its field end, so both positions are equal. A cell with
        // text gives -1 and is left to the search by characters.
        const bool empty = cell.first == cell.last && cell.last < std::ssize(rects) && rects[cell.last] != CRect{};
        return empty ? cell.last : -1;
    }
    return -1;
}

} // namespace

CRichTextEditor::CRichTextEditor(COrvelleView& view)
    : m_view(view), m_timerTrackTip(this, IDT_TRACK_TIP), m_timerCaret(this, IDT_CARET),
      m_timerRerender(this, IDT_RERENDER)
{
    // Bound without an id, so OnTimer gets the ticks of all three timers and tells them apart
    // itself.
    Bind(wxEVT_TIMER, &CRichTextEditor::OnTimer, this);
    // The view makes this editor as one of its members, but its window base is complete by then,
    // so it can already take a handler.
    m_view.Bind(wxEVT_SET_FOCUS, &CRichTextEditor::OnViewFocus, this);
}

void CRichTextEditor::Reset()
{
    CatchAll(EError::EditorReset, [&] {
        StopCaretTimer();
        m_timerRerender.Stop();
        m_nFramedRow = -1;
        m_nCaretColumnX = -1;
        m_selection = {};
        m_nStartRow = m_nEndRow = m_nStartColumn = m_nEndColumn = 0;
        // No hit gives a negative position, so -2 matches no real range and stands for "nothing
        // dragged yet".
        m_nLastDragStart = m_nLastDragEnd = -2;
        m_arrCharStates.clear();
        // Text still waiting is dropped rather than inserted, since the object it was typed into
        // goes away below. The same holds for a layout still due.
        GetApp().m_strPendingText.clear();
        GetApp().m_bRelayoutPending = false;
        for (auto& object : m_view.m_arrObjects.RemoveAll())
            FreeObjectContents(std::move(object));
        m_view.ClearLabel();
    });
}

// Ends what the constructor set up: afterwards no tick and no change of focus reaches the editor.
// The arguments must match those of Bind, or the handlers stay bound.
void CRichTextEditor::Close()
{
    m_timerRerender.Stop();
    m_timerCaret.Stop();
    m_timerTrackTip.Stop();
    Unbind(wxEVT_TIMER, &CRichTextEditor::OnTimer, this);
    m_view.Unbind(wxEVT_SET_FOCUS, &CRichTextEditor::OnViewFocus, this);
}

// The stored range is given out only while the current object has text; otherwise the result is a
// default range, although m_selection itself is kept.
CCharRange CRichTextEditor::GetSelection() const
{
    return CatchAll(EError::GetSelection, CCharRange(), [&] {
        const CRichChild* object = CurrentLabelObject();
        return object && object->HasText() ? m_selection : CCharRange{};
    });
}

// Takes the ends in either order and only records the range; drawing it is up to the caller. In a
// track list, a range that leaves its cell is widened to whole cells.
void CRichTextEditor::SetSelection(int start, int end)
{
    CatchAll(EError::SetSelection, [&] {
        CRichChild* object = CurrentLabelObject();
        if (!object || !object->HasText())
            return;
        if (start > end)
            std::swap(start, end);
        if (object->m_strType == Kind::Track)
        {
            if (object->m_arrTrackRows.empty())
                BuildTrackRows(*object);
            const std::vector<CTrackRow>& rows = object->m_arrTrackRows;
            for (int row = 0; row < std::ssize(rows); ++row)
            {
                // The start is looked up before the end because the loop stops at the end's cell,
                // which may be on the same row.
                if (const int column = FindTrackColumn(rows[row], start))
                {
                    m_nStartRow = row;
                    m_nStartColumn = column;
                }
                if (const int column = FindTrackColumn(rows[row], end))
                {
                    m_nEndRow = row;
                    m_nEndColumn = column;
                    break;
                }
            }
            // Inside one cell the positions stay as they are. From the time of row 0 to the number
            // of row 2, the columns 3 and 1 are swapped, and the range runs from the start of the
            // number in row 0 to the end of the time in row 2.
            if ((m_nStartRow != m_nEndRow || m_nStartColumn != m_nEndColumn) && !rows.empty())
            {
                if (m_nStartColumn > m_nEndColumn)
                    std::swap(m_nStartColumn, m_nEndColumn);
                // The start row comes first, as it is the lower limit for the end row. A row may
                // still be -1 from EndEdit when no cell held the position.
                m_nStartRow = std::clamp(m_nStartRow, 0, static_cast<int>(rows.size()) - 1);
                m_nEndRow = std::clamp(m_nEndRow, m_nStartRow, static_cast<int>(rows.size()) - 1);
                start = GetTrackCell(rows[m_nStartRow], m_nStartColumn).first;
                end = GetTrackCell(rows[m_nEndRow], m_nEndColumn).last;
            }
        }
        m_selection = {start, end};
    });
}

CPoint CRichTextEditor::ToCanvas(const CRichChild& object, CPoint point, bool client) const
{
    if (!client)
        return point;
    // Canvases begin at their section's corner, so that corner's place in the client area is taken
    // off. Without a section the point is passed on unchanged.
    const CRichChild* section = m_view.FindObject(object.m_strSection);
    return section ? point - m_view.GetObjectRect(*section, true).TopLeft() : point;
}

CRect CRichTextEditor::GetCharCanvasRect(const CRichChild& object, int index) const
{
    // An index outside the layout gives an empty rectangle, which HitTest treats as a character
    // that cannot be hit.
    if (index < 0 || index >= std::ssize(object.m_arrCellRects))
        return {};
    return m_view.ScaleByZoom(object.m_arrCellRects[index]);
}

// Gives the position in front of which the caret goes. The searches run from strict to loose: the
// cell under the point, an empty table cell, the nearest character on the same line, the nearest
// line, and last the nearest character that is no field end. The result is 0 when all fail or the
// layout does not match the text.
int CRichTextEditor::HitTest(int x, int y, bool client)
{
    return CatchAll(EError::EditorHitTest, 0, [&] {
        const CRichChild* object = CurrentLabelObject();
        if (!object || !object->HasText() || object->m_arrCellRects.empty() ||
            object->m_arrCellRects.size() != object->m_strChars.size())
            return 0;
        const bool vertical = IsVerticalText(*object);
        const CPoint point = ToCanvas(*object, {x, y}, client);
        const int count = static_cast<int>(object->m_arrCellRects.size());
        std::vector<CRect> rects(count);
        for (int i = 0; i < count; ++i)
            rects[i] = GetCharCanvasRect(*object, i);
        // Cells without extent in the direction of the text take no part.
        const auto usable = [&](int i) { return vertical ? rects[i].Height() != 0 : rects[i].Width() != 0; };

        const bool table = object->m_strType == Kind::Track && object->TextLayout() == TrackLayout::Table;
        const CRect band = table ? GetTableColumns(*object) : CRect();
        const auto sameBand = [&](int i) {
            if (!table)
                return true;
            const int at = vertical ? point.y : point.x;
            const int center = vertical ? CenterOf(rects[i]).y : CenterOf(rects[i]).x;
            const int low = vertical ? band.top : band.left;
            const int high = vertical ? band.bottom : band.right;
            // Keeps a point in its own table column. With titles from 50 to 200, a point at 30
            // accepts a character centred at 40 but not one centred at 60, even if that is nearer.
            const auto side = [&](int value) { return value < low ? 0 : value > high ? 2 : 1; };
            return side(at) == side(center);
        };
        const auto nearest = [&](const auto& accept) {
            int best = -1;
            int bestDistance = kMaxHitDistance + 1;
            // At equal distance the later character wins.
            for (int i = 0; i < count; ++i)
                if (usable(i) && accept(i))
                    if (const int distance = DistanceTo(rects[i], point); distance <= bestDistance)
                    {
                        best = i;
                        bestDistance = distance;
                    }
            return best;
        };

        int found = -1;
        for (int i = 0; i < count && found < 0; ++i)
            if (usable(i) && ContainsWithEdges(rects[i], point))
                found = i;
        // An empty field of a table has no width, only its column on its row: a point there goes in front of its end.
        if (found < 0 && table)
            if (const int empty = FindEmptyTableCell(*object, rects, band, point); empty >= 0)
                return empty;
        if (found < 0)
            found = nearest([&](int i) {
                const CRect& r = rects[i];
                const bool onLine =
                    vertical ? point.x >= r.left && point.x <= r.right : point.y >= r.top && point.y <= r.bottom;
                return onLine && sameBand(i);
            });
        // Above, below or between the lines, the line nearest across the text is chosen first and
        // the character on it second. A plain search by distance could land on another line when
        // the nearest one is short.
        if (found < 0 && !table)
        {
            int line = -1;
            int lineDistance = 0;
            for (int i = 0; i < count; ++i)
            {
                if (!usable(i))
                    continue;
                const CPoint center = CenterOf(rects[i]);
                const int distance = std::abs(vertical ? center.x - point.x : center.y - point.y);
                if (line < 0 || distance <= lineDistance)
                {
                    line = i;
                    lineDistance = distance;
                }
            }
            if (line >= 0)
            {
                const CPoint lineCenter = CenterOf(rects[line]);
                found = nearest([&](int i) {
                    const CPoint center = CenterOf(rects[i]);
                    return vertical ? center.x == lineCenter.x : center.y == lineCenter.y;
                });
            }
        }
        if (found < 0)
            found = nearest([&](int i) { return object->m_strChars[i] != kFieldEnd; });
        if (found < 0)
            return 0;

        // A point beyond the middle of a character goes behind it: in a cell from 10 to 20, a
        // click at 17 gives the next position and one at 13 does not. The next cell must share the
        // line's edge, or the caret would jump to the following line, and a field end is not
        // passed, as that would enter the next field.
        if (found + 1 < count && object->m_strChars[found] != kFieldEnd)
        {
            const CRect& here = rects[found];
            const CRect& next = rects[found + 1];
            const CPoint center = CenterOf(here);
            const std::string& angle = object->Angle();
            // The direction of "beyond" turns with the text: leftwards at 180 degrees, upwards at
            // 90, downwards at 270 and rightwards otherwise.
            const bool past = angle == TextAngle::Deg180   ? point.x < center.x && next.bottom == here.bottom
                              : angle == TextAngle::Deg90  ? point.y < center.y && next.left == here.left
                              : angle == TextAngle::Deg270 ? point.y > center.y && next.right == here.right
                                                           : point.x > center.x && next.top == here.top;
            if (past)
                ++found;
        }
        return found;
    });
}

void CRichTextEditor::BeginSelectAt(CRichChild& object, CPoint client, int mouseFlags)
{
    CatchAll(EError::BeginSelectAt, [&] {
        // Both come before the hit test, which needs the rectangles of the text as it now stands.
        InsertPendingText();
        LayOutPendingDeletion();
        if (&object != CurrentLabelObject() || !object.HasText())
            return;
        m_nCaretColumnX = -1;
        m_nAnchor = HitTest(client.x, client.y, true);
        const CCharRange selection = GetSelection();
        const bool insideSelection = m_nAnchor >= selection.first && m_nAnchor < selection.last;
        // A right press inside the selection keeps it, so that a menu can act on it. The end is
        // exclusive: with 3 to 7 selected, a hit on 6 keeps the range and one on 7 replaces it
        // with a caret.
        if (mouseFlags == kRightButtonFlags && insideSelection)
            return;
        m_selection = {m_nAnchor, m_nAnchor};
        // Makes the call below see a new range in any case, so the caret is drawn even where the
        // last drag ended.
        m_nLastDragStart = m_nLastDragEnd = -2;
        ExtendSelectionTo(client.x, client.y);
    });
}

void CRichTextEditor::ExtendSelectionTo(int x, int y)
{
    CatchAll(EError::ExtendSelectionTo, [&] {
        const CRichChild* object = CurrentLabelObject();
        if (!object || !object->HasText())
            return;
        const int hit = HitTest(x, y, true);
        // The anchor stays where the press was, and the mouse may cross it: with an anchor of 5, a
        // hit on 2 selects 2 to 5 and a hit on 9 selects 5 to 9.
        const int start = std::min(hit, m_nAnchor);
        const int end = std::max(hit, m_nAnchor);
        // Compared with the plain hits of the last call, not with m_selection, which SetSelection
        // may have widened to whole cells.
        if (start == m_nLastDragStart && end == m_nLastDragEnd)
            return;
        SetSelection(start, end);
        DrawSelection(nullptr, false, true);
        // Skipped for the first range after a press; later changes of the drag bring the controls
        // in line.
        if (m_nLastDragStart != -2 || m_nLastDragEnd != -2)
            UpdateFormatControls();
        m_nLastDragStart = start;
        m_nLastDragEnd = end;
    });
}

void CRichTextEditor::BeginEdit()
{
    CatchAll(EError::BeginEdit, [&] {
        const CRichChild* object = CurrentLabelObject();
        // One state for each laid-out character, all plain, so that nothing counts as drawn.
        // Without a current object the list is empty.
        m_arrCharStates.assign(object ? object->m_arrCellRects.size() : 0, kCharPlain);
        m_nFramedRow = m_nFramedColumn = -1;
    });
}

void CRichTextEditor::EndEdit(CRichChild* object)
{
    CatchAll(EError::EndEdit, [&] {
        // Must come while the selection still stands, as it is cleared at the end. The current
        // object is looked up only afterwards.
        InsertPendingText();
        if (!object)
            object = CurrentLabelObject();
        if (object && object->HasText())
        {
            m_nStartRow = -1;
            DrawSelection(object, true, false);
        }
        StopCaretTimer();
        m_selection = {};
        m_nCaretColumnX = -1;
    });
}

// Takes the object over and destroys it. The step count goes into the error message, to show how
// far the work got.
void CRichTextEditor::FreeObjectContents(std::unique_ptr<CRichChild> object)
{
    CatchAllSteps(
        EError::FreeObjectContents,
        [&](int& step) {
            if (!object)
                return;
            step = 1;
            InvalidateTextLayout(*object);
            step = 2;
            object->m_strChars.clear();
            object->m_arrUnderline.clear();
            step = 3;
            object->m_arrColors.clear();
            object->m_arrFonts.clear();
            step = 4;
            object->m_pPicture.reset();
            step = 5;
            object.reset();
        },
        " - Step: ");
}

CRichChild* CRichTextEditor::FindObjectByName(std::string_view name) const
{
    return CatchAll(EError::FindObjectByName, static_cast<CRichChild*>(nullptr),
                    [&] { return m_view.FindObject(name); });
}

// Null without a current object and also after a failure, so callers check it each time.
CRichChild* CRichTextEditor::CurrentLabelObject() const
{
    return CatchAll(EError::CurrentLabelObject, static_cast<CRichChild*>(nullptr),
                    [&] { return m_view.GetCurrentObject(); });
}

void CRichTextEditor::UpdatePropertiesBar()
{
    CatchAll(EError::UpdatePropertiesBar, [&] {
        if (CPropertiesBar* bar = GetPropertiesBar())
            bar->ShowControlsFor(nullptr);
    });
}

void CRichTextEditor::OnRender(ERenderMode mode)
{
    CatchAll(EError::EditorRender, [&] {
        if (mode == RS_CLEAR_SCREEN)
        {
            // The characters under the caret are about to be wiped, so it must not blink until the
            // selection is drawn again.
            StopCaretTimer();
            m_nFramedRow = -1;
            return;
        }
        // Previews get neither caret nor selection.
        if (mode != RS_DRAW_SCREEN)
            return;
        const CRichChild* object = CurrentLabelObject();
        if (!object || !object->HasText())
            return;
        // The old marks went with the old canvas contents, so the states are reset before anything
        // is drawn. The range is then set again, which finds the rows and cells of a track list
        // anew.
        BeginEdit();
        SetSelection(m_selection.first, m_selection.last);
        DrawSelection(nullptr, false, false);
    });
}

// Drops the layout of the current text, and with `wholeGroup` that of its linked copies if it
// shares its text. With `updateScreen` it also renders and repaints what shows.
void CRichTextEditor::Relayout(bool wholeGroup, bool updateScreen)
{
    CatchAll(EError::Relayout, [&] {
        m_nCaretColumnX = -1;
        CRichChild* current = CurrentLabelObject();
        if (!current || !current->HasText())
            return;
        {
            const CScopedValue noWaitCursor(m_view.m_bWaitCursorRender, false);
            std::vector<CRichChild*> changed{current};
            if (wholeGroup && current->LinkText())
                changed = GetEditedObjects();
            // Done before the list is cut down to the current page, so that copies on other pages
            // lose their outdated layout too.
            for (CRichChild* object : changed)
                InvalidateTextLayout(*object);
            if (updateScreen)
            {
                // A text changes nothing outside its own rectangle, nor does it take its copies out of theirs.
                std::erase_if(changed, [&](const CRichChild* object) {
                    return object != current && object->m_strPage != m_view.m_strCurrentPage;
                });
                std::vector<COrvelleView::CRenderArea> areas;
                for (const CRichChild* object : changed)
                    areas.push_back({m_view.FindObject(object->m_strSection), m_view.GetObjectRect(*object)});
                // All canvases are rendered before the window is invalidated; the repaint then
                // only copies, which is why RedrawObject is told not to render.
                m_view.RenderAreas(areas);
                for (const CRichChild* object : changed)
                    m_view.RedrawObject(object, false);
            }
            UpdateFormatControls();
        }
        if (m_bTrackTipPending)
            m_timerTrackTip.StartOnce(kTrackTipMilliseconds);
    });
}

// A point or a line up or down is found among the characters of the new layout.
void CRichTextEditor::LayOutPendingDeletion()
{
    // The flag is cleared before the layout starts, so one deletion is laid out once even if this
    // is reached again on the way.
    if (std::exchange(GetApp().m_bRelayoutPending, false))
        Relayout(true, true);
}

void CRichTextEditor::StartCaretTimer()
{
    // A running timer is left alone; starting it again each time would keep putting off the next
    // blink.
    if (!m_timerCaret.IsRunning())
        m_timerCaret.Start(kCaretBlinkMilliseconds);
}

void CRichTextEditor::StopCaretTimer()
{
    m_timerCaret.Stop();
}

// The selection holds indexes into the view's objects; those past the end are skipped. The
// pointers do not own the objects.
std::vector<CRichChild*> CRichTextEditor::GetEditedObjects() const
{
    std::vector<CRichChild*> objects;
    for (const std::size_t index : m_view.m_arrSelection)
        if (index < m_view.m_arrObjects.size())
            objects.push_back(&m_view.m_arrObjects[index]);
    return objects;
}

// A null object stands for the current one; without either nothing moves.
void CRichTextEditor::MoveObject(CRichChild* object, const CLabelDim::Place& place)
{
    if (CRichChild* target = object ? object : m_view.GetCurrentObject())
        m_view.MoveObject(*target, place);
}

void CRichTextEditor::SetTextMargin(CRichChild* object, int margin, bool updateScreen)
{
    CatchAll(EError::SetTextMargin, [&] {
        CRichChild* target = object ? object : m_view.GetCurrentObject();
        const CRichChild* disc = target ? m_view.SetDiscTextMargin(*target, margin) : nullptr;
        if (!disc || !updateScreen)
            return;
        // The page is rendered first, since that would wipe the ring which FlashTextMargin then
        // draws.
        m_view.RedrawObject(nullptr, true);
        m_view.SetFocus();
        FlashTextMargin(*disc);
    });
}

// Shows the margin for a moment by drawing the ring into the section's canvas. Nothing happens
// while the guides are on, with a margin below 1 or without a canvas.
void CRichTextEditor::FlashTextMargin(const CRichChild& disc)
{
    CCanvas* canvas = m_view.GetSectionCanvas(disc.m_strSection);
    if (m_view.m_bShowGuides || disc.TextMargin() < 1 || !canvas)
        return;
    m_view.DrawDiscRing(disc, *canvas, true, m_view.HasBackground(disc));
    // Paints from the canvas without rendering, which would remove the ring again. The timer's
    // tick does just that later.
    m_view.RedrawObject(nullptr, false);
    m_timerRerender.StartOnce(kFlashMilliseconds);
}

void CRichTextEditor::OnTimer(wxTimerEvent& event)
{
    CatchAll(EError::EditorTimer, [&] {
        switch (event.GetId())
        {
        case IDT_TRACK_TIP:
            m_timerTrackTip.Stop();
            ShowTrackTip();
            break;
        case IDT_CARET: {
            const CRichChild* object = CurrentLabelObject();
            const CCharRange selection = GetSelection();
            // The caret blinks only while the range is empty. Once characters are selected or the
            // object has no text, the timer ends itself.
            if (!object || !object->HasText() || selection.first != selection.last || selection.first < 0)
            {
                StopCaretTimer();
                break;
            }
            const bool caretShown =
                selection.first < std::ssize(m_arrCharStates) && m_arrCharStates[selection.first] != kCharPlain;
            // Each tick turns the caret over: a caret now shown is taken off, a hidden one is
            // drawn. While the left button is down it is not taken off, so it stays visible during
            // a drag.
            DrawSelection(nullptr, caretShown && !wxGetMouseState().LeftIsDown(), true);
            break;
        }
        // The tick of the rerender timer: rendering the page anew takes the flashed margin ring
        // away.
        default:
            m_timerRerender.Stop();
            m_view.RedrawObject(nullptr, true);
            break;
        }
    });
}

// A dialog that a shortcut opened takes the key's release with it.
void CRichTextEditor::OnViewFocus(wxFocusEvent& event)
{
    m_bKeyReady = true;
    // Lets the window's own handling of the focus go on.
    event.Skip();
}
