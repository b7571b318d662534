#include "tests/support/ErrorCapture.h"
#include "tests/support/GuiSession.h"
#include "tests/support/TestFolders.h"

#include <wx/debug.h>
#include <wx/string.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const CTestFolders folders;
    const CGuiSession session;
    FailTestsOnErrorReports();
    wxSetAssertHandler(
        [](const wxString& file, int line, const wxString&, const wxString& condition, const wxString& message) {
            ADD_FAILURE_AT(file.utf8_str(), line) << condition << ": " << message;
        });
    return RUN_ALL_TESTS();
}
