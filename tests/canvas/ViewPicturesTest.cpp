#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/WxConversions.h"
#include "tests/support/AppFixture.h"
#include "tests/support/DialogScript.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/SampleLabel.h"
#include "tests/support/StandInDecoders.h"
#include "tests/support/User.h"

#include <gmock/gmock.h>
#include <wx/settings.h>

#include <optional>

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace
{
// Must not be below CxImage::kDecodesAtOnce, or the first test would wait for more started
// decoders than there are pictures.
constexpr int kPictures = 8;

class ViewPictures : public testing::Test, public CAppFixture
{
protected:
    ViewPictures()
    {
        // The chooser hands out m_choice once and empties it, so a second file dialog within the
        // same command is answered as cancelled.
        SetFileChooser([this](const CFileRequest&) { return std::exchange(m_choice, std::nullopt); });
        Start();
    }
    ~ViewPictures() override { SetFileChooser({}); }

    // Sets the answer for a file dialog before the command runs. Without a choice any dialog is
    // cancelled, so a plain save works only on a label that already has its path.
    void Run(ECommandId command, std::optional<fs::path> choice = std::nullopt)
    {
        m_choice = std::move(choice);
        ASSERT_TRUE(Frame().ExecuteCommand(command));
    }

    /// A label of metafiles on the back cover, as they are read from a file: still to be decoded.
    void SaveLabelOfMetafiles() { SaveLabelOf(kImageWmf, m_metafile, kPictures); }

    void SaveLabelOf(int format, const Bytes& file, int count)
    {
        Doc().NewDocument({}, false);
        // Four pictures to a row: i = 5 gives column 1 and row 1, so its corner is at (1600,
        // 2100). Frames of 900 keep the pictures apart, so that pixels of one are not taken for
        // another's.
        for (int i = 0; i < count; ++i)
        {
            auto picture = std::make_shared<CxImage>(format);
            // Only the encoded bytes are set and nothing is decoded here, which is the state a
            // picture has right after its label is read.
            picture->SetEncodedData(file);
            AddPicture(View(), Name(i), Side::Back, CRect::At({400 + 1200 * (i % 4), 600 + 1500 * (i / 4)}, {900, 900}),
                       std::move(picture));
        }
        // The side is brought up before saving, as the tests paint the page after opening the file
        // without choosing a side again.
        Run(ID_SHOW_BACK);
        Run(ID_FILE_SAVE, m_file);
    }

    // Indexes start at 0 and names at 1: index 0 is "Image(1)".
    static std::string Name(int index) { return "Image(" + std::to_string(index + 1) + ")"; }

    CRichChild& Picture(int index) const { return *View().FindObject(Name(index)); }

    /// Where the picture's frame is on a painted page.
    CRect PageRect(const CRichChild& object) const
    {
        // The painted page has a margin around the label, so the client rectangle is moved by it
        // on both axes before pixels are read.
        return View()
            .LabelToClient(object.GetBoundingRect(), true, false)
            .Moved({View().kPageMargin, View().kPageMargin});
    }

    static CPoint Middle(const CRect& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

    static COLORREF ColorAt(const wxImage& image, CPoint point)
    {
        return MakeColor(image.GetRed(point.x, point.y), image.GetGreen(point.x, point.y),
                         image.GetBlue(point.x, point.y));
    }

    /// The stored block of a metafile, with its own bytes.
    std::string StoredBlock() const
    {
        // The byte count stands on a line of its own before the raw bytes. Finding the whole block
        // in a saved file shows that the picture was not encoded anew.
        return "5\n" + std::to_string(m_metafile.size()) + '\n' + std::string(AsText(m_metafile));
    }

    static std::size_t Count(std::string_view text, std::string_view part)
    {
        std::size_t count = 0;
        // The search resumes one character after each hit, so overlapping hits count too: "aa" is
        // found twice in "aaa".
        for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }

    const Bytes m_metafile = MakePictureFile(kImageWmf, {32, 24});
    // Members are built before the constructor's body, so the script is already recording messages
    // when the application starts.
    CDialogScript m_dialogs;
    std::optional<fs::path> m_choice;
    const fs::path m_file = m_folders / "pictures.orv";
};
} // namespace

TEST_F(ViewPictures, ALabelOfStuckDecodersOpensAnswersClicksAndSavesWhileItsPicturesAreToCome)
{
    SaveLabelOfMetafiles();
    const Bytes saved = ReadWholeFile(m_file).value();
    EXPECT_EQ(Count(AsText(saved), StoredBlock()), std::size_t{kPictures}) << "saved as they were read";
    Doc().NewDocument({}, false);
    ASSERT_TRUE(WaitForPictures());

    const fs::path started = m_folders / "started";
    fs::create_directories(started);
    const auto countStarted = [&] { return std::distance(fs::directory_iterator(started), {}); };
    const CStandInDecoders stuck(m_folders / "decoders", ": > '" + started.native() + "/'$$; exec sleep 60");
    Run(ID_FILE_OPEN, m_file);
    // All eight pictures count as being decoded, while the next check looks at how many programs
    // were really started.
    EXPECT_EQ(CxImage::CountDecodesRunning(), kPictures);
    EXPECT_TRUE(PumpUntil([&] { return countStarted() == CxImage::kDecodesAtOnce; })) << "several decoders at a time";
    EXPECT_TRUE(View().IsWaitingForPictures());
    const wxImage pending = PaintPage(false)->ToImage();
    const CRect frame = PageRect(Picture(0));
    EXPECT_EQ(ColorAt(pending, Middle(frame)), kWhite);
    int framePixels = 0;
    // A quarter of the edge is enough, as the line need not be solid: a frame 90 pixels wide needs
    // 23 pixels that are not white.
    for (int x = frame.left; x < frame.right; ++x)
        framePixels += ColorAt(pending, {x, frame.top}) != kWhite;
    EXPECT_GT(framePixels, frame.Width() / 4) << "the frame of a picture still to come";

    // The window takes a click on a picture still to come, which selects it.
    CUser user;
    user.MouseMove(View().ClientToScreen(ToWx(Middle(View().GetObjectRect(Picture(5), true)))));
    // The condition never holds, so this just handles events for 50 ms and lets the mouse move
    // arrive before the click.
    PumpUntil([] { return false; }, std::chrono::milliseconds(50));
    user.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return View().GetCurrentObject() == &Picture(5); }));
    EXPECT_GT(CxImage::CountDecodesRunning(), 0);

    // With the old file gone, the bytes read back can only come from this save.
    fs::remove(m_file);
    Run(ID_FILE_SAVE);
    EXPECT_EQ(ReadWholeFile(m_file), saved);
    EXPECT_GT(CxImage::CountDecodesRunning(), 0) << "saving did not wait for a decoder";

    // Out of time, each picture stays in the label and in its file, drawn as a picture that does not decode.
    ASSERT_TRUE(WaitForPictures());
    EXPECT_EQ(countStarted(), kPictures);
    // The moving border of the clicked picture would lie on its edge, dashed as the time of the painting has it.
    View().SelectObjectByName(Side::Back);
    const wxImage ended = PaintPage()->ToImage();
    for (int i = 0; i < kPictures; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Picture(i).m_pPicture);
        EXPECT_FALSE(Picture(i).m_pPicture->IsValid());
        const CRect rect = PageRect(Picture(i));
        // The top edge is white now, where a picture still to come has its frame: the frame must
        // go once the decoding has failed.
        EXPECT_EQ(ColorAt(ended, {rect.left + 2, rect.top}), kWhite);
    }
    fs::remove(m_file);
    Run(ID_FILE_SAVE);
    EXPECT_EQ(ReadWholeFile(m_file), saved);
    EXPECT_THAT(m_dialogs.m_arrMessages, ElementsAre());
}

