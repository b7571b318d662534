#pragma once

#include "app/OrvelleApp.h"
#include "tests/support/GuiSession.h"

#include <wx/html/helpdlg.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/timer.h>

#include <functional>
#include <string>

/// The file name of the page that the help window shows; empty while none is shown.
inline std::string ShownHelpPage()
{
    const wxTopLevelWindow* window = GetApp().m_help.GetWindow();
    if (!window || !window->IsShown())
        return {};
    const wxHtmlHelpWindow* help = nullptr;
    if (const auto* frame = dynamic_cast<const wxHtmlHelpFrame*>(window))
        help = frame->GetHelpWindow();
    else if (const auto* dialog = dynamic_cast<const wxHtmlHelpDialog*>(window))
        help = dialog->GetHelpWindow();
    if (!help || !help->GetHtmlWindow())
        return {};
    return help->GetHtmlWindow()->GetOpenedPage().AfterLast('/').BeforeFirst('#').utf8_string();
}

/// Does what should open the help and returns the page it shows, with its title, once it is on the screen; then closes
/// it. Over a modal dialog the help runs modally, so it is looked at from inside its own loop.
inline std::pair<std::string, std::string> HelpOpenedBy(const std::function<void()>& action)
{
    std::pair<std::string, std::string> shown;
    wxTimer watch;
    watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxTopLevelWindow* window = GetApp().m_help.GetWindow();
        if (!window || !window->IsShown() || ShownHelpPage().empty())
            return;
        shown = {ShownHelpPage(), window->GetTitle().utf8_string()};
        watch.Stop();
        window->Close(true);
    });
    watch.Start(50);
    action();
    PumpUntil([&] { return !shown.first.empty(); });
    watch.Stop();
    PumpUntil([] { return !GetApp().m_help.IsShown(); }, std::chrono::seconds(2));
    return shown;
}
