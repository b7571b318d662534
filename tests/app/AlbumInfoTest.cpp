/*
 * Checks how an album record finds its fields by name and reads and writes itself through an
 * archive, and how field texts reach the objects linked to them. The first three tests use a
 * CAlbumInfo alone and compare it with bytes spelled out in hex. The last two go through a
 * CTestModel, where a text set for a field shows in a linked object only after RefreshLinkedObject
 * has run on that object.
 */
#include "app/AlbumInfo.h"

#include "app/Archive.h"
#include "tests/support/Hex.h"
#include "tests/support/SampleLabel.h"
#include "tests/support/TestModel.h"

#include <gtest/gtest.h>

namespace
{
TEST(AlbumInfo, FieldsAreFoundByExactNameUpToTheBracket)
{
    // "Title(3)" is stored under "Title", since the name ends at the bracket, and "Title - Disc 1"
    // means the same field. "Title (1)" finds nothing because a space is left before its bracket.
    // "Label" is no field, so setting it has no effect.
    CAlbumInfo album;
    album.SetField("Title(3)", "first");
    album.SetField("Title - Disc 2", "second");
    album.SetField("Label", "nothing");

    const std::pair<const char*, const char*> cases[] = {
        {"Title", "first"},
        {"Title - Disc 1", "first"},
        {"Title - Disc 2(1)", "second"},
        {"Title (1)", ""},
        {"title", ""},
        {"Title - Disc 3", ""},
        {"Label", ""},
        {"Artist", ""},
        {"", ""},
    };
    for (const auto& [name, text] : cases)
        EXPECT_EQ(album.GetField(name), text) << name;
}

TEST(AlbumInfo, StoresEachFieldForBothDiscsInTurn)
{
    CAlbumInfo album;
    album.m_strPage = "2";
    album.m_strCaseType = "DVD";
    // Each field is set for one disc only, apart from Artist, so a swapped pair would show. After
    // the page, the side and the disc mode come six pairs, disc 1 before disc 2, with 00 for an
    // empty text; the second pair is not set here.
    for (const auto& [name, text] : {std::pair{"Artist", "a"},
                                     {"Artist - Disc 2", "b"},
                                     {"Track List", "c"},
                                     {"Year - Disc 2", "d"},
                                     {"Time", "e"},
                                     {"Genre - Disc 2", "f"}})
        album.SetField(name, text);
    CArchive out;
    album.Serialize(out);
    EXPECT_EQ(out.TakeBytes(),
              Hex("01 '2' 00 00 01 'a' 01 'b' 00 00 01 'c' 00 00 01 'd' 01 'e' 00 00 01 'f' 03 'DVD'"));
}

TEST(AlbumInfo, LoadsTheFormOfEachVersion)
{
    const std::string current = "01 '3' 01 'S' 06 'Double' 00 00 00 00 00 00 00 00 00 00 00 00 ";
    // Before version 300 there are four-byte numbers between the strings. The 02 00 00 00 ahead of
    // 'Double' is the picture count checked below, and version 5 adds one more number at the end.
    const std::string old = "01 '3' 06 00 00 00 01 'S' 01 02 03 04 05 06 07 08 02 00 00 00 06 'Double' ";
    const std::tuple<int, std::string, const char*> cases[] = {{301, current + "03 'DVD'", "DVD"},
                                                               {300, current, "Jewel"},
                                                               {5, old + "09 00 00 00", "Jewel"},
                                                               {4, old, "Jewel"}};
    for (const auto& [version, hex, caseType] : cases)
    {
        const Bytes bytes = Hex(hex);
        CArchive in(bytes);
        in.m_nVersion = version;
        CAlbumInfo album;
        album.Serialize(in);
        // A byte left over would shift whatever follows the record in a file, so the whole input
        // has to be used up.
        EXPECT_EQ(in.GetRemaining(), 0u) << version;
        EXPECT_EQ(album.m_strPage + album.m_strCurrentSide + album.m_strDiscMode, "3SDouble") << version;
        EXPECT_EQ(album.m_strCaseType, caseType) << version;
        EXPECT_EQ(album.m_nOldPictureCount, version < 300 ? 2 : 0);
    }
}

TEST(AlbumFields, SampleTextsNameTheDiscOnlyWhenThereAreTwo)
{
    CTestModel model;
    model.CreateDefaultFields();
    EXPECT_EQ(model.GetBoundFieldText("Genre"), "Genre\b");
    EXPECT_TRUE(model.GetBoundFieldText("Track List").ends_with("\b7. \bTrack 7\b 0:07\b"));
    EXPECT_EQ(model.GetBoundFieldText("Genre - Disc 2"), "");

    model.m_strDiscMode = DiscMode::Double;
    model.CreateDefaultFields();
    EXPECT_EQ(model.GetBoundFieldText("Artist"), "Artist - Disc 1\b");
    EXPECT_TRUE(model.GetBoundFieldText("Track List - Disc 2").starts_with("1. \bTrack 1 - Disc 2\b 0:01\b2. "));
}

TEST(AlbumFields, RefreshedObjectsKeepTheirFormats)
{
    CTestModel model;
    model.LoadTemplates();
    model.BuildStandardLayout();
    model.SetBoundFieldText("Track List", "1\bA\bx\b");
    CRichChild& tracks = AddLinkedText(model, "Track List", Side::Back, {0, 0, 900, 900});
    CRichChild& title = AddLinkedText(model, "Title", Side::Back, {0, 0, 900, 900});
    const LOGFONT plain = *tracks.m_arrFonts[0];
    const LOGFONT italic{.face = "Arial", .height = 100, .italic = 1};
    // In "1\bA\bx\b" position 4 is the time and position 2 the title of the track.
    tracks.m_arrFonts[4] = italic;
    tracks.m_arrUnderline[2] = title.m_arrUnderline.back() = 1;
    EXPECT_FALSE(model.RefreshLinkedObject(title));

    model.SetBoundFieldText("Track List", "1\bB\by\b2\bC\bz\b");
    model.SetBoundFieldText("Title", "A longer one\b");
    ASSERT_TRUE(model.RefreshLinkedObject(tracks));
    ASSERT_TRUE(model.RefreshLinkedObject(title));

    // The second row takes its formats from the first, field by field. An empty slot goes on with
    // the font before it, so plain must be named again at 6, after the italic time. Underlining
    // has a value for each character and covers the \b too.
    EXPECT_EQ(tracks.m_arrFonts,
              (std::vector<CFontSlot>{plain, {}, {}, {}, italic, {}, plain, {}, {}, {}, italic, {}}));
    EXPECT_EQ(tracks.m_arrUnderline, (std::vector<std::uint16_t>{0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(title.GetPlainText(), "A longer one\b");
    // Twelve characters and the closing \b make 13, and the format arrays must grow along with the
    // text.
    EXPECT_EQ(title.m_arrFonts.size(), 13u);
    EXPECT_EQ(title.m_arrColors.size(), 13u);
    EXPECT_EQ(title.m_arrUnderline.back(), 1);
}
} // namespace
