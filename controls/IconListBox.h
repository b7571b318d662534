#pragma once

#include "controls/TiledListCtrl.h"
#include "platform/Geometry.h"

class CImageList;

/// A list of one column that shows an icon beside each item's text. Disabled, it shows its items on the background
/// tile, or only the tile when it is to look empty.
class CIconListBox : public CTiledListCtrl
{
public:
    explicit CIconListBox(wxWindow* parent, long border = wxBORDER_SUNKEN);

    /// Appends an item; returns its index. The icon shows once there is an image list.
    long AddItem(const wxString& text, int icon);
    void ResetContent() { DeleteAllItems(); }
    /// Not owned; null shows the items without icons. Repaints.
    void SetImageList(const CImageList* list);
    void SetKeepEmptyWhenDisabled(bool keepEmpty);

private:
    void PaintDisabled(wxDC& dc) override;

    bool m_bKeepEmptyWhenDisabled = false;
    const CImageList* m_pImageList = nullptr;
    CSize m_iconSize;
};
