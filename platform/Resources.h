#pragma once

#include <wx/cursor.h>
#include <wx/iconbndl.h>
#include <wx/image.h>

/// A picture named in res/ResourceIds.h, with no mask set. Not Ok for an unknown id.
wxImage LoadImageResource(int id);

/// The program's icon in the sizes that desktops ask for.
wxIconBundle LoadApplicationIcons();

/// Not Ok for an unknown id.
wxCursor LoadCursorResource(int id);
