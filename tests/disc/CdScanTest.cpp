/*
 * Runs whole disc scans against a replayed machine, a local test server and temporary folders, and
 * checks the snapshot taken afterwards. The fixture starts with the sources off and an audio disc
 * in the drive; a test switches on what it needs, sets the drive's script and the server's
 * replies, and calls Scan(). Replies are used up in the order given, so the number of requests
 * shows how far a scan went. One test runs the scan on a second thread to stop it midway, and the
 * last looks at the parsing of the mount list alone.
 */
#include "disc/CdScan.h"

#include "disc/CdPlayerFile.h"
#include "platform/Files.h"
#include "tests/disc/DiscSamples.h"
#include "tests/disc/Mp3Samples.h"
#include "tests/disc/ReplaySystem.h"
#include "tests/disc/TestServer.h"
#include "tests/support/TestFolders.h"

#include <gmock/gmock.h>

#include <thread>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using enum ServerReply::EThen;

namespace
{
const std::vector<SampleTrack> kAudioDisc = {{{0, 2, 0}}, {{3, 20, 74}}, {{9, 59, 1}}, {{21, 7, 33}}};
const std::vector<SampleTrack> kDataDisc = {{{0, 2, 0}, 0x14}, {{40, 0, 0}}};

// The number completes the 8-digit disc id, so count may be at most 10. The line with the single
// dot ends the list.
std::string MakeMatchesReply(int count)
{
    std::string reply = kHttpOk + "211 Found inexact matches\r\n";
    for (int i = 0; i < count; ++i)
        reply += "rock f202560" + std::to_string(i) + " Ada / Take " + std::to_string(i) + "\r\n";
    return reply + ".\r\n";
}

// Members are public because the cases of one test set them through a CdScanTest reference, which
// a derived test class may not do with protected ones.
class CdScanTest : public testing::Test
{
public:
    CdScanTest()
    {
        m_options.freedb = m_options.cdText = m_options.cdPlayer = m_options.mp3 = false;
        // Longer than a test may run, so a scan that needs a time-out to end shows up as a hang.
        m_options.timeOut = 1h;
        m_replay.m_script.toc = MakeTocAnswer(kAudioDisc);
    }

    // The system is made here, after the test has set up the script and the mount. Run() works on
    // the calling thread, so Take() comes after the scan has ended.
    CCdScan::Snapshot Scan()
    {
        m_options.system = m_replay.Make();
        CCdScan scan;
        scan.Run(m_options);
        return scan.Take();
    }

    // Both sites are the test server, so turning to the fallback cannot lead to another host.
    void UseServer(const CTestServer& server)
    {
        m_options.freedb = true;
        m_options.site = m_options.fallbackSite = server.GetSite();
    }

    // The comment of a record names the source it came from.
    static std::vector<std::string> Sources(const CCdScan::Snapshot& scan)
    {
        std::vector<std::string> sources;
        for (const CCddbRecord& record : scan.matches)
            sources.push_back(record.m_strComment);
        return sources;
    }

    CTestFolders m_folders;
    // Built from m_folders, so it has to be declared after it.
    CReplaySystem m_replay{m_folders / "machine"};
    CdScanOptions m_options;
};
} // namespace

