/*
 * Draws one cell of the gallery and turns mouse input on it into changes of the label. Painting
 * looks the entry up by index; while its thumbnail is still to come, a timer polls the record and
 * repaints the cell once it is settled. A left press selects the target section and may start a
 * drag, moves shift a popup that borrows the cell's cairo surface, and the release compares the
 * popup's rectangle with a drop area built at the press, all in screen coordinates. Changes to the
 * label run inside one undo step each. Reset has to come before a new entry index, because the
 * surface and the tip are cached.
 */
#include "gallery/ImageThumbButton.h"

#include "app/LabelTerms.h"
#include "app/OrvelleApp.h"
#include "app/SettingNames.h"
#include "app/UndoRecorder.h"
#include "canvas/OrvelleView.h"
#include "canvas/TimerIds.h"
#include "controls/MessageDlg.h"
#include "frame/InsertCommands.h"
#include "frame/MainFrame.h"
#include "frame/MenuIds.h"
#include "gallery/GalleryEntryList.h"
#include "gallery/ImagesBar.h"
#include "gallery/ThumbnailGallery.h"
#include "platform/CatchAll.h"
#include "platform/Raster.h"
#include "platform/SettingsKey.h"
#include "platform/Widgets.h"
#include "platform/WxConversions.h"
#include "res/IconIndices.h"

#include <wx/aui/framemanager.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/popupwin.h>

#include <cairo.h>

#include <cstring>

namespace
{
// How often a painted cell without a thumbnail looks whether its entry is settled.
constexpr int kWaitMilliseconds = 10;
// How long the frame of a right-clicked cell stays when no context menu takes over.
constexpr int kFocusFrameMilliseconds = 700;
constexpr int kFrameThickness = 3;
/// Around a floating Images bar nothing is dropped, so that a drag that ends on the bar adds nothing.
constexpr int kFloatingBarMargin = 20;

constexpr char kImageTipText[] =
    "There are two ways to add an image to the label:\n\n1. You can drag and drop the image from the toolbar to the "
    "label.\n2. You can double click the image to set it as the background.\n   ";
constexpr char kImageTipTitle[] = " Kestrow Orvelle Tip:";

// Copies the raster into a new surface that the caller has to destroy, or returns null when cairo
// cannot create one. Pixel must have the memory layout of CAIRO_FORMAT_ARGB32, since the rows are
// copied as raw bytes.
cairo_surface_t* MakeSurface(const CRaster& raster)
{
    const CSize size = raster.GetSize();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.cx, size.cy);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // Cairo requires a flush before its pixels are written directly and mark_dirty afterwards;
    // without them it may work with stale contents.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Row by row, because cairo chooses the stride and it need not equal the width times the pixel
    // size.
    for (int y = 0; y < size.cy; ++y)
        std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride, raster.GetRow(y).data(),
                    static_cast<std::size_t>(size.cx) * sizeof(Pixel));
    cairo_surface_mark_dirty(surface);
    return surface;
}

CSize GetSurfaceSize(cairo_surface_t* surface)
{
    return {cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
}

void PaintSurface(CDC& dc, cairo_surface_t* surface, CPoint at)
{
    const CDC::CSavedState saved(dc);
    cairo_set_source_surface(dc.GetContext(), surface, at.x, at.y);
    cairo_paint(dc.GetContext());
}

// Nests one-pixel frames inwards, at insets of 0, 1 and 2, so the thick frame covers the edge of
// the picture and never reaches outside `rect`.
void DrawThickFrame(CDC& dc, const CRect& rect, COLORREF color)
{
    for (int i = 0; i < kFrameThickness; ++i)
        dc.DrawFrame(rect.Inflated(-i), CPen{color});
}

// `rect` is in client coordinates of `window`; adding the screen position of the client origin
// makes rectangles of different windows comparable.
CRect ToScreen(const wxWindow& window, const CRect& rect)
{
    return rect.Moved(FromWx(window.ClientToScreen(wxPoint())));
}

/// The thumbnail that follows the cursor during a drag, framed like the place where it would land.
class CDragFrame : public wxPopupWindow
{
public:
    // The bitmap is borrowed from the cell, which must keep it alive for as long as this window
    // can paint.
    CDragFrame(wxWindow* parent, cairo_surface_t* bitmap) : wxPopupWindow(parent), m_pBitmap(bitmap)
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        const CSize size = GetSurfaceSize(bitmap);
        SetSize(size.cx, size.cy);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC window(this);
            CDC dc(window);
            PaintSurface(dc, m_pBitmap, {});
            DrawThickFrame(dc, FromWx(GetClientRect()), m_bOverTarget ? kBlack : MakeColor(0x80, 0x80, 0x80));
        });
    }

    void MoveTo(const CRect& rect, bool overTarget)
    {
        // Only a change between "over a target" and "not over one" alters the frame colour; a mere
        // move needs no repaint.
        if (std::exchange(m_bOverTarget, overTarget) != overTarget)
            Refresh();
        Move(ToWx(rect.TopLeft()));
    }