TEST_F(ViewPictures, APictureWhoseDecoderFailsIsLeftOutAndKeptWhileTheOthersAreShown)
{
    SaveLabelOfMetafiles();
    const Bytes saved = ReadWholeFile(m_file).value();
    Doc().NewDocument({}, false);
    {
        // The block limits the failing decoders to the pictures of the opened label; the wait
        // inside it makes sure they are done with before the block ends.
        const CStandInDecoders failing(m_folders / "decoders", "exit 1");
        Run(ID_FILE_OPEN, m_file);
        ASSERT_TRUE(WaitForPictures());
        EXPECT_FALSE(Picture(0).m_pPicture->IsValid());
    }
    // A picture added now is decoded by the program's own decoder.
    auto shown = std::make_shared<CxImage>(kImageWmf);
    shown->SetEncodedData(m_metafile);
    AddPicture(View(), "Shown", Side::Back, CRect::At({400, 4000}, {900, 900}), shown);
    // The redraw sets off the decoding of the picture just added.
    View().RedrawObject(nullptr, true);
    const wxImage page = PaintPage()->ToImage();
    EXPECT_TRUE(shown->IsValid());
    const CRect rect = PageRect(*View().FindObject("Shown"));
    EXPECT_EQ(ColorAt(page, rect.TopLeft() + CPoint{5, 5}), kQuarterColors[0]);

    // The object loses its picture before saving; otherwise its block, with the same bytes, would
    // make nine instead of the eight expected.
    View().FindObject("Shown")->m_pPicture = nullptr;
    fs::remove(m_file);
    Run(ID_FILE_SAVE);
    EXPECT_EQ(Count(AsText(ReadWholeFile(m_file).value()), StoredBlock()), std::size_t{kPictures});
    EXPECT_THAT(m_dialogs.m_arrMessages, ElementsAre());
}

