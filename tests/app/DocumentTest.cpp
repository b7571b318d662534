/*
 * Drives the running application through its commands and checks what becomes of the open label
 * when a file is opened, refused or saved, or a new label is begun. The fixture plays the user:
 * Run sets the path that the next file dialog returns, and m_dialogs answers the message boxes and
 * collects their texts until TakeMessages clears them. Input files are hex written by hand, the
 * output of CLegacyWriter, or a label saved a moment earlier and then damaged at a known byte.
 * Because messages pile up until they are taken, each check of them also covers the commands since
 * the last one.
 */
#include "app/DocumentFile.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Image.h"
#include "tests/support/AppFixture.h"
#include "tests/support/DialogScript.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Hex.h"
#include "tests/support/LegacyWriter.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/SampleLabel.h"

#include <gmock/gmock.h>

#include <cstring>
#include <fstream>
#include <random>

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace
{
// The buttons of a question by number, as CDialogScript::Answer takes them.
constexpr int kYes = 1;
constexpr int kNo = 2;
constexpr int kCancel = 3;

/// A label without objects.
Bytes MakeSmallestFile(const std::string& version = "36 01", const std::string& caseType = "05 'Jewel'")
{
    // An array of one CProperty and an array of one CText make up the header, 50 bytes long. The
    // album record follows with twelve empty fields, and the last 00 00 is the count of objects.
    // The version is the schema of CText, low byte first, so "36 01" is 310; that of CProperty
    // stays as it is.
    return Hex("01 00 FF FF 36 01 09 00 'CProperty' 00 00 00 00 00 00 00 00 00 00 00 00 00 "
               "01 00 FF FF " +
               version +
               " 05 00 'CText' 00 00 00 00 00 00 00 "
               "01 '1' 06 'Disc_1' 06 'Single' 00 00 00 00 00 00 00 00 00 00 00 00 " +
               caseType + " 00 00");
}

class Document : public testing::Test, public CAppFixture
{
protected:
    Document()
    {
        SetFileChooser([this](const CFileRequest& request) {
            m_arrRequests.push_back(request);
            // A choice serves one dialog only. A second dialog within the same command gets
            // nullopt, as if the user had cancelled it.
            return std::exchange(m_choice, std::nullopt);
        });
        Start();
    }
    // The chooser holds a pointer to this fixture, so it has to be taken away before the fixture
    // is gone.
    ~Document() override { SetFileChooser({}); }

    void Run(ECommandId command, std::optional<fs::path> choice = std::nullopt)
    {
        // Overwrites a choice that an earlier command did not use; without a path, a file dialog
        // counts as cancelled.
        m_choice = std::move(choice);
        ASSERT_TRUE(Frame().ExecuteCommand(command));
    }

    void OpenBytes(ByteView bytes)
    {
        // The bytes go to the same path each time, so a message can be checked for that name.
        WriteFileAtomically(m_other, bytes);
        GetApp().OpenDocumentFile(m_other);
    }

    void Edit()
    {
        // The change is made inside an undo step, so afterwards the label is modified and can be
        // undone. Tests that look at the margin count on the 50.
        View().BeginUndoStep();
        CRichChild& disc = *View().FindObject(Side::Disc1);
        disc.TextMargin(disc.TextMargin() + 50);
        View().EndUndoStep();
    }

    /// Every kind of object, and a picture of every format.
    void FillLabel()
    {
        Doc().NewDocument({.doubleDisc = true, .dvd = true}, false);
        View().SetBoundFieldText("Artist", "Zo\xEB\b");
        View().FindObject(Side::Back)->m_arrColors = {0xC0E0FF};
        // Runs through the formats by number. The pictures are 700 high and 800 apart, so none
        // covers another.
        for (int format = kImageBmp; format <= kImageTiff; ++format)
            AddPicture(View(), "Image(" + std::to_string(format) + ")", Side::Back,
                       CRect::At({5000, 800 * format}, {900, 700}),
                       std::make_shared<CxImage>(MakePictureFile(format, {32, 24}), format));
        AddSampleObjects(View());
        // Leaves the back cover as the current side, which later checks expect to find again in
        // the saved file or in the label that stayed open.
        Run(ID_SHOW_BACK);
    }

    std::vector<std::string> TakeMessages() { return std::exchange(m_dialogs.m_arrMessages, {}); }

    void ExpectBlankLabel()
    {
        // Ten is the number of objects in the standard label of a single disc in a jewel case.
        EXPECT_EQ(View().m_arrObjects.size(), 10u);
        EXPECT_EQ(Doc().GetPathName(), "");
        EXPECT_EQ(Doc().GetTitle(), "Untitled.orv");
        EXPECT_TRUE(View().m_bUndoRecording && View().m_bReadyToDraw && !wxIsBusy() && !Doc().IsModified());
    }

    CDialogScript m_dialogs;
    std::optional<fs::path> m_choice;
    std::vector<CFileRequest> m_arrRequests;
    // The name has a letter outside ASCII, so titles, messages and paths are tried with one as
    // well.
    const fs::path m_file = m_folders / "mix é.orv";
    const fs::path m_other = m_folders / "other.orv";
};

TEST_F(Document, TheSmallestFileIsReadAndWrittenByteForByte)
{
    const Bytes smallest = MakeSmallestFile();
    // 50 bytes of header, 28 of album record up to the case type, 6 for 'Jewel' with its length,
    // and 2 for the count of objects.
    ASSERT_EQ(smallest.size(), 86u);
    OpenBytes(smallest);
    EXPECT_TRUE(View().m_arrObjects.empty());
    Run(ID_FILE_SAVE_AS, m_file);
    EXPECT_EQ(ReadWholeFile(m_file), smallest);
    EXPECT_THAT(TakeMessages(), ElementsAre());
}

TEST_F(Document, AFullLabelLooksAndSavesTheSameAfterReopening)
{
    FillLabel();
    const wxImage before = PaintPage()->ToImage();
    Run(ID_FILE_SAVE, m_file);
    const Bytes saved = ReadWholeFile(m_file).value();
    // The JPEG file must stand in the label byte for byte: a picture is stored as it came and not
    // encoded again.
    EXPECT_NE(AsText(saved).find(AsText(MakePictureFile(kImageJpeg, {32, 24}))), std::string_view::npos);

    // Replaces the label in between, so what is checked after opening must have come from the
    // file.
    Doc().NewDocument({}, false);
    Run(ID_FILE_OPEN, m_file);
    EXPECT_EQ(Frame().GetTitle().utf8_string(), "mix é.orv - Orvelle");
    EXPECT_EQ(View().m_strCurrentSide + View().m_strDiscMode + View().m_strCaseType, "Back CoverDoubleDVD");
    EXPECT_EQ(View().GetCurrentObject(), View().FindObject(Side::Back));
    EXPECT_EQ(View().FindObject("Artist(2)")->GetPlainText(), "Zo\xEB\b");
    EXPECT_EQ(View().FindObject("Image(5)")->m_pPicture->GetType(), kImageWmf) << "a metafile is stored as read";
    const wxImage after = PaintPage()->ToImage();
    ASSERT_EQ(after.GetSize(), before.GetSize());
    // Three bytes for each pixel, so the two pages must agree in every colour value.
    EXPECT_EQ(std::memcmp(after.GetData(), before.GetData(), 3 * after.GetWidth() * after.GetHeight()), 0);

    // With the file gone, the bytes compared below can only come from the second save. No path is
    // given either, so that save has to know its file by itself.
    fs::remove(m_file);
    Run(ID_FILE_SAVE);
    EXPECT_EQ(ReadWholeFile(m_file), saved);
    EXPECT_THAT(TakeMessages(), ElementsAre());
}

TEST_F(Document, PicturesBeyondTheRoomForDecodedPixelsAreLeftOutWithOneMessageAndKeptInTheFile)
{
    FillLabel();
    Run(ID_FILE_SAVE, m_file);
    const Bytes saved = ReadWholeFile(m_file).value();
    Doc().NewDocument({}, false);
    PaintPage();

    // Leaves room for ten more pixels than are decoded now, while one picture of 32 by 24 needs
    // 768. The budget is shared by all pictures of the process, so the old value is kept and put
    // back below.
    const std::int64_t budget = CxImage::SetPixelBudget(CxImage::GetPixelsHeld() + 10);
    Run(ID_FILE_OPEN, m_file);
    for (int paint = 0; paint < 3; ++paint)
    {
        PaintPage();
        // The message only arrives when pending events are handled. Doing this after each of three
        // paints shows that it comes once and not with every paint.
        wxTheApp->ProcessPendingEvents();
    }
    EXPECT_TRUE(View().FindObject("Image(1)")->m_pPicture->IsOverBudget());
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("too large to be shown or printed together")));
    CxImage::SetPixelBudget(budget);

    // With the room back, a full redraw has to give the pictures another chance to be decoded.
    View().RedrawObject(nullptr, true);
    PaintPage();
    EXPECT_FALSE(View().FindObject("Image(1)")->m_pPicture->IsOverBudget());
    fs::remove(m_file);
    Run(ID_FILE_SAVE);
    // Leaving a picture out of the page must not touch its stored data, so the new file equals the
    // old one.
    EXPECT_EQ(ReadWholeFile(m_file), saved);
    EXPECT_THAT(TakeMessages(), ElementsAre());
}

