#include "platform/SkinStyle.h"

#include <gtk/gtk.h>
#include <wx/window.h>

#include <utility>

namespace
{
// Labels are named by their parents so that those of menus and lists, which have the theme's background, stay as
// they are.
constexpr char kStyleSheet[] = R"(
    .skin > label, .skin widget > label, .skin checkbutton label, .skin radiobutton label {
        color: black; text-shadow: none;
    }
    .skin > label:disabled, .skin widget > label:disabled,
    .skin checkbutton label:disabled, .skin radiobutton label:disabled { color: #707070; }
    .skin checkbutton, .skin radiobutton { min-height: 0; padding: 0; outline-color: #505050; outline-offset: -1px; }
    .skin checkbutton check, .skin radiobutton radio { min-width: 12px; min-height: 12px; margin: 0 4px 0 0; }
    .skin entry, .skin combobox button { min-width: 0; min-height: 0; padding: 1px 3px; }
)";

void InstallStyleSheet()
{
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, kStyleSheet, -1, nullptr);
    // Just below the application's level, so that a colour given to a single control still counts.
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION - 1);
    g_object_unref(provider);
}
} // namespace

void ApplySkinStyle(wxWindow& window)
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        InstallStyleSheet();
    gtk_style_context_add_class(gtk_widget_get_style_context(window.GetConnectWidget()), "skin");
}

wxSize GetSmallestSize(const wxWindow& control)
{
    GtkWidget* widget = control.GetHandle();
    // A label would offer to break at every word.
    if (GTK_IS_LABEL(widget))
        return control.GetBestSize();

    // The size that the control was last given would count as its least.
    wxSize given;
    gtk_widget_get_size_request(widget, &given.x, &given.y);
    gtk_widget_set_size_request(widget, -1, -1);
    GtkRequisition least;
    gtk_widget_get_preferred_size(widget, &least, nullptr);
    gtk_widget_set_size_request(widget, given.x, given.y);
    return {least.width, least.height};
}
