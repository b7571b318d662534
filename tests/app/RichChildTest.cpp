/*
 * Checks a label object by itself: its recording accessors, its rectangles, its exact byte format,
 * its link to the album and its copies. The storage tests go through Store and Load, which run the
 * same Serialize on an archive that writes or reads. Comparing bytes pins the format down, and
 * storing a loaded object again shows that nothing was lost. An accessor reads or writes depending
 * on its argument.
 */
#include "app/RichChild.h"

#include "app/AlbumInfo.h"
#include "app/Archive.h"
#include "app/UndoRecorder.h"
#include "tests/support/Hex.h"
#include "tests/support/Printers.h"
#include "tests/support/TextObjects.h"

#include <gmock/gmock.h>

namespace
{
Bytes Store(CRichChild& object)
{
    CArchive out;
    object.Serialize(out);
    return out.TakeBytes();
}

// The archive must be used up to its last byte, so a field read too short fails here even if the
// object looks right. The album has to be set before Serialize, which takes linked text from it.
CRichChild Load(const Bytes& bytes, const CAlbumInfo* album = nullptr)
{
    CArchive in(bytes);
    in.m_pAlbum = album;
    CRichChild object;
    object.Serialize(in);
    EXPECT_EQ(in.GetRemaining(), 0u);
    return object;
}

struct CListRecorder : CUndoRecorder
{
    void RecordUndoChange(std::string_view key, const CRichChild*, std::string_view before,
                          std::string_view after) override
    {
        changes.push_back(std::string(key) + ':' + std::string(before) + '>' + std::string(after));
    }
    std::vector<std::string> changes;
};

TEST(RichChild, AccessorsRecordChangesButNotQueries)
{
    CListRecorder recorder;
    CRichChild object;
    object.m_pRecorder = &recorder;

    EXPECT_EQ(object.Left(-5), -5);
    EXPECT_EQ(object.Left(CRichChild::kQuery), -5);
    EXPECT_EQ(object.Left(0), 0);
    EXPECT_EQ(object.Angle("90 degrees"), "90 degrees");
    // For a text accessor the empty string is the query, so this leaves the angle alone and
    // records nothing.
    EXPECT_EQ(object.Angle(""), "90 degrees");
    object.AutoFit(1);
    EXPECT_THAT(recorder.changes, testing::ElementsAre("left:0>-5", "left:-5>0", "angle:>90 degrees", "bAutoFit:0>1"));
}

TEST(RichChild, ADiscIsAsHighAsItIsWide)
{
    CRichChild object;
    object.m_strType = Kind::Cover;
    object.m_strPage = "2";
    PlaceObject(object, CRect::At({100, 200}, {4625, 1600}));
    EXPECT_EQ(object.GetBoundingRect(), (CRect{100, 200, 4725, 1800}));
    object.m_strPage = "1";
    // On page 1 the width also serves as the height: 200 + 4625 = 4825. The hole is 1600 across,
    // like the stored height, and centred on (2412, 2512), hence 1612 to 3212.
    EXPECT_EQ(object.GetBoundingRect(), (CRect{100, 200, 4725, 4825}));
    EXPECT_EQ(object.GetHoleRect(), (CRect{1612, 1712, 3212, 3312}));
}

TEST(RichChild, StoresItsFieldsInTheFileOrder)
{
    CRichChild object = MakeTextObject(Kind::Track, "ab");
    object.m_strName = "N";
    object.m_strPage = "3";
    object.m_strSection = "S";
    PlaceObject(object, CRect::At({1, 2}, {3, 4}));
    object.Alignment("A");
    object.Angle("G");
    object.TrackNumbers("T");
    object.TextLayout("L");
    object.WrapStyle("W");
    object.m_nTabWidth = 5;
    object.TextMargin(6);
    object.AspectRatio(7);
    object.Background(8);
    object.AutoFit(9);
    object.m_nFolded = 10;
    object.m_arrFonts[0]->italic = 1;
    object.m_arrColors[1] = MakeColor(255, 0, 16);
    object.m_arrUnderline[1] = 1;

    // Texts carry a length byte, numbers are 32-bit with the low byte first. Formats are text,
    // each part ended by 08: colour 255, 0, 16 at index 1 becomes '1' 08 '255000016' 08, 0x0C = 12
    // bytes. The last six bytes are a 16-bit count of 2 and the underline values 0 and 1.
    const Bytes expected = Hex("01 'N' 05 'Track' 01 '3' 01 'S' 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 "
                               "01 'A' 01 'G' 01 'T' 01 'L' 01 'W' 05 00 00 00 06 00 00 00 00 00 00 00 07 00 00 00 "
                               "08 00 00 00 09 00 00 00 0A 00 00 00 02 'ab' "
                               "19 '0' 08 'Arial' 08 '100' 08 '400' 08 '16777217' 08 0C '1' 08 '255000016' 08 "
                               "02 00 00 00 01 00");
    EXPECT_EQ(Store(object), expected);
    const CRichChild loaded = Load(expected);
    EXPECT_EQ(loaded.m_arrFonts, object.m_arrFonts);
    EXPECT_EQ(loaded.m_arrColors, object.m_arrColors);
}

TEST(RichChild, EveryKindComesBackByteForByte)
{
    for (const char* kind : {Kind::Text, Kind::Track, Kind::Cover, Kind::Boundary, Kind::Image, Kind::Page})
    {
        CRichChild object = MakeTextObject(kind, "Caf\xE9|");
        PlaceObject(object, {-20, 0, 500, 700});
        object.m_arrColors.front() = 0x102030;
        const Bytes bytes = Store(object);
        CRichChild loaded = Load(bytes);
        EXPECT_EQ(Store(loaded), bytes) << kind;
        EXPECT_EQ(loaded.GetPlainText(), object.HasText() ? object.GetPlainText() : "") << kind;
        EXPECT_EQ(loaded.m_arrColors.size(), object.HasText() ? 5u : object.HasFill() ? 1u : 0u) << kind;
    }
}

TEST(RichChild, WithoutColoursATextHasEmptySlotsAndACoverNone)
{
    CRichChild text = MakeTextObject(Kind::Text, "abc|");
    CRichChild cover = MakeTextObject(Kind::Cover, "");
    EXPECT_EQ(Load(Store(text)).m_arrColors, std::vector<CColorSlot>(4));
    EXPECT_TRUE(Load(Store(cover)).m_arrColors.empty());
}

TEST(RichChild, ALinkedObjectTakesItsTextFromTheAlbum)
{
    CAlbumInfo album;
    album.SetField("Year", "1998\b");
    CRichChild object = MakeTextObject(Kind::Text, "stale|");
    object.LinkText(1);
    // The "(2)" marks a copy and is not part of the field name, so this still finds Year.
    object.m_strName = "Year(2)";
    const Bytes bytes = Store(object);
    EXPECT_EQ(AsText(bytes).find("stale"), std::string_view::npos);
    EXPECT_EQ(Load(bytes, &album).GetPlainText(), "1998\b");

    object.m_strName = "Label";
    const CRichChild orphan = Load(Store(object), &album);
    EXPECT_TRUE(orphan.GetPlainText().empty() && orphan.m_arrFonts.empty());

    object.m_strName = "Year";
    album.SetField("Year", std::string(1 << 20, 'x'));
    EXPECT_THROW(Load(Store(object), &album), CArchiveException) << "a few bytes must not unfold into a megabyte";
}

TEST(RichChild, DecodersDropWhatDoesNotFit)
{
    CRichChild object = MakeTextObject(Kind::Text, "abc");
    const std::string face(40, 'F');
    // Four records: the first has its 40-character face cut to 31, indices 3 and -1 lie outside
    // the three characters, and the last breaks off after the height and is dropped whole.
    object.DecodeFonts("1\b" + face +
                       "\b90\b700\b257\b"
                       "3\bOut\b1\b1\b0\b"
                       "-1\bOut\b1\b1\b0\b"
                       "2\bCut\b90\b");
    EXPECT_EQ(object.m_arrFonts,
              (std::vector<CFontSlot>{
                  {}, LOGFONT{.face = face.substr(0, 31), .height = 90, .weight = 700, .italic = 1}, {}}));

    // Unlike a broken font record, a colour cut short is still taken: "00" at index 2 reads as
    // black.
    object.DecodeColors("3\b001002003\b"
                        "0\b004005006\b"
                        "2\b00");
    EXPECT_EQ(object.m_arrColors, (std::vector<CColorSlot>{MakeColor(4, 5, 6), std::nullopt, kBlack}));
}

TEST(RichChild, WildLengthsAreLimitedOnLoading)
{
    CRichChild object;
    object.Left(INT_MAX);
    object.Width(INT_MAX);
    object.Top(INT_MIN);
    // Left and width are limited separately, so the right edge reaches 2 * kMaxLength, where the
    // sum of the stored values would overflow an int.
    EXPECT_EQ(Load(Store(object)).GetBoundingRect(), (CRect{kMaxLength, -kMaxLength, 2 * kMaxLength, -kMaxLength}));
}

TEST(RichChild, ACopyIsIndependentAndHasNoLayout)
{
    CListRecorder recorder;
    CRichChild source = MakeTextObject(Kind::Text, "ab");
    source.m_pRecorder = &recorder;
    source.m_arrCellRects.resize(2);
    CRichChild copy;
    copy.CopyFrom(source, true);
    EXPECT_EQ(Store(copy), Store(source));
    EXPECT_TRUE(copy.m_arrCellRects.empty());

    copy.m_arrFonts[0]->height = 5;
    // The recorder does not go along with the copy, so this move reports nothing to it.
    copy.Left(7);
    EXPECT_EQ(source.m_arrFonts[0]->height, 100);
    EXPECT_TRUE(recorder.changes.empty());
}
} // namespace