TEST_F(ViewPictures, APictureWhoseDecoderCannotBeConfinedIsOneThatCannotBeRead)
{
    SaveLabelOfMetafiles();
    Doc().NewDocument({}, false);
    ASSERT_TRUE(WaitForPictures());
    const CStandInDecoders refused(m_folders / "decoders", CStandInDecoders::kFiltersRefused);
    Run(ID_FILE_OPEN, m_file);
    ASSERT_TRUE(WaitForPictures());
    for (int i = 0; i < kPictures; ++i)
        EXPECT_FALSE(Picture(i).m_pPicture->IsValid()) << i;
    // Pictures that fail while a label is opened are passed over silently, whereas inserting one
    // below brings up a message.
    EXPECT_THAT(m_dialogs.m_arrMessages, ElementsAre());

    const fs::path bitmap = m_folders / "picture.bmp";
    // A well-formed bitmap, so the refusal can only come from the decoder.
    ASSERT_TRUE(WriteFileAtomically(bitmap, MakePictureFile(kImageBmp, {32, 24})));
    const std::size_t count = View().m_arrObjects.size();
    Run(ID_INSERT_IMAGE, bitmap);
    EXPECT_EQ(View().m_arrObjects.size(), count);
    EXPECT_THAT(m_dialogs.m_arrMessages, ElementsAre("Invalid image format."));
}

TEST_F(ViewPictures, CopyingAPictureStillToComeWaitsForIt)
{
    SaveLabelOfMetafiles();
    Doc().NewDocument({}, false);
    ASSERT_TRUE(WaitForPictures());
    // Waits a second and then runs the real decoder of the same name with the same arguments, so
    // the picture is late but good.
    const CStandInDecoders slow(m_folders / "decoders", "sleep 1; exec \"$PROGRAMS/$(basename \"$0\")\" \"$@\"");
    Run(ID_FILE_OPEN, m_file);
    // Makes sure there is something to wait for; had the picture been ready already, the copy
    // would prove nothing.
    ASSERT_TRUE(Picture(0).m_pPicture->IsDecodePending());
    View().SelectObjectByName(Name(0));
    Run(ID_COPY_OBJECT);
    EXPECT_FALSE(Picture(0).m_pPicture->IsDecodePending());
    EXPECT_TRUE(Picture(0).m_pPicture->IsValid());
    EXPECT_THAT(m_dialogs.m_arrMessages, ElementsAre());
}