private:
    cairo_surface_t* m_pBitmap;
    bool m_bOverTarget = false;
};

/// Every cell's changes are single undo steps framed by the order of the objects.
template <typename Body>
void InOrderUndoStep(COrvelleView& view, Body&& body)
{
    // The old order has to be recorded before `body` runs, since adding an object changes it.
    // `body` records whatever else it changes between the two order entries.
    view.BeginUndoStep();
    view.RecordUndoChange(UndoKey::PrevOrder);
    body();
    view.RecordUndoChange(UndoKey::NextOrder);
    view.EndUndoStep();
}

// May be null, so the mouse handlers check the result before they touch the label.
COrvelleView* GetView()
{
    return GetApp().GetActiveView();
}
} // namespace

// Both timers report to this window and differ only by their ids, which OnTimer tells apart. The
// cell has the fixed size of the grid: thumbSide wide and cellHeight high, the difference in
// height being room for the name.
CImageThumbButton::CImageThumbButton(CThumbnailGallery& gallery, CImagesBar& bar)
    : m_gallery(gallery), m_bar(bar), m_timerWait(this, IDT_THUMB_WAIT), m_timerFocusFrame(this, IDT_THUMB_FOCUS_FRAME)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    const CGalleryGrid& grid = gallery.GetGrid();
    Create(&gallery, wxID_ANY, wxDefaultPosition, wxSize(grid.thumbSide, grid.cellHeight), wxBORDER_NONE);
    CatchAll(EError::ThumbCreate, [&] { SetFont(GetApp().m_fontUI); });
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { DrawItem(); });
    Bind(wxEVT_TIMER, &CImageThumbButton::OnTimer, this);
    Bind(wxEVT_MOTION, &CImageThumbButton::OnMouseMove, this);
    Bind(wxEVT_LEFT_DOWN, &CImageThumbButton::OnLButtonDown, this);
    Bind(wxEVT_LEFT_UP, &CImageThumbButton::OnLButtonUp, this);
    Bind(wxEVT_LEFT_DCLICK, &CImageThumbButton::OnLButtonDblClk, this);
    Bind(wxEVT_RIGHT_DOWN, &CImageThumbButton::OnRButtonDown, this);
    Bind(wxEVT_CONTEXT_MENU, &CImageThumbButton::OnContextMenu, this);
    Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) { m_gallery.OnMouseWheel(event.GetWheelRotation()); });
    // When the system takes the capture away, no button release may follow, so the drag ends here
    // without a drop.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { EndDrag(); });
}

CImageThumbButton::~CImageThumbButton()
{
    CatchAll(EError::ThumbDestroy, [&] {
        // wxWidgets does not allow a window to be destroyed while it holds the capture. The drag
        // window goes before the bitmap, because it paints from it.
        if (HasCapture())
            ReleaseMouse();
        if (m_pDragFrame)
            m_pDragFrame->Destroy();
        ReleaseBitmap();
    });
}

// Returns the record by value and looks it up anew on each call, so a handler works on the state
// of that moment. An empty result means that the index has no entry: painting then leaves the cell
// alone and the wait timer stops.
std::optional<GalleryEntry> CImageThumbButton::GetEntryRecord() const
{
    return GetApp().m_arrGalleryEntries.Get(m_nEntry);
}

// Centres the thumbnail in the square of `side`: one of 96 by 64 in a side of 96 lands at (0, 16).
CRect CImageThumbButton::GetThumbnailRect(CSize thumbnail, int side)
{
    return CRect::At({(side - thumbnail.cx) / 2, (side - thumbnail.cy) / 2}, thumbnail);
}

// GetBitmap keeps an existing surface and DrawItem sets a tip only when there is none, so without
// this a reused cell would go on showing the previous entry's picture and tip.
void CImageThumbButton::Reset()
{
    CatchAll(EError::ThumbReset, [&] {
        m_strTip.clear();
        UnsetToolTip();
        m_timerWait.Stop();
        m_bWaiting = false;
        m_bFocusFrame = false;
        ReleaseBitmap();
    });
}

