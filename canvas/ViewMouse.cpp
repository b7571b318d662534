#include "canvas/OrvelleView.h"

#include "app/OrvelleApp.h"
#include "canvas/DragGeometry.h"
#include "frame/InsertCommands.h"
#include "frame/MainFrame.h"
#include "frame/MenuIds.h"
#include "platform/CatchAll.h"
#include "platform/Image.h"
#include "platform/Widgets.h"
#include "platform/WxConversions.h"
#include "res/IconIndices.h"

#include <cmath>
#include <limits>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/utils.h>

namespace
{
constexpr int kLeftButton = 1;
constexpr int kHandleReach = 5;
constexpr int kMoveReach = 12;
/// Stands in for a free dimension of a locked picture, so that the proportions follow the dragged one.
constexpr int kFreeDimension = 12000;
constexpr int kContextPointMilliseconds = 100;
/// Where the toolkit says nothing about double clicks.
constexpr int kDefaultDoubleClickMilliseconds = 400;
constexpr int kDefaultDoubleClickDistance = 5;
/// No object lies this far from a section.
constexpr int kFarAway = 1'000'000;

constexpr std::string_view kMove = "Move";
constexpr std::string_view kSelect = "Select";

bool IsMovable(const CRichChild& object)
{
    return object.HasText() || object.IsImage();
}

/// The edges of the frame that a drag mode moves.
struct CMovedEdges
{
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
};

CMovedEdges GetMovedEdges(std::string_view mode)
{
    if (mode == kMove || mode == kSelect)
        return {};
    return {mode.ends_with("Left"), mode.starts_with("Top"), mode.ends_with("Right"), mode.starts_with("Bottom")};
}

bool IsHandle(std::string_view mode)
{
    return std::ranges::find(COrvelleView::kHandleNames, mode) != COrvelleView::kHandleNames.end();
}

wxStockCursor GetHandleCursor(std::size_t handle)
{
    static constexpr wxStockCursor kCursors[] = {wxCURSOR_SIZENS,   wxCURSOR_SIZENS,   wxCURSOR_SIZEWE,
                                                 wxCURSOR_SIZEWE,   wxCURSOR_SIZENWSE, wxCURSOR_SIZENWSE,
                                                 wxCURSOR_SIZENESW, wxCURSOR_SIZENESW};
    return kCursors[handle];
}

int GetMetricOr(wxSystemMetric metric, int fallback)
{
    const int value = wxSystemSettings::GetMetric(metric);
    return value > 0 ? value : fallback;
}

int Distance(CPoint a, CPoint b)
{
    return static_cast<int>(std::hypot(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y)));
}

CPoint Middle(const CRect& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void AddMenuItem(wxMenu& menu, ECommandId command, const wxString& text, std::optional<ESmallIcon> icon = {})
{
    auto* item = new wxMenuItem(&menu, ToMenuId(command), text);
    if (icon)
        item->SetBitmap(GetApp().m_imageList16.GetBitmap(*icon));
    AlwaysShowIcon(*menu.Append(item));
}

std::unique_ptr<wxMenu> MakeContextMenu()
{
    auto* insert = new wxMenu;
    for (const InsertCommand& command : kInsertCommands)
        AddMenuItem(*insert, command.id, command.menuText);

    // A menu's title would be an item of its own here, above Insert, that does nothing when chosen.
    auto menu = std::make_unique<wxMenu>();
    menu->Append(ToMenuId(ID_INSERT_MENU), "Insert", insert);
    menu->AppendSeparator();
    AddMenuItem(*menu, ID_UNDO, "Undo\tCtrl+Z", kUndoIcon);
    AddMenuItem(*menu, ID_REDO, "Redo\tCtrl+Y", kRedoIcon);
    menu->AppendSeparator();
    AddMenuItem(*menu, ID_CUT_TEXT, "Cut Text\tCtrl+X", kCutIcon);
    AddMenuItem(*menu, ID_COPY_TEXT, "Copy Text\tCtrl+C", kCopyIcon);
    AddMenuItem(*menu, ID_PASTE_TEXT, "Paste Text\tCtrl+V", kPasteIcon);
    menu->AppendSeparator();
    AddMenuItem(*menu, ID_CUT_OBJECT, "Cut Object");
    AddMenuItem(*menu, ID_COPY_OBJECT, "Copy Object");
    AddMenuItem(*menu, ID_PASTE_OBJECT, "Paste Object");
    AddMenuItem(*menu, ID_DELETE_OBJECT, "Delete Object", kDeleteIcon);
    return menu;
}
} // namespace

