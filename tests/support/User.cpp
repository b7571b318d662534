/*
 * Feeds pointer, button and key events to the X server, which delivers them like real input, so a
 * call can return before any window has reacted. WaitUntilUsable and RunDialog therefore run the
 * event loop until a window can take input or has closed. The capture, scroll bar and menu
 * functions read back what is shown, from the screen or from GTK's own widgets.
 */
#include "tests/support/User.h"

#include "platform/DC.h"

#include <algorithm>
#include <cairo.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>

// After the toolkit's headers, which X's macros would break.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

bool CUser::MouseMove(long x, long y)
{
    if (!wxTopLevelWindows.empty())
        return wxUIActionSimulator::MouseMove(x, y);
    // The tests run the screen at a scale of one.
    Display* display = gdk_x11_display_get_xdisplay(gdk_display_get_default());
    // Screen -1 means the screen that the pointer is already on.
    const bool moved = XTestFakeMotionEvent(display, -1, static_cast<int>(x), static_cast<int>(y), CurrentTime) != 0;
    XFlush(display);
    return moved;
}

void CUser::PointAt(const wxWindow& window)
{
    const wxRect area = window.GetScreenRect();
    MouseMove(area.GetTopLeft() + area.GetSize() / 2);
}

void CUser::ClickOn(const wxWindow& window)
{
    // The click carries no position of its own, so the pointer has to be there first.
    PointAt(window);
    MouseClick();
}

void CUser::Press(std::initializer_list<int> keys)
{
    for (const int key : keys)
        Char(key);
}

void CUser::TurnWheel(int notches, bool sideways)
{
    // X has no wheel: its notches are presses of the buttons 4 and 5, or 6 and 7 for a tilt.
    Display* display = gdk_x11_display_get_xdisplay(gdk_display_get_default());
    // For example, -3 notches without the tilt press and release button 4 three times; 2 notches
    // sideways do so with button 7 twice. Zero notches press nothing.
    const unsigned button = sideways ? (notches > 0 ? 7 : 6) : (notches > 0 ? 5 : 4);
    for (int i = 0; i < std::abs(notches); ++i)
    {
        XTestFakeButtonEvent(display, button, True, CurrentTime);
        XTestFakeButtonEvent(display, button, False, CurrentTime);
    }
    XFlush(display);
}

