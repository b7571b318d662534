/*
 * Tests reading a disc from the drive to the label's album fields, with a scripted drive, a local
 * server and simulated input in place of real ones. The dialog moves through phases: 1 chooses
 * drive and sources, 2 lists the matches found, and 3 shows the table of MP3 tracks. A scan runs
 * on a worker, so the scripts pump events until the phase has changed and the scanning has ended
 * before they look at anything. The drive's script, the sources and the answers to messages must
 * be in place before the step that uses them. Results are read back through the album fields,
 * where \b ends each piece of text.
 */
#include "dialogs/ReadCdDlg.h"

#include "app/OrvelleApp.h"
#include "controls/IconListBox.h"
#include "controls/MessageDlg.h"
#include "controls/TrackListCtrl.h"
#include "controls/TransparentButton.h"
#include "dialogs/CdSettingsDlg.h"
#include "dialogs/DoubleCDDlg.h"
#include "dialogs/NewDocumentDlg.h"
#include "disc/TagReaderProcess.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/WxConversions.h"
#include "res/CommandIds.h"
#include "tests/disc/DiscSamples.h"
#include "tests/disc/Mp3Samples.h"
#include "tests/disc/ReplaySystem.h"
#include "tests/disc/TestServer.h"
#include "tests/support/AppFixture.h"
#include "tests/support/HelpWindow.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/TextFit.h"
#include "tests/support/TextObjects.h"
#include "tests/support/User.h"

#include <gmock/gmock.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <span>

using testing::ElementsAre;
using testing::IsEmpty;
using enum ServerReply::EThen;

namespace
{
// Start times in minutes, seconds and frames, 75 frames to a second; the fourth entry is the end
// of the disc. The first track lasts 3:20:74 - 0:02:00 = 3:18:74, shown as 3:18, and the whole
// disc 21:07:33 - 0:02:00, shown as 21:05.
const std::vector<SampleTrack> kAudioDisc = {{{0, 2, 0}}, {{3, 20, 74}}, {{9, 59, 1}}, {{21, 7, 33}}};
const std::vector<SampleTrack> kDataDisc = {{{0, 2, 0}, 0x14}, {{40, 0, 0}}};
// Number, title and time of each track, with the times worked out from kAudioDisc: 9:59:01 -
// 3:20:74 is 6:38:02, and 21:07:33 - 9:59:01 is 11:08:32. The frames are cut off.
constexpr char kTimes[] = "1. \bOne\b 3:18\b2. \bTwo\b 6:38\b3. \bThree\b 11:08\b";

class ReadCdDlgTest : public testing::Test, protected CAppFixture
{
protected:
    ReadCdDlgTest()
    {
        Start();
        m_replay.m_script.toc = MakeTocAnswer(kAudioDisc);
        // Replaces the drive access that Start set up. The drive count is kept apart in the frame,
        // so it must be taken again after Init.
        Frame().m_CdRom = CCdRom(m_replay.Make());
        Frame().m_CdRom.Init();
        Frame().m_nCdDriveCount = Frame().m_CdRom.GetDriveCount();
        COrvelleApp& app = GetApp();
        // The look-up sources are off, so that each test turns on the ones it wants and no test
        // asks a server unless it says so.
        app.m_bFreedb = app.m_bCDText = app.m_bCDPlayer = app.m_bMp3 = false;
        app.m_bMp3Tag = true;
        app.m_strLastDrive.clear();
        app.m_nCdDrive = 0;
    }

    // A worker that a dialog left behind may still be asking the stand-in drive of this test.
    ~ReadCdDlgTest() override { GetApp().m_workers.JoinAll(); }

    /// A text object linked to an album field, on the front cover.
    CRichChild& AddLinked(const char* name, const char* kind = Kind::Text)
    {
        // The name picks the album field and the link makes the object follow it. The returned
        // reference is to the object placed in the view, not to the local one, which has been
        // moved from.
        CRichChild object = MakeTextObject(kind, "x|");
        object.m_strName = name;
        object.LinkText(1);
        return PutOnSection(View(), Side::Front, std::move(object), {100, 100, 2000, 1000});
    }

    wxWindow& Find(const wxString& label, wxWindow& parent) const
    {
        // A missing label is recorded as a failure, and the parent is returned so that the caller
        // still gets a valid reference. Later steps then act on the parent, so the first failure
        // is the one to read.
        wxWindow* window = wxWindow::FindWindowByLabel(label, &parent);
        EXPECT_TRUE(window) << label;
        return window ? *window : parent;
    }

    /// A data disc of these MP3 files in the drive, mounted, with the MP3 source ticked.
    void MountMp3Disc(const std::vector<std::pair<std::string, Bytes>>& files)
    {
        const std::filesystem::path disc = m_folders / "disc";
        std::filesystem::create_directories(disc);
        for (const auto& [name, bytes] : files)
            WriteFileAtomically(disc / name, bytes);
        // The table of contents and the mounted folder must agree: without the data disc's table
        // the files would belong to an audio disc.
        m_replay.m_script.toc = MakeTocAnswer(kDataDisc);
        m_replay.Mount(disc);
        GetApp().m_bMp3 = true;
    }

    void ClickItem(CUser& user, wxListCtrl& list, int item)
    {
        wxRect rect;
        list.GetItemRect(item, rect);
        // Aims 20 pixels in from the row's left edge and at half its height, where the first
        // column's text is, rather than at the middle of a possibly wide row.
        user.MouseMove(list.ClientToScreen(rect.GetTopLeft() + wxPoint(20, rect.height / 2)));
        user.MouseClick();
    }

    void UseServer(const CTestServer& server)
    {
        GetApp().m_bFreedb = true;
        GetApp().m_freedbSite = server.GetSite();
    }

    // Reads what the label would show for an album field, whether or not an object is linked to
    // it.
    std::string Field(std::string_view name) const { return View().GetBoundFieldText(name); }

    CReplaySystem m_replay{m_folders / "machine"};
    CMessageAnswers m_answers;
};
} // namespace