TEST_F(CdScanTest, CollectsTheMatchesOfEverySourceInOrder)
{
    m_replay.m_script.cdText = MakeSampleCdText();
    const CCdToc toc = CCdToc::Parse(MakeTocAnswer(kAudioDisc)).value();
    const std::filesystem::path player = m_folders / "cdplayer.ini";
    // The section name comes from the same table that the drive replays, so the entry matches this
    // disc.
    WriteFileAtomically(player, AsBytes(MakeCdPlayerKey(toc) + "\nartist=Bo\ntitle=Tape\n0=A\n1=B\n2=C\n"));
    m_options.cdText = m_options.cdPlayer = true;
    m_options.cdPlayerPath = player;

    CTestServer server({{MakeMatchesReply(2)}, {MakeRecordReply("Ada", "Take 0")}, {MakeRecordReply("Ada", "Take 1")}});
    UseServer(server);
    const CCdScan::Snapshot scan = Scan();

    EXPECT_TRUE(scan.finished);
    EXPECT_EQ(scan.result, ECdScanResult::Done);
    EXPECT_EQ(scan.error, "");
    EXPECT_THAT(Sources(scan), ElementsAre("Freedb", "Freedb", "CD-TEXT", "CDPlayer.ini"));
    EXPECT_EQ(scan.matches[1].m_strTitle, "Take 1");
    EXPECT_EQ(scan.matches[1].m_nYear, 1998);
    EXPECT_EQ(scan.matches[2].m_strArtist, "Ada");
    EXPECT_EQ(scan.matches[2].m_strTitle, "Night Ferry");
    // Parsed CD-TEXT has an entry for the disc itself in front of the tracks; the record leaves it
    // out.
    EXPECT_THAT(scan.matches[2].m_arrTrackTitles, ElementsAre("One", "Bo / The Long Way Home", "3"));
    EXPECT_THAT(scan.matches[3].m_arrTrackTitles, ElementsAre("A", "B", "C"));
    ASSERT_TRUE(scan.toc);
    EXPECT_EQ(scan.toc->GetTrackCount(), 3);
    EXPECT_THAT(server.Finish(), testing::SizeIs(3));
}

