/*
 * Feeds hand-made server texts to the CDDB parsers and compares what comes out. CCddbAnswer takes
 * an HTTP answer byte by byte and must report a result only once it is complete, while the line
 * and record parsers take finished strings and give nothing for those they refuse. The record
 * tests build on kSampleRecord, several of them by swapping one piece, so a failure points at that
 * piece. Expected texts are in Windows-1252.
 */
#include "disc/CddbClient.h"

#include "disc/CddbAnswer.h"
#include "tests/disc/DiscSamples.h"

#include <gmock/gmock.h>

using namespace std::string_literals;
using testing::ElementsAre;
using testing::SizeIs;

namespace
{
// Swaps the first occurrence of the piece in a copy of the sample record and parses the result.
// The piece must occur in the sample, or replace() throws std::out_of_range.
std::optional<CCddbRecord> ParseChangedRecord(const std::string& piece, const std::string& replacement)
{
    std::string text = kSampleRecord;
    return CCddbClient::ParseXmcd(text.replace(text.find(piece), piece.size(), replacement));
}
} // namespace

TEST(CddbAnswerTest, IsOverOnlyWithItsLastByte)
{
    // Codes 210 and 211 bring a list that ends at a line with a lone dot, while 200 and 401 end
    // with their first line. A dot at either end of a longer line belongs to the list, and so does
    // an empty line.
    const std::pair<std::string, const char*> cases[] = {
        {kHttpOk + "200 rock 0200b201 A / B\r\n", "200 rock 0200b201 A / B"},
        {kHttpOk + "210 List\r\n.one\r\n\r\ntwo.\r\n.\r\n", "210 List\n.one\n\ntwo."},
        {"HTTP/1.0 203 Cached\nServer: x\n\n211 List\none\n.\n", "211 List\none"},
        {kHttpOk + "210 Empty list\r\n.\r\n", "210 Empty list"},
        {kHttpOk + "401 No such entry\r\n", "401 No such entry"},
    };
    for (const auto& [text, body] : cases)
    {
        CCddbAnswer answer;
        for (const char c : text)
        {
            ASSERT_FALSE(answer.GetResult()) << text;
            answer.Append({&c, 1});
        }
        answer.Append("more\r\n");
        EXPECT_EQ(answer.GetResult(), ECddbResult::Done) << text;
        EXPECT_EQ(answer.GetBody(), body);
    }
}

TEST(CddbMatchTest, ReadsALine)
{
    // A slash with spaces around it splits artist from title before a bare one does, so "Either/Or
    // / Live" gives "Either/Or" and "Live". Without a slash the whole text is the title.
    const std::pair<const char*, CCddbMatch> cases[] = {
        {"rock   F2025603  Ada  /  Night / Day ", {"rock", 0xF2025603, "Ada", "Night / Day"}},
        {"data 0000001f Ada/Live", {"data", 0x1F, "Ada", "Live"}},
        {"rock 0000001F Either/Or / Live", {"rock", 0x1F, "Either/Or", "Live"}},
        {"80s 0000001f Caf\xC3\xA9 Live", {"80s", 0x1F, "", "Caf\xE9 Live"}},
    };
    for (const auto& [line, match] : cases)
        EXPECT_EQ(CCddbMatch::Parse(line), match) << line;

    // The disc id must be exactly eight hex digits: 0x00b201 and +200b201 have eight characters
    // too, and a lenient number parser would take them.
    for (const char* line : {"", "rock", "rock 0200b201 ", "hard rock 0200b201 A / B", "rock&cmd=x 0200b201 A / B",
                             "Rock 0200b201 A / B", "rock 10200b201 A / B", "rock -1 A / B",
                             // A category of two words shifts the disc id out of its place.
                             "new age 39060705 Ada / Calm", "rock 1f Ada / Live", "rock 0200b20g A / B",
                             "rock 0x00b201 A / B", "rock +200b201 A / B"})
        EXPECT_FALSE(CCddbMatch::Parse(line)) << line;
}

TEST(CddbSiteTest, ReadsALine)
{
    // Positions become minutes of arc, 37 * 60 + 21 = 2241, and a comma serves as well as a dot.
    EXPECT_EQ(CCddbSite::Parse("a.example http 80 /cgi N037.21 E121,55 Somewhere"),
              (CCddbSite{"a.example", 80, "/cgi", true, 37 * 60 + 21, true, 121 * 60 + 55, "Somewhere"}));

    for (const char* line : {"", "a cddbp 80 - N037.21 E121.55 Text", "a http 80 /cgi N037.21 E121.55 ",
                             "a http 80 /cgi N37.21 E121.55 Text", "a http 80 /cgi E037.21 E121.55 Text",
                             "a http 80 /cgi N037.21 N121.55 Text", "a http 80 /cgi N0x7.21 E121.55 Text",
                             "a http 80 /cgi N037.21 E121.5x Text"})
        EXPECT_FALSE(CCddbSite::Parse(line)) << line;
}