void COrvelleView::BindMouse()
{
    Bind(wxEVT_LEFT_DOWN, &COrvelleView::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &COrvelleView::OnLeftDoubleClick, this);
    Bind(wxEVT_LEFT_UP, &COrvelleView::OnLeftUp, this);
    Bind(wxEVT_MOTION, &COrvelleView::OnMouseMove, this);
    Bind(wxEVT_RIGHT_DOWN, &COrvelleView::OnRightDown, this);
    Bind(wxEVT_CONTEXT_MENU, &COrvelleView::OnContextMenu, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &COrvelleView::OnCaptureLost, this);
    Bind(wxEVT_SET_CURSOR, &COrvelleView::OnSetCursor, this);
}

std::string COrvelleView::FindDragMode(CPoint point, wxStockCursor& cursor) const
{
    cursor = wxCURSOR_NONE;
    const CRichChild* current = GetCurrentObject();
    if (!current || m_bContextMenuOpen || !IsMovable(*current) || !GetClientBounds().Contains(point))
        return {};

    // The handles lie outside the frame; the reach around them stops at a text's frame, so that a click just past
    // the end of a line that runs up to the frame places the caret there.
    const CRect rect = GetObjectRect(*current, true);
    const bool inText = current->HasText() && rect.Contains(point);
    for (std::size_t i = 0; i < m_rcHandles.size() && !inText; ++i)
        if (!m_rcHandles[i].IsEmpty() && m_rcHandles[i].Inflated(kHandleReach).Moved(GetPageCorner()).Contains(point))
        {
            cursor = GetHandleCursor(i);
            return kHandleNames[i];
        }
    if (inText)
    {
        // There is no sideways text cursor among the toolkit's: vertical text gets the same one.
        cursor = wxCURSOR_IBEAM;
        return std::string(kSelect);
    }
    if (rect.Inflated(kMoveReach).Contains(point))
    {
        cursor = wxCURSOR_SIZING;
        return std::string(kMove);
    }
    return {};
}

// The drag mode follows the mouse while no button is down; a drag keeps the mode and the cursor it began with.
void COrvelleView::OnSetCursor(wxSetCursorEvent& event)
{
    CatchAll(EError::SetCursor, [&] {
        if (m_bDragging)
            return;
        wxStockCursor cursor = wxCURSOR_NONE;
        m_strDragMode = FindDragMode({event.GetX(), event.GetY()}, cursor);
        if (cursor != wxCURSOR_NONE)
            event.SetCursor(wxCursor(cursor));
        else
            event.Skip();
    });
}

// A toolkit that reports the second press of a double click as a press of its own, before the double click, would
// otherwise start a drag or select twice. Such a press is taken as the double click, and the report that follows is
// then ignored; where only the double click is reported it is taken as it comes.
bool COrvelleView::IsSecondPress(const wxMouseEvent& event)
{
    const long time = event.GetTimestamp();
    const CPoint point = FromWx(event.GetPosition());
    const int reach = GetMetricOr(wxSYS_DCLICK_X, kDefaultDoubleClickDistance);
    const bool second = m_nLastPressTime != std::numeric_limits<long>::min() && time >= m_nLastPressTime &&
                        time - m_nLastPressTime <= GetMetricOr(wxSYS_DCLICK_MSEC, kDefaultDoubleClickMilliseconds) &&
                        std::abs(point.x - m_ptLastPress.x) <= reach && std::abs(point.y - m_ptLastPress.y) <= reach;
    // A third press begins anew, as on every other system.
    m_nLastPressTime = second ? std::numeric_limits<long>::min() : time;
    m_ptLastPress = point;
    return second;
}

void COrvelleView::OnLeftDown(wxMouseEvent& event)
{
    CatchAll(EError::LeftButtonDown, [&] {
        SetFocus();
        const CPoint point = FromWx(event.GetPosition());
        m_bSecondPressHandled = IsSecondPress(event);
        if (m_bSecondPressHandled)
            m_bDoubleClick = true;
        else if (!m_bDragging)
        {
            wxStockCursor cursor = wxCURSOR_NONE;
            m_strDragMode = FindDragMode(point, cursor);
        }
        PressAt(point, kLeftButton);
    });
}

