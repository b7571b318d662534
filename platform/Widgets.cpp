/*
 * Adjusts GTK 3 behaviour that the wx classes leave alone, by working directly on the native
 * widgets behind windows and menu items.
 */
#include "platform/Widgets.h"

#include <gtk/gtk.h>
#include <wx/menu.h>
#include <wx/window.h>

void AlwaysShowIcon(wxMenuItem& item)
{
    constexpr char kProperty[] = "always-show-image";
    GtkWidget* widget = item.GetMenuItem();
    // Setting a property that the widget's class lacks would make GLib log a warning.
    if (widget && g_object_class_find_property(G_OBJECT_GET_CLASS(widget), kProperty))
        g_object_set(widget, kProperty, TRUE, nullptr);
}

void PresizeWindow(wxWindow& window)
{
    const GtkAllocation allocation{0, 0, window.GetSize().x, window.GetSize().y};
    // A realized window already has a layout from GTK, which must not be overwritten.
    if (!gtk_widget_get_realized(window.GetHandle()))
        gtk_widget_set_allocation(window.GetHandle(), &allocation);
}

void ShareAccelerators(wxWindow& frame, wxWindow& other)
{
    // The list belongs to GTK and is not freed. Groups attached to the frame after this call are
    // not shared.
    for (GSList* group = gtk_accel_groups_from_object(G_OBJECT(frame.GetHandle())); group; group = group->next)
        gtk_window_add_accel_group(GTK_WINDOW(other.GetHandle()), GTK_ACCEL_GROUP(group->data));
}

bool IsInputGrabbed()
{
    return gtk_grab_get_current() != nullptr;
}

void KeepScrollBarsOffContents(wxWindow& window)
{
    if (GtkWidget* widget = window.GetHandle(); GTK_IS_SCROLLED_WINDOW(widget))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
}

void ShowScrollBars(wxWindow& window, bool horizontal, bool vertical)
{
    const auto policy = [](bool shown) { return shown ? GTK_POLICY_ALWAYS : GTK_POLICY_NEVER; };
    KeepScrollBarsOffContents(window);
    // Unlike the function above, this does not test the widget: the window must be a scrolled one.
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(window.GetHandle()), policy(horizontal), policy(vertical));
}