void CUser::DragAtOnce(const wxPoint& from, const wxPoint& to)
{
    Display* display = gdk_x11_display_get_xdisplay(gdk_display_get_default());
    XTestFakeMotionEvent(display, -1, from.x, from.y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeMotionEvent(display, -1, to.x, to.y, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    // Unlike a flush, this waits until the server has processed all four events.
    XSync(display, False);
}

bool CUser::PressKeySym(unsigned long keySym, const std::function<bool()>& arrived)
{
    // The mapping is changed over a connection of its own, closed again below.
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    int first = 0;
    int last = 0;
    XDisplayKeycodes(display, &first, &last);
    int perCode = 0;
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perCode);
    int spare = 0;
    // Looks from the highest key code down for one with no symbol in any of its columns, so that
    // no working key is disturbed. With codes 8 to 255 and 7 columns, code 255 has the entries
    // 1729 to 1735. Zero means none was found, as X key codes start at 8.
    for (int code = last; code >= first && !spare; --code)
        if (std::all_of(map + (code - first) * perCode, map + (code - first + 1) * perCode,
                        [](KeySym each) { return each == NoSymbol; }))
            spare = code;
    XFree(map);
    bool done = false;
    if (spare)
    {
        KeySym lent = keySym;
        XChangeKeyboardMapping(display, spare, 1, &lent, 1);
        // The server must know the lent symbol before the key goes down.
        XSync(display, False);
        XTestFakeKeyEvent(display, spare, True, CurrentTime);
        XTestFakeKeyEvent(display, spare, False, CurrentTime);
        XSync(display, False);
        // The toolkit may read the mapping only when it handles the key, so the code stays lent until then.
        done = PumpUntil(arrived);
        // Emptied again even when the key never arrived, since the mapping belongs to the whole
        // display and outlives this connection.
        KeySym none = NoSymbol;
        XChangeKeyboardMapping(display, spare, 1, &none, 1);
        XSync(display, False);
    }
    XCloseDisplay(display);
    return done;
}

bool WaitUntilUsable(wxTopLevelWindow& window)
{
    bool painted = false;
    const auto onPaint = [&painted](wxPaintEvent& event) {
        painted = true;
        // Skipping lets the window's own paint handler run as well.
        event.Skip();
    };
    window.Bind(wxEVT_PAINT, onPaint);
    window.Refresh();
    PumpUntil([&] { return painted; });
    // The handler refers to a local variable, so it must go whether or not the paint came.
    window.Unbind(wxEVT_PAINT, onPaint);

    CUser().MouseMove(window.ClientToScreen({2, 2}));
    window.Raise();
    return painted && PumpUntil([&] { return window.IsActive(); });
}

int RunDialog(CSkinDialog& dialog, const std::function<void(CUser&)>& actions)
{
    // Queued before DoModal blocks, this runs inside the dialog's own event loop. The references
    // it captures stay valid because DoModal returns only after the dialog has ended.
    dialog.CallAfter([&] {
        if (!WaitUntilUsable(dialog))
            return dialog.EndModal(wxID_NONE);
        CUser user;
        actions(user);
        // Ending the dialog here keeps a test whose actions left it open from hanging in DoModal.
        if (!PumpUntil([&] { return !dialog.IsModal(); }))
            dialog.EndModal(wxID_NONE);
    });
    return dialog.DoModal();
}

wxImage CaptureScreen(const wxRect& area)
{
    wxBitmap copy(area.GetSize(), 24);
    {
        // The screen is read through its root window, so whatever overlaps the area is in the
        // picture too.
        wxScreenDC screen;
        // Otherwise cairo hands out the copy that it took the first time.
        cairo_surface_mark_dirty(cairo_get_target(CDC(screen).GetContext()));
        wxMemoryDC(copy).Blit(wxPoint(), area.GetSize(), &screen, area.GetTopLeft());
    }
    return copy.ConvertToImage();
}

wxRect GetHorizontalScrollBarRect(const wxWindow& window)
{
    GtkWidget* scrolled = window.GetHandle();
    if (!GTK_IS_SCROLLED_WINDOW(scrolled))
        return {};
    GtkWidget* bar = gtk_scrolled_window_get_hscrollbar(GTK_SCROLLED_WINDOW(scrolled));
    // A bar that is not mapped is not on the screen, whatever allocation it still has.
    if (!bar || !gtk_widget_get_mapped(bar))
        return {};
    // The allocation counts from the window that the bar is drawn in: the scrolled window's, or the bar's own when it
    // lies over the contents.
    GtkAllocation allocation;
    gtk_widget_get_allocation(bar, &allocation);
    int x = 0;
    int y = 0;
    gdk_window_get_origin(gtk_widget_get_window(bar), &x, &y);
    return {x + allocation.x, y + allocation.y, allocation.width, allocation.height};
}

void OnMapped(wxWindow& window, std::function<void()> action)
{
    // The plus turns the lambda into a plain function pointer, which G_CALLBACK can cast.
    const auto onMap = +[](GtkWidget*, GdkEvent*, std::function<void()>* mapped) -> gboolean {
        (*mapped)();
        // FALSE lets the signal's other handlers run too.
        return FALSE;
    };
    // GLib calls this when the handler is disconnected, at the latest with the widget's
    // destruction, so the action lives exactly as long as its connection.
    const auto onGone = +[](gpointer mapped, GClosure*) { delete static_cast<std::function<void()>*>(mapped); };
    g_signal_connect_data(window.GetHandle(), "map-event", G_CALLBACK(onMap),
                          new std::function<void()>(std::move(action)), onGone, GConnectFlags{});
}

namespace
{
/// The text of the first label inside a widget; a menu item with an icon keeps its label in a box of its own.
std::string FindLabelText(GtkWidget* widget)
{
    if (GTK_IS_LABEL(widget))
        return gtk_label_get_text(GTK_LABEL(widget));
    std::string text;
    if (GTK_IS_CONTAINER(widget))
    {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        // Goes depth first and stops at the first label that has text; an empty one does not end
        // the search.
        for (GList* child = children; child && text.empty(); child = child->next)
            text = FindLabelText(GTK_WIDGET(child->data));
        // Frees only the list; the widgets still belong to their container.
        g_list_free(children);
    }
    return text;
}
} // namespace

std::vector<std::string> GetShownMenuRows(const wxMenu& menu)
{
    std::vector<std::string> shown;
    GList* rows = gtk_container_get_children(GTK_CONTAINER(menu.m_menu));
    for (GList* row = rows; row; row = row->next)
        shown.push_back(GTK_IS_SEPARATOR_MENU_ITEM(row->data) ? "-" : FindLabelText(GTK_WIDGET(row->data)));
    g_list_free(rows);
    return shown;
}
