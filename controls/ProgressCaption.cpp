/*
 * Turns a status and a growing run of dots into a dialog's title; Start and Tick change the stored
 * text, and both end in Show, which measures and sets it.
 */
#include "controls/ProgressCaption.h"

#include "app/OrvelleApp.h"
#include "platform/WxConversions.h"

#include <wx/toplevel.h>

wxFont CProgressCaption::MakeCaptionFont()
{
    wxFont font = GetApp().m_fontUI.IsOk() ? GetApp().m_fontUI : *wxNORMAL_FONT;
    font.SetFractionalPointSize(8.5);
    font.SetWeight(wxFONTWEIGHT_BOLD);
    return font;
}

void CProgressCaption::Start(wxTopLevelWindow& dialog, const std::string& status)
{
    m_strStatus = status;
    m_strDots.clear();
    Show(dialog);
}

void CProgressCaption::Tick(wxTopLevelWindow& dialog, const std::string& status)
{
    if (!status.empty() && status != m_strStatus)
    {
        m_strStatus = status;
        m_strDots.clear();
    }
    else
        m_strDots += '.';
    Show(dialog);
}

void CProgressCaption::Show(wxTopLevelWindow& dialog)
{
    int width = 0;
    dialog.GetTextExtent(AnsiToWx(m_strStatus + m_strDots), &width, nullptr, nullptr, nullptr, &m_font);
    // The dots are measured too, so the tick that would pass the limit shows the bare status and
    // the next begins again with one dot.
    if (width > m_nWidthLimit)
        m_strDots.clear();
    dialog.SetTitle(AnsiToWx(m_strStatus + m_strDots));
}
