/*
 * Lays out the Images bar and connects its parts: a gallery of thumbnails, the scroll bar beside
 * it and a button that opens the folder chooser. The chooser hands its request to the bar, which
 * has the gallery fill itself, while scrolling and the wheel are passed on to the gallery as well.
 * The bar also paints its header and keeps its caption in step with the docking pane.
 */
#include "gallery/ImagesBar.h"

#include "app/OrvelleApp.h"
#include "controls/TextureButton.h"
#include "frame/BarPainting.h"
#include "gallery/ImageSearchDlg.h"
#include "gallery/ThumbnailGallery.h"
#include "platform/CatchAll.h"
#include "platform/WxConversions.h"
#include "res/IconIndices.h"

#include <wx/aui/framemanager.h>
#include <wx/dcclient.h>
#include <wx/scrolbar.h>

namespace
{
// The room around the cells: for the header, the scroll bar and the edges.
constexpr CSize kDockedExtra{41, 40};
// A floating bar needs other margins than a docked one, so the two sizes differ by more than the
// number of rows.
constexpr CSize kFloatingExtra{26, 62};
constexpr int kFloatingRows = 3;
constexpr int kSmallestWidth = 21;
constexpr CRect kSearchButtonRect{0, 7, 110, 30};

// One cell wide and `rows` cells high: with cells of 100 by 120, three floating rows give 126 by
// 422.
wxSize GetSizeForRows(int rows, CSize extra)
{
    return {GetApp().m_nThumbWidth + extra.cx, rows * GetApp().m_nThumbHeight + extra.cy};
}
} // namespace

CImagesBar::CImagesBar(wxWindow& frame) : CTiledBar(frame, IDW_IMAGES_BAR, GetDockedSize())
{
    CatchAll(EError::ImagesBarCreate, [&] {
        // The gallery drives the scroll bar from its first layout on.
        m_pScrollBar = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
        m_pScrollBar->Hide();
        m_pGallery = new CThumbnailGallery(*this);
        m_pSearchButton = new CTextureButton(this, "Image Search", kSearchButtonRect);
        m_pSearchButton->SetIcons(GetApp().m_imageList16.GetBitmap(kImageSearchIcon));
        m_pSearchButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnImageSearch(); });
        // Keeps the button in front of its siblings.
        m_pSearchButton->Raise();
    });
    // Bound after the children are created, because OnSize uses them without a check.
    Bind(wxEVT_SIZE, &CImagesBar::OnSize, this);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    Bind(wxEVT_SCROLL_LINEUP, &CImagesBar::OnScroll, this);
    Bind(wxEVT_SCROLL_LINEDOWN, &CImagesBar::OnScroll, this);
    Bind(wxEVT_SCROLL_PAGEUP, &CImagesBar::OnScroll, this);
    Bind(wxEVT_SCROLL_PAGEDOWN, &CImagesBar::OnScroll, this);
    Bind(wxEVT_SCROLL_THUMBTRACK, &CImagesBar::OnScroll, this);
    Bind(wxEVT_SCROLL_CHANGED, &CImagesBar::OnScroll, this);
    Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) {
        CatchAll(EError::ImagesBarWheel, [&] { m_pGallery->OnMouseWheel(event.GetWheelRotation()); });
    });
}

CImagesBar::~CImagesBar()
{
    CatchAll(EError::ImagesBarDestroy, [&] {
        if (m_pSearchDialog)
        {
            // The chooser goes later, with the other windows that the program closes.
            m_pSearchDialog->ForgetBar();
            m_pSearchDialog->Destroy();
        }
        // The workers go before the windows that they report to.
        if (m_pGallery)
            m_pGallery->OnDestroy();
    });
}

wxSize CImagesBar::GetDockedSize()
{
    return GetSizeForRows(1, kDockedExtra);
}

wxSize CImagesBar::GetFloatingSize()
{
    return GetSizeForRows(kFloatingRows, kFloatingExtra);
}

