#pragma once

#include <wx/string.h>

class wxDC;

/// Adds line feeds so that no line is wider than the width in the DC's font: in place of a blank where there is one,
/// else within the word.
wxString WrapText(const wxDC& dc, const wxString& text, int width);