void COrvelleView::OnLeftDoubleClick(wxMouseEvent& event)
{
    CatchAll(EError::LeftButtonDoubleClick, [&] {
        m_nLastPressTime = std::numeric_limits<long>::min();
        if (std::exchange(m_bSecondPressHandled, false))
            return;
        SetFocus();
        m_bDoubleClick = true;
        PressAt(FromWx(event.GetPosition()), kLeftButton);
    });
}

void COrvelleView::OnRightDown(wxMouseEvent& event)
{
    CatchAll(EError::RightButtonDown, [&] {
        // The context menu follows once this has been handled.
        event.Skip();
        if (event.LeftIsDown() || m_bDragging)
            return;
        SetFocus();
        const CPoint point = FromWx(event.GetPosition());
        wxStockCursor cursor = wxCURSOR_NONE;
        m_strDragMode = FindDragMode(point, cursor);
        PressAt(point, kRightButtonPress);
    });
}

void COrvelleView::PressAt(CPoint point, int flags)
{
    const CRichChild* previous = GetCurrentObject();
    if (!previous)
        return;
    const std::string previousName = previous->m_strName;
    m_ptDragStart = m_ptDragLast = point;
    SetTracker({});
    if (flags != kRightButtonPress)
    {
        if (!HasCapture())
            CaptureMouse();
        m_bDragging = true;
    }

    if (m_strDragMode.empty() || m_bDoubleClick)
    {
        m_bDoubleClick = false;
        m_strDragMode.clear();
        const CRichChild* hit = HitTestObjects(point);
        if (!hit)
            return;
        if (!IsDoubleDisc() && hit->m_strName == Side::Disc2)
        {
            if (m_rcPage.Height() != CLabelDim::kDiscPrinterPageHeight)
                m_editor.SetDiscPosition(4, false, false);
            SelectObjectByName(Side::Disc1, true);
        }
        else
            SelectObjectByName(hit->m_strName, true);

        if (const CRichChild* selected = GetCurrentObject(); selected && selected->HasText())
        {
            m_strDragMode = kSelect;
            SetCursor(wxCursor(wxCURSOR_IBEAM));
        }
        else if (selected && !IsMovable(*selected))
            FlashSection(selected);
    }

    CRichChild* current = GetCurrentObject();
    if (!current)
        return;
    if (flags == kRightButtonPress && current->m_strName != previousName)
        flags = 0;
    if (m_strDragMode == kSelect)
    {
        m_editor.BeginSelectAt(*current, point, flags);
        m_editor.UpdatePropertiesBar();
        return;
    }
    m_editor.UpdatePropertiesBar();
    if (flags == kRightButtonPress || m_strDragMode.empty())
        return;
    StopSelectionTimer();
    m_editor.StopCaretTimer();
    RedrawObject(nullptr, false);
    const CRect rect = GetObjectRect(*current, true);
    m_rcTrackerUnits = current->GetBoundingRect();
    SetTracker(rect);
}

void COrvelleView::OnMouseMove(wxMouseEvent& event)
{
    CatchAll(EError::MouseMove, [&] {
        const CPoint point = FromWx(event.GetPosition());
        if (!m_bDragging)
        {
            wxStockCursor cursor = wxCURSOR_NONE;
            m_strDragMode = FindDragMode(point, cursor);
            SetCursor(cursor != wxCURSOR_NONE ? wxCursor(cursor) : wxNullCursor);
            return;
        }
        if (!event.LeftIsDown() || !IsPlainDrag(event))
            return;
        DragTo(point);
    });
}

bool COrvelleView::IsPlainDrag(const wxMouseEvent& event)
{
    return !event.MiddleIsDown() && !event.RightIsDown() && !event.ShiftDown() && !event.ControlDown();
}

void COrvelleView::DragTo(CPoint point)
{
    m_ptDragLast = point;
    if (m_strDragMode == kSelect)
        return m_editor.ExtendSelectionTo(point.x, point.y);
    const CRichChild* current = GetCurrentObject();
    if (m_strDragMode.empty() || !current)
        return;

    const int dx = point.x - m_ptDragStart.x;
    const int dy = point.y - m_ptDragStart.y;
    CRect frame = GetObjectRect(*current, true);
    const bool moving = m_strDragMode == kMove;
    if (moving)
        frame = frame.Moved({dx, dy});
    else
    {
        const CMovedEdges edges = GetMovedEdges(m_strDragMode);
        frame.right += edges.right ? dx : 0;
        frame.bottom += edges.bottom ? dy : 0;
        frame.left += edges.left ? dx : 0;
        frame.top += edges.top ? dy : 0;
    }
    frame = SnapTracker(frame, moving);
    if (!(moving && current->IsImage()))
        ConstrainTracker(*current, frame);
    SetTracker(frame);
}

