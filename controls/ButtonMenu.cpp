/*
 * Keeps a list of items, drops them down as a menu below the button and shows the chosen one as
 * its icon and, if wanted, its caption. A click runs ShowMenu, which builds a fresh menu, turns
 * the returned menu id back into an index and passes it to SelectIndex before the parent gets its
 * event. SelectIndex also sets m_bMenuReady, without which a click opens nothing, so the owner
 * adds the items and then selects one.
 */
#include "controls/ButtonMenu.h"

#include "platform/CatchAll.h"
#include "platform/DC.h"
#include "platform/ImageList.h"
#include "platform/Widgets.h"

#include <wx/menu.h>
#include <wx/utils.h>

wxDEFINE_EVENT(EVT_BUTTON_MENU_COMMAND, wxCommandEvent);

namespace
{
/// Unlike an empty caption it keeps the icon at the left, clear of the arrow.
constexpr char kBlankCaption[] = " ";
/// Command ids are too large for the toolkit's menus, so the items are numbered from here.
constexpr int kFirstMenuId = wxID_HIGHEST + 1;

constexpr CSize kArrowSize{9, 5};
constexpr int kArrowMargin = 3;
} // namespace

CButtonMenu::CButtonMenu(wxWindow* parent, const CImageList& images, const CRect& rect)
    : COwnerButton(parent, kBlankCaption, rect), m_images(images)
{
}

void CButtonMenu::AddItem(const wxString& text, int commandId, int iconIndex)
{
    CatchAll(EError::ButtonMenuAddItem, [&] { m_arrItems.push_back({text, commandId, iconIndex}); });
}

// The caption and icon stay as they were, and the menu stays shut until an item is selected again.
void CButtonMenu::RemoveAllItems()
{
    m_arrItems.clear();
    m_nCurrentIndex = -1;
    m_bMenuReady = false;
}

int CButtonMenu::GetCurrentId() const
{
    // The index refers to m_arrItems, so it has to go back to -1 whenever the list is emptied.
    return m_nCurrentIndex < 0 ? 0 : m_arrItems[m_nCurrentIndex].commandId;
}

wxString CButtonMenu::GetCurrentText() const
{
    return m_nCurrentIndex < 0 ? wxString() : m_arrItems[m_nCurrentIndex].text;
}

void CButtonMenu::SelectIndex(int index)
{
    CatchAll(EError::ButtonMenuSelectIndex, [&] {
        // In an empty list even a negative index is ignored, so the menu does not become ready.
        if (m_arrItems.empty() || index >= GetItemCount())
            return;
        m_bMenuReady = true;
        m_nCurrentIndex = index;
        if (index < 0)
            return;

        const CItem& item = m_arrItems[index];
        SetLabel(m_bShowItemText ? item.text : kBlankCaption);
        // An item without a usable picture leaves the former icon in place.
        if (const wxBitmap icon = m_images.GetBitmap(item.iconIndex); icon.IsOk())
            SetIcons(icon);
    });
}

void CButtonMenu::SelectByText(const wxString& text)
{
    // When nothing matches, the search ends at the list's end; that index equals the item count,
    // which SelectIndex turns away.
    SelectIndex(static_cast<int>(std::ranges::find(m_arrItems, text, &CItem::text) - m_arrItems.begin()));
}

void CButtonMenu::SelectById(int commandId)
{
    SelectIndex(static_cast<int>(std::ranges::find(m_arrItems, commandId, &CItem::commandId) - m_arrItems.begin()));
}

void CButtonMenu::OnDraw(wxDC& dc)
{
    CatchAll(EError::ButtonMenuPaint, [&] {
        COwnerButton::OnDraw(dc);
        DrawArrow(dc);
    });
}

void CButtonMenu::DrawArrow(wxDC& dc) const
{
    // The arrow moves with the face while the button is pressed.
    const CRect bounds = GetBounds().Moved(GetPressedOffset());
    const CPoint corner{bounds.right - kArrowMargin - kArrowSize.cx,
                        bounds.top + bounds.Height() / 2 - kArrowSize.cy / 2};
    CDC arrow(dc);
    PaintInk([&](CPoint offset, COLORREF color) {
        // Each row starts one pixel further in and is two shorter, so the widths run 9, 7, 5, 3, 1
        // and the arrow points down.
        for (int row = 0; row < kArrowSize.cy; ++row)
            arrow.FillRect(CRect::At(corner + offset + CPoint{row, row}, {kArrowSize.cx - 2 * row, 1}), color);
    });
}

void CButtonMenu::OnClicked()
{
    COwnerButton::OnClicked();
    CatchAll(EError::ButtonMenuShowMenu, [this] { ShowMenu(); });
}

// The click that closes the menu goes to the menu, so it cannot open it again.
void CButtonMenu::ShowMenu()
{
    if (!m_bMenuReady)
        return;
    wxMenu menu;
    BuildMenu(menu);
    // A dismissed menu returns wxID_NONE, which is negative, so the index falls below 0 as well.
    const int index = GetPopupMenuSelectionFromUser(menu, 0, GetSize().y) - kFirstMenuId;
    const bool chosen = index >= 0 && index < GetItemCount();
    if (chosen)
        SelectIndex(index);
    // Dismissed over the button, the menu was merely closed again; elsewhere the parent learns that nothing was chosen.
    else if (GetScreenRect().Contains(wxGetMousePosition()))
        return;

    wxCommandEvent event(EVT_BUTTON_MENU_COMMAND, GetId());
    event.SetEventObject(this);
    // Read after SelectIndex, so the parent gets the id of the item just picked.
    event.SetInt(chosen ? GetCurrentId() : 0);
    ProcessWindowEvent(event);
}

void CButtonMenu::BuildMenu(wxMenu& menu) const
{
    // The ids run on in the order of m_arrItems; ShowMenu depends on that when it subtracts
    // kFirstMenuId.
    int id = kFirstMenuId;
    for (const CItem& item : m_arrItems)
    {
        auto* entry = new wxMenuItem(&menu, id++, EscapeMnemonics(item.text));
        entry->SetBitmap(m_images.GetBitmap(item.iconIndex));
        AlwaysShowIcon(*menu.Append(entry));
    }
}
