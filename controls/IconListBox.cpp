#include "controls/IconListBox.h"

#include "platform/ImageList.h"

#include <wx/dc.h>

#include <algorithm>

namespace
{
constexpr int kIconMargin = 3;
} // namespace

CIconListBox::CIconListBox(wxWindow* parent, long border)
    : CTiledListCtrl(parent, wxLC_REPORT | wxLC_SINGLE_SEL | border)
{
    AppendColumn({});
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        SetColumnWidth(0, GetClientSize().x);
    });
}

long CIconListBox::AddItem(const wxString& text, int icon)
{
    return InsertItem(GetItemCount(), text, icon);
}

void CIconListBox::SetImageList(const CImageList* list)
{
    m_pImageList = list;
    m_iconSize = list ? list->GetImageSize() : CSize{};
    wxVector<wxBitmapBundle> images;
    if (list)
        for (int i = 0; i < list->GetImageCount(); ++i)
            images.push_back(list->GetBitmap(i));
    SetSmallImages(images);
    Refresh();
}

void CIconListBox::SetKeepEmptyWhenDisabled(bool keepEmpty)
{
    m_bKeepEmptyWhenDisabled = keepEmpty;
    GetRowsWindow().Refresh();
}

void CIconListBox::PaintDisabled(wxDC& dc)
{
    if (m_bKeepEmptyWhenDisabled)
        return;
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetForegroundColour());
    const long last = std::min<long>(GetItemCount(), GetTopItem() + GetCountPerPage() + 1);
    for (long item = GetTopItem(); item < last; ++item)
    {
        wxRect row;
        if (!GetItemRect(item, row, wxLIST_RECT_BOUNDS))
            continue;
        wxRect text = row;
        wxListItem info;
        info.SetId(item);
        info.SetMask(wxLIST_MASK_IMAGE);
        if (m_pImageList && GetItem(info) && info.GetImage() >= 0)
        {
            const wxBitmap icon = m_pImageList->GetBitmap(info.GetImage());
            if (icon.IsOk())
                dc.DrawBitmap(icon, row.x + kIconMargin, row.y + (row.height - icon.GetHeight()) / 2, true);
            text.x += m_iconSize.cx + 2 * kIconMargin;
            text.width -= m_iconSize.cx + 2 * kIconMargin;
        }
        dc.DrawLabel(GetItemText(item), text, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    }
}