TEST_F(Document, Version300IsAJewelCase)
{
    // Starts from a DVD label, so "Jewel" cannot be a value left over. The bytes 2C 01 are 0x012C
    // = 300, a version whose album record ends without a case type.
    Doc().NewDocument({.dvd = true}, false);
    OpenBytes(MakeSmallestFile("2C 01", ""));
    EXPECT_EQ(View().m_strCaseType, "Jewel");
    EXPECT_EQ(Doc().GetPathName(), m_other);
}

TEST_F(Document, ARefusedFileLeavesTheOpenLabelAndSaysWhichFileAndWhy)
{
    FillLabel();
    Run(ID_FILE_SAVE, m_file);
    const Bytes saved = ReadWholeFile(m_file).value();
    Bytes cut = saved;
    cut.pop_back();
    Bytes followed = saved;
    followed.push_back('\n');

    // The file ends with the block of the last picture: its size line, then its bytes.
    const CRichChild* lastPicture = nullptr;
    for (const auto& object : View().m_arrObjects.GetAll())
        if (object->IsImage())
            lastPicture = object.get();
    // This is a view into the picture of the open label, and the first file opened in the loop
    // replaces that label. The cases must therefore be complete, with the bytes copied into them,
    // before the loop starts.
    const ByteView data = lastPicture->m_pPicture->GetEncodedData();
    const std::string sizeLine = std::to_string(data.size()) + '\n';
    ASSERT_TRUE(AsText(saved).ends_with(sizeLine + std::string(AsText(data))));
    const auto withSizeLine = [&](std::string_view line) {
        Bytes bytes(saved.begin(), saved.end() - static_cast<std::ptrdiff_t>(sizeLine.size() + data.size()));
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.insert(bytes.end(), data.begin(), data.end());
        return bytes;
    };

    // The record claims to be a text but brings 2 values where 13 are needed, the numbers that the
    // message must name.
    CLegacyWriter damagedOld(4);
    damagedOld.Run("Text1", {"Text", "2"});
    CLegacyWriter withoutVersion(6);
    withoutVersion.m_nTextRecords = 0;

    // 37 01 is 311, one above the version written today, and gets the advice about a newer
    // program. 8, 7, 299 and 0 get a different message, which names the number.
    const std::pair<Bytes, std::vector<const char*>> cases[] = {
        {MakeSmallestFile("37 01"), {"created with a newer version of Kestrow Orvelle. \r\n Please open"}},
        {MakeSmallestFile("08 00"), {"it says it is of version 8, and no version of Kestrow Orvelle writes"}},
        {MakeSmallestFile("07 00"), {"version 7,"}},
        {MakeSmallestFile("2B 01"), {"version 299,"}},
        {MakeSmallestFile("00 00"), {"version 0,"}},
        {damagedOld.Write(),
         {"Error opening file.", "It is of the oldest format, version 4, and is damaged: object 1 (Text) needs 13 "
                                 "records, but 2 are left."}},
        {withoutVersion.Write(), {"Error opening file.", "It is not a Kestrow Orvelle label."}},
        {cut, {"Error opening file.", "It is damaged: unexpected end of data at byte "}},
        {withSizeLine("\n"), {"Error opening file.", "It is damaged: the size of a picture is not a number at byte "}},
        {withSizeLine("4k\n"), {"Error opening file.", "It is damaged: the size of a picture is not a number"}},
        {withSizeLine("-" + sizeLine), {"Error opening file.", "It is damaged: the size of a picture is negative"}},
        {followed, {"Error opening file.", "It is damaged: bytes are left after the last picture at byte "}},
        {Bytes(), {"Error opening file.", "It is not a Kestrow Orvelle label."}},
        {Bytes(100), {"Error opening file.", "It is not a Kestrow Orvelle label."}},
        {MakePictureFile(kImageJpeg, {8, 8}), {"It is not a Kestrow Orvelle label."}},
    };
    // Each file is tried on an unchanged label and on one with unsaved changes. In the second
    // round the user gives the changes up, yet they must survive, because the file turns out not
    // to open.
    for (const bool unsaved : {false, true})
        for (const auto& [bytes, reasons] : cases)
        {
            // Without this, opening m_file again would ask about the changes left from the round
            // before.
            Doc().SetModifiedFlag(false);
            GetApp().OpenDocumentFile(m_file);
            if (unsaved)
            {
                Edit();
                m_dialogs.Answer(kNo);
            }
            const std::size_t objects = View().m_arrObjects.size();
            OpenBytes(bytes);

            std::vector<std::string> messages = TakeMessages();
            if (unsaved)
            {
                ASSERT_FALSE(messages.empty());
                EXPECT_EQ(messages.front(), "Save changes to mix é.orv?");
                // Once the question is taken off, exactly one message may remain.
                messages.erase(messages.begin());
            }
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_THAT(messages[0], HasSubstr(m_other.native()));
            for (const char* reason : reasons)
                EXPECT_THAT(messages[0], HasSubstr(reason));
            EXPECT_EQ(Doc().GetPathName(), m_file);
            EXPECT_EQ(Doc().GetTitle(), "mix é.orv");
            EXPECT_EQ(View().m_arrObjects.size(), objects);
            EXPECT_EQ(View().m_strCurrentSide, "Back Cover");
            EXPECT_EQ(Doc().IsModified(), unsaved);
            EXPECT_EQ(View().CanUndo(), unsaved);
            // A refused file must not move to the front of the recent files.
            EXPECT_EQ(GetApp().m_recentFiles.GetPaths().front(), m_file);
            EXPECT_TRUE(View().m_bUndoRecording && View().m_bReadyToDraw && !wxIsBusy());
        }
}

