/*
 * Brings the toolkit up and down around the tests and lets them wait on its event loop.
 */
#include "tests/support/GuiSession.h"

#include "app/OrvelleApp.h"

#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>

#include <stdexcept>
#include <thread>

CGuiSession::CGuiSession()
{
    // Must come before wxEntryStart, which would otherwise create an application object itself.
    wxApp::SetInstance(new COrvelleApp);
    char name[] = "orvelle";
    char* argv[] = {name, nullptr};
    int argc = 1;
    if (!wxEntryStart(argc, argv))
        throw std::runtime_error("no display: run this program under xvfb-run");
    wxTheApp->SetExitOnFrameDelete(false);
    // The previous log target is handed back to the caller, who has to delete it.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    GetApp().LoadSharedResources();
}

CGuiSession::~CGuiSession()
{
    GetApp().ExitInstance();
    wxEntryCleanup();
}

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;)
    {
        wxTheApp->Yield(true);
        // Checked before the deadline, so even a limit of zero gives the condition one chance.
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}