TEST_F(ViewPictures, ALabelLetGoEndsTheDecodersOfItsPictures)
{
    SaveLabelOfMetafiles();
    Doc().NewDocument({}, false);
    ASSERT_TRUE(WaitForPictures());
    // The sleep lasts far longer than the ten seconds allowed below, so the count can reach zero
    // in time only because closing the label ends the decoders.
    const CStandInDecoders stuck(m_folders / "decoders", "exec sleep 60", std::chrono::minutes(1));
    Run(ID_FILE_OPEN, m_file);
    ASSERT_EQ(CxImage::CountDecodesRunning(), kPictures);

    Doc().NewDocument({}, false);
    EXPECT_TRUE(PumpUntil([] { return CxImage::CountDecodesRunning() == 0; }, std::chrono::seconds(10)));
}

TEST_F(ViewPictures, BitmapsDecodedAtOnceBeyondTheRoomForPicturesAreLeftOutWithTheMessageAndShownWhenThereIsRoom)
{
    constexpr CSize kSize{100, 40};
    constexpr int kBitmaps = 3;
    SaveLabelOf(kImageBmp, MakePictureFile(kImageBmp, kSize), kBitmaps);
    Doc().NewDocument({}, false);
    ASSERT_TRUE(WaitForPictures());

    // Each decoder waits until all have started, so that every worker sees the room before any takes it.
    const fs::path started = m_folders / "started";
    fs::create_directories(started);
    std::optional<CStandInDecoders> atOnce(std::in_place, m_folders / "decoders",
                                           CStandInDecoders::StartTogether(started, kBitmaps),
                                           std::chrono::seconds(30));
    // One bitmap has 100 * 40 = 4000 pixels and the room left is 5 * 4000 / 2 = 10000: two fit
    // with 8000, three would need 12000. The former budget is returned and put back later.
    const std::int64_t budget = CxImage::SetPixelBudget(CxImage::GetPixelsHeld() + 5 * kSize.cx * kSize.cy / 2);
    Run(ID_FILE_OPEN, m_file);
    ASSERT_TRUE(WaitForPictures());
    EXPECT_EQ(std::distance(fs::directory_iterator(started), {}), kBitmaps);
    std::vector<int> refused;
    // Which of the three comes last depends on timing, so the refused one is looked up and not
    // assumed.
    for (int i = 0; i < kBitmaps; ++i)
        if (Picture(i).m_pPicture->IsOverBudget())
            refused.push_back(i);
    ASSERT_EQ(refused.size(), 1u);
    const CRect leftOut = PageRect(Picture(refused[0]));
    // A quarter of the way in on both axes is the middle of the first coloured quarter, well away
    // from its edges.
    const CPoint leftQuarter{leftOut.left + leftOut.Width() / 4, leftOut.top + leftOut.Height() / 4};
    const wxImage page = PaintPage()->ToImage();
    for (int i = 0; i < kBitmaps; ++i)
    {
        const CRect rect = PageRect(Picture(i));
        const COLORREF shown = ColorAt(page, {rect.left + rect.Width() / 4, rect.top + rect.Height() / 4});
        EXPECT_EQ(shown, i == refused[0] ? kWhite : kQuarterColors[0]) << i;
    }
    EXPECT_THAT(m_dialogs.m_arrMessages, ElementsAre(testing::HasSubstr("too large to be shown or printed together")));

    // With room again, the next drawing of the label decodes the picture left out.
    CxImage::SetPixelBudget(budget);
    atOnce.reset();
    View().RedrawObject(nullptr, true);
    ASSERT_TRUE(WaitForPictures());
    EXPECT_FALSE(Picture(refused[0]).m_pPicture->IsOverBudget());
    EXPECT_EQ(ColorAt(PaintPage()->ToImage(), leftQuarter), kQuarterColors[0]);
    // Still the one message from before: decoding the picture later must not bring up another.
    EXPECT_EQ(m_dialogs.m_arrMessages.size(), 1u);
}