void CImageThumbButton::SetEntry(int index)
{
    m_nEntry = index;
}

void CImageThumbButton::SetTipText(const std::string& text)
{
    CatchAll(EError::ThumbSetTipText, [&] {
        m_strTip = text;
        SetToolTip(wxString::FromUTF8(text));
    });
}

// The pointer is nulled along with the release, so the next GetBitmap builds a new surface and a
// second call here does nothing.
void CImageThumbButton::ReleaseBitmap()
{
    if (m_pBitmap)
        cairo_surface_destroy(std::exchange(m_pBitmap, nullptr));
}

// Null when the entry has no thumbnail yet or the surface could not be made; in that case the next
// call tries again. The cell keeps ownership of the result.
cairo_surface_t* CImageThumbButton::GetBitmap(const GalleryEntry& entry)
{
    if (!m_pBitmap && entry.thumbnail)
        m_pBitmap = MakeSurface(*entry.thumbnail);
    return m_pBitmap;
}

void CImageThumbButton::DrawItem()
{
    // Created before any early return, because a paint event has to be answered with a wxPaintDC
    // even when nothing is drawn.
    wxPaintDC window(this);
    CatchAll(EError::ThumbDraw, [&] {
        const std::optional<GalleryEntry> entry = GetEntryRecord();
        if (!entry)
            return;
        const CGalleryGrid& grid = m_gallery.GetGrid();
        const CRect cell{0, 0, grid.thumbSide, grid.cellHeight};
        // The pattern runs on from the bar's own background.
        const CPoint origin = m_bar.GetTileOrigin(*this);
        // Where the name begins: below the square while there is no picture, otherwise directly
        // below the picture. With a side of 100 and a thumbnail 60 high, the picture spans 20 to
        // 80 and the name starts at 80.
        int textTop = grid.thumbSide;
        {
            // The scope ends the CDC before the name is drawn through the wxPaintDC on the same
            // window.
            CDC dc(window);
            TileBitmap(dc, cell, origin);
            if (!entry->HasThumbnail())
            {
                // A picture that does not decode is waited for no longer.
                if (!m_bWaiting && !entry->failed)
                {
                    m_bWaiting = true;
                    m_timerWait.Start(kWaitMilliseconds);
                }
            }
            else if (cairo_surface_t* bitmap = GetBitmap(*entry))
            {
                // Set at the first paint with a picture, as the tip needs details that come with
                // the thumbnail. A tip that is already there is kept.
                if (m_strTip.empty() && !entry->IsNoBackground())
                    SetTipText(BuildThumbnailTip(entry->name, entry->picture, entry->size, entry->path));
                const CRect place = GetThumbnailRect(GetSurfaceSize(bitmap), grid.thumbSide);
                PaintSurface(dc, bitmap, place.TopLeft());
                if (m_bFocusFrame)
                    DrawThickFrame(dc, place, kBlack);
                textTop = place.bottom;
            }
        }
        const wxString name = wxString::FromUTF8(entry->name);
        window.SetFont(GetApp().m_fontUI);
        window.SetTextForeground(*wxBLACK);
        window.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        const wxRect room(0, textTop, grid.thumbSide, grid.cellHeight - textTop);
        // A name that is too wide starts at the left edge and is clipped, so that its beginning
        // stays readable; centring it would cut off both ends.
        if (window.GetTextExtent(name).x > grid.thumbSide)
        {
            const wxDCClipper clip(window, room);
            window.DrawText(name, room.GetTopLeft());
        }
        else
            window.DrawLabel(name, room, wxALIGN_CENTER_HORIZONTAL | wxALIGN_TOP);
    });
}

void CImageThumbButton::OnTimer(wxTimerEvent& event)
{
    CatchAll(EError::ThumbTimer, [&] {
        if (event.GetId() == IDT_THUMB_FOCUS_FRAME)
        {
            m_timerFocusFrame.Stop();
            // Reset or the context menu may have taken the frame away already, and toggling then
            // would bring it back.
            if (m_bFocusFrame)
                ToggleFocusFrame();
            return;
        }
        const std::optional<GalleryEntry> entry = GetEntryRecord();
        // A missing entry ends the wait too, or the timer would run on for a cell with nothing to
        // show.
        if (!entry || entry->IsSettled())
        {
            m_timerWait.Stop();
            m_bWaiting = false;
            Refresh();
            Update();
        }
        else if (!GetApp().m_bThumbnailsRunning && !GetApp().m_bStopThumbnails)
            // The worker may have ended its last pass just before this cell came into view.
            m_gallery.StartThumbnailThread();
    });
}

