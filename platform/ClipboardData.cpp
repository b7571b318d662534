/*
 * Fetches the clipboard's contents in one format through GTK, waiting for the answer and copying
 * the bytes before it is freed.
 */
#include "platform/ClipboardData.h"

#include <gtk/gtk.h>

std::optional<Bytes> ReadClipboardBytes(const wxDataFormat& format)
{
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    GtkSelectionData* answer = gtk_clipboard_wait_for_contents(clipboard, format.GetFormatId());
    if (!answer)
        return std::nullopt;
    std::optional<Bytes> bytes;
    const int length = gtk_selection_data_get_length(answer);
    // GTK gives a negative length for failed retrievals; zero bytes still make a result.
    if (const guchar* data = gtk_selection_data_get_data(answer); data && length >= 0)
        bytes.emplace(data, data + length);
    gtk_selection_data_free(answer);
    return bytes;
}
