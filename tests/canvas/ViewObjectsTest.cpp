/*
 * Runs the label editor's insert, delete, centre, background, ordering and disc swap operations
 * inside a started application and checks the objects, the selection and the undo steps they
 * leave. Except for the disc swap, a test first shows a section so that there is a current side to
 * work on, then runs a command through the frame or calls the view's editor directly. Results are
 * looked up by object name in the view. Answers for dialogs are put in place before the command
 * that opens them, because the command has finished with its dialog by the time it returns.
 */
#include "dialogs/DoubleCDDlg.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "tests/support/AppFixture.h"
#include "tests/support/DialogScript.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/SampleLabel.h"

#include <gtest/gtest.h>

namespace
{
class ViewObjects : public testing::Test, public CAppFixture
{
protected:
    ViewObjects() { Start(); }
    // The chooser set by ChoosePicture captures this fixture, so it is taken out here; left in
    // place, a later file dialog would call into a destroyed object.
    ~ViewObjects() override { SetFileChooser({}); }

    // A failed ASSERT returns from Run alone, not from the calling test, so the test's own checks
    // still run after a command that was refused.
    void Run(ECommandId id) { ASSERT_TRUE(Frame().ExecuteCommand(id)); }
    // Dereferences the lookup without a check, so the name must exist. Tests that cannot be sure
    // ask Has first, under ASSERT_TRUE.
    CRichChild& Object(const std::string& name) const { return *View().FindObject(name); }
    bool Has(const std::string& name) const { return View().FindObject(name) != nullptr; }

    // Makes the cover itself the current object before the layout is refreshed. Inserted objects
    // then go to that side, and commands meant for movable objects see a cover as the selection.
    void Show(const char* side)
    {
        View().SelectObjectByName(side);
        View().RefreshLayout(side);
    }

    /// Has the Insert Image dialog answer with a picture file of that size.
    std::filesystem::path ChoosePicture(CSize size)
    {
        const std::filesystem::path path = m_folders / "picture.png";
        EXPECT_TRUE(WriteFileAtomically(path, MakePictureFile(kImagePng, size)));
        // The path is captured by value because the chooser is called long after ChoosePicture has
        // returned. The request is kept so that a test can check the filter and the folder the
        // dialog was opened with.
        SetFileChooser([this, path](const CFileRequest& request) {
            m_request = request;
            return std::optional(path);
        });
        return path;
    }

    // Edges may coincide: an object flush with the border of its section still counts as inside.
    static bool Inside(const CRect& inner, const CRect& outer)
    {
        return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
               inner.bottom <= outer.bottom;
    }

