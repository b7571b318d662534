#pragma once

class wxMenuItem;
class wxWindow;

/// GTK 3 leaves the icons of menu items out unless it is told otherwise. For an item that is already in its menu.
void AlwaysShowIcon(wxMenuItem& item);

/// To be called before a window is shown. One that starts maximised is otherwise first laid out two pixels wide, which
/// GTK reports as an error when there is a menu bar.
void PresizeWindow(wxWindow& window);

/// Makes the accelerators of a frame's menus work while another top-level window has the keyboard.
void ShareAccelerators(wxWindow& frame, wxWindow& other);

/// Whether a modal dialog or an open menu of this program has the input to itself.
bool IsInputGrabbed();

/// Shows or hides the two scroll bars of a window that has both, in room of their own. Left to itself GTK lays them
/// over the contents, or hides and shows them during every layout, so that the client size flickers.
void ShowScrollBars(wxWindow& window, bool horizontal, bool vertical);

/// Makes the scroll bars of a scrolled window take room of their own when they are shown, beside the contents. Left to
/// itself GTK lays them over the rows at the edge, where a bar hides the row just scrolled into view and takes the
/// clicks meant for it.
void KeepScrollBarsOffContents(wxWindow& window);