TEST_F(CdScanTest, EndsAsTheDriveAndTheSourcesAnswer)
{
    struct Case
    {
        const char* name;
        std::function<void(CdScanTest&)> setUp;
        ECdScanResult result;
        std::vector<std::string> sources;
        const char* error = "";
    };
    const Case cases[] = {
        {"only the table of contents", [](CdScanTest&) {}, ECdScanResult::Done, {}},
        {"CD-TEXT only",
         [](CdScanTest& test) {
             test.m_options.cdText = true;
             test.m_replay.m_script.cdText = MakeSampleCdText();
         },
         ECdScanResult::Done,
         {"CD-TEXT"}},
        {"a disc without CD-TEXT", [](CdScanTest& test) { test.m_options.cdText = true; }, ECdScanResult::Done, {}},
        {"pass-through refused, so the driver's table is read and no CD-TEXT",
         [](CdScanTest& test) {
             test.m_options.cdText = true;
             test.m_replay.m_script.cdText = MakeSampleCdText();
             test.m_replay.m_script.refusesPassThrough = true;
         },
         ECdScanResult::Done,
         {}},
        {"an empty drive",
         [](CdScanTest& test) { test.m_replay.m_script.toc.clear(); },
         ECdScanResult::DriveNotReady,
         {}},
        {"no such drive", [](CdScanTest& test) { test.m_options.drive = 1; }, ECdScanResult::DriveNotReady, {}},
        {"a CD player database that lacks the disc",
         [](CdScanTest& test) {
             test.m_options.cdPlayer = true;
             test.m_options.cdPlayerPath = test.m_folders / "cdplayer.ini";
             WriteFileAtomically(test.m_options.cdPlayerPath, AsBytes(std::string_view("[1234]\nartist=X\n")));
         },
         ECdScanResult::Done,
         {}},
        {"a data disc without the MP3 source",
         [](CdScanTest& test) { test.m_replay.m_script.toc = MakeTocAnswer(kDataDisc); },
         ECdScanResult::NoMusicTracks,
         {}},
        {"a data disc that is not mounted",
         [](CdScanTest& test) {
             test.m_options.mp3 = true;
             test.m_replay.m_script.toc = MakeTocAnswer(kDataDisc);
         },
         ECdScanResult::NoMusicTracks,
         {},
         "not mounted"},
        {"a data disc without MP3 files",
         [](CdScanTest& test) {
             test.m_options.mp3 = true;
             test.m_replay.m_script.toc = MakeTocAnswer(kDataDisc);
             std::filesystem::create_directories(test.m_folders / "disc");
             test.m_replay.Mount(test.m_folders / "disc");
         },
         ECdScanResult::NoMusicTracks,
         {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CdScanTest& test = *this;
        // The cases share one fixture, so options, script and mount are set back before each
        // setUp; otherwise the missing drive or the refused commands of one case would carry over
        // to the next. The new options also replace what the constructor set, so the sources are
        // switched off again.
        test.m_options = {};
        test.m_options.freedb = test.m_options.cdText = test.m_options.cdPlayer = test.m_options.mp3 = false;
        test.m_replay.m_script = {};
        test.m_replay.m_script.toc = MakeTocAnswer(kAudioDisc);
        test.m_replay.Mount({});
        c.setUp(test);
        const CCdScan::Snapshot scan = Scan();
        EXPECT_TRUE(scan.finished);
        EXPECT_EQ(scan.result, c.result);
        EXPECT_THAT(Sources(scan), ElementsAreArray(c.sources));
        // HasSubstr accepts every text when the expected part is empty, so the error is pinned
        // down only by a case that names one.
        EXPECT_THAT(scan.error, HasSubstr(c.error));
    }
}

TEST_F(CdScanTest, ReadsTheMp3FilesOfAMountedDataDisc)
{
    const std::filesystem::path disc = m_folders / "my disc";
    std::filesystem::create_directories(disc / "cd1");
    const Bytes shortSong = MakeConstantRateMp3({}, 40000);
    const Bytes longSong = MakeConstantRateMp3({}, 80000);
    WriteFileAtomically(disc / "cd1" / "02_second_song.mp3",
                        Concat({MakeId3v2Tag({{"TPE1", "Ada"}, {"TIT2", "Ferry"}}), shortSong}));
    WriteFileAtomically(disc / "01 first.MP3", longSong);
    WriteFileAtomically(disc / "cover.jpg", AsBytes(std::string_view("no sound")));
    m_replay.m_script.toc = MakeTocAnswer(kDataDisc);
    m_replay.Mount(disc);
    m_options.mp3 = true;

    const CCdScan::Snapshot scan = Scan();
    EXPECT_TRUE(scan.finished);
    // The window ends the scan once it has shown every file.
    EXPECT_EQ(scan.result, ECdScanResult::Running);
    // The names come from the files: 02_second_song.mp3 loses its extension, gets spaces for
    // underscores and a capital for each word. Subfolders are searched, .MP3 counts like .mp3, and
    // the picture is passed over.
    ASSERT_THAT(scan.mp3Names, testing::UnorderedElementsAre("01 First", "02 Second Song"));
    ASSERT_EQ(scan.mp3Titles.size(), 2u);
    ASSERT_EQ(scan.mp3Times.size(), 2u);
    // A folder lists its files in no fixed order, so the index of the tagged file is looked up
    // first. The three lists share that index.
    const std::size_t second = scan.mp3Names[0] == "02 Second Song" ? 0 : 1;
    EXPECT_EQ(scan.mp3Titles[second], "Ada-Ferry");
    EXPECT_EQ(scan.mp3Titles[1 - second], "");
    EXPECT_EQ(scan.mp3Times[1 - second], "0:05");
}

TEST_F(CdScanTest, DropsEveryFreedbMatchWhenARecordCannotBeRead)
{
    m_replay.m_script.cdText = MakeSampleCdText();
    m_options.cdText = true;
    // The third record fails, so the two already read are dropped and the last two replies are not
    // asked for: one query and three reads make 4 requests.
    CTestServer server({{MakeMatchesReply(5)},
                        {MakeRecordReply("Ada", "Take 0")},
                        {MakeRecordReply("Ada", "Take 1")},
                        {kHttpOk + "401 No such CD entry in database.\r\n"},
                        {MakeRecordReply("Ada", "Take 3")},
                        {MakeRecordReply("Ada", "Take 4")}});
    UseServer(server);
    const CCdScan::Snapshot scan = Scan();
    EXPECT_EQ(scan.result, ECdScanResult::Done);
    EXPECT_EQ(scan.error, "Error: Could not read the Freedb record.");
    EXPECT_THAT(Sources(scan), ElementsAre("CD-TEXT"));
    EXPECT_THAT(server.Finish(), testing::SizeIs(4));
}

TEST_F(CdScanTest, ReportsAServerFailureAndGoesOnWithTheOtherSources)
{
    m_replay.m_script.cdText = MakeSampleCdText();
    m_options.cdText = true;
    // No match is an ordinary answer and leaves the error empty; a failed HTTP status and a
    // connection closed without an answer set it. In all three cases the scan goes on to CD-TEXT
    // and ends as Done.
    const std::pair<std::vector<ServerReply>, const char*> cases[] = {
        {{{kHttpOk + "202 No match for disc ID f2025603.\r\n"}}, ""},
        {{{"HTTP/1.0 500 Internal Server Error\r\n\r\n"}}, "An unexpected error occurred"},
        {{{"", Close}}, "did not respond in time"},
    };
    for (const auto& [replies, error] : cases)
    {
        SCOPED_TRACE(error);
        CTestServer server(replies);
        UseServer(server);
        const CCdScan::Snapshot scan = Scan();
        EXPECT_EQ(scan.result, ECdScanResult::Done);
        EXPECT_THAT(scan.error, HasSubstr(error));
        EXPECT_THAT(Sources(scan), ElementsAre("CD-TEXT"));
    }
}

TEST_F(CdScanTest, AsksTheFallbackServerWhenTheChosenOneRefusesAndKeepsTheChoice)
{
    // The socket is bound but does not listen, so connections to its port are refused. Keeping it
    // open stops others from taking the port.
    CFileDescriptor closed;
    CCddbSite refusing = BindToLoopback(closed);
    refusing.m_strDescription = "Chosen";
    CTestServer fallback({{MakeMatchesReply(1)}, {MakeRecordReply("Ada", "Take 0")}});
    m_options.freedb = true;
    m_options.site = refusing;
    m_options.fallbackSite = fallback.GetSite();

    // A copy to compare with afterwards: turning to the fallback must not change the site that was
    // chosen.
    const CdScanOptions before = m_options;
    const CCdScan::Snapshot scan = Scan();
    EXPECT_EQ(scan.error, "");
    EXPECT_THAT(Sources(scan), ElementsAre("Freedb"));
    EXPECT_EQ(m_options.site, before.site);
    EXPECT_THAT(fallback.Finish(), testing::SizeIs(2));
}

TEST_F(CdScanTest, StopsWhileTheServerIsSlowAndStillFinishes)
{
    // Declared before the server, whose callback writes to it, so that it outlives the server.
    std::atomic<bool> asked = false;
    CTestServer server({{"", StayOpen, std::string::npos, [&] { asked = true; }}});
    UseServer(server);
    m_options.system = m_replay.Make();

    // The worker gets its own copy of the options and shares the scan. The stop comes only after
    // the server has seen the request, so it falls into the wait for the answer; with a time-out
    // of an hour, join() returns soon only if the stop ends that wait.
    const auto scan = std::make_shared<CCdScan>();
    std::thread worker([scan, options = m_options] { scan->Run(options); });
    while (!asked)
        std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(scan->IsFinished());
    scan->RequestStop();
    worker.join();

    const CCdScan::Snapshot result = scan->Take();
    EXPECT_TRUE(result.finished);
    EXPECT_THAT(result.matches, IsEmpty());
    // A stop is no failure, so it leaves no error text.
    EXPECT_EQ(result.error, "");
}

TEST(CdScanMounts, FindsTheMountPointOfADevice)
{
    // Spaces part the fields of the list, so a space within a path is written as octal \040 and
    // has to be turned back. A line without a mount point is passed over.
    const std::string mounts = "sysfs /sys sysfs rw 0 0\n"
                               "/dev/sr1 /media/other iso9660 ro 0 0\n"
                               "/dev/sr0 /media/ann/My\\040Disc iso9660 ro,nosuid 0 0\n"
                               "broken\n";
    EXPECT_EQ(CCdScan::FindMountPoint(mounts, "/dev/sr0"), std::filesystem::path("/media/ann/My Disc"));
    EXPECT_EQ(CCdScan::FindMountPoint(mounts, "/dev/sr1"), std::filesystem::path("/media/other"));
    EXPECT_EQ(CCdScan::FindMountPoint(mounts, "/dev/sr2"), std::nullopt);
    EXPECT_EQ(CCdScan::FindMountPoint(mounts, ""), std::nullopt);
    EXPECT_EQ(CCdScan::FindMountPoint("", "/dev/sr0"), std::nullopt);
}