// The frame surrounds the picture, so nothing changes for a cell without a thumbnail.
void CImageThumbButton::ToggleFocusFrame()
{
    CatchAll(EError::ThumbFocusFrame, [&] {
        const std::optional<GalleryEntry> entry = GetEntryRecord();
        if (!entry || !entry->HasThumbnail())
            return;
        m_bFocusFrame = !m_bFocusFrame;
        Refresh();
    });
}

void CImageThumbButton::OnMouseMove(wxMouseEvent& event)
{
    CatchAll(EError::ThumbMouseMove, [&] {
        if (!m_bDragging || !event.LeftIsDown())
            return;
        const CPoint cursor = FromWx(ClientToScreen(event.GetPosition()));
        if (cursor == m_ptDragStart)
            return;
        const bool overTarget = m_rgnDrop.Meets(m_rcDrag);
        SetCursor(wxCursor(overTarget ? wxCURSOR_HAND : wxCURSOR_NO_ENTRY));
        // Measured from the point of the press, not from the last move: a thumbnail at (500, 300)
        // pressed at (520, 330) lies at (600, 370) once the cursor is at (620, 400).
        m_rcDrag = m_rcThumbnail.Moved(cursor - m_ptDragStart);
        if (m_pDragFrame)
            static_cast<CDragFrame*>(m_pDragFrame)->MoveTo(m_rcDrag, m_rgnDrop.Meets(m_rcDrag));
    });
    event.Skip();
}

// Keeps the current side as the target, except when the selected object belongs to a folded front
// and its centre lies left of the front's centre; then the inside of the front is meant. With a
// front at 100 and 240 wide, the centre is 220, so an object at 110 that is 60 wide, with its
// centre at 140, selects the inside.
void CImageThumbButton::SelectTargetSection(COrvelleView& view)
{
    const CRichChild* current = view.GetCurrentObject();
    const CRichChild* front = view.FindObject(Side::Front);
    std::string target = view.m_strCurrentSide;
    if (current && front && current->m_strSection == Side::Front && front->m_nFolded != 0 &&
        current->Left() + current->Width() / 2 < front->Left() + front->Width() / 2)
        target = ObjectName::FrontInside;
    if (current || !target.empty())
    {
        view.SelectObjectByName(target, true);
        view.m_editor.UpdatePropertiesBar();
    }
    // Comes last, so that the cell ends up with the focus whatever the selection did to it.
    SetFocus();
}

void CImageThumbButton::ShowImageTip()
{
    COrvelleApp& app = GetApp();
    // Cleared before the dialog opens, so the tip appears no more in this run even if the user
    // does not switch it off for good.
    app.m_bShowImageTip = false;
    app.m_strMessageText = kImageTipText;
    app.m_nMessageKind = kMessageApplication;
    app.m_strMessageButtons = "OK`";
    app.m_bMessageOfferDontShow = true;
    app.m_strMessageTitle = kImageTipTitle;
    const int result = CMessageDlg().DoModal();
    // The message fields are shared by the whole program; a title or an offer left behind would
    // carry over to the next message.
    app.m_strMessageTitle.clear();
    app.m_bMessageOfferDontShow = false;
    // The single button counts as 1, and kDontShowAgain is added to it when the user wants no more
    // tips. If the settings key does not open, the choice is not stored.
    if (result == 1 + CMessageDlg::kDontShowAgain)
        CatchAll(EError::StoreImageTipOff, [&] {
            if (const auto key = CSettingsKey::Open(EHive::LocalMachine, app.m_strSettingsKey))
                key->SetNumber(Setting::ImageTipOff, 1);
        });
}

void CImageThumbButton::OnLButtonDown(wxMouseEvent& event)
{
    CatchAll(EError::ThumbLButtonDown, [&] {
        COrvelleView* view = GetView();
        if (!view)
            return;
        SelectTargetSection(*view);
        if (GetApp().m_bShowImageTip)
        {
            // The press that brings up the tip starts no drag, because the modal dialog has come
            // between it and the release.
            ShowImageTip();
            return;
        }
        UnsetToolTip();
        const std::optional<GalleryEntry> entry = GetEntryRecord();
        if (!entry || !entry->HasThumbnail() || entry->IsNoBackground())
            return;
        BeginDrag(*entry, FromWx(ClientToScreen(event.GetPosition())));
        // Built once per press and kept for the whole drag, so the sections and the bar count as
        // they lay when the drag began.
        m_rgnDrop = BuildDropArea(*view);
    });
}

