/*
 * Checks how a disc's table of contents becomes the section key of a CD player text, and how that
 * section is read into a record. Tables are built from sample starts through the real parser, and
 * the texts are mostly strings passed straight to the lookup; the last test goes through a file on
 * disk. The lookup gives a record or nothing, so tests assert that there is one before they look
 * inside.
 */
#include "disc/CdPlayerFile.h"

#include "platform/Files.h"
#include "tests/disc/DiscSamples.h"
#include "tests/support/TestFolders.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// The last entry is the lead-out, so n + 1 entries make a disc of n tracks. value() throws when
// the parser refuses the table.
CCdToc MakeToc(const std::vector<SampleTrack>& entries)
{
    return CCdToc::Parse(MakeTocAnswer(entries)).value();
}

// Three tracks: 0:02:00, 4:10:33, 8:00:74; lead-out 12:30:05.
const CCdToc kThreeTracks = MakeToc({{{0, 2, 0}}, {{4, 10, 33}}, {{8, 0, 74}}, {{12, 30, 5}}});
// 0x200 + 0x40A21 + 0x8004A.
const char kThreeTracksKey[] = "[C0C6B]";
} // namespace

TEST(CdPlayerFileTest, MakesTheKeyOfTheTrackStarts)
{
    // A start is packed as minute, second and frame bytes: 4:10:33 becomes 0x040A21. With three
    // tracks the lead-out plays no part; with one, the length 75000 - 150 = 74850 = 0x12462 is
    // added to 0x200 and gives 12662.
    const std::pair<CCdToc, const char*> cases[] = {
        {kThreeTracks, kThreeTracksKey},
        // One track: 0x200 + (lead-out 1000 * 75 - first 150).
        {MakeToc({{{0, 2, 0}}, {{1000 / 60, 1000 % 60, 0}}}), "[12662]"},
        // Two tracks: 0x205 + 0x50000 + (600 * 75 - (150 + 5)) + 5.
        {MakeToc({{{0, 2, 5}}, {{5, 0, 0}}, {{10, 0, 0}}}), "[5B137]"},
        // Data tracks count as well.
        {MakeToc({{{0, 2, 0}, 0x14}, {{4, 10, 33}}, {{8, 0, 74}}, {{12, 30, 5}}}), kThreeTracksKey},
    };
    for (const auto& [toc, key] : cases)
        EXPECT_EQ(MakeCdPlayerKey(toc), key);
}

TEST(CdPlayerFileTest, FindsTheDiscsSection)
{
    // The key is matched without regard to case, and spaces after the bracket are ignored. Entry
    // 12 comes while eleven titles are held, so it is passed over; entry 11 is then the next one
    // due.
    const std::string text = "[Settings]\r\n"
                             "artist=Wrong\r\n"
                             "[c0c6bff]\r\n"
                             "artist=Not this one\r\n"
                             "[c0c6b]   \r\n"
                             "EntryType=1\r\n"
                             "artist=   Ada  \r\n"
                             "title=Night Ferry\r\n"
                             "numtracks=12\r\n"
                             "0=One\r\n"
                             "1= Two\r\n"
                             "2=Three\r\n"
                             "3=4\r\n4=5\r\n5=6\r\n6=7\r\n7=8\r\n8=9\r\n9=10\r\n"
                             "10=Eleven\r\n"
                             "12=After a gap\r\n"
                             "11=Twelve\r\n"
                             "[4711]\r\n"
                             "13=Someone else's\r\n";
    const std::optional<CCddbRecord> record = FindInCdPlayerText(text, kThreeTracks);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_strArtist, "Ada");
    EXPECT_EQ(record->m_strTitle, "Night Ferry");
    EXPECT_THAT(record->m_arrTrackTitles,
                ElementsAre("One", "Two", "Three", "4", "5", "6", "7", "8", "9", "10", "Eleven", "Twelve"));
    EXPECT_EQ(record->m_strComment, "CDPlayer.ini");
}

TEST(CdPlayerFileTest, StopsTakingTitlesAtAGap)
{
    // A title is taken only when its number equals the count of titles so far: 3 comes while two
    // are held and is dropped, 2 fits, and 4 comes while three are held.
    const std::optional<CCddbRecord> record =
        FindInCdPlayerText("[C0C6B]\n0=One\n1=Two\n3=Four\n2=Three\n4=Five", kThreeTracks);
    ASSERT_TRUE(record);
    EXPECT_THAT(record->m_arrTrackTitles, ElementsAre("One", "Two", "Three"));
    EXPECT_EQ(record->m_strArtist, "");
}

TEST(CdPlayerFileTest, FindsNothingInOtherOrBrokenTexts)
{
    // The bracket must open the line and the whole name must match. The explicit length of 8 keeps
    // the zero bytes inside the string.
    const std::string cases[] = {
        "",
        "[Settings]\nartist=Ada\n",
        "[C0C6]\nartist=Ada\n",
        " [C0C6B]\nartist=Ada\n",
        "C0C6B\nartist=Ada\n",
        "[",
        std::string("\0\xFF[\n\n\n]\0", 8),
        std::string(10000, '['),
    };
    for (const std::string& text : cases)
        EXPECT_FALSE(FindInCdPlayerText(text, kThreeTracks)) << text.size();

    // A table read from no disc has no key.
    EXPECT_FALSE(FindInCdPlayerText("[0]\nartist=Ada\n", CCdToc()));
}

TEST(CdPlayerFileTest, TakesASectionCutOffByTheEndOfTheFile)
{
    // An entry with nothing after the equals sign is an empty title, while a number without the
    // sign is no entry.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"[C0C6B]", {}},
        {"[C0C6B]\n0=", {""}},
        {"[C0C6B]\n0=One\n1", {"One"}},
        {"[C0C6B]\r\n\r\n0=One\r\n[", {"One"}},
    };
    for (const auto& [text, titles] : cases)
    {
        const std::optional<CCddbRecord> record = FindInCdPlayerText(text, kThreeTracks);
        ASSERT_TRUE(record) << text;
        EXPECT_EQ(record->m_arrTrackTitles, titles) << text;
    }
}

TEST(CdPlayerFileTest, ReadsTheFile)
{
    CTestFolders folders;
    const std::filesystem::path path = folders / "cdplayer.ini";
    ASSERT_TRUE(WriteFileAtomically(path, AsBytes("[C0C6B]\r\nartist=Ada\r\ntitle=Night Ferry\r\n0=One\r\n")));

    const std::optional<CCddbRecord> record = FindInCdPlayerFile(path, kThreeTracks);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_strTitle, "Night Ferry");
    EXPECT_THAT(record->m_arrTrackTitles, ElementsAre("One"));
    EXPECT_FALSE(FindInCdPlayerFile(folders / "missing.ini", kThreeTracks));
    EXPECT_FALSE(FindInCdPlayerFile(folders / "", kThreeTracks));
}
