#pragma once

#include "controls/SkinGroupBox.h"
#include "controls/SkinStatics.h"
#include "controls/TransparentButton.h"

#include <wx/dcclient.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

/// The generic list draws a cell's text this far in from each side.
inline constexpr int kListTextMargin = 4;

/// Each caption and list line among the shown windows of `top` that is wider or taller than the room it is drawn
/// in, at the font it is drawn in, as "text (needs w x h, has w x h)".
inline std::vector<std::string> FindCutTexts(const wxWindow& top)
{
    std::vector<std::string> cut;
    const auto check = [&](const wxWindow& window, const wxString& text, wxSize room, const wxFont& font) {
        if (text.empty())
            return;
        wxClientDC dc(const_cast<wxWindow*>(&window));
        dc.SetFont(font.IsOk() ? font : window.GetFont());
        const wxSize needed = dc.GetMultiLineTextExtent(text);
        if (needed.x > room.x || needed.y > room.y)
            cut.push_back(text.utf8_string() + " (needs " + std::to_string(needed.x) + " x " +
                          std::to_string(needed.y) + ", has " + std::to_string(room.x) + " x " +
                          std::to_string(room.y) + ")");
    };

    std::vector<const wxWindow*> pending = {&top};
    while (!pending.empty())
    {
        const wxWindow& window = *pending.back();
        pending.pop_back();
        for (const wxWindow* child : window.GetChildren())
            if (child->IsShown() && !child->IsTopLevel())
                pending.push_back(child);
        if (&window == &top)
            continue;

        if (dynamic_cast<const CSkinStaticBase*>(&window))
            check(window, window.GetLabel(), window.GetClientSize(), window.GetFont());
        else if (dynamic_cast<const wxStaticText*>(&window))
        {
            // The toolkit lays out its own labels, and says how much room it needs for one.
            const wxSize needed = window.GetBestSize();
            if (needed.x > window.GetSize().x || needed.y > window.GetSize().y)
                cut.push_back(window.GetLabel().utf8_string() + " (needs " + std::to_string(needed.x) + " x " +
                              std::to_string(needed.y) + ", has " + std::to_string(window.GetSize().x) + " x " +
                              std::to_string(window.GetSize().y) + ")");
        }
        else if (const auto* button = dynamic_cast<const CTransparentButton*>(&window))
            check(window, window.GetLabel(), window.GetClientSize() - wxSize(button->GetCaptionLeft(), 0),
                  window.GetFont());
        else if (const auto* group = dynamic_cast<const CSkinGroupBox*>(&window))
        {
            // The caption sits in a gap of the top edge, a blank each side, and must leave the corners whole.
            const wxString caption = " " + window.GetLabel() + " ";
            wxClientDC dc(const_cast<wxWindow*>(&window));
            dc.SetFont(window.GetFont());
            const wxSize extent = dc.GetTextExtent(caption);
            const CSize box{window.GetClientSize().x, window.GetClientSize().y};
            const CSkinGroupBox::SGap gap = group->GetCaptionGap(box, {extent.x, extent.y});
            const int room = box.cx - 2 * (gap.left < box.cx - gap.right ? gap.left : box.cx - gap.right);
            check(window, caption, wxSize(room, box.cy), window.GetFont());
        }
        else if (const auto* list = dynamic_cast<const wxListCtrl*>(&window); list && list->InReportView())
            for (long item = 0; item < list->GetItemCount(); ++item)
                for (int column = 0; column < list->GetColumnCount(); ++column)
                {
                    wxRect cell;
                    if (list->GetColumnWidth(column) == 0 ||
                        !list->GetSubItemRect(item, column, cell, wxLIST_RECT_LABEL))
                        continue;
                    // The list keeps a margin each side of a cell's text; what lies beyond its window it scrolls to.
                    check(window, list->GetItemText(item, column),
                          wxSize(cell.width - 2 * kListTextMargin, list->GetClientSize().y), list->GetFont());
                }
    }
    return cut;
}