void CImageThumbButton::BeginDrag(const GalleryEntry& entry, CPoint cursor)
{
    cairo_surface_t* bitmap = GetBitmap(entry);
    if (!bitmap)
        return;
    // With the capture, moves and the release reach this cell even when the cursor is far outside
    // it.
    CaptureMouse();
    m_bDragging = true;
    SetCursor(wxCursor(wxCURSOR_NO_ENTRY));
    m_rcThumbnail = ToScreen(*this, GetThumbnailRect(GetSurfaceSize(bitmap), m_gallery.GetGrid().thumbSide));
    m_rcDrag = m_rcThumbnail;
    m_ptDragStart = cursor;
    auto* frame = new CDragFrame(this, bitmap);
    m_pDragFrame = frame;
    frame->MoveTo(m_rcDrag, false);
    frame->Show();
}

// Collects, in screen coordinates, the covers of the current page that can take a picture. A disc
// contributes a ring instead of a rectangle, and the second disc counts only for a double or
// duplicated disc.
CDropArea CImageThumbButton::BuildDropArea(const COrvelleView& view) const
{
    CDropArea area;
    for (const auto& object : view.m_arrObjects)
    {
        if (object->m_strType != Kind::Cover || object->m_strPage != view.m_strCurrentPage)
            continue;
        if (object->IsOnDiscPage())
        {
            if (object->m_strName == Side::Disc2 && !view.IsDoubleDisc() && !view.IsDiscDuplicated())
                continue;
            area.AddRing(ToScreen(view, view.GetObjectRect(*object, true, true)),
                         ToScreen(view, view.GetObjectRect(*object, true, false)));
        }
        else
            area.AddRect(ToScreen(view, view.GetObjectRect(*object, true)));
    }
    // Parts of a section that are scrolled out of the view take no drop.
    area.SetClip(ToScreen(view, FromWx(view.GetClientRect())));
    const wxAuiManager* manager = wxAuiManager::GetManager(&m_bar);
    if (manager && const_cast<wxAuiManager*>(manager)->GetPane(&m_bar).IsFloating())
        area.Exclude(ToScreen(m_bar, FromWx(m_bar.GetClientRect())).Inflated(kFloatingBarMargin));
    return area;
}

// Does not release the capture: the caller has done so or has lost it. The last rectangle and the
// drop area stay as they are, so OnLButtonUp can still compare them afterwards, and a call without
// a drag is harmless.
void CImageThumbButton::EndDrag()
{
    m_bDragging = false;
    if (m_pDragFrame)
        std::exchange(m_pDragFrame, nullptr)->Destroy();
    SetCursor(wxNullCursor);
}

void CImageThumbButton::OnLButtonUp(wxMouseEvent& event)
{
    CatchAll(EError::ThumbLButtonUp, [&] {
        // Before every early return, so that no path leaves the mouse captured.
        if (HasCapture())
            ReleaseMouse();
        const std::optional<GalleryEntry> entry = GetEntryRecord();
        COrvelleView* view = GetView();
        if (!entry || !entry->HasThumbnail() || !view)
            return EndDrag();
        // This cell never starts a drag, so the release alone removes the background of the
        // selected object.
        if (entry->IsNoBackground())
        {
            if (CRichChild* current = view->GetCurrentObject())
                InOrderUndoStep(*view, [&] {
                    view->RecordUndoChange(UndoKey::PrevColor);
                    view->m_editor.RemoveBackground(current, true);
                    view->RecordUndoChange(UndoKey::NextColor);
                });
            return;
        }
        if (!m_bDragging)
            return;
        EndDrag();
        // The thumbnail's rectangle decides, not the cursor. After a click without a move it still
        // lies over the bar, which is outside the drop area, so nothing is added.
        if (m_rgnDrop.Meets(m_rcDrag))
            InOrderUndoStep(*view, [&] {
                view->AddImageObject(view->ScreenRectToLabel(m_rcDrag), entry->path, false);
                view->RecordUndoChange(UndoKey::NextRich);
            });
    });
    event.Skip();
}

