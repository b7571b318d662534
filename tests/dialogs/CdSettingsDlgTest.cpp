/*
 * Runs the freedb and CDPlayer settings dialog, in most tests against a CTestServer that plays
 * back prepared replies, and checks the app's fields and the stored settings. The fixture's Run
 * can first click the list button and wait for the fetch to end, so that a test's actions see a
 * settled dialog. The fetched list and the flag that it was fetched live in the app and outlast a
 * dialog, which is why the constructor resets them for each test. Message boxes are caught by
 * m_messages.
 */
#include "dialogs/CdSettingsDlg.h"

#include "controls/MessageDlg.h"
#include "controls/TransparentButton.h"
#include "dialogs/ReadCdDlg.h"
#include "platform/Files.h"
#include "tests/disc/DiscSamples.h"
#include "tests/disc/TestServer.h"
#include "tests/support/AppFixture.h"
#include "tests/support/HelpWindow.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/TextFit.h"
#include "tests/support/User.h"

#include <gmock/gmock.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

using testing::ElementsAre;
using testing::IsEmpty;
using enum ServerReply::EThen;

namespace
{
// A status line, one site per line and a lone dot that ends the list. The fields are host,
// protocol, port, path, latitude, longitude and a description that takes the rest of the line,
// spaces and commas included.
const std::string kSites = kHttpOk + "210 OK, site information follows\r\n"
                                     "one.example http 80 /~cddb/cddb.cgi N000.00 W000.00 Back`quote mirror\r\n"
                                     "two.example HTTP 8080 /cgi S033.52 W070.40 Santiago, Chile\r\n.\r\n";

class CdSettingsDlgTest : public testing::Test, protected CAppFixture
{
protected:
    CdSettingsDlgTest()
    {
        Start();
        COrvelleApp& app = GetApp();
        app.m_arrFreedbSites.clear();
        app.m_bFreedbSitesFetched = false;
        // The port and path keep their defaults, which appear as 80 and /~cddb/cddb.cgi in the
        // option string expected when this server stays in use.
        app.m_freedbSite = {};
        app.m_freedbSite.m_strHost = "own.example";
        app.m_freedbSite.m_strDescription = "Mine";
        app.m_strFreedbField6 = "six";
        app.m_strFreedbField7 = "";
        app.m_strFreedbField8 = "eight";
        app.m_strFreedbField9 = "nine";
        app.m_bCDPlayer = false;
        app.m_bMp3Tag = false;
    }

    // A missing label is reported with EXPECT, as ASSERT cannot be used in a function that returns
    // a value; the parent is returned instead so that no null pointer is followed.
    wxWindow& Find(const wxString& label, wxWindow& parent) const
    {
        wxWindow* window = wxWindow::FindWindowByLabel(label, &parent);
        EXPECT_TRUE(window) << label;
        return window ? *window : parent;
    }

    /// Runs the dialog, fetching the list from the server first when one is given.
    int Run(const std::function<void(CCdSettingsDlg&, CUser&)>& actions, const CTestServer* server = nullptr)
    {
        CCdSettingsDlg dialog(Frame(), &Frame());
        if (server)
            dialog.m_listServer = server->GetSite();
        return RunDialog(dialog, [&](CUser& user) {
            if (server)
            {
                user.ClickOn(Find("Get Server List", dialog));
                // A fetch ends in success, seen by the flag, or in failure, seen by a message, and
                // this wait covers both. The next one holds the actions back until the dialog
                // itself no longer counts as fetching.
                EXPECT_TRUE(
                    PumpUntil([&] { return GetApp().m_bFreedbSitesFetched || !m_messages.m_arrMessages.empty(); }));
                EXPECT_TRUE(PumpUntil([&] { return !dialog.IsFetching(); }));
            }
            actions(dialog, user);
        });
    }

    CMessageAnswers m_messages;
};
} // namespace