    CFileRequest m_request;
};

TEST_F(ViewObjects, EachKindIsInsertedOnTheCurrentSideAndUndoneInOneStep)
{
    // The rows run in order on one label, so the numbers in the names build on earlier rows: the
    // second artist becomes "Artist(2)" because the first is still there.
    const struct
    {
        ECommandId command;
        const char* name;
        const char* kind;
        CSize size;
    } cases[] = {
        {ID_INSERT_ARTIST, "Artist(1)", Kind::Text, {2000, 400}},
        {ID_INSERT_ARTIST, "Artist(2)", Kind::Text, {2000, 400}},
        {ID_INSERT_TITLE, "Title(1)", Kind::Text, {2000, 400}},
        {ID_INSERT_TRACK_LIST, "Track List(1)", Kind::Track, {1500, 1500}},
        {ID_INSERT_YEAR, "Year(1)", Kind::Text, {2000, 400}},
        {ID_INSERT_TIME, "Time(1)", Kind::Text, {2000, 400}},
        {ID_INSERT_GENRE, "Genre(1)", Kind::Text, {2000, 400}},
        {ID_INSERT_TEXT, "Text 1", Kind::Text, {2000, 400}},
        {ID_INSERT_TEXT, "Text 2", Kind::Text, {2000, 400}},
    };
    Show(Side::Back);
    const CRect back = Object(Side::Back).GetBoundingRect();
    for (const auto& [command, name, kind, size] : cases)
    {
        SCOPED_TRACE(name);
        // The count before the insert is the index the new object must get: with 5 objects on the
        // label it has to be m_arrObjects[5], the last one.
        const std::size_t count = View().m_arrObjects.size();
        Run(command);
        ASSERT_TRUE(Has(name));
        const CRichChild& added = Object(name);
        EXPECT_EQ(&View().m_arrObjects[count], &added) << "on top of everything";
        EXPECT_EQ(View().GetCurrentObject(), &added);
        EXPECT_TRUE(View().IsSelectionTimerRunning());
        EXPECT_EQ(added.m_strType, kind);
        EXPECT_EQ(added.m_strSection, Side::Back);
        EXPECT_EQ(added.GetBoundingRect().Size(), size);
        EXPECT_TRUE(Inside(added.GetBoundingRect(), back));
        EXPECT_EQ(added.GetPlainText().back(), kFieldEnd);
        EXPECT_EQ(added.m_arrFonts.front()->face, "Arial");
        EXPECT_EQ(added.AutoFit(), 1) << "so the size of its font follows the frame";
        EXPECT_EQ(added.Alignment(), Align::Center);
        // Free texts are the names without brackets, "Text 1" and "Text 2". They are linked to no
        // field of the label, so there is no bound text to compare them with.
        const bool free = std::string_view(name).starts_with("Text");
        EXPECT_EQ(added.LinkText(), free ? 0 : 1);
        if (!free)
        {
            EXPECT_EQ(added.GetPlainText(), View().GetBoundFieldText(name));
        }
    }
    EXPECT_EQ(Object("Track List(1)").TextLayout(), TrackLayout::Table);

    // Undo takes the newest insert first. One undo for each object proves that creating, placing
    // and selecting it were not recorded as separate steps.
    Run(ID_UNDO);
    EXPECT_FALSE(Has("Text 2"));
    Run(ID_UNDO);
    EXPECT_FALSE(Has("Text 1"));
    Run(ID_REDO);
    EXPECT_TRUE(Has("Text 1"));
    EXPECT_EQ(Object("Text 1").GetPlainText(), std::string("Text") + kFieldEnd);
}

TEST_F(ViewObjects, WhatTheContextMenuInsertsLandsOnTheClick)
{
    Show(Side::Back);
    const CRichChild& back = Object(Side::Back);
    const CPoint target{back.Left() + 2000, back.Top() + 1500};
    // The menu position is kept in screen coordinates, so the label point is converted first.
    // Setting it by hand takes the place of a real right click.
    View().m_ptContextMenu = View().LabelToScreen(target);
    Run(ID_INSERT_TEXT);
    View().m_ptContextMenu = {-1, -1};
    const CRichChild& added = *View().GetCurrentObject();
    EXPECT_EQ(added.m_strName, "Text 1");
    // It is the centre of the new object, not its corner, that lands on the click. The way through
    // whole screen pixels may round, hence the 30 label units of room.
    EXPECT_NEAR(added.Left() + added.Width() / 2, target.x, 30);
    EXPECT_NEAR(added.Top() + added.Height() / 2, target.y, 30);
}

TEST_F(ViewObjects, ATextTakesTheFirstFreeNumber)
{
    Show(Side::Front);
    // With 1 and 3 taken the answer must be 2. Counting the texts would give 3, which is in use,
    // and going on from the highest would give 4.
    AddText(View(), "Text 1", Side::Front, {100, 100, 900, 500});
    AddText(View(), "Text 3", Side::Front, {100, 100, 900, 500});
    Run(ID_INSERT_TEXT);
    EXPECT_EQ(View().GetCurrentObject()->m_strName, "Text 2");
}

TEST_F(ViewObjects, OnTheDiscPageAnObjectStaysLeftOfTheHole)
{
    Show(Side::Disc1);
    const CRichChild& disc = Object(Side::Disc1);
    // A disc's Width is its diameter and its Height that of the hole, so this is the centre less
    // the hole's radius and the margin. Left 1000, Width 4600, Height 1600 and margin 50 give 1000
    // + 4600 - 2300 - 800 - 50 = 2450.
    const int limit = disc.Left() + disc.Width() - disc.Width() / 2 - disc.Height() / 2 - disc.TextMargin();
    // Repeated so that the limit has to hold for ten placements and not just for one that happens
    // to fit.
    for (int i = 0; i < 10; ++i)
    {
        Run(ID_INSERT_TRACK_LIST);
        const CRichChild& added = *View().GetCurrentObject();
        EXPECT_LE(added.Left() + added.Width(), limit);
        EXPECT_EQ(added.TextLayout(), TrackLayout::Bottom);
        EXPECT_EQ(added.WrapStyle(), Wrap::Word);
    }
}

TEST_F(ViewObjects, OnALabelForTwoDiscsTheDiscIsAskedFor)
{
    View().m_strDiscMode = DiscMode::Double;
    Show(Side::Back);
    CDialogScript script;
    // The answer picks disc 2, which shows up in the object's name and so also in the field it is
    // bound to.
    script.Answer(2);
    Run(ID_INSERT_YEAR);
    EXPECT_TRUE(Has("Year - Disc 2(1)"));
    Run(ID_INSERT_TEXT);
    EXPECT_TRUE(Has("Text 1")) << "free text belongs to no disc";

    // Taken after the two successful inserts, so the cancelled dialog must leave exactly this many
    // objects.
    const std::size_t count = View().m_arrObjects.size();
    script.Answer(CDoubleCDDlg::kCancelled);
    Run(ID_INSERT_ARTIST);
    EXPECT_EQ(View().m_arrObjects.size(), count);
}

TEST_F(ViewObjects, APictureIsFittedToItsProportionsAndItsFolderRemembered)
{
    Show(Side::Back);
    const std::filesystem::path path = ChoosePicture({400, 100});
    Run(ID_INSERT_IMAGE);
    ASSERT_TRUE(Has("Image(1)"));
    const CRichChild& image = Object("Image(1)");
    // The picture is 400 by 100, four times as wide as high, so a width of 1500 needs a height of
    // 1500 * 100 / 400 = 375.
    EXPECT_EQ(image.Width(), 1500);
    EXPECT_EQ(image.Height(), 375);
    EXPECT_EQ(image.AspectRatio(), 1);
    EXPECT_EQ(image.m_imagePath, path);
    EXPECT_EQ(View().GetCurrentObject(), &image);
    EXPECT_NE(m_request.filter.find("*.tif;*.tiff;"), std::string::npos);
    // Looks for a pattern that lost its dot. The correct "*.tiff" does not match, because the dot
    // stands between the star and the letters.
    EXPECT_EQ(m_request.filter.find("*tiff"), std::string::npos);
    // Dividing by an empty path adds a trailing separator, turning "/a/b" into "/a/b/"; the
    // setting is stored in that form.
    EXPECT_EQ(View().ReadSetting("OpenImage"), (path.parent_path() / "").string());

    // The chooser is still in place and answers with the same file. What counts is that the dialog
    // now opens in the remembered folder.
    Run(ID_INSERT_IMAGE);
    EXPECT_EQ(m_request.folder, path.parent_path() / "");
    Run(ID_UNDO);
    EXPECT_FALSE(Has("Image(2)"));
    EXPECT_TRUE(Has("Image(1)"));
}

TEST_F(ViewObjects, AFileThatIsNoPictureLeavesNothingBehind)
{
    Show(Side::Back);
    // The name ends in .png while the content is plain text, so the file can be refused only for
    // what is in it.
    const std::filesystem::path path = m_folders / "notes.png";
    ASSERT_TRUE(WriteFileAtomically(path, AsBytes(std::string_view("not a picture"))));
    SetFileChooser([path](const CFileRequest&) { return std::optional(path); });
    CDialogScript script;
    const std::size_t count = View().m_arrObjects.size();
    // Besides the object, an undo step must not be left either, or the next undo would appear to
    // do nothing.
    const std::size_t steps = View().m_arrUndo.size();
    Run(ID_INSERT_IMAGE);
    EXPECT_EQ(View().m_arrObjects.size(), count);
    EXPECT_EQ(View().m_arrUndo.size(), steps);
    EXPECT_EQ(script.m_arrMessages, std::vector<std::string>{"Invalid image format."});
}

TEST_F(ViewObjects, DeleteRemovesTheObjectAndUndoBringsItBack)
{
    Show(Side::Back);
    // The bar ends the field: the text read back below has the character 8 in its place.
    AddText(View(), "Doomed", Side::Back, {500, 500, 2500, 900}, "Keep me|");
    View().SelectObjectByName("Doomed", true);
    Run(ID_DELETE_OBJECT);
    EXPECT_FALSE(Has("Doomed"));
    // After the deletion the selection falls back to the cover, which is why the delete command is
    // disabled on the next line.
    EXPECT_EQ(View().GetCurrentObject()->m_strName, Side::Back);
    EXPECT_FALSE(Frame().IsCommandEnabled(ID_DELETE_OBJECT)) << "a cover cannot be deleted";

    Run(ID_UNDO);
    ASSERT_TRUE(Has("Doomed"));
    EXPECT_EQ(Object("Doomed").GetPlainText(), "Keep me\x08");
    EXPECT_EQ(View().GetCurrentObject(), &Object("Doomed"));
    EXPECT_TRUE(View().IsSelectionTimerRunning()) << "the object brought back shows its border and handles";
    Run(ID_REDO);
    EXPECT_FALSE(Has("Doomed"));
}

TEST_F(ViewObjects, CentringUsesTheSectionOrTheDiscsSquare)
{
    Show(Side::Back);
    CRichChild& text = AddText(View(), "Centred", Side::Back, {100, 200, 1100, 600});
    View().SelectObjectByName("Centred", true);
    const CRect back = Object(Side::Back).GetBoundingRect();
    Run(ID_CENTER_HORZ);
    // The text is 1000 wide and 400 high, so half of that, 500 and 200, is taken from the middle
    // of the section.
    EXPECT_EQ(text.Left(), (back.left + back.right) / 2 - 500);
    Run(ID_CENTER_VERT);
    EXPECT_EQ(text.Top(), (back.top + back.bottom) / 2 - 200);
    Run(ID_UNDO);
    EXPECT_NE(text.Top(), (back.top + back.bottom) / 2 - 200);

    Show(Side::Disc1);
    CRichChild& onDisc = AddText(View(), "OnDisc", Side::Disc1, {100, 100, 900, 500});
    View().SelectObjectByName("OnDisc", true);
    Run(ID_CENTER_VERT);
    const CRichChild& disc = Object(Side::Disc1);
    // Half the Width is used for the vertical middle as well, since a disc's Height measures the
    // hole and would put the text too high.
    EXPECT_EQ(onDisc.Top(), disc.Top() + disc.Width() / 2 - 200);

    Show(Side::Back);
    EXPECT_FALSE(Frame().IsCommandEnabled(ID_CENTER_HORZ)) << "a cover is not centred";
}

TEST_F(ViewObjects, BackgroundsReplaceEachOtherAndComeOffInOneStep)
{
    Show(Side::Back);
    const auto picture = std::make_shared<CxImage>(MakePictureFile(kImagePng, {40, 40}), kImagePng);
    CRichChild& first = AddPicture(View(), "Image(1)", Side::Back, {100, 100, 600, 600}, picture);
    AddPicture(View(), "Image(2)", Side::Back, {700, 100, 1200, 600}, picture);
    Object(Side::Back).m_arrColors.front() = MakeColor(10, 20, 30);
    const CRect back = Object(Side::Back).GetBoundingRect();

    View().SelectObjectByName("Image(1)");
    // SetAsBackground changes the stacking order, so the order is recorded before and after it
    // within one open step. Without the pair around it, undo could not put the old order back.
    View().BeginUndoStep();
    View().RecordUndoChange(UndoKey::PrevOrder);
    View().m_editor.SetAsBackground(&first, true);
    View().RecordUndoChange(UndoKey::NextOrder);
    View().EndUndoStep();
    EXPECT_EQ(Object("Image(1)").Background(), 1);
    // A background reaches beyond the cover by the bleed on each side, so that a cut slightly off
    // still meets the picture.
    EXPECT_EQ(Object("Image(1)").GetBoundingRect(), back.Inflated(View().m_printOptions.backBleed));
    EXPECT_TRUE(View().m_editor.IsCoveredByBackground(Object(Side::Back)));

    View().SelectObjectByName("Image(2)");
    View().BeginUndoStep();
    View().RecordUndoChange(UndoKey::PrevOrder);
    // A null object stands for the current one, here Image(2), selected just above.
    View().m_editor.SetAsBackground(nullptr, true);
    View().RecordUndoChange(UndoKey::NextOrder);
    View().EndUndoStep();
    EXPECT_FALSE(Has("Image(1)")) << "a section has one background";
    EXPECT_EQ(Object("Image(2)").Background(), 1);

    // RemoveBackground is called with no step opened around it and must add exactly one of its
    // own, covering both the picture and the fill colour.
    const std::size_t steps = View().m_arrUndo.size();
    View().m_editor.RemoveBackground(&Object(Side::Back), true);
    EXPECT_FALSE(Has("Image(2)"));
    EXPECT_EQ(Object(Side::Back).GetFillColor(), kWhite);
    EXPECT_FALSE(View().m_editor.IsCoveredByBackground(Object(Side::Back)));
    EXPECT_EQ(View().m_arrUndo.size(), steps + 1);

    // The first undo brings back the removed picture together with the old fill; the second undoes
    // the replacement, so Image(1) is a background again.
    Run(ID_UNDO);
    EXPECT_TRUE(Has("Image(2)"));
    EXPECT_EQ(Object(Side::Back).GetFillColor(), MakeColor(10, 20, 30));
    Run(ID_UNDO);
    EXPECT_TRUE(Has("Image(1)"));
    EXPECT_EQ(Object("Image(1)").Background(), 1);
}

TEST_F(ViewObjects, ABackgroundBroughtToTheFrontBecomesAnOrdinaryPicture)
{
    Show(Side::Back);
    const auto picture = std::make_shared<CxImage>(MakePictureFile(kImagePng, {40, 40}), kImagePng);
    CRichChild& image = AddPicture(View(), "Image(1)", Side::Back, {100, 100, 600, 600}, picture);
    View().SelectObjectByName("Image(1)");
    View().m_editor.SetAsBackground(&image, false);
    AddText(View(), "Above", Side::Back, {100, 100, 600, 600});

    View().SelectObjectByName("Image(1)");
    View().m_editor.BringToFront(nullptr);
    const CRichChild& front = Object("Image(1)");
    EXPECT_EQ(&View().m_arrObjects[View().m_arrObjects.size() - 1], &front);
    EXPECT_EQ(front.Background(), 0);
    EXPECT_EQ(front.Width(), 1250);
    EXPECT_EQ(front.Height(), 1250);
    const CRichChild& back = Object(Side::Back);
    // The picture is 1250 square, so centred it starts 625 before the middle; up to 999 units to
    // the right and down are allowed. A cover at 0 and 5900 wide accepts a left edge from 2325 to
    // 3324.
    const int left = back.Left() + back.Width() / 2 - 625;
    const int top = back.Top() + back.Height() / 2 - 625;
    EXPECT_GE(front.Left(), left);
    EXPECT_LE(front.Left(), left + 999);
    EXPECT_GE(front.Top(), top);
    EXPECT_LE(front.Top(), top + 999);
    EXPECT_EQ(front.AspectRatio(), 1);
    EXPECT_EQ(View().GetCurrentObject(), &front);
}

TEST_F(ViewObjects, TheDiscsSwapPlacesInOneUndoableStep)
{
    CRichChild& disc1 = Object(Side::Disc1);
    CRichChild& disc2 = Object(Side::Disc2);
    CRichChild& text = AddText(View(), "OnDisc1", Side::Disc1, {100, 100, 900, 500});
    const CPoint one{disc1.Left(), disc1.Top()};
    const CPoint two{disc2.Left(), disc2.Top()};
    const CPoint textAt{text.Left(), text.Top()};

    View().m_editor.SetDiscPosition(4, false, false);
    EXPECT_EQ((CPoint{disc1.Left(), disc1.Top()}), two);
    EXPECT_EQ((CPoint{disc2.Left(), disc2.Top()}), one);
    // What lies on the disc moves by the same offset as the disc. With the discs at (2000, 500)
    // and (2000, 5700), a text at (2100, 600) goes to (2100, 5800).
    EXPECT_EQ((CPoint{text.Left(), text.Top()}), textAt + two - one);
    Run(ID_UNDO);
    EXPECT_EQ((CPoint{disc1.Left(), disc1.Top()}), one);
    EXPECT_EQ((CPoint{text.Left(), text.Top()}), textAt);

    // Two swaps in a row cancel out, so positions must be exchanged rather than set to fixed
    // places.
    View().m_editor.SetDiscPosition(4, false, false);
    View().m_editor.SetDiscPosition(4, false, false);
    EXPECT_EQ((CPoint{disc1.Left(), disc1.Top()}), one);
}
} // namespace
