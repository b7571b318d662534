/*
 * Asks for a file through the wxWidgets dialog, unless SetFileChooser has installed a function
 * that answers instead.
 */
#include "platform/FileDialogs.h"

#include "platform/WxConversions.h"

#include <wx/filedlg.h>

namespace
{
// Shared by the whole program. While it is set, ChooseFile returns its answer before any window is
// made, and parent and title go unused.
FileChooser g_chooser;
} // namespace

std::optional<std::filesystem::path> ChooseFile(wxWindow* parent, const CFileRequest& request, const std::string& title)
{
    if (g_chooser)
        return g_chooser(request);

    const wxString caption = wxString::FromUTF8(!title.empty() ? title : request.save ? "Save As" : "Open");
    wxFileDialog dialog(parent, caption, PathToWx(request.folder), PathToWx(request.defaultName), request.filter,
                        request.save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN);
    if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty())
        return std::nullopt;
    return WxToPath(dialog.GetPath());
}

void SetFileChooser(FileChooser chooser)
{
    g_chooser = std::move(chooser);
}