void CImageThumbButton::OnLButtonDblClk(wxMouseEvent& event)
{
    CatchAll(EError::ThumbLButtonUp, [&] {
        const std::optional<GalleryEntry> entry = GetEntryRecord();
        COrvelleView* view = GetView();
        CRichChild* current = view ? view->GetCurrentObject() : nullptr;
        if (!entry || !entry->HasThumbnail() || !current)
            return;
        CRect rect = current->GetBoundingRect();
        // Only the right half of a folded front takes the picture: a rectangle from 100 to 340
        // becomes 220 to 340.
        if (current->m_strName == Side::Front && current->m_nFolded != 0)
            rect.left += (rect.right - rect.left) / 2;
        InOrderUndoStep(*view, [&] {
            if (entry->IsNoBackground())
                view->m_editor.RemoveBackground(current, true);
            else
            {
                view->AddImageObject(rect, entry->path, true);
                view->RecordUndoChange(UndoKey::NextRich);
            }
        });
    });
    event.Skip();
}

void CImageThumbButton::OnRButtonDown(wxMouseEvent& event)
{
    CatchAll(EError::ThumbRButtonDown, [&] {
        if (COrvelleView* view = GetView())
            SelectTargetSection(*view);
        // Shown, not toggled: a second right click within the interval restarts the timer and
        // leaves the frame on.
        if (!m_bFocusFrame)
            ToggleFocusFrame();
        m_timerFocusFrame.StartOnce(kFocusFrameMilliseconds);
    });
    event.Skip();
}

void CImageThumbButton::OnContextMenu(wxContextMenuEvent& event)
{
    CatchAll(EError::ThumbContextMenu, [&] {
        const std::optional<GalleryEntry> entry = GetEntryRecord();
        CMainFrame* frame = GetApp().GetMainFrame();
        if (!entry || !entry->HasThumbnail() || entry->IsNoBackground() || !frame)
            return;
        // From here the frame lasts as long as the menu is open; PopupMenu returns after it
        // closes, and the frame is removed then.
        m_timerFocusFrame.Stop();
        frame->GetActiveView().m_strGalleryImagePath = entry->path;

        // Copy Object copies the picture of the cell; the other items are the window's own commands.
        const int copyPictureId = wxWindow::NewControlId();
        const auto add = [frame](wxMenu& menu, int id, const wxString& text, std::optional<ESmallIcon> icon = {}) {
            auto* item = new wxMenuItem(&menu, id, text);
            if (icon)
                item->SetBitmap(GetApp().m_imageList16.GetBitmap(*icon));
            AlwaysShowIcon(*menu.Append(item));
            // Ids outside the range of the window's commands, such as the one for copying the
            // picture, are enabled without asking the frame, which knows nothing of them.
            item->Enable(id < kFirstMenuId || id > kLastMenuId || frame->IsCommandEnabled(FromMenuId(id)));
        };
        auto* insert = new wxMenu;
        for (const InsertCommand& command : kInsertCommands)
            add(*insert, ToMenuId(command.id), command.menuText);
        wxMenu menu(" ");
        // `menu` takes ownership of the submenu and deletes it with itself.
        menu.AppendSubMenu(insert, "Insert");
        menu.AppendSeparator();
        add(menu, ToMenuId(ID_UNDO), "Undo\tCtrl+Z", kUndoIcon);
        add(menu, ToMenuId(ID_REDO), "Redo\tCtrl+Y", kRedoIcon);
        menu.AppendSeparator();
        add(menu, ToMenuId(ID_CUT_TEXT), "Cut Text\tCtrl+X", kCutIcon);
        add(menu, ToMenuId(ID_COPY_TEXT), "Copy Text\tCtrl+C", kCopyIcon);
        add(menu, ToMenuId(ID_PASTE_TEXT), "Paste Text\tCtrl+V", kPasteIcon);
        menu.AppendSeparator();
        menu.Append(wxID_ANY, "Cut Object")->Enable(false);
        add(menu, copyPictureId, "Copy Object");
        menu.Append(wxID_ANY, "Paste Object")->Enable(false);
        add(menu, ToMenuId(ID_DELETE_OBJECT), "Delete Object", kDeleteIcon);

        menu.Bind(wxEVT_MENU, [frame, copyPictureId](wxCommandEvent& chosen) {
            if (chosen.GetId() == copyPictureId)
                frame->GetActiveView().OnCopyGalleryImage();
            else
                frame->ExecuteCommand(FromMenuId(chosen.GetId()));
        });
        wxPoint at = event.GetPosition();
        // A menu opened from the keyboard has no position and appears at the cell's top left
        // corner.
        at = at == wxDefaultPosition ? wxPoint() : ScreenToClient(at);
        PopupMenu(&menu, at);
        if (m_bFocusFrame)
            ToggleFocusFrame();
    });
}