TEST_F(Document, ADamagedFileNamesTheByteWhereReadingStopped)
{
    Doc().NewDocument({}, false);
    const Bytes photos[] = {MakePhotograph({500, 400}), MakePhotograph({600, 500})};
    // The comparison gives 0 for the front and 1 for the back, so each side gets its own
    // photograph and the two blocks can be told apart in the file.
    for (const char* side : {Side::Front, Side::Back})
        AddPicture(View(), std::string("Photo ") + side, side, CRect::At({500, 500}, {2000, 1500}),
                   std::make_shared<CxImage>(photos[side == Side::Back], kImageJpeg));
    AddSampleObjects(View());
    Run(ID_FILE_SAVE_AS, m_file);
    const Bytes saved = ReadWholeFile(m_file).value();
    const std::string_view text = AsText(saved);

    // The header ends at byte 50; the objects follow the album record. The second photograph's block is last.
    const std::size_t aText = text.find("Recorded live");
    const std::size_t firstData = text.find(AsText(photos[0]));
    // A picture block starts with a line for the format and a line for the size. Counted from
    // lastBlock, byte 0 is the format, byte 1 its line end, byte 2 the first digit of the size and
    // byte 4 the third.
    const std::string lastLines = "1\n" + std::to_string(photos[1].size()) + "\n";
    const std::size_t lastBlock = saved.size() - photos[1].size() - lastLines.size();
    ASSERT_LT(aText, firstData);
    ASSERT_EQ(text.substr(lastBlock, lastLines.size()), lastLines);

    const auto cutAt = [&](std::size_t size) { return Bytes(saved.begin(), saved.begin() + size); };
    const auto changed = [&](std::size_t at, char byte) {
        Bytes bytes = saved;
        bytes[at] = byte;
        return bytes;
    };
    const auto at = [](const char* reason, std::size_t offset) {
        return reason + (" at byte " + std::to_string(offset));
    };
    constexpr char kEnd[] = "unexpected end of data";
    const struct
    {
        Bytes bytes;
        std::string fault;
        bool inHeader = false; ///< cut before the version is known: no label that could be called damaged
    } cases[] = {
        {cutAt(23), at(kEnd, 23), true}, // in the number of the first header record
        {cutAt(45), at(kEnd, 45), true}, // in the number of the second
        {cutAt(aText + 5), at(kEnd, aText + 5)},
        {cutAt(lastBlock + 2), at("a picture block is missing", lastBlock + 2)},
        {cutAt(lastBlock + 4), at(kEnd, lastBlock + 4)},
        {cutAt(firstData + 30'000), at(kEnd, firstData + 30'000)},
        {cutAt(saved.size() - 1), at(kEnd, saved.size() - 1)},
        {changed(lastBlock, 'x'), at("the format of a picture is not a number", lastBlock)},
        {changed(lastBlock + 4, 'k'), at("the size of a picture is not a number", lastBlock + 4)},
        {changed(lastBlock + 2, '\n'), at("the size of a picture is not a number", lastBlock + 2)},
        {changed(lastBlock + 2, '-'), at("the size of a picture is negative", lastBlock + 2)},
    };
    for (const auto& [bytes, fault, inHeader] : cases)
    {
        try
        {
            // Read directly, the file gives the bare fault. Opened through the application below,
            // the same words must appear inside the message to the user.
            CDocumentFile().Read(bytes);
            ADD_FAILURE() << fault;
        }
        catch (const CArchiveException& failure)
        {
            EXPECT_EQ(failure.what(), fault);
        }

        OpenBytes(bytes);
        EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr(inHeader ? "It is not a Kestrow Orvelle label."
                                                                   : "It is damaged: " + fault + ".")));
    }
}

