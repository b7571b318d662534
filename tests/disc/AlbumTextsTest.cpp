#include "disc/AlbumTexts.h"

#include "tests/disc/DiscSamples.h"

#include <gmock/gmock.h>

namespace
{
CCdToc MakeToc(const std::vector<SampleTrack>& entries)
{
    return CCdToc::Parse(MakeTocAnswer(entries)).value();
}

const std::vector<SampleTrack> kAudioDisc = {{{0, 2, 0}}, {{3, 20, 74}}, {{9, 59, 1}}, {{21, 7, 33}}};
} // namespace

TEST(AlbumTextsTest, ListsTheTracksOfATableOfContentsWithTheirTimes)
{
    const std::vector<SampleTrack> cdExtra = {{{0, 2, 0}}, {{3, 20, 74}}, {{9, 59, 1}, 0x14}, {{21, 7, 33}}};
    const std::vector<SampleTrack> dataFirst = {{{0, 2, 0}, 0x14}, {{3, 0, 0}}, {{5, 30, 0}}};
    struct Case
    {
        std::vector<SampleTrack> disc;
        std::string oldText;
        std::string suffix;
        std::string tracks;
        int total;
    };
    const Case cases[] = {
        // The second track starts on a later frame than the third, so it is a second shorter.
        {kAudioDisc, "", "", "1. \bTrack 1\b 3:18\b2. \bTrack 2\b 6:38\b3. \bTrack 3\b 11:08\b", 1265},
        {kAudioDisc, "1. \bOld One\b 9:59\b2. \bOld Two\b", " - Disc 2",
         "1. \bOld One\b 3:18\b2. \bOld Two\b 6:38\b3. \bTrack 3 - Disc 2\b 11:08\b", 1265},
        // The data track and the session gap before it are no part of the last audio track.
        {cdExtra, "", " - Disc 1", "1. \bTrack 1 - Disc 1\b 3:18\b2. \bTrack 2 - Disc 1\b 4:06\b", 198 + 247},
        {dataFirst, "1. \bKept\b", "", "1. \bKept\b 2:30\b", 150},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tracks);
        int total = -1;
        EXPECT_EQ(MakeTocTrackList(MakeToc(c.disc), c.oldText, c.suffix, total), c.tracks);
        EXPECT_EQ(total, c.total);
    }
    EXPECT_EQ(MakeTotalTimeText(1265), "21:05\b");
    EXPECT_EQ(MakeTotalTimeText(61), "1:01\b");
    EXPECT_EQ(MakeTotalTimeText(-3), "0:00\b");
}

TEST(AlbumTextsTest, RetitlesTracksAndKeepsWhatTheRecordLacks)
{
    const std::string list = "1. \bTrack 1\b 3:18\b2. \bTrack 2\b 6:38\b3. \bTrack 3\b 11:08\b";
    EXPECT_EQ(RetitleTrackList(list, {" One ", "T\two\r\nlines\bend"}),
              "1. \bOne\b 3:18\b2. \bT wo\rlines end\b 6:38\b3. \bTrack 3\b 11:08\b");
    EXPECT_EQ(RetitleTrackList(list, {"A", "B", "C", "D"}), "1. \bA\b 3:18\b2. \bB\b 6:38\b3. \bC\b 11:08\b");
    EXPECT_EQ(RetitleTrackList("", {"A"}), "");
    EXPECT_EQ(RetitleTrackList("1. \bX", {"A"}), "1. \bA\b");
}

TEST(AlbumTextsTest, CleansTextsForOneField)
{
    EXPECT_EQ(CleanFieldText("A\r\nB\tC\bD\rE\n"), "A\rB C D\rE\n");
}

TEST(AlbumTextsTest, ListsTheRowsOfTheMp3Table)
{
    EXPECT_EQ(MakeMp3TrackList({{"Ada-Ferry", "3:01"}, {"Two", ""}}), "1. \bAda-Ferry\b 3:01\b2. \bTwo\b \b");
    EXPECT_EQ(MakeMp3TrackList({}), "");
}
