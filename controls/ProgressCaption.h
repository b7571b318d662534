#pragma once

#include <wx/font.h>
#include <wx/string.h>

#include <string>

class wxTopLevelWindow;

/// The caption of a dialog that waits for a worker: its status followed by a dot more at every tick. The dots start
/// over when the status changes or the caption would grow wider than its limit.
class CProgressCaption
{
public:
    explicit CProgressCaption(int widthLimit) : m_nWidthLimit(widthLimit) {}

    /// The interface face, 8.5 points, bold: the font of the lookup dialogs' captions and group titles, and the one
    /// the image search measures its caption in.
    static wxFont MakeCaptionFont();

    /// Shows the status without dots.
    void Start(wxTopLevelWindow& dialog, const std::string& status);
    /// Adds a dot, or starts over for a new status; an empty status keeps the last one.
    void Tick(wxTopLevelWindow& dialog, const std::string& status = {});
    const wxFont& GetFont() const { return m_font; }

private:
    void Show(wxTopLevelWindow& dialog);

    const int m_nWidthLimit;
    wxFont m_font = MakeCaptionFont();
    std::string m_strStatus;
    std::string m_strDots;
};