TEST_F(CdSettingsDlgTest, ChoosesTheServerFromTheListTheServerSends)
{
    CTestServer server({{kSites}});
    const int result = Run(
        [&](CCdSettingsDlg& dialog, CUser& user) {
            wxChoice& combo = dialog.GetServerCombo();
            EXPECT_EQ(dialog.GetTitle(), " Search Settings");
            ASSERT_EQ(combo.GetCount(), 2u);
            EXPECT_EQ(combo.GetString(0), "one.example - Back`quote mirror");
            EXPECT_EQ(combo.GetString(1), "two.example - Santiago, Chile");
            // The server in use is not on the list.
            EXPECT_EQ(combo.GetSelection(), wxNOT_FOUND);
            // SetSelection sends no event, so OK has to read the selection from the control.
            combo.SetSelection(0);
            user.ClickOn(Find("OK", dialog));
        },
        &server);
    EXPECT_EQ(result, CSkinDialog::kResultOK);
    EXPECT_THAT(server.Finish(), testing::SizeIs(1));
    const COrvelleApp& app = GetApp();
    EXPECT_EQ(app.m_freedbSite.m_strHost, "one.example");
    EXPECT_EQ(app.m_freedbSite.m_nPort, 80);
    // A backquote would end the field early and shift every field after it.
    const std::string options = "one.example`80`/~cddb/cddb.cgi`Backquote mirror`0`six``eight`nine`";
    // A backquote ends each field, so the empty seventh field shows as two in a row between six
    // and eight.
    EXPECT_EQ(app.m_strFreedbOptions, options);
    EXPECT_EQ(Settings().QueryString("FreedbOptions"), options);

    // The list is fetched once a run; the next opening shows it with the chosen server selected.
    Run([&](CCdSettingsDlg& dialog, CUser& user) {
        EXPECT_EQ(dialog.GetServerCombo().GetSelection(), 0);
        user.ClickOn(Find("Get Server List", dialog));
        // The condition is never met: this handles events for 100 ms and so gives a wrongly
        // started fetch time to show in IsFetching.
        PumpUntil([] { return false; }, std::chrono::milliseconds(100));
        EXPECT_FALSE(dialog.IsFetching());
        user.ClickOn(Find("Cancel", dialog));
    });
}

TEST_F(CdSettingsDlgTest, WithoutAChoiceTheServerStaysAsItWas)
{
    CTestServer server({{kSites}});
    // The fetched list fills the combo and nothing is selected, as own.example is not on it. OK
    // then keeps the server but still writes the option string.
    Run([&](CCdSettingsDlg& dialog, CUser& user) { user.ClickOn(Find("OK", dialog)); }, &server);
    EXPECT_EQ(GetApp().m_freedbSite.m_strHost, "own.example");
    EXPECT_EQ(GetApp().m_strFreedbOptions, "own.example`80`/~cddb/cddb.cgi`Mine`0`six``eight`nine`");
}

TEST_F(CdSettingsDlgTest, AnEmptyListIsAFetchWithNoServers)
{
    // The second reply is there to be served if the dialog asks again, and Finish would then count
    // two requests instead of one.
    CTestServer server({{kHttpOk + "210 OK, site information follows\r\n.\r\n"}, {kSites}});
    Run(
        [&](CCdSettingsDlg& dialog, CUser& user) {
            EXPECT_THAT(m_messages.m_arrMessages, IsEmpty());
            EXPECT_EQ(dialog.GetTitle(), " Search Settings");
            // The server in use stays the one to choose.
            wxChoice& combo = dialog.GetServerCombo();
            ASSERT_EQ(combo.GetCount(), 1u);
            EXPECT_EQ(combo.GetString(0), "own.example - Mine");
            EXPECT_EQ(combo.GetSelection(), 0);
            // The list has been fetched for this run.
            user.ClickOn(Find("Get Server List", dialog));
            PumpUntil([] { return false; }, std::chrono::milliseconds(100));
            EXPECT_FALSE(dialog.IsFetching());
            user.ClickOn(Find("OK", dialog));
        },
        &server);
    EXPECT_THAT(server.Finish(), testing::SizeIs(1));
    EXPECT_TRUE(GetApp().m_bFreedbSitesFetched);
    EXPECT_THAT(GetApp().m_arrFreedbSites, IsEmpty());
    EXPECT_EQ(GetApp().m_freedbSite.m_strHost, "own.example");
    EXPECT_THAT(m_messages.m_arrMessages, IsEmpty());
}

TEST_F(CdSettingsDlgTest, AFailedFetchSaysSoAndMayBeTriedAgain)
{
    // The replies are used in order: the 401 fails Run's own fetch, and the click below gets the
    // list. A failure must therefore not count as the one fetch of the run.
    CTestServer server({{kHttpOk + "401 No site information available\r\n"}, {kSites}});
    Run(
        [&](CCdSettingsDlg& dialog, CUser& user) {
            EXPECT_THAT(m_messages.m_arrMessages,
                        ElementsAre(testing::StartsWith("Could not connect to the Freedb server.")));
            EXPECT_EQ(dialog.GetServerCombo().GetCount(), 1u);
            user.ClickOn(Find("Get Server List", dialog));
            EXPECT_TRUE(PumpUntil([&] { return dialog.GetServerCombo().GetCount() == 2; }));
            user.ClickOn(Find("Cancel", dialog));
        },
        &server);
    // The sites are kept in the app once they arrive; Cancel does not take them back.
    EXPECT_EQ(GetApp().m_arrFreedbSites.size(), 2u);
}