TEST_F(Document, ALabelTooLargeToBePlausibleIsRefusedUnread)
{
    {
        // Seeking to the limit and writing one byte makes a file one byte too large without
        // writing the rest. The inner block closes the stream, so the file has its full size
        // before it is opened.
        std::ofstream huge(m_other);
        huge.seekp(CDocumentFile::kMaxFileSize);
        huge.put(0);
    }
    GetApp().OpenDocumentFile(m_other);
    EXPECT_THAT(TakeMessages(), ElementsAre(AllOf(HasSubstr("Error opening file."), HasSubstr(m_other.native()),
                                                  HasSubstr("It is larger than 256 MiB."))));
    EXPECT_EQ(View().m_arrObjects.size(), 10u);
}

TEST_F(Document, ALabelHoldingMoreThanAnyLabelCanIsRefusedAndSaysSo)
{
    // Some 1.1 million characters, in the track list of a 1.2 MB file.
    const std::string tracks = MakeTrackText(45'000);
    ASSERT_GT(tracks.size(), CArchive::kMaxCharacters);
    const auto write = [](const CAlbumInfo& album, CObjectArray::Objects objects) {
        std::vector<std::string> lost;
        return CDocumentFile::Write(album, objects, lost);
    };
    // The long text sits either in the object itself or, when linked, in the album field that the
    // object shows. The limit has to hold for both ways.
    const auto trackList = [&](bool linked) {
        CObjectArray::Objects objects;
        objects.push_back(std::make_unique<CRichChild>(MakeTextObject(Kind::Track, linked ? "" : tracks)));
        objects.back()->m_strName = "Track List";
        objects.back()->LinkText(linked);
        return objects;
    };
    CAlbumInfo album;
    album.SetField("Track List", tracks);
    CObjectArray::Objects many;
    // The <= makes one object more than the limit allows.
    for (std::size_t i = 0; i <= CArchive::kMaxObjects; ++i)
        many.push_back(std::make_unique<CRichChild>());

    const std::pair<Bytes, const char*> cases[] = {
        {write(CAlbumInfo(), trackList(false)), "It holds more than 1000000 characters of text, and a label cannot"},
        {write(album, trackList(true)), "It holds more than 1000000 characters of text, and a label cannot"},
        {write(CAlbumInfo(), std::move(many)), "It holds more than 100000 objects, and a label cannot hold that many."},
    };
    for (const auto& [bytes, reason] : cases)
    {
        OpenBytes(bytes);
        EXPECT_THAT(TakeMessages(), ElementsAre(AllOf(HasSubstr("Error opening file."), HasSubstr(m_other.native()),
                                                      HasSubstr(reason))));
        EXPECT_EQ(View().m_arrObjects.size(), 10u);
        EXPECT_EQ(Doc().GetTitle(), "Untitled.orv");
    }
}

TEST_F(Document, ARefusedStartupFileLeavesTheDefaultLabel)
{
    // The file from the command line is opened during the start, so the application is stopped,
    // given the name and started again.
    Stop();
    WriteFileAtomically(m_other, Bytes(100));
    GetApp().m_strCommandLineFile = m_other;
    Start();
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("It is not a Kestrow Orvelle label.")));
    EXPECT_EQ(Doc().GetTitle(), "Untitled.orv");
    EXPECT_GE(View().m_arrObjects.size(), 10u);
    EXPECT_EQ(View().GetCurrentObject(), View().FindObject(View().m_strCurrentSide));
}

