/*
 * Asks the desktop about its resolution, work area and fonts, and deals with the delay between
 * showing a window and its appearing. One group of functions blocks in a short polling loop, the
 * other hangs a handler on the window's GTK signals and returns at once.
 */
#include "platform/Screen.h"

#include <gtk/gtk.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/fontenum.h>
#include <wx/window.h>

#include <algorithm>
#include <cmath>
#include <thread>

int GetScreenResolution()
{
    const double resolution = gdk_screen_get_resolution(gdk_screen_get_default());
    // GDK reports -1 when no resolution is set. Other values are held between 48 and 384, so 1000
    // becomes 384.
    if (resolution <= 0)
        return kStandardResolution;
    return std::clamp<long>(std::lround(resolution), kStandardResolution / 2, kStandardResolution * 4);
}

wxRect GetWorkArea()
{
    return wxDisplay().GetClientArea();
}

bool IsFontInstalled(const char* family)
{
    return wxFontEnumerator::IsValidFacename(family);
}

void WaitForDesktop(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    constexpr std::chrono::milliseconds kPollTime{1};
    // Supplies an event loop when none is running yet, so that GetActive below has one to return.
    const wxEventLoopGuarantor loop;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition() && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(kPollTime);
        wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_UI);
    }
}

void WaitUntilOnScreen(const wxWindow& window)
{
    // The toolkit itself gives up on a silent desktop after one second.
    constexpr std::chrono::seconds kLongestWait{2};
    GtkWidget* widget = window.GetHandle();
    if (gtk_widget_get_visible(widget))
        return;

    bool drawn = false;
    const auto onDraw = +[](GtkWidget*, cairo_t*, bool* flag) -> gboolean {
        *flag = true;
        return FALSE;
    };
    // The handler writes to a local variable, so it must be disconnected before returning, even
    // when the wait has timed out.
    const gulong handler = g_signal_connect(widget, "draw", G_CALLBACK(onDraw), &drawn);
    WaitForDesktop([&drawn] { return drawn; }, kLongestWait);
    g_signal_handler_disconnect(widget, handler);
}

void CallWhenOnScreen(wxWindow& window, std::function<void()> action)
{
    GtkWidget* widget = window.GetHandle();
    if (gtk_widget_get_mapped(widget))
        return action();

    struct CWaiting
    {
        wxWindow* window;
        std::function<void()> action;
    };
    const auto onMap = +[](GtkWidget* mapped, CWaiting* waiting) {
        // The map comes in the middle of the toolkit's showing of the window, which is no place to make another one.
        waiting->window->CallAfter(waiting->action);
        // Makes the action run once only. Removing the handler also lets go of the CWaiting
        // through `forget`, so nothing may use it after this line; the same clean-up runs if the
        // widget goes away unmapped.
        g_signal_handlers_disconnect_by_data(mapped, waiting);
    };
    const auto forget = +[](gpointer waiting, GClosure*) { delete static_cast<CWaiting*>(waiting); };
    g_signal_connect_data(widget, "map", G_CALLBACK(onMap), new CWaiting{&window, std::move(action)}, forget,
                          GConnectFlags{});
}

// The handler stays connected, so the window is repainted at each later mapping too. Returning
// FALSE lets the toolkit handle the event as usual.
void PaintWhenMapped(wxWindow& window)
{
    const auto onMap = +[](GtkWidget*, GdkEvent*, wxWindow* mapped) -> gboolean {
        mapped->Refresh(false);
        mapped->Update();
        return FALSE;
    };
    g_signal_connect(window.GetHandle(), "map-event", G_CALLBACK(onMap), &window);
}

void PreferX11()
{
    gdk_set_allowed_backends("x11,*");
}