TEST_F(ReadCdDlgTest, ShowsTheDrivesAndTheSourcesAndStoresTheChoices)
{
    // Both sources are asked for, but only CD-TEXT can stay on: the other needs a file name that
    // this test never gives.
    GetApp().m_bCDText = true;
    GetApp().m_bCDPlayer = true;
    CReadCdDlg dialog(Frame());
    RunDialog(dialog, [&](CUser& user) {
        EXPECT_EQ(dialog.GetList().GetItemText(0), "Drive [/dev/sr0]");
        EXPECT_TRUE(dialog.GetList().IsSelected(0));
        auto& freedb = dynamic_cast<CTransparentButton&>(Find("Freedb", dialog));
        auto& player = dynamic_cast<CTransparentButton&>(Find("CDPlayer.ini", dialog));
        EXPECT_FALSE(freedb.GetCheck());
        EXPECT_TRUE(dynamic_cast<CTransparentButton&>(Find("CD-TEXT", dialog)).GetCheck());
        // No file was named, so that source is off.
        EXPECT_FALSE(player.GetCheck());

        user.ClickOn(freedb);
        EXPECT_TRUE(PumpUntil([&] { return freedb.GetCheck(); }));
        // The click is answered with a message instead of a tick, so the message count is what
        // shows that it was handled.
        user.ClickOn(player);
        EXPECT_TRUE(PumpUntil([&] { return m_answers.m_arrMessages.size() == 1; }));
        EXPECT_FALSE(player.GetCheck());
        user.ClickOn(Find("Cancel", dialog));
    });
    // The dialog was left with Cancel, yet the ticks are kept: the choice of sources is stored
    // apart from the reading of a disc.
    EXPECT_TRUE(GetApp().m_bFreedb);
    EXPECT_FALSE(GetApp().m_bCDPlayer);
    EXPECT_EQ(Settings().QueryNumber("bFreedb"), 1);
    EXPECT_EQ(Settings().QueryNumber("bCDPlayer"), 0);
    EXPECT_THAT(m_answers.m_arrMessages, ElementsAre("Please enter a vaild CDPlayer file in 'Advanced Settings'."));
}

TEST_F(ReadCdDlgTest, WritesTheChosenMatchIntoTheAlbumFieldsInOneUndoStep)
{
    m_replay.m_script.cdText = MakeSampleCdText();
    GetApp().m_bCDText = true;
    // The first reply names two records and the next two deliver them, in the order in which the
    // dialog asks. That makes three requests, which the end of the test counts.
    CTestServer server({{kHttpOk + "211 Found\r\nrock f2025600 Ada / Take 0\r\nrock f2025601 Ada / Take 1\r\n.\r\n"},
                        {MakeRecordReply("Ada", "Take 0")},
                        {MakeRecordReply("Ada", "Take 1")}});
    UseServer(server);
    CRichChild& artist = AddLinked("Artist");
    CRichChild& tracks = AddLinked("Track List", Kind::Track);
    const std::string artistBefore = artist.m_strChars;
    // Several fields and two objects are about to change, and all of it must add a single step.
    const std::size_t stepsBefore = View().m_arrUndo.size();

    CReadCdDlg dialog(Frame());
    const int result = RunDialog(dialog, [&](CUser& user) {
        // The first OK starts the scan; the second, at the end of the script, takes the selected
        // match.
        user.ClickOn(Find("OK", dialog));
        ASSERT_TRUE(PumpUntil([&] { return dialog.GetPhase() == 2 && !dialog.IsScanning(); }));
        // Two records from the server and one from CD-TEXT. Server matches come first, and the
        // numbers shown start at 1 while the rows start at 0.
        EXPECT_EQ(dialog.GetTitle(), " Found 3 matches");
        wxListView& list = dialog.GetList();
        ASSERT_EQ(list.GetItemCount(), 3);
        EXPECT_EQ(list.GetItemText(0), " 1. [Freedb]");
        EXPECT_EQ(list.GetItemText(2), " 3. [CD-TEXT]");
        EXPECT_TRUE(dialog.GetPreview().IsShown());
        EXPECT_EQ(dialog.GetPreview().GetItemText(1, 2), "Take 0");

        // Row 1 is the second match. Its title differs from the first one's, so the preview and
        // the written field both show which one was taken.
        ClickItem(user, list, 1);
        EXPECT_TRUE(PumpUntil([&] { return dialog.GetSelectedMatch() == 1; }));
        EXPECT_EQ(dialog.GetPreview().GetItemText(1, 2), "Take 1");
        EXPECT_EQ(dialog.GetPreview().GetItemText(4, 1), "Track 1:");
        user.ClickOn(Find("OK", dialog));
    });
    EXPECT_EQ(result, CSkinDialog::kResultOK);
    EXPECT_EQ(Field("Artist"), "Ada\b");
    EXPECT_EQ(Field("Title"), "Take 1\b");
    EXPECT_EQ(Field("Genre"), "Folk\b");
    EXPECT_EQ(Field("Year"), "1998\b");
    // The sample label had seven tracks; the disc's three get times, the rest stay.
    EXPECT_THAT(Field("Track List"), testing::StartsWith(kTimes));
    // The total comes from the disc's table of contents, not from the chosen match.
    EXPECT_EQ(Field("Time"), "21:05\b");
    EXPECT_EQ(artist.m_strChars, "Ada\b");
    EXPECT_THAT(tracks.m_strChars, testing::StartsWith(kTimes));
    EXPECT_EQ(View().m_arrUndo.size(), stepsBefore + 1);

    // One undo must bring back the linked object's text.
    Frame().ExecuteCommand(ID_UNDO);
    EXPECT_EQ(artist.m_strChars, artistBefore);
    EXPECT_EQ(server.Finish().size(), 3u);
}

TEST_F(ReadCdDlgTest, WithoutLookUpsWritesTheTimesAtOnceAndKeepsTheTitles)
{
    AddLinked("Track List", Kind::Track);
    // One old track with a time that is wrong for this disc: the title has to survive and the 9:59
    // has to give way to 3:18.
    View().SetBoundFieldText("Track List", "1. \bOld Song\b 9:59\b");
    CReadCdDlg dialog(Frame());
    const int result = RunDialog(dialog, [&](CUser& user) { user.ClickOn(Find("OK", dialog)); });
    EXPECT_EQ(result, CSkinDialog::kResultOK);
    // With no source to ask there is nothing to choose, so one OK does it all and the dialog
    // closes without leaving its first phase.
    EXPECT_EQ(dialog.GetPhase(), 1);
    // Tracks 2 and 3 had no entry before, so they get made-up titles next to their times.
    EXPECT_EQ(Field("Track List"), "1. \bOld Song\b 3:18\b2. \bTrack 2\b 6:38\b3. \bTrack 3\b 11:08\b");
    EXPECT_EQ(Field("Time"), "21:05\b");
    EXPECT_THAT(m_answers.m_arrMessages, IsEmpty());
}

