#include "platform/Widgets.h"

#include <gtk/gtk.h>
#include <wx/menu.h>

void AlwaysShowIcon(wxMenuItem& item)
{
    constexpr char kProperty[] = "always-show-image";
    GtkWidget* widget = item.GetMenuItem();
    if (widget && g_object_class_find_property(G_OBJECT_GET_CLASS(widget), kProperty))
        g_object_set(widget, kProperty, TRUE, nullptr);
}

bool IsInputGrabbed()
{
    return gtk_grab_get_current() != nullptr;
}