TEST_F(Document, AnOldLabelOpensAsTodaysAndIsSavedInTodaysFormat)
{
    // A colour that nothing else on the label is given, so counting its exact value on the page
    // measures how much of the disc is filled.
    constexpr COLORREF kDiscColor = MakeColor(12, 200, 99);
    CLegacyWriter writer(4);
    writer.m_strPage = "1";
    writer.m_strSide = "Disc 1";
    writer.AddText("Artist", "Text", "Harbour Lights");
    writer.AddText("Text1", "Text", "Recorded\r\nlive");
    // The old track list gives the number of tracks first and then a title and a time for each,
    // all ended by backquotes. It must open as numbered rows, "1. \bA\b 3:10\b" and so on.
    writer.AddText("Track List", "Track", "2`A`3:10`B`4:00`");
    writer.AddSections("12,200,99");
    writer.Text("Artist", "1", "160,0,16", "Disc 1", "Arial,Bold", "1", "1", "2.5", "0.5", "Center", "140`", "Yes",
                "0 degrees");
    writer.Text("Text1", "2", "0,0,0", "Front Cover", "Arial,Italic", "6", "1", "2", "1", "Left", "100`", "Yes",
                "90 degrees");
    writer.Track("Track List", "1", "0,0,0", "Disc 1", "Arial", "1", "3", "2.5", "1", "Center", "90`", "Yes", "Yes",
                 "Yes", "No");
    writer.AddPictureBlock(kImagePng, MakePictureFile(kImagePng, {8, 8}));
    writer.Image("Image", false, 0, "1", "Disc 1", "", "0", "2", "2", "0.5", "0.5", true);
    const Bytes old = writer.Write();
    WriteFileAtomically(m_file, old);

    Run(ID_FILE_OPEN, m_file);
    EXPECT_THAT(TakeMessages(), ElementsAre());
    // Opening converts the label in memory only; the file keeps its old bytes until the user
    // saves.
    EXPECT_EQ(ReadWholeFile(m_file), old);
    EXPECT_EQ(Doc().GetPathName(), m_file);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_TRUE(View().m_bUndoRecording && !View().CanUndo());
    // The side "Disc 1" followed by the page "1".
    EXPECT_EQ(View().m_strCurrentSide + View().m_strCurrentPage, "Disc 11");
    EXPECT_EQ(View().GetCurrentObject(), View().FindObject(Side::Disc1));
    EXPECT_EQ(View().FindObject("Artist")->GetPlainText(), "Harbour Lights\b");
    // The line break of two characters in the old text has become a single \r.
    EXPECT_EQ(View().FindObject("Text1")->GetPlainText(), "Recorded\rlive\b");
    EXPECT_EQ(View().FindObject("Track List")->GetPlainText(), "1. \bA\b 3:10\b2. \bB\b 4:00\b");
    EXPECT_NE(View().FindObject(ObjectName::FrontInside), nullptr);
    EXPECT_TRUE(View().FindObject("Image")->m_pPicture->IsValid());

    const auto countDiscColor = [&] {
        const wxImage page = PaintPage()->ToImage();
        int count = 0;
        for (int y = 0; y < page.GetHeight(); ++y)
            for (int x = 0; x < page.GetWidth(); ++x)
                count += MakeColor(page.GetRed(x, y), page.GetGreen(x, y), page.GetBlue(x, y)) == kDiscColor;
        return count;
    };
    const int shown = countDiscColor();

    // So many pixels rule out a few stray ones. The exact number is compared again after saving
    // and reopening.
    EXPECT_GT(shown, 10000) << "the disc is filled with its old colour";

    // Saving writes today's format, which opens into the same label.
    Run(ID_FILE_SAVE);
    // Reads the saved file without the application, to see the version that was really written.
    CDocumentFile saved;
    saved.Read(ReadWholeFile(m_file).value());
    EXPECT_EQ(saved.m_nVersion, 310);
    EXPECT_EQ(saved.m_arrObjects.size(), View().m_arrObjects.size());
    Doc().NewDocument({}, false);
    Run(ID_FILE_OPEN, m_file);
    EXPECT_EQ(View().FindObject("Text1")->GetPlainText(), "Recorded\rlive\b");
    EXPECT_EQ(View().FindObject("Text1")->Angle(), "90 degrees");
    EXPECT_EQ(countDiscColor(), shown);
    EXPECT_THAT(TakeMessages(), ElementsAre());
}