TEST_F(ReadCdDlgTest, TheTimesOnlyBoxLeavesTheMatchOut)
{
    m_replay.m_script.cdText = MakeSampleCdText();
    GetApp().m_bCDText = true;
    // Remembered because a match is found and listed, but must not reach this field once the box
    // is ticked.
    const std::string artist = Field("Artist");
    CReadCdDlg dialog(Frame());
    RunDialog(dialog, [&](CUser& user) {
        user.ClickOn(Find("OK", dialog));
        ASSERT_TRUE(PumpUntil([&] { return dialog.GetPhase() == 2 && !dialog.IsScanning(); }));
        EXPECT_EQ(dialog.GetTitle(), " Found 1 match");
        auto& timesOnly = dynamic_cast<CTransparentButton&>(Find("Only add the track times.", dialog));
        user.ClickOn(timesOnly);
        // Disabling the list is the first visible sign that the tick has been handled.
        EXPECT_TRUE(PumpUntil([&] { return !dialog.GetList().IsEnabled(); }));
        // Neither the match nor its preview is left to be seen: only the dialog's tile.
        for (const CTiledListCtrl* list : {static_cast<CTiledListCtrl*>(&dialog.GetList()), &dialog.GetPreview()})
            EXPECT_TRUE(PumpUntil([&] {
                const wxWindow& rows = list->GetRowsWindow();
                const wxImage shown = CaptureScreen(rows.GetScreenRect());
                // The tile is drawn for the whole dialog and the part behind the rows is cut out
                // of it, because the pattern at a spot depends on its distance from the dialog's
                // corner.
                const auto tile = CCanvas::Create(FromWx(dialog.GetClientSize()));
                TileBitmap(*tile, tile->GetBounds());
                const wxRect area(dialog.ScreenToClient(rows.GetScreenPosition()), rows.GetSize());
                const wxImage expected = tile->ToImage().GetSubImage(area);
                return std::ranges::equal(std::span(shown.GetData(), area.width * area.height * 3),
                                          std::span(expected.GetData(), area.width * area.height * 3));
            }));
        user.ClickOn(Find("OK", dialog));
    });
    EXPECT_EQ(Field("Artist"), artist);
    // The title is the label's own "Track 1" and not the "One" that CD-TEXT offered; the time is
    // new.
    EXPECT_THAT(Field("Track List"), testing::StartsWith("1. \bTrack 1\b 3:18\b"));
}

TEST_F(ReadCdDlgTest, ReportsWhatKeepsTheDiscFromBeingRead)
{
    // Each case changes the drive or the sources in its setUp and names the messages that must
    // result; an empty list means that the dialog itself tells the outcome.
    struct Case
    {
        const char* name;
        std::function<void()> setUp;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"data disc",
         [&] { m_replay.m_script.toc = MakeTocAnswer(kDataDisc); },
         {"The CD does not contain any music tracks."}},
        {"unmounted MP3 disc",
         [&] {
             GetApp().m_bMp3 = true;
             m_replay.m_script.toc = MakeTocAnswer(kDataDisc);
         },
         {"The data disc in the drive is not mounted, so its MP3 files cannot be read.\r\n\r\nPlease open the disc in "
          "the file manager and try again."}},
        {"no match", [&] { GetApp().m_bCDText = true; }, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Sources, disc and messages go back to a common state before setUp, so a case does not
        // inherit what the one before it changed.
        m_answers.m_arrMessages.clear();
        GetApp().m_bMp3 = GetApp().m_bCDText = false;
        m_replay.m_script.toc = MakeTocAnswer(kAudioDisc);
        c.setUp();
        CReadCdDlg dialog(Frame());
        RunDialog(dialog, [&](CUser& user) {
            user.ClickOn(Find("OK", dialog));
            // Two endings are possible: the dialog closes after a message, or it stays open in
            // phase 2 with nothing found. Waiting for either keeps one script usable for all
            // cases.
            PumpUntil([&] { return !dialog.IsModal() || (dialog.GetPhase() == 2 && !dialog.IsScanning()); });
            if (dialog.IsModal())
            {
                EXPECT_EQ(dialog.GetTitle(), " No matches were found");
                // The two rows are a notice and not matches.
                ASSERT_EQ(dialog.GetList().GetItemCount(), 2);
                EXPECT_EQ(dialog.GetList().GetItemText(0), "The album information could not be found.");
                EXPECT_EQ(dialog.GetList().GetItemText(1), "The track times will still be added.");
                dialog.EndModal(CSkinDialog::kResultCancel);
            }
        });
        EXPECT_EQ(m_answers.m_arrMessages, c.messages);
    }
}

TEST_F(ReadCdDlgTest, ADriveThatIsNotReadyOffersRetryAndCancel)
{
    // An empty answer to the request for the table of contents makes the drive count as not ready.
    m_replay.m_script.toc.clear();
    // The first message is answered with 1, which tries again and leads to a second message; that
    // one is answered with 2, which gives up and returns to the first phase.
    m_answers.m_answers = {1, 2};
    AddLinked("Time");
    CReadCdDlg dialog(Frame());
    RunDialog(dialog, [&](CUser& user) {
        user.ClickOn(Find("OK", dialog));
        ASSERT_TRUE(PumpUntil([&] { return m_answers.m_arrMessages.size() == 2 && !dialog.IsScanning(); }));
        // The title, the OK button and the enabled list together show that the first phase is
        // fully restored and not just that the scan has ended.
        EXPECT_EQ(dialog.GetTitle(), " Read CD");
        EXPECT_TRUE(Find("OK", dialog).IsShown());
        EXPECT_TRUE(dialog.GetList().IsEnabled());
        // Back in the first phase, a disc put in meanwhile is read.
        m_replay.m_script.toc = MakeTocAnswer(kAudioDisc);
        user.ClickOn(Find("OK", dialog));
    });
    EXPECT_THAT(m_answers.m_arrMessages,
                ElementsAre("The CD-ROM drive is not ready.", "The CD-ROM drive is not ready."));
    EXPECT_EQ(Field("Time"), "21:05\b");
}

