#pragma once

class wxMenuItem;

/// GTK 3 leaves the icons of menu items out unless it is told otherwise. For an item that is already in its menu.
void AlwaysShowIcon(wxMenuItem& item);

/// Whether a modal dialog or an open menu of this program has the input to itself.
bool IsInputGrabbed();
