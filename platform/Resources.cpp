/*
 * Turns the program's embedded PNG artwork into toolkit images and icons, and maps cursor ids to
 * stock cursors.
 */
#include "platform/Resources.h"

#include "res/Artwork.h"
#include "res/ResourceIds.h"

#include <wx/bitmap.h>
#include <wx/mstream.h>

wxImage LoadImageResource(int id)
{
    const ByteView file = GetArtwork(id);
    if (file.empty())
        return {};
    // The toolkit takes ownership of the handler, and the test keeps later calls from registering
    // another.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxMemoryInputStream stream(file.data(), file.size());
    return {stream, wxBITMAP_TYPE_PNG};
}

wxIconBundle LoadApplicationIcons()
{
    wxIconBundle icons;
    const auto add = [&icons](const wxImage& image) {
        wxIcon icon;
        icon.CopyFromBitmap(image);
        icons.AddIcon(icon);
    };
    // This picture goes in at its own size; the sizes below are all scaled from the large one.
    add(LoadImageResource(IDI_APPLICATION));
    const wxImage large = LoadImageResource(IDI_APPLICATION_LARGE);
    // Box averaging weighs pixels by their alpha, which keeps the transparent pixels' magenta out of the edge.
    for (const int size : {16, 48, 64, 128})
        add(large.Scale(size, size, wxIMAGE_QUALITY_BOX_AVERAGE));
    return icons;
}

wxCursor LoadCursorResource(int id)
{
    return id == IDC_HAND ? wxCursor(wxCURSOR_HAND) : wxCursor();
}