TEST_F(ReadCdDlgTest, CancelEndsTheScanWhileTheServerIsSlow)
{
    // Set by the server's callback while the test pumps events, hence the atomic.
    std::atomic<bool> asked = false;
    // The server takes the request and keeps the connection open without a reply, so the scan
    // cannot finish by itself during the test.
    CTestServer server({{"", StayOpen, std::string::npos, [&] { asked = true; }}});
    UseServer(server);
    const std::string time = Field("Time");
    {
        CReadCdDlg dialog(Frame());
        const int result = RunDialog(dialog, [&](CUser& user) {
            user.ClickOn(Find("OK", dialog));
            // Waiting for both the request and the title makes sure that Cancel comes in the
            // middle of the search and not before it.
            ASSERT_TRUE(PumpUntil([&] { return asked && dialog.GetTitle().StartsWith(" Searching 127.0.0.1 "); }));
            EXPECT_TRUE(dialog.IsScanning());
            user.ClickOn(Find("Cancel", dialog));
        });
        EXPECT_EQ(result, CSkinDialog::kResultCancel);
    }
    // Checked after the block has destroyed the dialog, so anything written while it closed would
    // be seen as well.
    EXPECT_EQ(Field("Time"), time);
    EXPECT_THAT(m_answers.m_arrMessages, IsEmpty());
}

TEST_F(ReadCdDlgTest, CancelClosesAtOnceWhileTheDriveIsSlowToAnswer)
{
    // Each command of the drive takes up to as long as a real drive may before it gives up, and none can be cut short.
    std::mutex mutex;
    std::condition_variable answer;
    bool released = false;
    std::atomic<int> asked = 0;
    // Runs before each answer of the drive and holds it until released is set, or for five
    // seconds. The count goes up before the wait, so asked > 0 means that a command is under way.
    m_replay.m_script.beforeAnswer = [&] {
        ++asked;
        std::unique_lock lock(mutex);
        answer.wait_for(lock, std::chrono::seconds(5), [&] { return released; });
    };
    // CD-TEXT would need a further command after the first. That makes the later count of 1
    // meaningful: the cancelled worker had not gone on.
    GetApp().m_bCDText = true;
    const std::string time = Field("Time");
    std::chrono::steady_clock::duration closing{};
    {
        CReadCdDlg dialog(Frame());
        RunDialog(dialog, [&](CUser& user) {
            user.ClickOn(Find("OK", dialog));
            ASSERT_TRUE(PumpUntil([&] { return asked > 0; }));
            // Looked up before the clock starts, so that finding the button is not counted as
            // closing time.
            wxWindow& cancel = Find("Cancel", dialog);
            const auto start = std::chrono::steady_clock::now();
            user.ClickOn(cancel);
            ASSERT_TRUE(PumpUntil([&] { return !dialog.IsModal(); }));
            closing = std::chrono::steady_clock::now() - start;
        });
    }
    // The window is gone, with the worker still in the drive's first command.
    {
        // The drive's callback reads the flag under the same mutex, so it is changed under the
        // lock and the waiting worker is notified afterwards.
        std::lock_guard lock(mutex);
        EXPECT_FALSE(released);
        released = true;
    }
    // Still the first command, and one worker still in the application's list: the dialog left
    // without waiting for it. Had it waited, the five seconds would have passed and the worker
    // would have ended.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(GetApp().m_workers.GetCount(), 1u);
    // Puts the measured time into the test report without making the test depend on it.
    RecordProperty("CancelMilliseconds",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(closing).count()));
    answer.notify_all();

    // Left to end on its own, it writes nothing to the label and tells nothing.
    GetApp().m_workers.JoinAll();
    // The condition never holds, so this handles events for the full 100 ms, giving anything the
    // worker had queued the chance to arrive before the checks.
    PumpUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(Field("Time"), time);
    EXPECT_THAT(m_answers.m_arrMessages, IsEmpty());
}