wxSize CImagesBar::GetSmallestSize()
{
    return {kSmallestWidth, GetDockedSize().y};
}

// The chooser is modeless, so the button stays usable while it is open; a further click then does
// nothing instead of opening a second one.
void CImagesBar::OnImageSearch()
{
    CatchAll(EError::ImageSearchCommand, [&] {
        if (m_pSearchDialog)
            return;
        m_pSearchDialog = new CImageSearchDlg(*this);
        m_pSearchDialog->Show();
    });
}

void CImagesBar::OnStartImageSearch(const ImageSearchRequest& request)
{
    CatchAll(EError::ImagesBarStartSearch,
             [&] { m_pGallery->FillImageGallery(request.folder, request.mask, request.subfolders); });
}

// Adds up the positions from `window` to the bar and the bar's own position in its parent, then
// negates the sum, so that a child continues the parent's pattern without a seam. With the bar at
// (4, 50), the gallery at (0, 35) and a cell at (0, 120), the origin is (-4, -205).
CPoint CImagesBar::GetTileOrigin(const wxWindow& window) const
{
    CPoint offset;
    for (const wxWindow* step = &window; step && step != this; step = step->GetParent())
        offset = offset + FromWx(step->GetPosition());
    return -(offset + FromWx(GetPosition()));
}

void CImagesBar::SetCaption(const wxString& caption)
{
    // An unchanged caption causes no repaint.
    if (caption == GetLabel())
        return;
    SetLabel(caption);
    if (wxAuiManager* manager = wxAuiManager::GetManager(this))
        if (wxAuiPaneInfo& pane = manager->GetPane(this); pane.IsOk())
        {
            // A new layout would end a resize that the user may be dragging; a repaint shows the caption.
            pane.Caption(caption);
            // A floating pane shows its title on its own top-level window; a docked one has its
            // caption drawn in the managed window, which therefore needs the repaint.
            if (pane.IsFloating())
                wxGetTopLevelParent(this)->SetLabel(caption);
            else
                manager->GetManagedWindow()->Refresh(false);
        }
}

void CImagesBar::OnSize(wxSizeEvent& event)
{
    CatchAll(EError::ImagesBarSize, [&] {
        const wxSize client = GetClientSize();
        // Kept at zero or above, since SetSize takes -1 for "leave as it is" and a tiny bar would
        // keep its old extent.
        const int height = std::max(0, client.y - kGalleryTop);
        m_pScrollBar->SetSize(client.x - kScrollBarWidth, kGalleryTop, kScrollBarWidth, height);
        m_pGallery->SetSize(0, kGalleryTop, std::max(0, client.x - kScrollBarWidth), height);
        Refresh();
    });
    event.Skip();
}

void CImagesBar::OnPaint()
{
    wxPaintDC window(this);
    CDC dc(window);
    CatchAll(EError::ImagesBarPaint, [&] { TileBar(dc, *this); });
    // Guarded separately, so the line below the header is still drawn when tiling fails.
    CatchAll(EError::ImagesBarLine, [&] {
        const int width = GetClientSize().x;
        const CPen shadow{kBarShadow};
        const CPen highlight{kBarHighlight};
        // Shadow and highlight run one pixel apart, which makes the line look engraved.
        dc.DrawLine({width - 2, kHeaderHeight - 1}, {0, kHeaderHeight - 1}, shadow);
        dc.DrawLine({0, kHeaderHeight - 1}, {0, kHeaderHeight + 1}, shadow);
        dc.DrawLine({1, kHeaderHeight}, {width - 1, kHeaderHeight}, highlight);
        dc.DrawLine({width - 1, kHeaderHeight}, {width - 1, kHeaderHeight - 2}, highlight);
    });
}

void CImagesBar::OnScroll(wxScrollEvent& event)
{
    // The event type tells line, page and thumb movements apart; the position goes along with each
    // of them.
    CatchAll(EError::ImagesBarScroll, [&] { m_pGallery->OnVScroll(event.GetEventType(), event.GetPosition()); });
}
