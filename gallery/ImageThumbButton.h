#pragma once

#include "gallery/DropArea.h"
#include "platform/Geometry.h"

#include <wx/timer.h>
#include <wx/window.h>

#include <memory>
#include <optional>
#include <string>

class CImagesBar;
class COrvelleView;
class CRaster;
class CThumbnailGallery;
class wxPopupWindow;
struct GalleryEntry;
using cairo_surface_t = struct _cairo_surface;

/// A cell of the gallery: one entry's thumbnail and name, with a tooltip. Pressing it selects the section that takes
/// the picture, dragging it onto a section adds the picture there, a double click makes it the section's background,
/// and the "[No Background]" cell removes a background.
class CImageThumbButton : public wxWindow
{
public:
    static constexpr int kNoEntry = -999;

    CImageThumbButton(CThumbnailGallery& gallery, CImagesBar& bar);
    ~CImageThumbButton() override;

    /// Forgets the tip and the bitmap and stops waiting, before the cell is given another entry.
    void Reset();
    void SetEntry(int index);
    int GetEntry() const { return m_nEntry; }
    void SetTipText(const std::string& text);
    const std::string& GetTipText() const { return m_strTip; }
    /// Shows or hides the frame around the thumbnail of a right-clicked cell.
    void ToggleFocusFrame();
    bool IsWaiting() const { return m_bWaiting; }
    bool IsDragging() const { return m_bDragging; }

    /// Where the thumbnail lies in the cell.
    static CRect GetThumbnailRect(CSize thumbnail, int side);

private:
    std::optional<GalleryEntry> GetEntryRecord() const;
    void DrawItem();
    void OnTimer(wxTimerEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLButtonDown(wxMouseEvent& event);
    void OnLButtonUp(wxMouseEvent& event);
    void OnLButtonDblClk(wxMouseEvent& event);
    void OnRButtonDown(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void SelectTargetSection(COrvelleView& view);
    void ShowImageTip();
    void BeginDrag(const GalleryEntry& entry, CPoint cursor);
    void EndDrag();
    CDropArea BuildDropArea(const COrvelleView& view) const;
    /// The surface of the thumbnail, made on this thread when first drawn.
    cairo_surface_t* GetBitmap(const GalleryEntry& entry);
    void ReleaseBitmap();

    CThumbnailGallery& m_gallery;
    CImagesBar& m_bar;
    int m_nEntry = kNoEntry;
    bool m_bWaiting = false;
    std::string m_strTip;
    wxTimer m_timerWait;
    wxTimer m_timerFocusFrame;
    cairo_surface_t* m_pBitmap = nullptr;
    bool m_bFocusFrame = false;

    CRect m_rcThumbnail;
    CRect m_rcDrag;
    CDropArea m_rgnDrop;
    bool m_bDragging = false;
    CPoint m_ptDragStart;
    wxPopupWindow* m_pDragFrame = nullptr;
};