TEST(XmcdTest, ReadsEveryField)
{
    const CCddbRecord record = CCddbClient::ParseXmcd(kSampleRecord).value();
    EXPECT_THAT(record.m_arrFrameOffsets, ElementsAre(150, 15000));
    EXPECT_EQ(record.m_nDiscLength, 600);
    EXPECT_EQ(record.m_nRevision, 7);
    EXPECT_EQ(record.m_strClientName, "Ripper");
    EXPECT_EQ(record.m_strClientVersion, "2.1");
    EXPECT_EQ(record.m_strComment, "beta");
    EXPECT_EQ(record.m_nDiscId, 0xE1025603);
    EXPECT_EQ(record.m_strArtist, "Ada");
    // The two DTITLE lines are joined before the split at the first spaced slash, so the second
    // slash stays in the title.
    EXPECT_EQ(record.m_strTitle, "Night Ferry / Live");
    EXPECT_EQ(record.m_nYear, 1998);
    EXPECT_EQ(record.m_strGenre, "Folk Rock");
    EXPECT_THAT(record.m_arrTrackTitles, ElementsAre("E=mc2", "The Long Way Home"));
    EXPECT_EQ(record.m_strExtendedData, "First\r\nSecond");
    EXPECT_THAT(record.m_arrExtendedTrackData, ElementsAre("", "Encore"));
    EXPECT_THAT(record.m_arrPlayOrder, ElementsAre(2, 1));
}

TEST(XmcdTest, RefusesAnIncompleteRecord)
{
    // Each change takes away one thing a record needs. Without EXTT1 there are two titles but one
    // extended text, and e102560 is a digit short.
    const std::pair<const char*, const char*> changes[] = {
        {"210 rock", "401 rock"},
        {"# xmcd", "#"},
        {"Track frame", "Some"},
        {"Disc length", "Size"},
        {"Submitted via", "From"},
        {" 2.1 beta build", ""},
        {"e1025603,f2025603", "e102560"},
        {"DTITLE=Ada / Night \r\nDTITLE", "OTHER"},
        {"EXTT1", "OTHER"},
    };
    for (const auto& [piece, replacement] : changes)
        EXPECT_FALSE(ParseChangedRecord(piece, replacement)) << piece;
    EXPECT_FALSE(CCddbClient::ParseXmcd("210 rock f2025603"));
}

TEST(XmcdTest, ReadsNumbersRightAfterTheColon)
{
    EXPECT_EQ(ParseChangedRecord("length: 600", "length:600").value().m_nDiscLength, 600);
    EXPECT_EQ(ParseChangedRecord("Revision: 7", "Revision:17").value().m_nRevision, 17);
}

TEST(XmcdTest, ADiscWithOneNameIsNamedAfterItsArtist)
{
    // A bare slash does not split here, unlike in a match line.
    const CCddbRecord record = ParseChangedRecord("Ada / Night \r\nDTITLE=Ferry / Live", "Either/Or").value();
    EXPECT_EQ(record.m_strArtist, "Either/Or");
    EXPECT_EQ(record.m_strTitle, "Either/Or");
}

TEST(XmcdTest, DecodesTexts)
{
    // Lines of one key are joined before escapes and UTF-8 are decoded, so a sequence cut by a
    // line break still works. Unknown escapes stay as they are, and bytes that are not valid UTF-8
    // are kept as Windows-1252.
    const std::pair<std::string, std::string> cases[] = {
        {R"(a\nb\tc\\d)", "a\r\nb\tc\\d"},
        {R"(a\\nb)", R"(a\nb)"},
        {R"(a\qb\)", R"(a\qb\)"},
        {"a\\\r\nTTITLE0=tb", "a\tb"},
        {"a\0b"s, "ab"},
        {"D\xE9j\xE0 vu, caf\xE9", "D\xE9j\xE0 vu, caf\xE9"},
        {"Caf\xC3\xA9 \xE2\x82\xAC \xE6\x97\xA5", "Caf\xE9 \x80 ?"},
        {"Caf\xC3\r\nTTITLE0=\xA9", "Caf\xE9"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ParseChangedRecord("E=mc2", value).value().m_arrTrackTitles.at(0), text);
}

TEST(XmcdTest, TakesTracksInAnyOrderButOnlyUpToIndex99)
{
    const auto getTitles = [](const std::string& lines) {
        return CCddbClient::ParseXmcd(kSampleRecord + lines).value().m_arrTrackTitles;
    };
    EXPECT_THAT(getTitles("TTITLE0=!\n"), ElementsAre("E=mc2!", "The Long Way Home"));
    EXPECT_THAT(getTitles("TTITLE99=x\nEXTT99=\n"), SizeIs(100));
    // 4294967296 is 2^32 and would come out as index 0 if cut to 32 bits.
    EXPECT_THAT(getTitles("TTITLE100=x\nTTITLE99999=x\nTTITLE4294967296=x\nTTITLE-1=x\nEXTT-5=x\nEXTT2147483647=x\n"),
                ElementsAre("E=mc2", "The Long Way Home"));
}