// The snapped edges are kept in label units as well: converting the pixels back would not land on the grid again.
CRect COrvelleView::SnapTracker(const CRect& frame, bool moving)
{
    m_rcTrackerUnits = ClientToLabel(frame, true);
    if (!m_bSnapToGrid)
        return frame;
    CRect units = m_rcTrackerUnits;
    if (moving)
    {
        const CSize size = units.Size();
        units.left = SnapToGrid(units.left, m_nGridX);
        units.top = SnapToGrid(units.top, m_nGridY);
        units.right = units.left + size.cx;
        units.bottom = units.top + size.cy;
        const CRect snapped = LabelToClient(units, true, true);
        m_rcTrackerUnits = units;
        return frame.Moved(snapped.TopLeft() - frame.TopLeft());
    }

    const CMovedEdges edges = GetMovedEdges(m_strDragMode);
    CRect result = frame;
    const CRect snapped = LabelToClient({SnapToGrid(units.left, m_nGridX), SnapToGrid(units.top, m_nGridY),
                                         SnapToGrid(units.right, m_nGridX), SnapToGrid(units.bottom, m_nGridY)},
                                        true, true);
    const auto take = [](bool moved, int& pixel, int& unit, int snappedPixel, int grid) {
        if (!moved)
            return;
        pixel = snappedPixel;
        unit = SnapToGrid(unit, grid);
    };
    take(edges.left, result.left, units.left, snapped.left, m_nGridX);
    take(edges.top, result.top, units.top, snapped.top, m_nGridY);
    take(edges.right, result.right, units.right, snapped.right, m_nGridX);
    take(edges.bottom, result.bottom, units.bottom, snapped.bottom, m_nGridY);
    m_rcTrackerUnits = units;
    return result;
}

// A drag ends where the button comes up. When the press, the motion and the release come in together, as from a quick
// hand or on a busy machine, the toolkit drops the motion that lies between them: the release is then the only news
// of where the drag went.
void COrvelleView::OnLeftUp(wxMouseEvent& event)
{
    CatchAll(EError::LeftButtonUp, [&] {
        if (!m_bDragging)
            return;
        if (const CPoint point = FromWx(event.GetPosition()); point != m_ptDragLast && IsPlainDrag(event))
            DragTo(point);
        EndDrag(true);
    });
}

// The toolkit also reports the end of a grab that is already over: the one of the click before, when the press of a
// quick drag comes before that report. Such a report arrives before the new drag has moved; it leaves the drag to the
// user, and the capture is taken again once it has been dealt with. A loss later in the drag cancels it.
void COrvelleView::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    CatchAll(EError::LeftButtonUp, [&] {
        if (!m_bDragging || m_ptDragLast != m_ptDragStart)
            return EndDrag(false);
        CallAfter([this] {
            if (m_bDragging && !HasCapture() && wxGetMouseState().LeftIsDown())
                CaptureMouse();
        });
    });
}

void COrvelleView::EndDrag(bool commit)
{
    m_bDragging = false;
    if (HasCapture())
        ReleaseMouse();
    if (m_strDragMode.empty() || m_strDragMode == kSelect)
        return;
    const CRichChild* current = GetCurrentObject();
    const CRect before = current ? GetObjectRect(*current) : CRect();
    if (commit)
        CommitDrag();
    SetTracker({});
    StartSelectionTimer();
    // Since the press painted the window whole, only where the object was and is now has anything changed.
    if (!current || current != GetCurrentObject() || !m_rgnFlash.IsEmpty())
        return RedrawObject(nullptr, false);
    RedrawSelectionArea(*current, before);
    RedrawSelectionArea(*current, GetObjectRect(*current));
}

