/*
 * Keeps a list of the formats on the clipboard, requested at construction and again at each change
 * of owner. Ask puts an empty list in place and returns at once; the answer fills it later from
 * the event loop. Until then Offers returns false for every format.
 */
#include "platform/ClipboardWatcher.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <vector>

struct CClipboardWatcher::Formats
{
    std::vector<GdkAtom> atoms;
};

namespace
{
GtkClipboard* GetClipboard()
{
    return gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
}
} // namespace

CClipboardWatcher::CClipboardWatcher()
{
    // The plus sign turns the lambda into a plain function pointer, which G_CALLBACK needs.
    const auto onChange = +[](CClipboardWatcher* watcher) { watcher->Ask(); };
    g_signal_connect_swapped(GetClipboard(), "owner-change", G_CALLBACK(onChange), this);
    Ask();
}

CClipboardWatcher::~CClipboardWatcher()
{
    // The clipboard outlives the watcher and would otherwise call a destroyed object.
    g_signal_handlers_disconnect_by_data(GetClipboard(), this);
}

bool CClipboardWatcher::Offers(const wxDataFormat& format) const
{
    return std::ranges::count(m_pFormats->atoms, format.GetFormatId()) > 0;
}

void CClipboardWatcher::Ask()
{
    const auto onAnswer = [](GtkClipboard*, GtkSelectionData* answer, gpointer data) {
        // Takes over the weak pointer allocated by Ask, so it is freed even when its list is gone.
        const std::unique_ptr<std::weak_ptr<Formats>> request(static_cast<std::weak_ptr<Formats>*>(data));
        const std::shared_ptr<Formats> formats = request->lock();
        GdkAtom* atoms = nullptr;
        int count = 0;
        if (formats && gtk_selection_data_get_targets(answer, &atoms, &count))
            formats->atoms.assign(atoms, atoms + count);
        g_free(atoms);
    };
    // A request cannot be withdrawn. Each has a list of its own, so a late answer from an earlier owner is dropped.
    m_pFormats = std::make_shared<Formats>();
    gtk_clipboard_request_contents(GetClipboard(), gdk_atom_intern_static_string("TARGETS"), onAnswer,
                                   new std::weak_ptr(m_pFormats));
}
