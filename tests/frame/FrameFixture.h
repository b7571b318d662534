/*
 * Lets frame tests work the main window by command id, either through the item's menu or with a
 * simulated pointer over the tool bar. Both ways turn the id into a menu id first.
 */
#pragma once

#include "frame/MainToolBar.h"
#include "frame/MenuIds.h"
#include "tests/support/AppFixture.h"
#include "tests/support/DialogScript.h"
#include "tests/support/User.h"

#include <gmock/gmock.h>
#include <wx/menu.h>

class CFrameFixture : public testing::Test, public CAppFixture
{
protected:
    /// A command's item as the user finds it on opening its menu.
    wxMenuItem& Item(ECommandId id) const
    {
        wxMenuItem* item = Frame().GetMenuBar()->FindItem(ToMenuId(id));
        if (!item)
            throw std::runtime_error("no menu has command " + std::to_string(id));
        // Runs the update handlers as opening the menu would, so the item's state is current when
        // the caller reads it.
        item->GetMenu()->UpdateUI();
        return *item;
    }

    void Choose(ECommandId id) const { Item(id).GetMenu()->SendEvent(ToMenuId(id)); }

    CMainToolBar& ToolBar() const { return *Frame().m_wndMainToolBar; }

    void PointAtButton(ECommandId id)
    {
        const wxRect button = ToolBar().GetToolRect(ToMenuId(id));
        const wxPoint middle = ToolBar().ClientToScreen(button.GetTopLeft() + button.GetSize() / 2);
        // The step onto a window is reported only as entering it.
        m_user.MouseMove(middle - wxPoint(1, 0));
        m_user.MouseMove(middle);
    }

    void ClickButton(ECommandId id)
    {
        // On a timeout this assertion leaves only the helper: no click is made, and the calling
        // test goes on.
        ASSERT_TRUE(PumpUntil([&] { return ToolBar().GetToolEnabled(ToMenuId(id)); }));
        PointAtButton(id);
        m_user.MouseClick();
    }

    CDialogScript m_dialogs;
    CUser m_user;
};