void COrvelleView::CommitDrag()
{
    CRichChild* current = GetCurrentObject();
    if (!current || m_ptDragLast == m_ptDragStart || m_rcTracker.IsEmpty())
        return;
    const CRect old = GetObjectRect(*current, true);
    if (old.IsEmpty())
        return;

    // An edge that stayed keeps its units; a snapped one takes the grid line exactly, unless the constraints moved it
    // off that pixel again.
    const CRect own = current->GetBoundingRect();
    const CRect snappedPixels = LabelToClient(m_rcTrackerUnits, true, true);
    const CRect converted = ClientToLabel(m_rcTracker, true);
    const auto edge = [](int pixel, int oldPixel, int ownUnit, int snappedPixel, int snappedUnit, int convertedUnit) {
        return pixel == oldPixel ? ownUnit : pixel == snappedPixel ? snappedUnit : convertedUnit;
    };
    const CRect units{
        edge(m_rcTracker.left, old.left, own.left, snappedPixels.left, m_rcTrackerUnits.left, converted.left),
        edge(m_rcTracker.top, old.top, own.top, snappedPixels.top, m_rcTrackerUnits.top, converted.top),
        edge(m_rcTracker.right, old.right, own.right, snappedPixels.right, m_rcTrackerUnits.right, converted.right),
        edge(m_rcTracker.bottom, old.bottom, own.bottom, snappedPixels.bottom, m_rcTrackerUnits.bottom,
             converted.bottom)};

    // 0 leaves a value as it is.
    const auto changed = [](int now, int before, int value) { return now == before ? 0 : value; };
    const CLabelDim::Place place{
        changed(m_rcTracker.left, old.left, units.left),
        changed(m_rcTracker.top, old.top, units.top),
        changed(m_rcTracker.Width(), old.Width(), std::max(units.Width(), kMinObjectSize)),
        changed(m_rcTracker.Height(), old.Height(), std::max(units.Height(), kMinObjectSize)),
    };
    if (place == CLabelDim::Place{})
        return;
    const CRect before = GetObjectRect(*current);
    BeginUndoStep();
    m_editor.MoveObject(current, place);
    RenderMovedObject(*current, before);
    m_editor.UpdateFormatControls();
    EndUndoStep();
}

void COrvelleView::RenderMovedObject(const CRichChild& object, const CRect& before)
{
    const CRect after = GetObjectRect(object);
    const CRect united{std::min(before.left, after.left), std::min(before.top, after.top),
                       std::max(before.right, after.right), std::max(before.bottom, after.bottom)};
    RenderAreas({{FindObject(object.m_strSection), united}});
}

void COrvelleView::SetTracker(const CRect& tracker)
{
    if (tracker == m_rcTracker)
        return;
    for (const CRect& rect : {m_rcTracker, tracker})
        if (!rect.IsEmpty())
            RefreshRect(ToWx(rect.Inflated(1)), false);
    m_rcTracker = tracker;
}

void COrvelleView::PaintTracker(CDC& dc)
{
    const CRichChild* current = GetCurrentObject();
    // While the guides show the texts' frames, the band appears only once the text moves.
    if (m_rcTracker.IsEmpty() || !current || (m_bShowGuides && !current->IsImage() && m_ptDragLast == m_ptDragStart))
        return;
    DrawXorFrame(dc, m_rcTracker.Moved(-GetPageCorner()));
}

void COrvelleView::ConstrainTracker(const CRichChild& object, CRect& tracker) const
{
    CatchAll(EError::ConstrainTracker, [&] {
        const CRichChild* section = FindObject(object.m_strSection);
        if (!section)
            return;
        const CRect sectionRect = GetObjectRect(*section, true);
        if (sectionRect.IsEmpty())
            return;
        const CRect limit = sectionRect.Inflated(-1);
        const CPoint minimum = LabelSizeToPixels({kMinObjectSize, kMinObjectSize}, true, false);

        if (m_strDragMode == kMove)
        {
            if (tracker.left < limit.left)
                tracker = tracker.Moved({limit.left - tracker.left, 0});
            if (tracker.right > limit.right)
                tracker = tracker.Moved({limit.right - tracker.right, 0});
            if (tracker.top < limit.top)
                tracker = tracker.Moved({0, limit.top - tracker.top});
            if (tracker.bottom > limit.bottom)
                tracker = tracker.Moved({0, limit.bottom - tracker.bottom});
            return;
        }
        if (!IsHandle(m_strDragMode))
            return;

        const bool locked = object.IsImage() && object.AspectRatio();
        const bool sideways = m_strDragMode == "Left" || m_strDragMode == "Right";
        const bool upright = m_strDragMode == "Top" || m_strDragMode == "Bottom";
        int width = std::max(tracker.Width(), minimum.x);
        int height = std::max(tracker.Height(), minimum.y);
        if (locked)
        {
            if (sideways)
                height = kFreeDimension;
            if (upright)
                width = kFreeDimension;
            width = std::max(width, minimum.x);
            height = std::max(height, minimum.y);
            // A picture that cannot be fitted keeps the size dragged, though never less than the smallest.
            if (!FitAspectRatio(object, width, height, true))
            {
                width = std::max(tracker.Width(), minimum.x);
                height = std::max(tracker.Height(), minimum.y);
            }
        }

        const CMovedEdges edges = GetMovedEdges(m_strDragMode);
        if (edges.top)
            tracker.top = tracker.bottom - height;
        if (edges.bottom)
            tracker.bottom = tracker.top + height;
        if (edges.left)
            tracker.left = tracker.right - width;
        if (edges.right)
            tracker.right = tracker.left + width;
        if (locked && sideways)
        {
            const int d = (tracker.Height() - height) / 2;
            tracker.top += d;
            tracker.bottom = tracker.top + height;
        }
        if (locked && upright)
        {
            const int d = (tracker.Width() - width) / 2;
            tracker.left += d;
            tracker.right = tracker.left + width;
        }
        if (object.IsImage())
            return;
        tracker.left = std::max(tracker.left, limit.left);
        tracker.right = std::min(tracker.right, limit.right);
        tracker.top = std::max(tracker.top, limit.top);
        tracker.bottom = std::min(tracker.bottom, limit.bottom);
    });
}

