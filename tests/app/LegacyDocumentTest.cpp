/*
 * Builds documents in the old format versions 1 to 6 with a CLegacyWriter, reads the bytes back
 * through CDocumentFile and compares the objects that come out. Describe turns an object into one
 * line of text, so a single string comparison covers its position, flags, text, format and
 * picture. The order of the writer's calls matters, because images refer to pictures by index and
 * objects are expected back in a definite order. The tables of kinds and of refusals are run in
 * full against all six versions. Damaged input has to end in a CArchiveException, in most cases
 * with a message that names the faulty object or record.
 */
#include "app/DocumentFile.h"
#include "platform/Image.h"
#include "tests/support/Hex.h"
#include "tests/support/LegacyWriter.h"
#include "tests/support/PictureFixtures.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <sstream>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

namespace
{
// Makes the control characters of a text printable, so that "Harbour\rLights\b" is compared as
// "Harbour/Lights|".
std::string Shown(std::string_view text)
{
    std::string shown;
    for (const char c : text)
        shown += c == kFieldEnd ? '|' : c == kLineBreak ? '/' : c;
    return shown;
}

std::string DescribeColor(const CColorSlot& color)
{
    // An unset slot reads "none", which keeps it apart from black, shown as 0,0,0.
    if (!color)
        return "none";
    return std::to_string(RedOf(*color)) + ',' + std::to_string(GreenOf(*color)) + ',' + std::to_string(BlueOf(*color));
}

/// What the label shows of an object; parts that are zero or empty are left out.
std::string Describe(const CRichChild& object)
{
    std::ostringstream out;
    out << object.m_strType << " '" << object.m_strName << "' page " << object.m_strPage;
    if (!object.m_strSection.empty())
        out << " on " << object.m_strSection;
    out << " at " << object.Left() << ',' << object.Top() << " size " << object.Width() << 'x' << object.Height();
    // Because zero is left out, an expected line without "tab" or "margin" also asserts that the
    // value is 0.
    const auto number = [&](const char* name, int value) {
        if (value != 0)
            out << ' ' << name << ' ' << value;
    };
    number("margin", object.TextMargin());
    number("folded", object.m_nFolded);
    number("tab", object.m_nTabWidth);
    number("aspect", object.AspectRatio());
    number("linked", object.LinkText());
    number("autoFit", object.AutoFit());
    number("background", object.Background());
    // The loop takes the addresses of these strings, so the accessors have to return references to
    // strings that outlive the call, not temporaries.
    for (const std::string* text :
         {&object.Angle(), &object.Alignment(), &object.WrapStyle(), &object.TrackNumbers(), &object.TextLayout()})
        if (!text->empty())
            out << ", " << *text;
    // A filled object keeps its colour in the first slot of the array that holds the character
    // colours of a text. An empty array and an unset first slot both read "none".
    if (object.HasFill())
        out << ", fill " << (object.m_arrColors.empty() ? "none" : DescribeColor(object.m_arrColors.front()));
    if (object.HasText())
    {
        const std::size_t length = object.m_strChars.size();
        // Fonts, colours and underlines run parallel to the characters, one slot for each. The
        // words in capitals occur in no expected line, so a mismatch fails the tests that compare
        // the whole line.
        if (object.m_arrFonts.size() != length || object.m_arrColors.size() != length ||
            object.m_arrUnderline.size() != length)
            out << ", SLOTS DO NOT MATCH";
        out << ", '" << Shown(object.m_strChars) << "'";
        if (length > 0 && object.m_arrFonts.front())
        {
            const LOGFONT& font = *object.m_arrFonts.front();
            out << " in " << font.face << ' ' << font.height << (font.italic ? " italic" : "")
                << (font.charSet == 1 ? "" : " WRONG CHARACTER SET");
        }
        if (length > 0)
            out << " colour " << DescribeColor(object.m_arrColors.front());
        // The old formats give a text one font and one colour, and the conversion is expected to
        // put them in the slots of the first character. A slot that is set from index 1 on is
        // reported.
        for (std::size_t i = 1; i < length; ++i)
            if (object.m_arrFonts[i] || object.m_arrColors[i] || object.m_arrUnderline[i])
                out << ", A LATER CHARACTER HAS A FORMAT";
    }
    if (object.IsImage())
    {
        // A missing picture is spelled out, because an image object can exist without one, for
        // example when a version 1 file stores an empty size.
        if (object.m_pPicture)
            out << ", picture " << object.m_pPicture->GetType() << " of " << object.m_pPicture->GetEncodedSize()
                << " bytes";
        else
            out << ", no picture";
    }
    return out.str();
}

// A CArchiveException from the reader passes through to the caller, so an unexpected refusal fails
// the test that called this.
CDocumentFile Read(const CLegacyWriter& writer)
{
    CDocumentFile file;
    file.Read(writer.Write());
    return file;
}

std::vector<std::string> DescribeAll(const CDocumentFile& file)
{
    // The lines keep the order of m_arrObjects, which for pictures is their stacking order, so
    // comparing the list checks the stacking too.
    std::vector<std::string> descriptions;
    for (const auto& object : file.m_arrObjects)
        descriptions.push_back(Describe(*object));
    return descriptions;
}

std::vector<std::string> ReadLabel(const CLegacyWriter& writer)
{
    return DescribeAll(Read(writer));
}

const Bytes& SmallBmp()
{
    // Built once and shared, so the bytes a test writes and the size that Picture puts in the
    // expected line come from the same file, and the returned reference stays valid.
    static const Bytes file = MakePictureFile(kImageBmp, {4, 3});
    return file;
}

/// A picture record of the form that the writer's version has.
void AddPicture(CLegacyWriter& writer, const Bytes& file = SmallBmp(), int format = kImageBmp)
{
    // Version 1 stores no format beside the bytes, so the format argument is ignored there and the
    // reader has to tell the type from the first bytes.
    if (writer.m_nVersion == 1)
        writer.AddFirstVersionPicture(file);
    else
        writer.AddPictureBlock(format, file);
}

std::string Picture(const Bytes& file = SmallBmp())
{
    // The 0 is the type of a BMP, so this fits BMP files only. The stacking test builds its own
    // string for a JPEG, which has type 1.
    return ", picture 0 of " + std::to_string(file.size()) + " bytes";
}

/// An old text at 180 degrees: before version 3 that was what is now called 270 degrees.
std::string TurnedText(int version)
{
    // The writer is given "180 degrees" and "Bottom Right" in all versions. Taken as 270 degrees,
    // bottom turns into Right; taken as 180 degrees, right is mirrored to Left. The height 120 is
    // the part of "120`12`" before the first backquote.
    return "Text 'Text1' page 2 on Front Cover at 300,1500 size 3500x500 autoFit 1, " +
           std::string(version < 3 ? "270 degrees, Right" : "180 degrees, Left") +
           ", Single-Line, 'Live at/the Harbour|' in Times New Roman 120 italic colour 160,0,16";
}

// One kind of object: write adds its records to a writer of any old version, and expected gives
// the lines that Describe must return after reading. It takes the version because texts and tracks
// convert differently in the older ones.
struct KindCase
{
    const char* kind;
    std::function<void(CLegacyWriter&)> write;
    std::function<std::vector<std::string>(int version)> expected;
};

// Lengths are written in inches and come out in thousandths of an inch, so a page of 8.5 by 11 is
// expected as 8500x11000.
const KindCase kKindCases[] = {
    {"Page", [](CLegacyWriter& w) { w.Page("Page 2", "2", "0", "0", "8.5", "11"); },
     [](int) { return std::vector<std::string>{"Page 'Page 2' page 2 at 0,0 size 8500x11000"}; }},
    {"Boundary",
     [](CLegacyWriter& w) { w.Boundary("Left Tab", "3", "Back Cover", "10,20,30", "0.5", "1", "0.25", "4.724"); },
     [](int) {
         return std::vector<std::string>{
             "Boundary 'Left Tab' page 3 on Back Cover at 500,1000 size 250x4724, fill 10,20,30"};
     }},
    {"Front Cover", [](CLegacyWriter& w) { w.FrontCover("2", "5.75", "0.5", "4.724", "4.724", "Yes", "255,250,240"); },
     [](int) {
         // One run of records gives two objects, the cover and an inside that the reader adds. For
         // a folded cover the inside starts at the cover's left edge and has half its width, 4724
         // / 2 = 2362. It is filled white, not with the cover's colour.
         return std::vector<std::string>{
             "Cover 'Front Cover' page 2 on Front Cover at 5750,500 size 4724x4724 folded 1, fill 255,250,240",
             "Boundary 'Front Cover (Inside)' page 2 on Front Cover at 5750,500 size 2362x4724, fill 255,255,255"};
     }},
    {"Back Cover", [](CLegacyWriter& w) { w.BackCover("3", "0.9", "1.2", "5.9", "4.6", "0.25", "0,0,128"); },
     [](int) {
         return std::vector<std::string>{
             "Cover 'Back Cover' page 3 on Back Cover at 900,1200 size 5900x4600 tab 250, fill 0,0,128"};
     }},
    {"Disc", [](CLegacyWriter& w) { w.Disc("Disc 2", "1.5", "5.75", "1.5", "4.625", "12,200,99", "0.1"); },
     [](int) {
         // Of the last two lengths, 1.5 is expected as the height and 4.625 as the width, the
         // reverse of the order used for pages and the back cover.
         return std::vector<std::string>{
             "Cover 'Disc 2' page 1 on Disc 2 at 1500,5750 size 4625x1500 margin 100, fill 12,200,99"};
     }},
    {"Image",
     [](CLegacyWriter& w) {
         // The image names its picture by the index "0", so the picture has to be added too; an
         // image whose index lies past the last picture is dropped.
         AddPicture(w);
         w.Image("Image(1)", false, 1, "2", "Front Cover", "", "0", "1", "1.25", "2", "1.5", true);
     },
     [](int) {
         return std::vector<std::string>{"Image 'Image(1)' page 2 on Front Cover at 1000,1250 size 2000x1500 aspect 1 "
                                         "autoFit 1" +
                                         Picture()};
     }},
    {"Text",
     [](CLegacyWriter& w) {
         w.AddText("Text1", "Text", "Live at\r\nthe Harbour");
         w.Text("Text1", "2", "160,0,16", "Front Cover", "Times New Roman,Bold Italic", "0.3", "1.5", "3.5", "0.5",
                "Bottom Right", "120`12`", "No", "180 degrees");
     },
     [](int version) { return std::vector<std::string>{TurnedText(version)}; }},
    {"Track",
     [](CLegacyWriter& w) {
         // The list starts with its count, followed by a title and a time for each track, all
         // closed by backquotes. Track 1 with title A and time 3:10 therefore reads "1. |A|
         // 3:10|".
         w.AddText("Track List", "Track", "2`A`3:10`B`4:00`");
         w.Track("Track List", "1", "0,0,255", "Disc 1", "Arial", "1", "3", "2.5", "1", "Center", "90`9`", "Yes", "No",
                 "Yes", "Yes");
     },
     [](int version) {
         // Wrapping by track is expected from version 4 on, and earlier files come out as
         // Multi-Line. "Yes" for numbers and "No" for times leave "Track Numbers" alone.
         return std::vector<std::string>{
             "Track 'Track List' page 1 on Disc 1 at 1000,3000 size 2500x1000 linked 1 autoFit 1, 0 degrees, Center, " +
             std::string(version < 4 ? "Multi-Line" : "Track-Wrap") +
             ", Track Numbers, Top + Bottom, '1. |A| 3:10|2. |B| 4:00|' in Arial 90 colour 0,0,255"};
     }},
};

TEST(LegacyDocument, EachKindOfObjectOpensInEachOldVersion)
{
    for (int version = 1; version <= 6; ++version)
        for (const KindCase& kind : kKindCases)
        {
            SCOPED_TRACE(std::string(kind.kind) + " in version " + std::to_string(version));
            CLegacyWriter writer(version);
            kind.write(writer);
            const CDocumentFile file = Read(writer);
            // An old version counts as legacy and as readable at once, so code that asks for one
            // of the two must not take it to exclude the other.
            EXPECT_TRUE(file.IsLegacyVersion() && file.IsReadableVersion() && !file.IsNewerVersion());
            EXPECT_THAT(DescribeAll(file), ElementsAreArray(kind.expected(version)));
            // The raw records are only a stage of reading. Once converted, their content has to
            // live in the objects and the album, with nothing left in these two arrays.
            EXPECT_TRUE(file.m_arrProperties.empty() && file.m_arrTexts.empty());
        }
}

TEST(LegacyDocument, TheOldAlbumRecordGivesSidePageAndDiscMode)
{
    for (int version = 1; version <= 6; ++version)
    {
        CLegacyWriter writer(version);
        writer.m_strPage = "3";
        writer.m_strSide = "Back Cover";
        writer.m_strDiscMode = "Double";
        writer.AddText("Artist - Disc 2", "Text", "Harbour\r\nLights");
        writer.AddText("Title", "Text", "");
        writer.AddText("Track List - Disc 2", "Track", "1`Glass`2:22`");
        const CDocumentFile file = Read(writer);
        // The writer is not told a case type, so "Jewel" is what the reader gives to these
        // versions. Joining the four values checks them in one comparison.
        EXPECT_EQ(file.m_album.m_strPage + file.m_album.m_strCurrentSide + file.m_album.m_strDiscMode +
                      file.m_album.m_strCaseType,
                  "3Back CoverDoubleJewel");
        EXPECT_EQ(Shown(file.m_album.GetField("Artist - Disc 2")), "Harbour/Lights|");
        // An empty text still ends with its field mark, while a name without a record gives a
        // string with no mark at all. "Artist" must not pick up the text of "Artist - Disc 2".
        EXPECT_EQ(Shown(file.m_album.GetField("Title")), "|");
        EXPECT_EQ(Shown(file.m_album.GetField("Track List - Disc 2")), "1. |Glass| 2:22|");
        EXPECT_EQ(file.m_album.GetField("Artist"), "");
    }
}

TEST(LegacyDocument, ATrackListBecomesThreeFieldsATrack)
{
    CLegacyWriter writer(6);
    // The type is "Track List" here and "Track" in the other tests; both have to be read as a list
    // of tracks.
    writer.AddText("Track List", "Track List", "2`A`3:10`B`4:00`");
    writer.AddText("Title", "Text", "a\r\nb\rc\nd\r\n");
    const CDocumentFile file = Read(writer);
    EXPECT_EQ(file.m_album.GetField("Track List"), "1. \bA\b 3:10\b2. \bB\b 4:00\b");
    // A carriage return with a line feed shrinks to the carriage return, while either one alone
    // stays as it is. The break at the end is kept in front of the closing field mark.
    EXPECT_EQ(file.m_album.GetField("Title"), "a\rb\rc\nd\r\b");

    // The count decides how many tracks are taken: with 1, track B is ignored although it is
    // stored. A count of 0 or an empty record gives an empty list without a mark, and "1```" gives
    // a track whose title and time are empty.
    const std::pair<const char*, const char*> counts[] = {
        {"0`", ""}, {"", ""}, {"1`A`3:10`B`4:00`", "1. |A| 3:10|"}, {"1```", "1. || |"}};
    for (const auto& [old, converted] : counts)
    {
        CLegacyWriter one(3);
        one.AddText("Track List", "Track", old);
        EXPECT_EQ(Shown(Read(one).m_album.GetField("Track List")), converted) << old;
    }
}

TEST(LegacyDocument, OnlyFreeTextsAreLeftUnlinked)
{
    CLegacyWriter writer(6);
    writer.AddText("Artist", "Text", "Harbour Lights");
    writer.AddText("Text7", "Text", "Recorded live");
    // A number in brackets refers to the same text again, so "Artist(2)" shows the Artist record.
    // "Text7" and "Text7(1)" get their characters but no link, and "Textual", which has no record,
    // stays empty and unlinked.
    for (const char* name : {"Artist", "Artist(2)", "Text7", "Text7(1)", "Textual"})
        writer.Text(name, "2", "0,0,0", "Front Cover", "Arial", "0", "0", "1", "1", "Left", "100`", "Yes", "0 degrees");
    std::vector<std::string> links;
    // The loop binds to a member of the file that Read returns, which keeps the whole file alive
    // until the loop ends.
    for (const auto& object : Read(writer).m_arrObjects)
        links.push_back(Shown(object->m_strChars) + (object->LinkText() ? " linked" : ""));
    EXPECT_THAT(
        links, ElementsAre("Harbour Lights| linked", "Harbour Lights| linked", "Recorded live|", "Recorded live|", ""));
}

TEST(LegacyDocument, ATextWithoutCharactersGetsNoFormats)
{
    CLegacyWriter writer(6);
    // No text record was added, so neither object has characters. The font and the red colour have
    // no slot to go to, and the described line has to stop after the empty quotes.
    writer.Text("Text1", "2", "255,0,0", "Front Cover", "Arial,Italic", "0", "0", "1", "1", "Left", "100`", "Yes",
                "0 degrees");
    writer.Track("Track List", "3", "255,0,0", "Back Cover", "Arial", "0", "0", "1", "1", "Left", "100`", "Yes", "Yes",
                 "No", "No");
    EXPECT_THAT(ReadLabel(writer),
                ElementsAre("Text 'Text1' page 2 on Front Cover at 0,0 size 1000x1000 autoFit 1, 0 degrees, Left, "
                            "Multi-Line, ''",
                            "Track 'Track List' page 3 on Back Cover at 0,0 size 1000x1000 linked 1 autoFit 1, 0 "
                            "degrees, Left, Multi-Line, Track Numbers + Track Times, 1 Column, ''"));
}

TEST(LegacyDocument, AlignmentFollowsTheAngle)
{
    // Nine known places and one unknown word: "Middle" is expected to fall back to Left at
    // whatever angle.
    const char* const kOld[] = {"Top Left", "Top",         "Top Right", "Left",         "Center",
                                "Right",    "Bottom Left", "Bottom",    "Bottom Right", "Middle"};
    // A row holds the first letters of the results for the ten names above. At 90 degrees top
    // turns into right and bottom into left, at 180 left and right swap, and at 270 top turns into
    // left. "Top Left" thus gives L, R, R and L for 0, 90, 180 and 270 degrees.
    const std::pair<const char*, std::vector<std::string>> angles[] = {
        {"0 degrees", {"L", "C", "R", "L", "C", "R", "L", "C", "R", "L"}},
        {"90 degrees", {"R", "R", "R", "C", "C", "C", "L", "L", "L", "L"}},
        {"180 degrees", {"R", "C", "L", "R", "C", "L", "R", "C", "L", "L"}},
        {"270 degrees", {"L", "L", "L", "C", "C", "C", "R", "R", "R", "L"}},
        {"45 degrees", {"L", "C", "R", "L", "C", "R", "L", "C", "R", "L"}},
    };
    for (const auto& [angle, expected] : angles)
    {
        CLegacyWriter writer(6);
        for (const char* old : kOld)
            writer.Text("Text1", "2", "", "Front Cover", "Arial", "0", "0", "1", "1", old, "100`", "Yes", angle);
        std::vector<std::string> alignments;
        for (const auto& object : Read(writer).m_arrObjects)
        {
            alignments.push_back(object->Alignment().substr(0, 1));
            // An angle that is not a quarter turn is read as 0 degrees. The std::string makes this
            // a comparison of characters; two plain literals would be compared by address.
            EXPECT_EQ(object->Angle(), angle == std::string("45 degrees") ? "0 degrees" : angle);
        }
        EXPECT_EQ(alignments, expected) << angle;
    }
}

TEST(LegacyDocument, TrackListsTakeTheirLayoutFromTheirPage)
{
    struct Case
    {
        const char* page;
        const char* numbers;
        const char* times;
        const char* layout;
        const char* wrap;
        const char* expected;
    };
    // On page 1 the layout flag chooses between "Top + Bottom" and "Bottom"; "Yes" on page 2 gives
    // "Table Format" and "No" on page 3 gives "1 Column". The flags depend on case: "yes" in the
    // last row does not count as "Yes", so numbers and wrapping stay off.
    const Case cases[] = {
        {"1", "Yes", "Yes", "Yes", "No", "Multi-Line, Track Numbers + Track Times, Top + Bottom"},
        {"1", "No", "Yes", "No", "Yes", "Track-Wrap, Track Times, Bottom"},
        {"2", "No", "No", "Yes", "No", "Multi-Line, Text Only, Table Format"},
        {"2", "Yes", "No", "Yes", "Yes", "Track-Wrap, Track Numbers, Table Format"},
        {"3", "yes", "No", "No", "yes", "Multi-Line, Text Only, 1 Column"},
    };
    for (const Case& c : cases)
    {
        CLegacyWriter writer(6);
        writer.Track("Track List", c.page, "", "Back Cover", "Arial", "0", "0", "1", "1", "Left", "100`", c.numbers,
                     c.times, c.layout, c.wrap);
        const CDocumentFile file = Read(writer);
        // With at, a file that yields no object ends in an exception and a failed test instead of
        // a read past the end.
        const CRichChild& object = *file.m_arrObjects.at(0);
        EXPECT_EQ(object.WrapStyle() + ", " + object.TrackNumbers() + ", " + object.TextLayout(), c.expected);
    }
}

TEST(LegacyDocument, FontsAndColoursComeFromTheirOldTexts)
{
    // The style is looked for after the comma, in any case, so "Italic Sans" is not italic. A
    // height needs a positive number and its closing backquote, otherwise it is 400: "100" without
    // the backquote, "abc`" and "-5`" all give that. A face name is cut to 31 bytes, yet the style
    // behind it is still found.
    const std::pair<std::pair<const char*, const char*>, const char*> fonts[] = {
        {{"Arial", "120`12 pt`"}, "Arial 120"},
        {{"Book Antiqua,Italic", "95`"}, "Book Antiqua 95 italic"},
        {{"Verdana,bold ITALIC", "100"}, "Verdana 400 italic"},
        {{"Italic Sans", "abc`"}, "Italic Sans 400"},
        {{"Courier New,Bold", "-5`"}, "Courier New 400"},
        {{"A Face Name Longer Than Thirty-One Bytes,Italic", "80`"}, "A Face Name Longer Than Thirty- 80 italic"},
    };
    for (const auto& [old, expected] : fonts)
    {
        CLegacyWriter writer(6);
        // The text needs at least one character, or there would be no slot in which the font and
        // colour could show.
        writer.AddText("Text1", "Text", "x");
        writer.Text("Text1", "2", "1,2,3", "Front Cover", old.first, "0", "0", "1", "1", "Left", old.second, "Yes",
                    "0 degrees");
        EXPECT_THAT(ReadLabel(writer).at(0), HasSubstr("'x|' in " + std::string(expected) + " colour 1,2,3"));
    }

    // Parts are held to 0 to 255, so "300,-4,12" becomes 255,0,12. Blanks around a number are
    // ignored, missing parts are 0, and a text of blanks means no colour, not black.
    const std::pair<const char*, const char*> colors[] = {
        {"255,128,0", "255,128,0"}, {" 7, 8 ,9", "7,8,9"}, {"300,-4,12", "255,0,12"}, {"5", "5,0,0"}, {"  ", "none"}};
    for (const auto& [old, expected] : colors)
    {
        CLegacyWriter writer(6);
        writer.Boundary("Left Tab", "3", "Back Cover", old, "0", "0", "1", "1");
        EXPECT_THAT(ReadLabel(writer).at(0), HasSubstr(std::string("fill ") + expected)) << old;
    }
}

TEST(LegacyDocument, InchesBecomeTheNearestThousandth)
{
    // Reading stops at the first character that is not part of a number, so "3.5 in" is 3500 and
    // "0,5" is 0. Text without a number and "nan" give 0, and huge or infinite values are held to
    // 100000 in either direction, which keeps them within an int.
    const std::pair<const char*, int> lengths[] = {
        {"4.724", 4724},  {"0.001", 1},      {"2", 2000},       {" +1.5", 1500},  {"-0.25", -250},
        {"1.0004", 1000}, {"1.0006", 1001},  {"1e1", 10000},    {"abc", 0},       {"", 0},
        {"nan", 0},       {"1e300", 100000}, {"-inf", -100000}, {"3.5 in", 3500}, {"0,5", 0}};
    for (const auto& [inches, expected] : lengths)
    {
        CLegacyWriter writer(6);
        writer.Page("Page 1", "1", inches, "0", "0", "0");
        EXPECT_EQ(Read(writer).m_arrObjects.at(0)->Left(), expected) << inches;
    }

    // A margin is accepted as 0, 50, 100 or 150 thousandths. Other numbers, such as 0.07 or 100
    // inches, become 50, but an empty text is 0.
    const std::pair<const char*, int> margins[] = {{"0", 0},     {"0.05", 50}, {"0.1", 100}, {"0.15", 150},
                                                   {"0.07", 50}, {"100", 50},  {"", 0}};
    for (const auto& [inches, expected] : margins)
    {
        CLegacyWriter writer(6);
        writer.Disc("Disc 1", "0", "0", "1.5", "4.625", "", inches);
        EXPECT_EQ(Read(writer).m_arrObjects.at(0)->TextMargin(), expected) << inches;
    }
}

TEST(LegacyDocument, TheInsideOfTheFrontCoverIsAddedWhenMissing)
{
    CLegacyWriter flat(6);
    // For an unfolded cover the inside lies to its left at full width, so its left edge is 5750 -
    // 4724 = 1026.
    flat.FrontCover("2", "5.75", "0.5", "4.724", "4.724", "No", "");
    EXPECT_THAT(ReadLabel(flat),
                ElementsAre(HasSubstr("Cover 'Front Cover'"),
                            "Boundary 'Front Cover (Inside)' page 2 on Front Cover at 1026,500 size 4724x4724, fill "
                            "255,255,255"));

    CLegacyWriter withInside(6);
    // An inside that is already stored is recognised by its name, even when it comes before the
    // cover. It keeps its own colour, and no second one is added.
    withInside.Boundary("Front Cover (Inside)", "2", "Front Cover", "0,0,0", "1", "0.5", "4.724", "4.724");
    withInside.FrontCover("2", "5.75", "0.5", "4.724", "4.724", "No", "");
    EXPECT_THAT(ReadLabel(withInside), ElementsAre(HasSubstr("fill 0,0,0"), HasSubstr("Cover 'Front Cover'")));

    CLegacyWriter noFront(6);
    // Without a front cover there is nothing to take a place from, so no inside is added.
    noFront.BackCover("3", "0.9", "1.2", "5.9", "4.6", "0.25", "");
    EXPECT_THAT(ReadLabel(noFront), ElementsAre(HasSubstr("Cover 'Back Cover'")));
}

TEST(LegacyDocument, ACoverOfAnotherNameTakesTheRecordsOfItsName)
{
    CLegacyWriter writer(6);
    // This cover is neither the front nor the back one, so its length follows from how many
    // records carry the name "Spine". Page, left and top are used, while the two lengths of 9 are
    // not and the size stays 0x0. The page behind it shows that all six records were consumed.
    writer.Run("Spine", {"Cover", "3", "0.5", "0.75", "9", "9"});
    writer.Page("Page 3", "3", "0", "0", "8.5", "11");
    EXPECT_THAT(ReadLabel(writer),
                ElementsAre("Cover 'Spine' page 3 at 500,750 size 0x0, fill none", HasSubstr("Page 'Page 3'")));
}

TEST(LegacyDocument, PicturesAreStackedByTheirNumbers)
{
    for (int version = 1; version <= 6; ++version)
    {
        SCOPED_TRACE("version " + std::to_string(version));
        CLegacyWriter writer(version);
        const Bytes jpeg = MakePictureFile(kImageJpeg, {4, 4});
        AddPicture(writer);
        AddPicture(writer, jpeg, kImageJpeg);
        // Older versions number the pictures in the order they come; later ones store numbers.
        const int late = version < 5 ? 2 : 9;
        // The calls are deliberately out of stacking order and mix two sections, so the expected
        // lists show where each picture is inserted, not just the order of writing.
        writer.Image("Image(9)", false, late, "3", "Back Cover", "", "1", "0", "0", "1", "1", false);
        writer.Image("Backdrop", true, 0, "2", "Front Cover", "Front Cover (Inside)", "0", "0", "0", "1", "1", true);
        writer.Image("Image(1)", false, 1, "3", "Back Cover", "", "1", "0", "0", "1", "1", false);
        writer.Image("Image(7)", false, 7, "2", "Front Cover", "", "0", "0", "0", "1", "1", false);
        // Two pictures are stored, with the indexes 0 and 1, so index 2 names none and this image
        // must be missing from the result.
        writer.Image("Lost", false, 8, "2", "Front Cover", "", "2", "0", "0", "1", "1", false);
        writer.Image("Wall", true, 0, "3", "Back Cover", "Back Cover", "0", "0", "0", "1", "1", false);
        const CDocumentFile file = Read(writer);

        const std::string jpegPicture = ", picture 1 of " + std::to_string(jpeg.size()) + " bytes";
        const auto image = [](const std::string& name, const std::string& page, int number) {
            return "Image '" + name + "' page " + page + " on " + (page == "2" ? "Front Cover" : "Back Cover") +
                   " at 0,0 size 1000x1000 autoFit " + std::to_string(number);
        };
        // A picture goes below the first of its section that is a background or has a higher number.
        const std::string wall = "Image 'Wall' page 3 on Back Cover at 0,0 size 1000x1000 background 1" + Picture();
        // A background made for "Front Cover (Inside)" comes out as background 2, and one made for
        // the cover itself as 1. Neither line has an autoFit, so their stacking number is 0.
        const std::string backdrop =
            "Image 'Backdrop' page 2 on Front Cover at 0,0 size 1000x1000 aspect 1 background 2" + Picture();
        // Before version 5, Image(9), Image(1) and Image(7) are numbered 1, 2 and 3. Image(1)
        // finds nothing higher in its section and goes to the end, Image(7) goes below Backdrop,
        // and Wall, with number 0, goes below Image(9). From version 5 on the stored numbers
        // count, so Image(1) goes below Image(9).
        if (version < 5)
            EXPECT_THAT(DescribeAll(file), ElementsAre(wall, image("Image(9)", "3", 1) + jpegPicture,
                                                       image("Image(7)", "2", 3) + Picture(), backdrop,
                                                       image("Image(1)", "3", 2) + jpegPicture));
        else
            EXPECT_THAT(DescribeAll(file), ElementsAre(wall, image("Image(1)", "3", 1) + jpegPicture,
                                                       image("Image(9)", "3", 9) + jpegPicture,
                                                       image("Image(7)", "2", 7) + Picture(), backdrop));

        // Objects that name the same picture each have their own.
        std::set<const CxImage*> pictures;
        // Insertion fails for a pointer already in the set, so sharing one picture between two
        // images would be caught here, as would two images without any.
        for (const auto& object : file.m_arrObjects)
            EXPECT_TRUE(pictures.insert(object->m_pPicture.get()).second);
    }
}

TEST(LegacyDocument, FirstVersionPicturesAreKnownByTheirFirstBytes)
{
    const Bytes ico = MakePictureFile(kImageIco, {4, 4});
    const Bytes jpeg = MakePictureFile(kImageJpeg, {4, 4});
    // These bytes belong to neither of the other two formats, and the test expects them to be kept
    // unchanged and typed as a BMP.
    const Bytes other = {'G', 'I', 'F', '8', '9', 'a'};
    CLegacyWriter writer(1);
    writer.AddFirstVersionPicture(ico, CLegacyWriter::EVariant::kShort);
    writer.AddFirstVersionPicture(SmallBmp(), CLegacyWriter::EVariant::kLong);
    writer.AddFirstVersionPicture(jpeg, CLegacyWriter::EVariant::kShort);
    writer.AddFirstVersionPicture(other, CLegacyWriter::EVariant::kByte);
    // An empty size and a negative one both stand for no picture. They still take up an index, so
    // the images that name 4 and 5 exist, but without a picture.
    writer.AddFirstVersionPicture(CLegacyWriter::EVariant::kEmpty, 0, {});
    writer.AddFirstVersionPicture(CLegacyWriter::EVariant::kLong, -3, {});
    for (int i = 0; i < 6; ++i)
        writer.Image("Image", false, 0, "2", "Front Cover", "", std::to_string(i), "0", "0", "1", "1", false);

    const CDocumentFile file = Read(writer);
    // Stops the test when the count is wrong, because the lines below index into the array.
    ASSERT_EQ(file.m_arrObjects.size(), 6u);
    std::vector<std::pair<int, Bytes>> pictures;
    for (const auto& object : file.m_arrObjects)
        if (object->m_pPicture)
            pictures.emplace_back(object->m_pPicture->GetType(), Bytes(object->m_pPicture->GetEncodedData().begin(),
                                                                       object->m_pPicture->GetEncodedData().end()));
    // The braces turn the enumerators into int, so that the pairs have the same type as those
    // collected above. Four entries for six images show that two have no picture.
    EXPECT_THAT(pictures, ElementsAre(std::pair{int{kImageIco}, ico}, std::pair{int{kImageBmp}, SmallBmp()},
                                      std::pair{int{kImageJpeg}, jpeg}, std::pair{int{kImageBmp}, other}));
    EXPECT_TRUE(file.m_arrObjects[0]->m_pPicture->IsValid());
    EXPECT_TRUE(file.m_arrObjects[2]->m_pPicture->IsValid());
}

TEST(LegacyDocument, OldImagesGetTheRecordsOfLaterVersions)
{
    // An image of version 4 is two records shorter; the count of records to skip moves to the last one.
    CLegacyWriter writer(4);
    AddPicture(writer);
    writer.Image("Image", false, 0, "2", "Front Cover", "", "0", "0", "0", "1", "1", true);
    // The last record of an object tells how many records to skip before the next one. Here it
    // covers the two junk records, the first of which would otherwise look like the start of a
    // Text.
    writer.m_arrProperties.back().number = 2;
    writer.Run("junk", {"Text", "x"});
    writer.Image("Image", false, 0, "2", "Front Cover", "", "0", "0", "0", "1", "1", false);
    EXPECT_THAT(ReadLabel(writer), ElementsAre(HasSubstr("aspect 1 autoFit 1,"), HasSubstr("autoFit 2,")));

    // Version 5 has them already: its short image takes the next object's first records.
    writer.m_nVersion = 5;
    // The records are the same and only the version differs, so the refusal comes from the number
    // of records that version 5 expects of an image.
    EXPECT_THROW(CDocumentFile().Read(writer.Write()), CArchiveException);
}

TEST(LegacyDocument, AnUnknownKindIsSkippedByItsCount)
{
    CLegacyWriter writer(6);
    writer.Run("Hologram", {"Sticker", "a", "b", "c"});
    // An unknown kind has no known length, so its first record tells how many follow: a, b and c
    // make 3.
    writer.m_arrProperties[0].number = 3;
    writer.Page("Page 1", "1", "0", "0", "8.5", "11");
    writer.Run("Nothing", {"Sticker"});
    writer.Page("Page 2", "2", "0", "0", "8.5", "11");
    // For a known kind the count is on its last record instead, and here it skips one record that
    // would otherwise start a Text.
    writer.m_arrProperties.back().number = 1;
    writer.Run("skipped", {"Text"});
    EXPECT_THAT(ReadLabel(writer), ElementsAre(HasSubstr("'Page 1'"), HasSubstr("'Page 2'")));
}

// One way to damage a file: damage is applied to a writer that already holds a sound page, and
// message is a part of the text that the exception must carry.
struct Refusal
{
    const char* name;
    std::function<void(CLegacyWriter&)> damage;
    const char* message;
};

const Refusal kRefusals[] = {
    {"a run past the end",
     [](CLegacyWriter& w) {
         // The sound page is object 1, so the damaged one is reported as object 2. A Text takes 13
         // records and this run has 4.
         w.Run("Text1", {"Text", "2", "", "Front Cover"});
     },
     "object 2 (Text) needs 13 records, but 4 are left"},
    {"a skip past the end",
     [](CLegacyWriter& w) {
         w.Page("Page 2", "2", "0", "0", "1", "1");
         // Asks to skip two records where a single one follows. A skip that matches exactly what
         // is left would be in order.
         w.m_arrProperties.back().number = 2;
         w.Run("x", {"Sticker"});
     },
     "object 2 (Page) is followed by 2 records to skip, but 1 are left"},
    {"a negative skip",
     [](CLegacyWriter& w) {
         w.Page("Page 2", "2", "0", "0", "1", "1");
         w.m_arrProperties.back().number = -1;
     },
     "object 2 (Page) is followed by -1 records to skip"},
    {"an unknown kind's count past the end",
     [](CLegacyWriter& w) {
         w.Run("Hologram", {"Sticker", "a"});
         w.m_arrProperties.back().number = 0;
         // The entry before the last one is the first Hologram record, where the count of an
         // unknown kind is kept. It claims 2 records, but only the one holding "a" follows.
         w.m_arrProperties[w.m_arrProperties.size() - 2].number = 2;
     },
     "object 2 of an unknown kind is followed by 2 records, but 1 are left"},
    {"an unknown kind's negative count",
     [](CLegacyWriter& w) {
         w.Run("Hologram", {"Sticker"});
         w.m_arrProperties.back().number = -2;
     },
     "object 2 of an unknown kind is followed by -2 records"},
    {"a cover of another name with too few records",
     [](CLegacyWriter& w) {
         w.Run("Spine", {"Cover", "3", "0.5"});
     },
     "object 2 (Cover) has only 3 records"},
    {"a negative picture index",
     [](CLegacyWriter& w) {
         AddPicture(w);
         // A negative index is refused, unlike one past the last picture, which merely drops the
         // image.
         w.Image("Image", false, 1, "2", "Front Cover", "", "-1", "0", "0", "1", "1", false);
     },
     "object 2, an Image, names the picture -1"},
    {"more tracks than the list holds",
     [](CLegacyWriter& w) {
         w.AddText("Title", "Text", "x");
         // Title is text record 1, so the list is reported as record 2. A count above what is
         // stored is an error, while a lower one just cuts the list short.
         w.AddText("Track List", "Track", "3`A`1:00`B`2:00`");
     },
     "the track list of text record 2 counts 3 tracks, but holds 2"},
    {"a track without its last backquote", [](CLegacyWriter& w) { w.AddText("Track List", "Track", "1`A`1:00"); },
     "the track list of text record 1 counts 1 tracks, but holds 0"},
    {"a negative track count", [](CLegacyWriter& w) { w.AddText("Track List", "Track", "-1`A`1:00`"); },
     "counts -1 tracks"},
    {"more pictures than bytes", [](CLegacyWriter& w) { w.m_nPictureCount = 10; },
     "the album record counts 10 pictures, but 0 bytes are left"},
    {"a negative picture count",
     [](CLegacyWriter& w) {
         AddPicture(w);
         // Set after the picture is added, so the file holds a real picture that contradicts its
         // count.
         w.m_nPictureCount = -1;
     },
     "the album record counts -1 pictures"},
    {"a picture block longer than the file",
     [](CLegacyWriter& w) {
         // Version 1 stores the size as a typed variant and the later versions store it in a
         // picture block, so the same fault needs two ways of writing. In the first case 70000
         // bytes are claimed for a BMP of 4 by 3 pixels.
         if (w.m_nVersion == 1)
             w.AddFirstVersionPicture(CLegacyWriter::EVariant::kLong, 70000, SmallBmp());
         else
             w.AddPictureRecord(Hex("30 0A 37 30 30 30 30 0A 42 4D"));
     },
     ""},
};

TEST(LegacyDocument, DamagedFilesAreRefusedWithTheirFault)
{
    for (int version = 1; version <= 6; ++version)
        for (const Refusal& refusal : kRefusals)
        {
            SCOPED_TRACE(std::string(refusal.name) + " in version " + std::to_string(version));
            CLegacyWriter writer(version);
            writer.Page("Page 1", "1", "0", "0", "8.5", "11");
            refusal.damage(writer);
            // Declared outside the try block, so that its state can still be checked after Read
            // has thrown.
            CDocumentFile file;
            try
            {
                file.Read(writer.Write());
                ADD_FAILURE() << "read";
            }
            catch (const CArchiveException& failure)
            {
                EXPECT_THAT(failure.what(), HasSubstr(refusal.message));
            }
            // Page 1 is sound and comes first, so an empty array shows that a failed read leaves
            // no partial label behind. The version is kept, so a caller can still tell which kind
            // of file was refused.
            EXPECT_TRUE(file.m_arrObjects.empty());
            EXPECT_EQ(file.m_nVersion, version);
        }
}

TEST(LegacyDocument, FirstVersionPictureSizesAreBoundedAndTyped)
{
    // The first two cases claim more bytes than are stored, by just one byte in the first and with
    // the largest value a short can hold in the second. The last one gives the size a type that
    // the reader does not accept.
    const std::pair<std::function<void(CLegacyWriter&)>, const char*> cases[] = {
        {[](CLegacyWriter& w) { w.AddFirstVersionPicture(CLegacyWriter::EVariant::kLong, 20, Bytes(19)); },
         "a picture of 20 bytes is stored where 19 are left"},
        {[](CLegacyWriter& w) { w.AddFirstVersionPicture(CLegacyWriter::EVariant::kShort, 0x7FFF, Bytes(4)); },
         "a picture of 32767 bytes"},
        {[](CLegacyWriter& w) { w.AddPictureRecord(Hex("05 00 00 00 00 00 00 00 F0 3F")); },
         "a picture's size is stored as a variant of type 5"},
    };
    for (const auto& [damage, message] : cases)
    {
        CLegacyWriter writer(1);
        damage(writer);
        // The matcher calls the lambda itself and catches what it throws, so the read has to be
        // wrapped and not run beforehand.
        EXPECT_THAT([&] { CDocumentFile().Read(writer.Write()); },
                    testing::ThrowsMessage<CArchiveException>(HasSubstr(message)));
    }
}

TEST(LegacyDocument, OnlyVersionsOneToSixAreOld)
{
    // Values on both sides of the old range, 0 and 7 being its direct neighbours. Reading does not
    // throw for them: it records the version and leaves the objects empty, so a caller has to ask
    // the three version functions before using the file.
    for (const int version : {0, 7, 8, 150, 299})
    {
        CLegacyWriter writer(version);
        writer.Page("Page 1", "1", "0", "0", "8.5", "11");
        const CDocumentFile file = Read(writer);
        EXPECT_EQ(file.m_nVersion, version);
        EXPECT_FALSE(file.IsReadableVersion() || file.IsNewerVersion() || file.IsLegacyVersion()) << version;
        EXPECT_TRUE(file.m_arrObjects.empty());
    }

    // A file without a text record has no version at all.
    CLegacyWriter noVersion(3);
    noVersion.Page("Page 1", "1", "0", "0", "8.5", "11");
    noVersion.m_nTextRecords = 0;
    // Kept outside the lambda, because the version is checked after the failure. It is -1 then,
    // which stays distinct from a stored version 0.
    CDocumentFile file;
    EXPECT_THAT([&] { file.Read(noVersion.Write()); },
                testing::ThrowsMessage<CArchiveException>(HasSubstr("no version")));
    EXPECT_EQ(file.m_nVersion, -1);
}

TEST(LegacyDocument, AFileOfTextsCannotUnfoldIntoAHugeLabel)
{
    CLegacyWriter writer(6);
    // One stored text of 30000 characters is shown by 200 objects, which would unfold to 6,000,000
    // characters with slots for font, colour and underline beside each. The reader has to bound
    // the total, since the size of the file does not limit it.
    writer.AddText("Text1", "Text", std::string(30000, 'x'));
    for (int i = 0; i < 200; ++i)
        writer.Text("Text1(" + std::to_string(i) + ")", "2", "", "Front Cover", "Arial", "0", "0", "1", "1", "Left",
                    "100`", "Yes", "0 degrees");
    EXPECT_THAT([&] { CDocumentFile().Read(writer.Write()); },
                testing::ThrowsMessage<CArchiveException>(HasSubstr("more linked text")));
}
} // namespace
