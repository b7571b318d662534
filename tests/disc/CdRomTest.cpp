/*
 * Checks the listing of CD drives, the reading of their table of contents and CD-TEXT, and the
 * disc ids built from the tables. Drives are folders in a temporary block directory, and opening
 * one hands back a replay drive that answers from the fixture's script and notes its commands
 * there. A test fills the script first, reads, and then compares results and commands. The tests
 * of disc ids and CD-TEXT parsing need no drive; for the ids, libdiscid gives a second opinion.
 */
#include "disc/CdRom.h"

#include "platform/Files.h"
#include "tests/disc/DiscSamples.h"
#include "tests/disc/ReplayDrive.h"
#include "tests/support/TestFolders.h"

#include <discid/discid.h>
#include <gmock/gmock.h>

#include <random>

using testing::ElementsAre;
using testing::SizeIs;

namespace
{
// Bit 0x04 of the second field marks a data track: 0x16 has it, 0x12 does not. The last entry is
// the lead-out, at frame 95058.
const std::vector<SampleTrack> kCdExtra = {{{0, 2, 0}}, {{3, 20, 74}, 0x12}, {{9, 59, 1}, 0x16}, {{21, 7, 33}, 0x16}};
const Bytes kPause = {0x4B, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Bytes 7 and 8 hold the room for the answer: 0x0324 = 804, a 4-byte header and 100 entries of 8
// bytes, which are 99 tracks and the lead-out.
const Bytes kReadTrackTable = {0x43, 2, 0, 0, 0, 0, 0, 0x03, 0x24, 0};

class CdRomTest : public testing::Test
{
protected:
    void AddDevice(const std::string& name, std::string_view vendor = "", std::string_view model = "")
    {
        const std::filesystem::path device = m_folders / "block" / name / "device";
        std::filesystem::create_directories(device);
        WriteFileAtomically(device / "vendor", AsBytes(vendor));
        WriteFileAtomically(device / "model", AsBytes(model));
    }

    // The opener keeps a pointer to the fixture, so the result must not outlive the test. It notes
    // each path it is given, which lets a test prove that nothing was opened.
    CCdRom MakeCdRom()
    {
        return CCdRom({m_folders / "block", [this](const std::filesystem::path& node) {
                           m_arrOpened.push_back(node);
                           return std::make_unique<CReplayDrive>(m_script);
                       }});
    }

    // Can be called repeatedly in one test: the name files are written again, and a new CCdRom is
    // made because a second Init() on the same one fails.
    std::optional<CCdToc> ReadToc(CDiscInfo* cdText = nullptr)
    {
        AddDevice("sr0");
        CCdRom cdRom = MakeCdRom();
        cdRom.Init();
        return cdRom.ReadToc(0, cdText);
    }

    // A failed ASSERT leaves only this function, not the calling test. Entry 3 is the lead-out; it
    // counts as no data track although the sample gives it 0x16.
    static void ExpectCdExtra(const std::optional<CCdToc>& toc)
    {
        ASSERT_TRUE(toc);
        ASSERT_EQ(toc->GetTrackCount(), 3);
        for (int entry = 0; entry <= 3; ++entry)
        {
            EXPECT_EQ(toc->GetStart(entry), kCdExtra[entry].start) << entry;
            EXPECT_EQ(toc->IsDataTrack(entry), entry == 2) << entry;
        }
    }

    CTestFolders m_folders;
    DriveScript m_script;
    std::vector<std::string> m_arrOpened;
};

CCdToc MakeToc(const std::vector<SampleTrack>& entries)
{
    return CCdToc::Parse(MakeTocAnswer(entries)).value();
}

// libdiscid expects the lead-out in element 0 and the track starts from element 1 on. The id text
// belongs to the disc object, so it is copied into the result before that object is freed.
std::string GetIdFromLibDiscId(const std::vector<SampleTrack>& entries)
{
    const int trackCount = entries.size() - 1;
    std::array<int, 100> offsets = {entries.back().start.InFrames()};
    for (int track = 0; track < trackCount; ++track)
        offsets[track + 1] = entries[track].start.InFrames();
    const std::unique_ptr<DiscId, decltype(&discid_free)> disc(discid_new(), discid_free);
    return discid_put(disc.get(), 1, trackCount, offsets.data()) ? discid_get_freedb_id(disc.get()) : "refused";
}

std::vector<std::string> GetTitles(const CDiscInfo& info)
{
    std::vector<std::string> titles;
    for (const CTrackInfo& track : info.m_arrTracks)
        titles.push_back(track.m_strTitle);
    return titles;
}

CDiscInfo ParsePacks(ByteView answer)
{
    CDiscInfo info;
    EXPECT_TRUE(CCdRom::ParseCdText(answer, info));
    return info;
}
} // namespace

TEST_F(CdRomTest, ListsTheDrivesInOrderWithoutOpeningThem)
{
    // Only sr followed by nothing but a number is a drive, and the numbers are compared as
    // numbers, so sr10 comes after sr2.
    for (const char* name : {"sr10", "sda", "sr", "sr0p1", "sr2", "zram0"})
        AddDevice(name);
    AddDevice("sr0", "ACME    \n", "DVD-RW 16X      \n");

    CCdRom cdRom = MakeCdRom();
    EXPECT_EQ(cdRom.GetDriveCount(), 0);
    EXPECT_FALSE(cdRom.ReadToc(0));
    EXPECT_TRUE(cdRom.Init());
    EXPECT_FALSE(cdRom.Init());

    ASSERT_EQ(cdRom.GetDriveCount(), 3);
    EXPECT_EQ(cdRom.GetDriveLetter(0), "/dev/sr0");
    EXPECT_EQ(cdRom.GetDriveLetter(1), "/dev/sr2");
    EXPECT_EQ(cdRom.GetDriveLetter(2), "/dev/sr10");
    EXPECT_EQ(cdRom.GetDriveDescription(0), "ACME DVD-RW 16X");
    for (const int drive : {-1, 3})
    {
        EXPECT_EQ(cdRom.GetDriveLetter(drive), "");
        EXPECT_EQ(cdRom.GetDriveDescription(drive), "");
        EXPECT_FALSE(cdRom.ReadToc(drive));
    }
    EXPECT_THAT(m_arrOpened, ElementsAre());

    cdRom.ReadToc(1);
    EXPECT_THAT(m_arrOpened, ElementsAre("/dev/sr2"));
}

TEST_F(CdRomTest, ASystemWithoutADeviceListHasNoDrives)
{
    CCdRom cdRom = MakeCdRom();
    EXPECT_TRUE(cdRom.Init());
    EXPECT_EQ(cdRom.GetDriveCount(), 0);
}

TEST_F(CdRomTest, AsksANamelessDriveForItsName)
{
    AddDevice("sr0");
    CCdRom cdRom = MakeCdRom();
    cdRom.Init();
    EXPECT_EQ(cdRom.GetDriveDescription(0), "");
    EXPECT_THAT(m_script.commands, ElementsAre(Bytes{0x12, 0, 0, 0, 36, 0}));

    // 8 header bytes, 8 for the vendor, 16 for the model and 4 for the revision make the 36 bytes
    // asked for. Vendor and model are read as one text, so the spaces between them stay.
    const ByteView answer = AsBytes("12345678ACME    CD-ROM 52X      1.00");
    m_script.inquiry.assign(answer.begin(), answer.end());
    EXPECT_EQ(cdRom.GetDriveDescription(0), "ACME    CD-ROM 52X");
    // Byte 12 is the first after ACME (8 + 4); a zero there ends the text.
    m_script.inquiry[12] = 0;
    EXPECT_EQ(cdRom.GetDriveDescription(0), "ACME");
}

TEST_F(CdRomTest, PausesThePlayAndReadsTheTracksAndTheCdText)
{
    m_script.toc = MakeTocAnswer(kCdExtra);
    m_script.cdText = MakeSampleCdText();
    // A refused pause must not keep the table from being read, so both rounds expect the same
    // commands.
    for (const bool refusesPause : {false, true})
    {
        SCOPED_TRACE(refusesPause ? "pause refused" : "paused");
        m_script.refusesPause = refusesPause;
        m_script.commands.clear();
        m_script.timeOuts.clear();
        CDiscInfo info;
        ExpectCdExtra(ReadToc(&info));
        EXPECT_EQ(info.m_strTitle, "Night Ferry");
        EXPECT_THAT(m_script.commands,
                    ElementsAre(kPause, kReadTrackTable, Bytes{0x43, 2, 5, 0, 0, 0, 0, 0x13, 0x88, 0}));
        EXPECT_THAT(m_script.timeOuts, ElementsAre(5000, 5000, 10000));
    }
}

TEST_F(CdRomTest, ReadsTheTracksWithoutCdText)
{
    m_script.toc = MakeTocAnswer(kCdExtra);
    ExpectCdExtra(ReadToc());
    EXPECT_THAT(m_script.commands, ElementsAre(kPause, kReadTrackTable));

    CDiscInfo info;
    ExpectCdExtra(ReadToc(&info));
    EXPECT_TRUE(info.m_arrTracks.empty());
}

TEST_F(CdRomTest, TurnsToTheDriverWhenCommandsAreRefused)
{
    // The driver delivers the table but no CD-TEXT, so the title stays empty although the script
    // has one. Entries are counted from 0 even though the first track is number 5.
    m_script.refusesPassThrough = true;
    m_script.toc = MakeTocAnswer(kCdExtra, 5);
    m_script.cdText = MakeSampleCdText();
    CDiscInfo info;
    const std::optional<CCdToc> toc = ReadToc(&info);
    ExpectCdExtra(toc);
    EXPECT_EQ(toc.value().GetFirstTrack(), 5);
    EXPECT_EQ(info.m_strTitle, "");
}

TEST_F(CdRomTest, ReadsOnlyATableThatADiscCanHave)
{
    // Byte 2 of the answer is the first track number and byte 3 the last. Bytes 0 and 1 give the
    // length without themselves: 2 + 4 * 8 = 34 here, so 33 ends one byte short of the whole
    // lead-out.
    const auto changed = [](int offset, std::uint8_t value) {
        Bytes answer = MakeTocAnswer(kCdExtra);
        answer[offset] = value;
        return answer;
    };
    Bytes cut = MakeTocAnswer(kCdExtra);
    cut.pop_back();
    const std::pair<const char*, Bytes> unreadable[] = {
        {"empty drive", {}},
        {"not ready", Bytes(CCdToc::kMaxSize)},
        {"half a header", {0, 2}},
        {"first after last", changed(2, 4)},
        {"track 0", MakeTocAnswer(kCdExtra, 0)},
        {"track 100", MakeTocAnswer(kCdExtra, 98)},
        {"more tracks than entries", changed(3, 99)},
        {"cut short", cut},
    };
    for (const bool refused : {false, true})
    {
        m_script.refusesPassThrough = refused;
        for (const auto& [name, answer] : unreadable)
        {
            m_script.toc = answer;
            EXPECT_FALSE(ReadToc()) << name;
        }
        m_script.toc = MakeTocAnswer(std::vector<SampleTrack>(100));
        EXPECT_EQ(ReadToc().value().GetTrackCount(), 99);
    }
    EXPECT_FALSE(CCdToc::Parse(changed(1, 33))) << "the stated length ends inside the lead-out";
}

TEST_F(CdRomTest, ANodeThatIsNoDriveGivesNothing)
{
    for (const std::filesystem::path& node : {m_folders / "missing", std::filesystem::path("/dev/null")})
    {
        CCdDevice device(node);
        EXPECT_FALSE(device.Execute(Bytes(6), 36, std::chrono::seconds(1)));
        EXPECT_FALSE(device.ReadTocFromDriver());
    }
}

TEST(DiscIdTest, BuildsTheIdAndTheQuery)
{
    // For the second disc the starts fall in seconds 2, 250 and 480, whose digit sums 2 + 7 + 12 =
    // 21 give 0x15; the length 750 - 2 = 748 gives 0x02EC, and the last byte is the track count.
    // The query ends with the second of the lead-out, 750, not with that length.
    const std::pair<std::vector<SampleTrack>, const char*> cases[] = {
        {{{{0, 2, 0}}, {{3, 0, 50}}}, "cddb+query+0200b201+1+150+180"},
        {{{{0, 2, 32}}, {{4, 10, 5}}, {{8, 0, 74}}, {{12, 30, 0}}}, "cddb+query+1502ec03+3+182+18755+36074+750"},
        {kCdExtra, "cddb+query+1b04f103+3+150+15074+44926+1267"},
    };
    for (const auto& [entries, query] : cases)
    {
        EXPECT_EQ(CCdRom::BuildCddbQuery(MakeToc(entries)), query);
        EXPECT_THAT(query, testing::HasSubstr(GetIdFromLibDiscId(entries)));
    }
    EXPECT_EQ(CCdRom::ComputeDiscId(CCdToc()), 0u);
}

TEST(DiscIdTest, AgreesWithLibDiscIdForEveryNumberOfTracks)
{
    // The fixed seed gives the same discs on each run.
    std::mt19937 random(1);
    for (int trackCount = 1; trackCount <= 99; ++trackCount)
    {
        std::vector<SampleTrack> entries;
        // Makes one entry more than there are tracks, for the lead-out. Steps shrink as tracks
        // increase, so the disc stays below 74 minutes: at most 150 + 99 * 3329 = 329721 frames.
        for (int frame = 150; std::ssize(entries) <= trackCount; frame += 300 + random() % (300000 / trackCount))
            entries.push_back({{frame / 75 / 60, frame / 75 % 60, frame % 75}});
        EXPECT_EQ(CCdRom::ComputeDiscId(MakeToc(entries)), std::stoul(GetIdFromLibDiscId(entries), nullptr, 16))
            << trackCount;
    }
}

TEST(CdTextTest, JoinsTextsAcrossPacksAndNamesGuestPerformers)
{
    const CDiscInfo info = ParsePacks(MakeSampleCdText());
    EXPECT_EQ(info.m_strTitle, "Night Ferry");
    EXPECT_EQ(info.m_strPerformer, "Ada");
    EXPECT_THAT(GetTitles(info), ElementsAre("", "One", "Bo / The Long Way Home", "3"));
}

TEST(CdTextTest, PaddingAddsEmptyTitles)
{
    // A performer who differs from the disc's is put before the title, and case matters, so ada
    // counts as a guest. The fourth text in both packs is empty and still makes an entry.
    const CDiscInfo info = ParsePacks(MakeCdTextAnswer({{0x80, 0, "Album|One|||"}, {0x81, 0, "Ada|ada|Bo||"}}));
    EXPECT_THAT(GetTitles(info), ElementsAre("", "ada / One", "Bo / ", ""));
}

TEST(CdTextTest, SkipsOtherLanguagesAndOtherTypes)
{
    // The first text fills its pack of 12 characters, so it goes on in the next pack of the same
    // type and language, here the last one.
    const Bytes answer = MakeCdTextAnswer(
        {{0x80, 0, "The Long Way"}, {0x80, 0, "Der Heimweg|", 1}, {0x86, 0, "Catalogue 1|"}, {0x80, 0, " Home"}});
    EXPECT_EQ(ParsePacks(answer).m_strTitle, "The Long Way Home");
}

TEST(CdTextTest, StopsAtAGapInTheSequenceAndAtTheEndOfTheAnswer)
{
    Bytes gap = MakeSampleCdText();
    // After a header of 4 bytes come packs of 18, with the sequence number in byte 2. The third
    // pack no longer follows the second, so reading stops with the texts finished by then.
    ++gap[4 + 2 * 18 + 2];
    EXPECT_THAT(GetTitles(ParsePacks(gap)), ElementsAre("", "One"));
    EXPECT_THAT(GetTitles(ParsePacks(ByteView(MakeSampleCdText()).first(4 + 3 * 18 - 1))), ElementsAre("", "One"));
}

TEST(CdTextTest, CutsAnOverlongText)
{
    // 40 * 12 = 480 characters are cut to 255. The rest is dropped up to the end of the text, so
    // the next title still goes to track 1.
    std::vector<SamplePack> packs(40, {0x80, 0, "123456789012"});
    packs.push_back({0x80, 0, "|Next"});
    const CDiscInfo info = ParsePacks(MakeCdTextAnswer(packs));
    EXPECT_THAT(info.m_strTitle, SizeIs(255));
    EXPECT_EQ(info.m_arrTracks.at(1).m_strTitle, "Next");
}

TEST(CdTextTest, FindsNothingWithoutTitlesOrPerformers)
{
    for (const Bytes& answer : {Bytes(), Bytes(5000), MakeCdTextAnswer({{0x85, 0, "Message"}})})
    {
        CDiscInfo info;
        EXPECT_FALSE(CCdRom::ParseCdText(answer, info));
        EXPECT_TRUE(info.m_arrTracks.empty());
    }
}
