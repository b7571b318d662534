#pragma once

#include "platform/Geometry.h"

#include <wx/window.h>

#include <functional>
#include <string>
#include <vector>

class CDC;
class wxDC;

/// A row of tabs of one width over the windows' background tile; the chosen one stands a little higher. A click on a
/// tab chooses it and tells the owner.
class COwnerTabCtrl : public wxWindow
{
public:
    COwnerTabCtrl(wxWindow* parent, const CRect& rect, int tabWidth);

    bool AcceptsFocus() const override { return false; }

    void SetTabs(std::vector<std::string> texts);
    const std::vector<std::string>& GetTabs() const { return m_arrTexts; }
    int GetCurSel() const { return m_nSelected; }
    /// Does not tell the owner.
    void SetCurSel(int index);
    /// Called with the tab that a click chose.
    void SetOnSelChange(std::function<void(int)> onSelChange) { m_onSelChange = std::move(onSelChange); }
    CRect GetItemRect(int index) const;

protected:
    /// Paints one tab over the tile.
    virtual void DrawItem(wxDC& dc, int index, const CRect& rect, bool selected) = 0;

private:
    void OnPaint();
    void OnLeftDown(const wxMouseEvent& event);

    int m_nTabWidth;
    std::vector<std::string> m_arrTexts;
    int m_nSelected = 0;
    std::function<void(int)> m_onSelChange;
};

/// Tabs with a raised frame and black text, cut short with an ellipsis where it is wider than its tab.
class CColorTabCtrl : public COwnerTabCtrl
{
public:
    using COwnerTabCtrl::COwnerTabCtrl;

    /// The text as it fits the tab's width.
    static wxString FitText(const wxDC& dc, const std::string& text, int width);

private:
    void DrawItem(wxDC& dc, int index, const CRect& rect, bool selected) override;
};
