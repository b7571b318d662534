#include "app/OrvelleApp.h"
#include "platform/Screen.h"

#include <wx/init.h>
#include <wx/log.h>

int main(int argc, char** argv)
{
    // The toolkit's own complaints go to the terminal: it would try a message box even to say that there is no display.
    wxLog::SetActiveTarget(new wxLogStderr);
    PreferX11();
    auto* app = new COrvelleApp;
    wxApp::SetInstance(app);

    // Taken from the raw arguments: the toolkit drops a name that is not valid in the locale's encoding.
    for (int i = 1; i < argc && app->m_strCommandLineFile.empty(); ++i)
        if (argv[i][0] != '-')
            app->m_strCommandLineFile = argv[i];

    int ownName = 1;
    return wxEntry(ownName, argv);
}