TEST_F(CdSettingsDlgTest, CancelWhileFetchingLeavesNothingBehind)
{
    // Declared before the server whose callback writes it, so it outlives the server; atomic
    // because the callback may run on another thread.
    std::atomic<bool> asked = false;
    CTestServer server({{"", StayOpen, std::string::npos, [&] { asked = true; }}});
    // Run is not used here, as it waits for the fetch to end and this reply stays open without
    // sending anything.
    CCdSettingsDlg dialog(Frame(), &Frame());
    dialog.m_listServer = server.GetSite();
    RunDialog(dialog, [&](CUser& user) {
        user.ClickOn(Find("Get Server List", dialog));
        ASSERT_TRUE(PumpUntil([&] { return asked.load(); }));
        EXPECT_TRUE(dialog.GetTitle().StartsWith(" Retrieving Freedb Server List "));
        user.ClickOn(Find("Cancel", dialog));
    });
    EXPECT_THAT(GetApp().m_arrFreedbSites, IsEmpty());
    EXPECT_THAT(m_messages.m_arrMessages, IsEmpty());
}

TEST_F(CdSettingsDlgTest, StoresTheDatabasePathAndTheTagChoice)
{
    const std::filesystem::path file = m_folders / "cdplayer.ini";
    WriteFileAtomically(file, AsBytes(std::string_view("[1]\n")));
    GetApp().m_bCDPlayer = true;
    // Builds the actions for one path. The returned lambda copies path, because the reference it
    // would otherwise hold belongs to a call that is over by the time Run uses it.
    const auto typePath = [&](const std::filesystem::path& path) {
        return [&, path](CCdSettingsDlg& dialog, CUser& user) {
            user.ClickOn(Find("Use ID3 tag information when possible.", dialog));
            EXPECT_TRUE(PumpUntil([&] { return GetApp().m_bMp3Tag; }));
            wxTextCtrl& edit = dialog.GetPathEdit();
            edit.SetFocus();
            edit.SelectAll();
            user.Text(path.string().c_str());
            EXPECT_TRUE(PumpUntil([&] { return edit.GetValue() == path.string(); }));
            user.ClickOn(Find("OK", dialog));
        };
    };
    EXPECT_EQ(Run(typePath(file)), CSkinDialog::kResultOK);
    EXPECT_EQ(GetApp().m_strCDPlayerPath, file);
    EXPECT_EQ(Settings().QueryString("CDPlayerPath"), file.string());
    EXPECT_EQ(Settings().QueryNumber("bMp3Tag"), 1);
    EXPECT_TRUE(GetApp().m_bCDPlayer);
    EXPECT_THAT(m_messages.m_arrMessages, IsEmpty());

    // The click on the tag option reaches this field at once, before OK. Back at false, the same
    // click turns it on again in the second run and the wait in the actions can see it.
    GetApp().m_bMp3Tag = false;
    Run(typePath(m_folders / "missing.ini"));
    EXPECT_THAT(m_messages.m_arrMessages, ElementsAre("The selected CDPlayer file does not exist."));
    EXPECT_FALSE(GetApp().m_bCDPlayer);
    EXPECT_EQ(Settings().QueryNumber("bCDPlayer"), 0);
}

TEST_F(CdSettingsDlgTest, OpensFromTheReadCdDialog)
{
    int opened = 0;
    // The settings dialog is counted and answered with Cancel, any other gets wxID_NONE. The cast
    // gives both returns the type int, which a lambda without a declared return type needs.
    m_messages.m_onOther = [&](wxDialog& dialog) {
        if (!dynamic_cast<CCdSettingsDlg*>(&dialog))
            return int(wxID_NONE);
        ++opened;
        return CSkinDialog::kResultCancel;
    };
    Frame().m_nCdDriveCount = 0;
    CReadCdDlg dialog(Frame());
    RunDialog(dialog, [&](CUser& user) {
        user.ClickOn(Find("Advanced Settings", dialog));
        EXPECT_TRUE(PumpUntil([&] { return opened == 1; }));
        user.ClickOn(Find("Cancel", dialog));
    });
}

TEST_F(CdSettingsDlgTest, EveryCaptionShowsWhole)
{
    GetApp().m_freedbSite.m_strHost = "freedb.freedb.org";
    GetApp().m_freedbSite.m_strDescription = "Random freedb server";
    Run([&](CCdSettingsDlg& dialog, CUser& user) {
        EXPECT_THAT(FindCutTexts(dialog), IsEmpty());
        user.ClickOn(Find("Cancel", dialog));
    });
}

TEST_F(CdSettingsDlgTest, F1OpensTheHelpOnReadingADisc)
{
    const std::pair<std::string, std::string> kReading = {"reading.html", "Kestrow Orvelle Help: Reading a disc"};
    Run([&](CCdSettingsDlg& dialog, CUser& user) {
        // The help opens while the dialog stays modal, so Cancel still has to close it.
        EXPECT_EQ(HelpOpenedBy([&] { user.Press({WXK_F1}); }), kReading);
        EXPECT_TRUE(dialog.IsModal());
        user.ClickOn(Find("Cancel", dialog));
    });
}