bool COrvelleView::FitAspectRatio(const CRichChild& object, int& width, int& height, bool pixels) const
{
    return CatchAll(EError::FitAspectRatio, false, [&] {
        // A picture still to come keeps the frame as it is dragged, rather than the window waiting for its size.
        if (!object.m_pPicture || object.m_pPicture->IsDecodePending() || !object.m_pPicture->IsValid())
            return false;
        const double zoom = GetZoomFactor();
        CSize frame{width, height};
        if (pixels)
            frame = {static_cast<int>(width * m_fUnitsPerPixelX / zoom) + 1,
                     static_cast<int>(height * m_fUnitsPerPixelY / zoom) + 1};
        const std::optional<CSize> fitted =
            FitToProportions({object.m_pPicture->GetWidth(), object.m_pPicture->GetHeight()}, frame);
        if (!fitted)
            return false;
        width = fitted->cx;
        height = fitted->cy;
        if (pixels)
        {
            width = std::max(static_cast<int>(fitted->cx * zoom / m_fUnitsPerPixelX), 1);
            height = std::max(static_cast<int>(fitted->cy * zoom / m_fUnitsPerPixelY), 1);
        }
        return true;
    });
}

void COrvelleView::NearestSection(const CRect& rect)
{
    CatchAll(EError::NearestSection, [&] {
        const CPoint centre = Middle(rect);
        int best = kFarAway;
        std::string chosen;
        const auto consider = [&](CPoint target, const char* side) {
            if (const int distance = Distance(centre, target); distance <= best)
            {
                best = distance;
                chosen = side;
            }
        };
        if (m_strCurrentPage != PageNumber::Discs)
        {
            const CLabelDim& paper = GetCaseTemplate();
            if (paper.m_nFrontPage != paper.m_nBackPage)
                return;
            consider({paper.m_first.x, paper.m_first.y}, Side::Front);
            consider({paper.m_second.x, paper.m_second.y}, Side::Back);
        }
        else if (IsDoubleDisc() || IsDiscDuplicated())
        {
            const CRichChild* disc1 = FindObject(Side::Disc1);
            const CRichChild* disc2 = FindObject(Side::Disc2);
            if (!disc1 || !disc2)
                return;
            consider(Middle(disc1->GetBoundingRect()), Side::Disc1);
            consider(Middle(disc2->GetBoundingRect()), Side::Disc2);
        }
        if (chosen.empty())
            return;
        if (!IsDoubleDisc() && chosen == Side::Disc2)
        {
            if (m_rcPage.Height() != CLabelDim::kDiscPrinterPageHeight)
                m_editor.SetDiscPosition(4, false, false);
            chosen = Side::Disc1;
        }
        m_strCurrentSide = chosen;
    });
}

void COrvelleView::OnContextMenu(wxContextMenuEvent& event)
{
    CatchAll(EError::ContextMenu, [&] {
        wxPoint at = event.GetPosition();
        if (at == wxDefaultPosition)
            at = wxGetMousePosition();
        m_ptContextMenu = FromWx(at);
        m_bContextMenuOpen = true;
        const std::unique_ptr<wxMenu> menu = MakeContextMenu();
        m_frame.PopupMenu(menu.get(), m_frame.ScreenToClient(at));
        m_bContextMenuOpen = false;
        m_timerContextPoint.StartOnce(kContextPointMilliseconds);
    });
}
