#pragma once

class wxSize;
class wxWindow;

/// Suits the toolkit's own controls inside a window to the light background tile, whatever the desktop's theme:
/// labels, check boxes and radio buttons get dark text, and edits and combo boxes can be as low as a line of text.
void ApplySkinStyle(wxWindow& window);

/// Below this size one of the toolkit's own controls cannot draw itself. It may be far less than its best size.
wxSize GetSmallestSize(const wxWindow& control);
