/*
 * Measures each line of the text once and fills the new lines greedily, keeping the line feeds
 * already there as breaks.
 */
#include "controls/WrapText.h"

#include <wx/arrstr.h>
#include <wx/dc.h>

namespace
{
wxString WrapLine(const wxDC& dc, const wxString& line, int width)
{
    wxArrayInt rightEdges;
    if (line.empty() || !dc.GetPartialTextExtents(line, rightEdges))
        return line;

    wxString wrapped;
    for (std::size_t start = 0;;)
    {
        // The edges count from the start of the whole line, so the limit moves along with start.
        // At 10 pixels a character and a width of 50, "aaa bbb ccc" becomes three lines.
        const int limit = (start ? rightEdges[start - 1] : 0) + width;
        // One character goes on the line whether it fits or not.
        std::size_t end = start + 1;
        while (end < line.length() && rightEdges[end] <= limit)
            ++end;
        if (end >= line.length())
            return wrapped + line.substr(start);

        // The one extra character lets a blank just past the limit be the break.
        const std::size_t blank = line.substr(start, end - start + 1).rfind(' ');
        const bool atBlank = blank != wxString::npos && blank > 0;
        wrapped << line.substr(start, atBlank ? blank : end - start) << '\n';
        start = atBlank ? start + blank + 1 : end;
    }
}
} // namespace

wxString WrapText(const wxDC& dc, const wxString& text, int width)
{
    // Switches off wxSplit's default backslash escape, so that backslashes stay plain text.
    constexpr wxChar kNoEscape = 0;
    wxArrayString lines = wxSplit(text, '\n', kNoEscape);
    for (wxString& line : lines)
        line = WrapLine(dc, line, width);
    return wxJoin(lines, '\n', kNoEscape);
}