TEST_F(Document, WhateverADamagedFileHoldsCanBeShown)
{
    // Text that fits itself to its frame, a picture, and the grid and guides give the drawing code
    // many stored values to work with once they are damaged.
    AddLinkedText(View(), "Track List", Side::Disc1, {0, 0, 4625, 4625}).AutoFit(1);
    AddPicture(View(), "Image(1)", Side::Back, {0, 0, 900, 900},
               std::make_shared<CxImage>(MakePictureFile(kImagePng, {4, 4}), kImagePng));
    View().m_bShowGrid = View().m_bShowGuides = true;
    Run(ID_FILE_SAVE_AS, m_file);
    const Bytes intact = ReadWholeFile(m_file).value();

    // The seed is fixed, so a round that fails does so again in the next run.
    std::mt19937 random(1);
    for (int round = 0; round < 150; ++round)
    {
        Bytes damaged = intact;
        for (int change = 0; change < 3; ++change)
            damaged[random() % damaged.size()] = random();
        // Some of these files are refused and others open with odd values. Which is which does not
        // matter here: showing and drawing the three sides must come through in either case.
        OpenBytes(damaged);
        for (const ECommandId id : {ID_SHOW_BACK, ID_SHOW_FRONT, ID_SHOW_DISC1})
        {
            Run(id);
            View().OnDraw(*CCanvas::Create({300, 300}));
        }
    }
}

TEST_F(Document, AProgramFolderThatIsAFileIsReportedOnceAndNamed)
{
    Stop();
    // Puts a file where the program folder belongs. The start must still give a usable label, with
    // one message, and must leave the file as it is.
    fs::remove_all(GetProgramFolder());
    WriteFileAtomically(GetProgramFolder(), AsBytes("not a folder"));
    Start();
    EXPECT_THAT(TakeMessages(),
                ElementsAre(AllOf(HasSubstr(GetProgramFolder().native()), HasSubstr("It is a file, not a folder."))));
    EXPECT_EQ(View().m_arrObjects.size(), 10u);
    EXPECT_EQ(AsText(*ReadWholeFile(GetProgramFolder())), "not a folder");
}

TEST_F(Document, AFileThatDoesNotOpenLeavesUnsavedChangesAlone)
{
    // Edited once only: the same change must still be there after all three attempts, and the
    // question is asked anew each time because the label stays modified.
    Edit();
    WriteFileAtomically(m_file, MakePictureFile(kImageJpeg, {8, 8}));
    for (const auto& [path, reason] : {std::pair{m_other, "No such file or directory."},
                                       {GetProgramFolder(), "It is a folder."},
                                       {m_file, "It is not a Kestrow Orvelle label."}})
    {
        m_dialogs.Answer(kNo);
        GetApp().OpenDocumentFile(path);
        EXPECT_THAT(TakeMessages(),
                    ElementsAre("Save changes to Untitled.orv?",
                                AllOf(StartsWith("Error opening file."), HasSubstr(path.native()), EndsWith(reason))));
        EXPECT_TRUE(View().CanUndo() && Doc().IsModified());
    }
}

TEST_F(Document, SaveAsFixesTheExtensionAndRemembersTheFolder)
{
    for (const auto& [typed, written] :
         {std::pair{"a", "a.orv"}, {"b.ORV", "b.orv"}, {"c.orv", "c.orv"}, {"d.txt", "d.txt.orv"}})
    {
        Run(ID_FILE_SAVE_AS, m_folders / typed);
        EXPECT_EQ(Doc().GetPathName(), m_folders / written);
        EXPECT_FALSE(IsFileMissing(m_folders / written));
    }
    // A new label has no path of its own, so the folder proposed next can only be the one last
    // saved to.
    Doc().NewDocument({}, false);
    Run(ID_FILE_SAVE_AS);
    EXPECT_EQ(m_arrRequests.back().folder, m_folders / "");
    EXPECT_EQ(m_arrRequests.back().defaultName, "Untitled.orv");
}

