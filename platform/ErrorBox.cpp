#include "platform/ErrorBox.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/thread.h>

#include <set>

void ShowErrorBox(const std::string& text)
{
    if (!wxIsMainThread())
        return wxTheApp->CallAfter([text] { ShowErrorBox(text); });

    // A failure that repeats with every paint gets one box, not a pile of them.
    static std::set<std::string> pending;
    if (!pending.insert(text).second)
        return;

    const auto show = [text] {
        wxMessageBox(wxString::FromUTF8(text), wxTheApp->GetAppDisplayName(), wxOK | wxICON_EXCLAMATION);
        pending.erase(text);
    };
    if (wxApp::IsMainLoopRunning())
        wxTheApp->CallAfter(show);
    else
        show();
}