TEST_F(ReadCdDlgTest, AServerThatFailsIsReportedAndTheDialogStaysUsable)
{
    // Each case is a way for the server to fail; stopped means that it has been shut down before
    // the dialog asks.
    struct Case
    {
        const char* name;
        std::vector<ServerReply> replies;
        bool stopped;
    };
    const Case cases[] = {
        {"garbage", {{kHttpOk + std::string("\x01\xff\xfe garbage\r\n\r\n\x7f")}}, false},
        {"reset", {{"", Reset}}, false},
        {"closed at once", {{"", Close}}, false},
        {"no server", {}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_answers.m_arrMessages.clear();
        CTestServer server(c.replies);
        UseServer(server);
        // Finish is called after the address has been taken, so the dialog asks a site where
        // nothing listens any more.
        if (c.stopped)
            server.Finish();
        const std::string time = Field("Time");
        CReadCdDlg dialog(Frame());
        const int result = RunDialog(dialog, [&](CUser& user) {
            user.ClickOn(Find("OK", dialog));
            // Even after a failure the scan must end in phase 2, where the buttons still work, and
            // not hang or close the dialog.
            ASSERT_TRUE(PumpUntil([&] { return dialog.GetPhase() == 2 && !dialog.IsScanning(); }));
            EXPECT_EQ(dialog.GetTitle(), " No matches were found");
            user.ClickOn(Find("Cancel", dialog));
        });
        EXPECT_EQ(result, CSkinDialog::kResultCancel);
        // One message per failure, and not an empty one. The wording is left open, since it may
        // differ with the kind of failure.
        ASSERT_EQ(m_answers.m_arrMessages.size(), 1u);
        EXPECT_FALSE(m_answers.m_arrMessages[0].empty());
        EXPECT_EQ(Field("Time"), time);
    }
}

TEST_F(ReadCdDlgTest, TheReadCdCommandOpensTheDialogOrSaysThereIsNoDrive)
{
    int opened = 0;
    // Answers every dialog with Cancel without showing it, and counts only the ones of the wanted
    // type.
    m_answers.m_onOther = [&](wxDialog& dialog) {
        opened += dynamic_cast<CReadCdDlg*>(&dialog) ? 1 : 0;
        return CSkinDialog::kResultCancel;
    };
    EXPECT_TRUE(Frame().ExecuteCommand(ID_READ_CD));
    EXPECT_EQ(opened, 1);
    // The command goes by the frame's own count, so setting it to 0 is enough to act as a machine
    // without drives. The count of opened dialogs must then stay at 1.
    Frame().m_nCdDriveCount = 0;
    Frame().ExecuteCommand(ID_READ_CD);
    EXPECT_EQ(opened, 1);
    EXPECT_THAT(m_answers.m_arrMessages, ElementsAre("There are no CD-ROM drives attached to your system."));
}

TEST_F(ReadCdDlgTest, AnMp3DiscGivesATableThatIsEditedAndReordered)
{
    const Bytes song = MakeConstantRateMp3({}, 80000);
    // Names without a tag come from the files: "a_first.mp3" loses its extension, the underscore
    // becomes a space and the words get capitals. The sixth file has a tag, so artist and title
    // give "Zed-Ferry".
    MountMp3Disc({{"a_first.mp3", song},
                  {"b_second.mp3", song},
                  {"c_third.mp3", song},
                  {"d_fourth.mp3", song},
                  {"e_fifth.mp3", song},
                  {"f.mp3", Concat({MakeId3v2Tag({{"TPE1", "Zed"}, {"TIT2", "Ferry"}}), song})}});
    CRichChild& tracks = AddLinked("Track List", Kind::Track);

    CReadCdDlg dialog(Frame());
    RunDialog(dialog, [&](CUser& user) {
        user.ClickOn(Find("OK", dialog));
        ASSERT_TRUE(PumpUntil([&] { return dialog.GetPhase() == 3 && !dialog.IsScanning(); }));
        EXPECT_EQ(dialog.GetTitle(), " Found 6 Tracks");
        CTrackListCtrl& grid = *dialog.GetTrackGrid();
        ASSERT_EQ(grid.GetItemCount(), 6);
        std::vector<std::string> names;
        for (int row = 0; row < 6; ++row)
            names.push_back(grid.GetCell(row, CTrackListCtrl::kNameColumn));
        // The scan follows the order of the file system, which is not fixed, so at this point only
        // the set of names can be checked.
        ASSERT_THAT(
            names, testing::UnorderedElementsAre("A First", "B Second", "C Third", "D Fourth", "E Fifth", "Zed-Ferry"));
        // The sort button puts the scan's order right, whatever the file system's was.
        EXPECT_EQ(dialog.GetSettingsButton().GetLabel(), "");
        // In this phase the settings button does the sorting. The steps below rely on fixed rows,
        // so it has to come first.
        user.ClickOn(dialog.GetSettingsButton());
        EXPECT_TRUE(PumpUntil([&] { return grid.GetCell(0, CTrackListCtrl::kNameColumn) == "A First"; }));
        EXPECT_EQ(grid.GetCell(5, CTrackListCtrl::kNameColumn), "Zed-Ferry");
        // As the clicks below show, the state is 1 while the tag's text is used, 0 while the file
        // name is used in spite of a tag, and 2 for a file without tag text.
        EXPECT_EQ(grid.GetCell(5, CTrackListCtrl::kTagStateColumn), "1");
        EXPECT_EQ(grid.GetCell(0, CTrackListCtrl::kTagStateColumn), "2");
        EXPECT_EQ(grid.GetCell(0, CTrackListCtrl::kTimeColumn), "0:05");

        const auto clickCell = [&](int row, int column) {
            const wxRect cell = grid.GetCellRect(row, column);
            user.MouseMove(grid.ClientToScreen(cell.GetTopLeft() + cell.GetSize() / 2));
            user.MouseClick();
        };
        // The tag's picture swaps tag text and file name, and back.
        clickCell(5, CTrackListCtrl::kUseTagColumn);
        EXPECT_TRUE(PumpUntil([&] { return grid.GetCell(5, CTrackListCtrl::kNameColumn) == "F"; }));
        EXPECT_EQ(grid.GetCell(5, CTrackListCtrl::kTagStateColumn), "0");
        clickCell(5, CTrackListCtrl::kUseTagColumn);
        EXPECT_TRUE(PumpUntil([&] { return grid.GetCell(5, CTrackListCtrl::kNameColumn) == "Zed-Ferry"; }));
        // A file without tag text ignores the click.
        clickCell(0, CTrackListCtrl::kUseTagColumn);
        // Nothing should happen, so there is no change to wait for; the pause gives a wrong one
        // time to show.
        PumpUntil([] { return false; }, std::chrono::milliseconds(100));
        EXPECT_EQ(grid.GetCell(0, CTrackListCtrl::kNameColumn), "A First");

        // Editing a name goes straight into the table; Enter moves on to the next row.
        clickCell(1, CTrackListCtrl::kNameColumn);
        // The click opens the edit through the event loop, and keys typed before it has the focus
        // would go elsewhere.
        ASSERT_TRUE(PumpUntil([&] { return grid.GetEdit().IsShown() && grid.GetEdit().HasFocus(); }));
        // The typed text replaces the whole of "B Second", and each change goes to the table
        // before the edit is left.
        user.Text("Bee");
        EXPECT_TRUE(PumpUntil([&] { return grid.GetCell(1, CTrackListCtrl::kNameColumn) == "Bee"; }));
        user.Char(WXK_RETURN);
        EXPECT_TRUE(PumpUntil([&] { return grid.GetCurrentRow() == 2; })) << grid.GetCurrentRow();
        user.Char(WXK_UP);
        EXPECT_TRUE(PumpUntil([&] { return grid.GetCurrentRow() == 1; })) << grid.GetCurrentRow();

        // Dragging over the numbers from the fifth row up to the second selects those four rows.
        const wxRect fifth = grid.GetCellRect(4, CTrackListCtrl::kNumberColumn);
        const wxRect second = grid.GetCellRect(1, CTrackListCtrl::kNumberColumn);
        user.MouseMove(grid.ClientToScreen(fifth.GetTopLeft() + fifth.GetSize() / 2));
        user.MouseDown();
        user.MouseMove(grid.ClientToScreen(second.GetTopLeft() + second.GetSize() / 2));
        user.MouseUp();
        // The drag went upwards from row 4 to row 1, yet the first row is the smaller number: the
        // selection is ordered whichever way it was made.
        ASSERT_TRUE(PumpUntil([&] { return grid.GetSelectionFirst() == 1 && grid.GetSelectionLast() == 4; }));
        // Moving rows 1 to 4 up by one makes them rows 0 to 3, and the "A First" that was above
        // them lands below them in row 4.
        user.ClickOn(dialog.GetUpButton());
        ASSERT_TRUE(PumpUntil([&] { return grid.GetSelectionFirst() == 0; }));
        EXPECT_EQ(grid.GetSelectionLast(), 3);
        EXPECT_EQ(grid.GetCell(4, CTrackListCtrl::kNameColumn), "A First");
        EXPECT_EQ(grid.GetCell(0, CTrackListCtrl::kNameColumn), "Bee");
        // The numbers belong to the places and not to the tracks, so the row that moved to the top
        // is now number 1.
        EXPECT_EQ(grid.GetCell(0, CTrackListCtrl::kNumberColumn), "1");
        user.ClickOn(Find("OK", dialog));
    });
    // OK writes the table as it stands: the new order, the edited name and the fresh numbers.
    EXPECT_EQ(Field("Track List"), "1. \bBee\b 0:05\b2. \bC Third\b 0:05\b3. \bD Fourth\b 0:05\b4. \bE Fifth\b 0:05\b"
                                   "5. \bA First\b 0:05\b6. \bZed-Ferry\b 0:05\b");
    EXPECT_EQ(tracks.m_strChars, Field("Track List"));
}

TEST_F(ReadCdDlgTest, AnMp3TagWhoseReaderCannotBeConfinedIsReadAsNoTag)
{
    const Bytes song = MakeConstantRateMp3({}, 80000);
    MountMp3Disc(
        {{"a_first.mp3", Concat({MakeId3v2Tag({{"TPE1", "Zed"}, {"TIT2", "Ferry"}}), song})}, {"b_second.mp3", song}});
    // The reader runs where the kernel refuses it its system call filter.
    const std::filesystem::path readers = m_folders / "readers";
    // Single quotes keep the shell from splitting or expanding a path that has spaces or other
    // special characters.
    const auto quoted = [](const std::filesystem::path& path) { return "'" + path.native() + "'"; };
    // The script stands in for the tag reader: it starts the real one through a helper and hands
    // on all arguments. With exec no shell stays between the program and the reader.
    const std::string script = "#!/bin/sh\nexec " + quoted(GetExecutableFolder() / "seccomp-refused") + " " +
                               quoted(GetExecutableFolder() / kTagReaderProgram) + " \"$@\"\n";
    std::filesystem::create_directories(readers);
    // The script takes the reader's own file name, since what gets changed below is the folder in
    // which the reader is looked for.
    ASSERT_TRUE(WriteFileAtomically(readers / kTagReaderProgram, AsBytes(script)));
    std::filesystem::permissions(readers / kTagReaderProgram, std::filesystem::perms::owner_all);
    // SetProgramFolder returns the folder used before, and the destructor puts it back. The
    // setting is shared by the whole process, so without this later tests would run the script
    // too.
    struct CReaders
    {
        ~CReaders() { CTagReaderProcess::SetProgramFolder(previous); }
        std::filesystem::path previous;
    } const restore{CTagReaderProcess::SetProgramFolder(readers)};
    AddLinked("Track List", Kind::Track);

    CReadCdDlg dialog(Frame());
    RunDialog(dialog, [&](CUser& user) {
        user.ClickOn(Find("OK", dialog));
        ASSERT_TRUE(PumpUntil([&] { return dialog.GetPhase() == 3 && !dialog.IsScanning(); }));
        CTrackListCtrl& grid = *dialog.GetTrackGrid();
        ASSERT_EQ(grid.GetItemCount(), 2);
        std::vector<std::string> rows;
        for (int row = 0; row < 2; ++row)
            rows.push_back(grid.GetCell(row, CTrackListCtrl::kNameColumn) + " " +
                           grid.GetCell(row, CTrackListCtrl::kTagStateColumn) + " " +
                           grid.GetCell(row, CTrackListCtrl::kTimeColumn));
        // The tagged file shows its file name and state 2, as if it had no tag. Its time is still
        // right, so the playing time does not depend on the confined reader. The rows were not
        // sorted, hence any order.
        EXPECT_THAT(rows, testing::UnorderedElementsAre("A First 2 0:05", "B Second 2 0:05"));
        user.ClickOn(Find("OK", dialog));
    });
    EXPECT_THAT(Field("Track List"), testing::AllOf(testing::HasSubstr("A First"), testing::HasSubstr("B Second"),
                                                    testing::Not(testing::HasSubstr("Zed"))));
    EXPECT_THAT(m_answers.m_arrMessages, IsEmpty());
}

TEST_F(ReadCdDlgTest, OnALabelForTwoDiscsAsksWhichDiscTheDataBelongsTo)
{
    // The answers to the question about the disc, taken from the front: first it is cancelled,
    // then disc 2 is chosen.
    std::deque<int> discs = {CDoubleCDDlg::kCancelled, 2};
    std::vector<std::string> asked;
    // Answers the New Document dialog with 21, a label for two discs, and the disc question from
    // the queue. Everything else gets wxID_NONE and really opens, which the read dialog needs. The
    // cast is there because all returns of the lambda must have the same type.
    m_answers.m_onOther = [&](wxDialog& dialog) {
        if (dynamic_cast<CNewDocumentDlg*>(&dialog))
            return 21;
        if (!dynamic_cast<CDoubleCDDlg*>(&dialog))
            return int(wxID_NONE);
        asked.push_back(dialog.GetTitle().utf8_string());
        const int disc = discs.front();
        discs.pop_front();
        return disc;
    };
    Doc().OnFileNew();
    ASSERT_EQ(View().m_strDiscMode, "Double");
    m_replay.m_script.cdText = MakeSampleCdText();
    GetApp().m_bCDText = true;
    // Kept to show at the end that data for disc 2 leaves the fields of disc 1 as they were.
    const std::string disc1Tracks = Field("Track List");
    const std::string disc2Artist = Field("Artist - Disc 2");

    CReadCdDlg dialog(Frame());
    const int result = RunDialog(dialog, [&](CUser& user) {
        user.ClickOn(Find("OK", dialog));
        ASSERT_TRUE(PumpUntil([&] { return dialog.GetPhase() == 2 && !dialog.IsScanning(); }));
        // A cancelled question writes nothing and keeps the matches open.
        user.ClickOn(Find("OK", dialog));
        ASSERT_TRUE(PumpUntil([&] { return asked.size() == 1; }));
        // The question has been answered by now; the pause lets the dialog react, so that closing
        // or writing by mistake would be noticed.
        PumpUntil([] { return false; }, std::chrono::milliseconds(100));
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_EQ(Field("Artist - Disc 2"), disc2Artist);
        // The matches are still listed, so a second OK asks again and this time gets disc 2.
        user.ClickOn(Find("OK", dialog));
    });
    EXPECT_EQ(result, CSkinDialog::kResultOK);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(Field("Artist - Disc 2"), "Ada\b");
    EXPECT_EQ(Field("Title - Disc 2"), "Night Ferry\b");
    EXPECT_THAT(Field("Track List - Disc 2"),
                testing::StartsWith("1. \bOne\b 3:18\b2. \bBo / The Long Way Home\b 6:38\b3. \b3\b 11:08\b"));
    EXPECT_EQ(Field("Time - Disc 2"), "21:05\b");
    EXPECT_EQ(Field("Track List"), disc1Tracks);
}

TEST_F(ReadCdDlgTest, TheTocOfADiscForTheFirstOfTwoNamesItsNewTracksSo)
{
    m_answers.m_onOther = [&](wxDialog& dialog) {
        if (dynamic_cast<CNewDocumentDlg*>(&dialog))
            return 21;
        return dynamic_cast<CDoubleCDDlg*>(&dialog) ? 1 : int(wxID_NONE);
    };
    Doc().OnFileNew();
    // With no old titles in the field, all three tracks need new ones, and on a label for two
    // discs these carry the disc's name. The field is written under its full name and read below
    // as "Track List", which means the first disc.
    View().SetBoundFieldText("Track List - Disc 1", "");
    CReadCdDlg dialog(Frame());
    RunDialog(dialog, [&](CUser& user) { user.ClickOn(Find("OK", dialog)); });
    EXPECT_EQ(Field("Track List"),
              "1. \bTrack 1 - Disc 1\b 3:18\b2. \bTrack 2 - Disc 1\b 6:38\b3. \bTrack 3 - Disc 1\b 11:08\b");
    EXPECT_EQ(Field("Time - Disc 1"), "21:05\b");
}

TEST_F(ReadCdDlgTest, EveryCaptionAndListLineShowsWhole)
{
    m_replay.m_script.cdText = MakeSampleCdText();
    for (const bool withMatch : {false, true})
    {
        SCOPED_TRACE(withMatch ? "a match" : "no match");
        GetApp().m_bCDText = true;
        // An empty answer stands for a disc without CD-TEXT, so both contents of phase 2, the
        // notice and a real match, are measured.
        m_replay.m_script.cdText = withMatch ? MakeSampleCdText() : Bytes();
        CReadCdDlg dialog(Frame());
        RunDialog(dialog, [&](CUser& user) {
            // Measured once before the scan and once after it, as the dialog shows different
            // captions and lines in the two phases.
            EXPECT_THAT(FindCutTexts(dialog), IsEmpty());
            user.ClickOn(Find("OK", dialog));
            ASSERT_TRUE(PumpUntil([&] { return dialog.GetPhase() == 2 && !dialog.IsScanning(); }));
            EXPECT_THAT(FindCutTexts(dialog), IsEmpty());
            user.ClickOn(Find("Cancel", dialog));
        });
    }
}

TEST_F(ReadCdDlgTest, ABlockMovedAfterAClickOnATagPictureStaysMovable)
{
    const Bytes song = MakeConstantRateMp3({}, 80000);
    // A tag with a title and no artist gives "Alpha" alone. Its file name gives "A", so a click on
    // the tag's picture can be seen by the name.
    MountMp3Disc({{"a.mp3", Concat({MakeId3v2Tag({{"TIT2", "Alpha"}}), song})},
                  {"b.mp3", song},
                  {"c.mp3", song},
                  {"d.mp3", song}});

    CReadCdDlg dialog(Frame());
    RunDialog(dialog, [&](CUser& user) {
        user.ClickOn(Find("OK", dialog));
        ASSERT_TRUE(PumpUntil([&] { return dialog.GetPhase() == 3 && !dialog.IsScanning(); }));
        CTrackListCtrl& grid = *dialog.GetTrackGrid();
        // Sorts the rows to Alpha, B, C, D, so that the row numbers below mean fixed tracks.
        user.ClickOn(dialog.GetSettingsButton());
        ASSERT_TRUE(PumpUntil([&] { return grid.GetCell(0, CTrackListCtrl::kNameColumn) == "Alpha"; }));
        const auto pointAt = [&](int row, int column) {
            const wxRect cell = grid.GetCellRect(row, column);
            user.MouseMove(grid.ClientToScreen(cell.GetTopLeft() + cell.GetSize() / 2));
        };

        // The second and third rows, chosen by their numbers.
        pointAt(1, CTrackListCtrl::kNumberColumn);
        user.MouseDown();
        pointAt(2, CTrackListCtrl::kNumberColumn);
        user.MouseUp();
        ASSERT_TRUE(PumpUntil([&] { return grid.GetSelectionFirst() == 1 && grid.GetSelectionLast() == 2; }));
        // A click on the first row's tag picture leaves the block highlighted.
        pointAt(0, CTrackListCtrl::kUseTagColumn);
        user.MouseClick();
        ASSERT_TRUE(PumpUntil([&] { return grid.GetCell(0, CTrackListCtrl::kNameColumn) == "A"; }));
        // The click has moved the current row to row 0, while the selected block remains rows 1
        // and 2.
        EXPECT_EQ(grid.GetSelectionFirst(), 1);

        // The block B, C goes from rows 1 and 2 to rows 0 and 1, and A drops to row 2. The current
        // row goes with A, so it is 2 afterwards.
        user.ClickOn(dialog.GetUpButton());
        ASSERT_TRUE(PumpUntil([&] { return grid.GetSelectionFirst() == 0; }));
        EXPECT_EQ(grid.GetCurrentRow(), 2);
        EXPECT_EQ(grid.GetCell(2, CTrackListCtrl::kNameColumn), "A");
        // Down, and down again: the block goes on moving.
        for (const int first : {1, 2})
        {
            // Each step must move the block again although the current row lies outside it: A, B,
            // C, D after the first click and A, D, B, C after the second.
            user.ClickOn(dialog.GetDownButton());
            EXPECT_TRUE(PumpUntil([&] { return grid.GetSelectionFirst() == first; })) << first;
        }
        EXPECT_EQ(grid.GetSelectionLast(), 3);
        EXPECT_EQ(grid.GetCell(0, CTrackListCtrl::kNameColumn), "A");
        EXPECT_EQ(grid.GetCell(1, CTrackListCtrl::kNameColumn), "D");
        user.ClickOn(Find("Cancel", dialog));
    });
}

TEST_F(ReadCdDlgTest, TheTrackGridShowsNoHiddenColumnAndItsHeaderStays)
{
    const Bytes song = MakeConstantRateMp3({}, 80000);
    MountMp3Disc({{"a.mp3", song}, {"b.mp3", song}});

    CReadCdDlg dialog(Frame());
    RunDialog(dialog, [&](CUser& user) {
        user.ClickOn(Find("OK", dialog));
        ASSERT_TRUE(PumpUntil([&] { return dialog.GetPhase() == 3 && !dialog.IsScanning(); }));
        CTrackListCtrl& grid = *dialog.GetTrackGrid();
        // Right of the names the rows are empty: no hidden cell shows there.
        const wxRect name = grid.GetCellRect(1, CTrackListCtrl::kNameColumn);
        const int top = grid.GetCellRect(0, CTrackListCtrl::kNameColumn).y;
        // Covers both rows from 5 pixels inside the name column's right edge to the edge of the
        // grid, which is where the text of a hidden column would appear.
        const wxRect strip(name.GetRight() - 5, top, grid.GetClientSize().x - (name.GetRight() - 5),
                           name.GetBottom() + 1 - top);
        EXPECT_TRUE(PumpUntil([&] {
            const wxImage shown = CaptureScreen(wxRect(grid.ClientToScreen(strip.GetTopLeft()), strip.GetSize()));
            const std::span pixels(shown.GetData(), strip.width * strip.height * 3);
            // Compares each byte with the same colour channel of the first pixel, so the strip
            // passes if it is one plain colour, whatever that colour is.
            for (std::size_t i = 3; i < pixels.size(); ++i)
                if (pixels[i] != pixels[i % 3])
                    return false;
            return true;
        }));
        EXPECT_EQ(grid.GetColumnCount(), CTrackListCtrl::kShownColumnCount);
        // The tag state has no column on screen but can still be read, as other code in these
        // tests relies on.
        EXPECT_EQ(grid.GetCell(0, CTrackListCtrl::kTagStateColumn), "2");
        // The names' column reaches across the row, so its header shows whole.
        EXPECT_GE(name.GetRight() + 1, grid.GetClientSize().x - 16);

        // The header is found by comparing addresses as plain pointers, so the test does not need
        // the header's own type.
        wxWindow* header = nullptr;
        for (wxWindow* child : grid.GetChildren())
            if (static_cast<void*>(child) == static_cast<void*>(grid.m_headerWin))
                header = child;
        ASSERT_NE(header, nullptr);
        // A drag on the edge between "Time" and "Track Name" would widen the times.
        int edge = 0;
        // Adding the widths up to and including the time column gives the position of the edge to
        // be dragged.
        for (int column = 0; column <= CTrackListCtrl::kTimeColumn; ++column)
            edge += grid.GetColumnWidth(column);
        const int timeWidth = grid.GetColumnWidth(CTrackListCtrl::kTimeColumn);
        user.MouseMove(header->ClientToScreen({edge, header->GetClientSize().y / 2}));
        user.MouseDown();
        user.MouseMove(header->ClientToScreen({edge + 40, header->GetClientSize().y / 2}));
        user.MouseUp();
        // The wanted result is no change, so the test waits a fixed time for the drag to be
        // handled before it compares the widths.
        PumpUntil([] { return false; }, std::chrono::milliseconds(200));
        EXPECT_EQ(grid.GetColumnWidth(CTrackListCtrl::kTimeColumn), timeWidth);
        user.ClickOn(Find("Cancel", dialog));
    });
}

TEST_F(ReadCdDlgTest, OnALabelWithoutAlbumObjectsOKSaysWhereTheDetailsWent)
{
    constexpr char kWhere[] = "The disc's details are kept in the label's album fields.\r\n\r\nInsert > Artist, Title, "
                              "Track and Total Time put them on the label.";
    // Unlinks every text on the label, so that no object shows what is read and the dialog has a
    // reason to tell where it went.
    for (const auto& object : View().m_arrObjects)
        if (object->HasText())
            object->LinkText(0);
    m_replay.m_script.cdText = MakeSampleCdText();
    GetApp().m_bCDText = true;
    // Reads the disc from start to finish: one OK to scan and one to take the match. The messages
    // are cleared first, so each call reports its own.
    const auto readTheDisc = [&] {
        m_answers.m_arrMessages.clear();
        CReadCdDlg dialog(Frame());
        return RunDialog(dialog, [&](CUser& user) {
            user.ClickOn(Find("OK", dialog));
            ASSERT_TRUE(PumpUntil([&] { return dialog.GetPhase() == 2 && !dialog.IsScanning(); }));
            user.ClickOn(Find("OK", dialog));
        });
    };
    EXPECT_EQ(readTheDisc(), CSkinDialog::kResultOK);
    EXPECT_THAT(m_answers.m_arrMessages, ElementsAre(kWhere));
    // The field is filled although nothing on the label shows it.
    EXPECT_EQ(Field("Artist"), "Ada\b");

    // Once an object shows a field, the label itself shows what was read.
    AddLinked("Artist");
    EXPECT_EQ(readTheDisc(), CSkinDialog::kResultOK);
    EXPECT_THAT(m_answers.m_arrMessages, IsEmpty());
}

TEST_F(ReadCdDlgTest, F1AndTheCaptionsHelpOpenThePageOnReadingADisc)
{
    // The page's file and the title of the help window, compared as a pair, so that the right page
    // under a wrong title also fails.
    const std::pair<std::string, std::string> kReading = {"reading.html", "Kestrow Orvelle Help: Reading a disc"};
    CReadCdDlg dialog(Frame());
    RunDialog(dialog, [&](CUser& user) {
        EXPECT_EQ(HelpOpenedBy([&] { user.Press({WXK_F1}); }), kReading);
        // Opening the help must not close the dialog or count as an answer.
        EXPECT_TRUE(dialog.IsModal());
        // What the desktop sends for a click on the help area of the caption.
        EXPECT_EQ(HelpOpenedBy([&] {
                      wxHelpEvent help(wxEVT_HELP, dialog.GetId(), wxDefaultPosition, wxHelpEvent::Origin_HelpButton);
                      help.SetEventObject(&dialog);
                      dialog.GetEventHandler()->ProcessEvent(help);
                  }),
                  kReading);
        EXPECT_TRUE(dialog.IsModal());
        user.ClickOn(Find("Cancel", dialog));
    });
}