TEST_F(Document, SaveAsProposesTheLabelsOwnNameAndFolder)
{
    fs::create_directory(m_folders / "sub");
    Run(ID_FILE_SAVE_AS, m_folders / "sub/first.orv");
    Run(ID_FILE_SAVE_AS, m_file);
    Run(ID_FILE_SAVE_AS);
    // The first dialog, number 0, came before the label had a file. Each later one must propose
    // the file saved by the command before it.
    EXPECT_EQ(m_arrRequests.at(1).folder, m_folders / "sub");
    EXPECT_EQ(m_arrRequests.at(1).defaultName, "first.orv");
    EXPECT_EQ(m_arrRequests.at(2).folder, m_file.parent_path());
    EXPECT_EQ(m_arrRequests.at(2).defaultName, m_file.filename());
}

TEST_F(Document, TheFileDialogsFirstOpenInTheUsersDocuments)
{
    // Both dialogs are cancelled, so the first leaves no folder behind that the second could start
    // from.
    Run(ID_FILE_SAVE_AS);
    Run(ID_FILE_OPEN);
    ASSERT_EQ(m_arrRequests.size(), 2u);
    for (const CFileRequest& request : m_arrRequests)
    {
        EXPECT_EQ(request.folder, GetDocumentsFolder());
        EXPECT_NE(request.folder, GetProgramFolder());
    }
}

TEST_F(Document, SaveAsAsksBeforeTheFixedNameOverwritesALabel)
{
    WriteFileAtomically(m_other, AsBytes("precious"));
    m_dialogs.Answer(kNo);
    // The name typed does not exist, but the one with .orv added does. The question must therefore
    // be about the fixed name, and No must leave that file untouched.
    Run(ID_FILE_SAVE_AS, m_folders / "other");
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("other.orv already exists")));
    EXPECT_EQ(AsText(*ReadWholeFile(m_other)), "precious");
}

TEST_F(Document, AFailedSaveIsReportedAndKeepsTheOldFileAndTheChanges)
{
    Run(ID_FILE_SAVE, m_file);
    const auto old = ReadWholeFile(m_file);
    // Gives the failing saves a change to lose.
    Edit();
    {
        // The disk counts as full until the end of this block, for both the label and the
        // template.
        const CFullDisk full;
        Run(ID_FILE_SAVE);
        Run(ID_SAVE_AS_DEFAULT_TEMPLATE);
    }
    // No file can be created under /proc, so this Save As fails for another reason. The path of
    // the label must stay m_file all the same.
    Run(ID_FILE_SAVE_AS, "/proc/label.orv");
    // As the system says it: the full disk here is a limit on the size of files.
    const auto reason = [](int error) { return std::error_code(error, std::generic_category()).message() + "."; };
    EXPECT_THAT(TakeMessages(),
                ElementsAre("Error saving file.\r\n\r\n" + m_file.native() + "\r\n" + reason(EFBIG),
                            AllOf(StartsWith("Error saving the default file.\r\n\r\n" + GetProgramFolder().native()),
                                  EndsWith("Default1.orv\r\n" + reason(EFBIG))),
                            "Error saving file.\r\n\r\n/proc/label.orv\r\n" + reason(ENOENT)));
    EXPECT_EQ(ReadWholeFile(m_file), old);
    EXPECT_EQ(Doc().GetPathName(), m_file);
    EXPECT_TRUE(Doc().IsModified());

    // The file has become a folder.
    fs::remove(m_file);
    fs::create_directory(m_file);
    Run(ID_FILE_SAVE);
    EXPECT_THAT(TakeMessages(), ElementsAre("Error saving file.\r\n\r\n" + m_file.native() + "\r\nIt is a folder."));
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(Document, APictureThatCannotBeStoredIsNamed)
{
    // An empty image has no data to write, and the message has to say which object holds it.
    AddPicture(View(), "Image(7)", Side::Back, {0, 0, 9, 9}, std::make_shared<CxImage>());
    Run(ID_FILE_SAVE, m_file);
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("Image(7)")));
}

