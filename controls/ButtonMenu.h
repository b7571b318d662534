#pragma once

#include "controls/OwnerButton.h"

#include <vector>

class CImageList;

/// Sent by a CButtonMenu to its parent when the user picks an item, or puts the menu away with the pointer somewhere
/// else than over the button. GetInt gives the item's command id, 0 when none was picked.
wxDECLARE_EVENT(EVT_BUTTON_MENU_COMMAND, wxCommandEvent);

/// A button that drops down a menu and shows the item last chosen.
class CButtonMenu : public COwnerButton
{
public:
    /// The images are the items' icons, and must outlive the button.
    CButtonMenu(wxWindow* parent, const CImageList& images, const CRect& rect = {});

    void AddItem(const wxString& text, int commandId, int iconIndex);
    void RemoveAllItems();
    int GetItemCount() const { return static_cast<int>(m_arrItems.size()); }

    /// 0 without a current item.
    int GetCurrentId() const;
    wxString GetCurrentText() const;

    // These do nothing when there is no such item. The menu does not open until one of them has been used.

    /// A negative index leaves no item current, and the button looking as it did.
    void SelectIndex(int index);
    void SelectByText(const wxString& text);
    void SelectById(int commandId);

    /// Whether an item's text becomes the caption when it is selected.
    bool m_bShowItemText = false;

private:
    struct CItem
    {
        wxString text;
        int commandId = 0;
        int iconIndex = 0;
    };

    void OnDraw(wxDC& dc) override;
    void OnClicked() override;
    void DrawArrow(wxDC& dc) const;
    void ShowMenu();
    void BuildMenu(wxMenu& menu) const;

    const CImageList& m_images;
    std::vector<CItem> m_arrItems;
    int m_nCurrentIndex = -1;
    bool m_bMenuReady = false;
};
