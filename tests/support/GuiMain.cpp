#include "tests/support/ErrorCapture.h"
#include "tests/support/GuiSession.h"
#include "tests/support/TestFolders.h"

#include <glib.h>
#include <wx/debug.h>
#include <wx/string.h>

namespace
{
/// Makes every warning or critical of the toolkit and its libraries fail the running test: each is a fault of the
/// program or of the test. It is still written out, where a test that reads its standard error sees it too.
void FailTestsOnToolkitWarnings()
{
    g_log_set_default_handler(
        [](const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer) {
            g_log_default_handler(domain, level, message, nullptr);
            if ((level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) != 0)
                ADD_FAILURE() << "The toolkit complained: " << (domain ? domain : "") << ": " << message;
        },
        nullptr);
}
} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const CTestFolders folders;
    const CGuiSession session;
    FailTestsOnErrorReports();
    FailTestsOnToolkitWarnings();
    wxSetAssertHandler(
        [](const wxString& file, int line, const wxString&, const wxString& condition, const wxString& message) {
            ADD_FAILURE_AT(file.utf8_str(), line) << condition << ": " << message;
        });
    return RUN_ALL_TESTS();
}