TEST_F(Document, TheSaveQuestionLetsGoOnlyWhatWasSavedOrGivenUp)
{
    // An unchanged label may go without a question.
    EXPECT_TRUE(Doc().SaveModified());
    Edit();
    // The order matters. The first three answers keep the label, and No lets it go without
    // clearing its modified flag, so each round still starts with changes. Only the last one
    // saves. Yes is not enough when the file dialog is cancelled or the writing fails.
    const std::tuple<int, std::optional<fs::path>, bool> cases[] = {{kCancel, {}, false},
                                                                    {kYes, {}, false},
                                                                    {kYes, "/proc/label.orv", false},
                                                                    {kNo, {}, true},
                                                                    {kYes, m_file, true}};
    for (const auto& [answer, choice, goesOn] : cases)
    {
        ASSERT_TRUE(Doc().IsModified());
        m_dialogs.Answer(answer);
        m_choice = choice;
        EXPECT_EQ(Doc().SaveModified(), goesOn);
        // Only the first message is looked at, since the failed save adds its own error after the
        // question.
        EXPECT_EQ(TakeMessages().at(0), "Save changes to Untitled.orv?");
    }
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(Document, ARecentFileAsksToSaveChangesFirst)
{
    Run(ID_FILE_SAVE, m_file);
    const Bytes saved = *ReadWholeFile(m_file);
    const int margin = View().FindObject(Side::Disc1)->TextMargin();
    // The answer, and the margin shown afterwards: the edited one, or the one of the file as it was or as saved.
    for (const auto& [answer, marginShown] : {std::pair{kCancel, margin + 50}, {kNo, margin}, {kYes, margin + 50}})
    {
        // The round answered with Yes changes the file, so each round first puts back the old
        // bytes and opens them.
        WriteFileAtomically(m_file, saved);
        Doc().SetModifiedFlag(false);
        GetApp().OpenDocumentFile(m_file);
        Edit();
        m_dialogs.Answer(answer);
        Run(ID_RECENT_FILE);
        EXPECT_THAT(TakeMessages(), ElementsAre("Save changes to mix é.orv?"));
        EXPECT_EQ(View().FindObject(Side::Disc1)->TextMargin(), marginShown) << answer;
        EXPECT_EQ(Doc().IsModified(), answer == kCancel);
        EXPECT_EQ(View().CanUndo(), answer == kCancel);
        // Only Yes may have written to the file; after Cancel and No it must hold the old bytes.
        EXPECT_EQ(ReadWholeFile(m_file) == saved, answer != kYes);
    }
}

TEST_F(Document, ANewLabelNeverInheritsTheOldOnesFileOrAlbum)
{
    FillLabel();
    Run(ID_FILE_SAVE, m_file);
    // Chooses a single disc in a jewel case. The label before was a double DVD with a file and an
    // artist, so anything carried over would show.
    m_dialogs.Answer(10);
    Run(ID_FILE_NEW);
    ExpectBlankLabel();
    EXPECT_EQ(View().m_strDiscMode + View().m_strCaseType, "SingleJewel");
    EXPECT_EQ(View().GetBoundFieldText("Artist - Disc 2"), "");
}

TEST_F(Document, AMissingTemplateIsMadeForTheKindThatWasAskedFor)
{
    // An extra text makes this template differ from the standard one, so the last check would
    // notice if it were built anew.
    AddText(View(), "Text1", Side::Front, {0, 0, 900, 300});
    Run(ID_SAVE_AS_DEFAULT_TEMPLATE);
    const auto ownTemplate = ReadWholeFile(GetProgramFolder() / "Default1.orv");

    // None of these three templates exists yet. Each must be created under its own name, and the
    // new label must have the discs and the case that were chosen.
    for (const auto& [choice, name, kind] : {std::tuple{21, "Default2.orv", "DoubleJewel"},
                                             {31, "Default1_dvd.orv", "SingleDVD"},
                                             {41, "Default2_dvd.orv", "DoubleDVD"}})
    {
        m_dialogs.Answer(choice);
        Run(ID_FILE_NEW);
        EXPECT_FALSE(IsFileMissing(GetProgramFolder() / name));
        EXPECT_EQ(View().m_strDiscMode + View().m_strCaseType, kind);
        EXPECT_EQ(Doc().GetTitle(), "Untitled.orv");
    }
    EXPECT_EQ(ReadWholeFile(GetProgramFolder() / "Default1.orv"), ownTemplate);
}

TEST_F(Document, ALabelFromATemplateHasSampleTextsAndSavesUnderANewName)
{
    // A text of the user's own goes into the template along with the label. A new label made from
    // it must still show the sample text "Title".
    View().SetBoundFieldText("Title", "My own album\b");
    AddLinkedText(View(), "Title", Side::Front, {0, 0, 900, 300});
    Run(ID_FILE_SAVE, m_file);
    Edit();
    Run(ID_SAVE_AS_DEFAULT_TEMPLATE);
    EXPECT_TRUE(Doc().IsModified()) << "the label's own file still lacks the change";
    EXPECT_EQ(Doc().GetPathName(), m_file);
    const auto stored = ReadWholeFile(GetProgramFolder() / "Default1.orv");

    Doc().NewDocument({}, true);
    EXPECT_EQ(View().FindObject("Title")->GetPlainText(), "Title\b");
    // The new label has to ask for a name. If it took the template's path for its own, this save
    // would overwrite the template, which the last check rules out.
    Run(ID_FILE_SAVE, m_other);
    EXPECT_EQ(Doc().GetPathName(), m_other);
    EXPECT_EQ(ReadWholeFile(GetProgramFolder() / "Default1.orv"), stored);
}
} // namespace
