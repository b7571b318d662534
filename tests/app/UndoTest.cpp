/*
 * Checks that undo and redo bring back positions, texts with their formats, pictures, stacking
 * order, print options and the selection. An edit runs between BeginUndoStep and EndUndoStep.
 * Accessors report their own changes, while direct writes to an object's arrays are framed by
 * RecordUndoChange calls, with a Prev key before and a Next key after. RestoreUndoStep walks the
 * list of steps in either direction and tells what to select. The typing tests compare the
 * complete contents at each step on the way back and forward again, and one measures the memory
 * that steps hold.
 */
#include "platform/ScopedValue.h"
#include "tests/support/SampleLabel.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestModel.h"

#include <gtest/gtest.h>
#include <malloc.h>

namespace
{
class Undo : public testing::Test
{
protected:
    Undo()
    {
        m_model.LoadTemplates();
        m_model.BuildStandardLayout();
        // Left(0) sets a place on the page, not an offset, so the title starts at left 0 but keeps
        // the back cover's top, 600. These calls lie outside a step and leave the undo list empty.
        AddLinkedText(m_model, "Title", Side::Back, {0, 0, 900, 300}).Left(0);
        AddPicture(m_model, "Image(1)", Side::Back, {0, 0, 500, 500}, m_picture).m_imagePath = "/gone/away.jpg";
        AddText(m_model, "Text1", Side::Disc2, {0, 0, 900, 300});
        m_model.SelectGroup(Side::Back);
    }

    CRichChild& Object(const char* name) { return *m_model.FindObject(name); }

    template <typename Edit>
    void Step(Edit edit)
    {
        m_model.BeginUndoStep();
        edit();
        m_model.EndUndoStep();
    }

    template <typename Edit>
    void OrderStep(Edit edit)
    {
        // The order is noted before and after the edit, inside the same step, so that other
        // changes made by the edit are undone together with it.
        Step([&] {
            m_model.RecordUndoChange(UndoKey::PrevOrder);
            edit();
            m_model.RecordUndoChange(UndoKey::NextOrder);
        });
    }

    void MoveTitle(int left)
    {
        Step([&] { Object("Title").Left(left); });
    }

    // value() throws when there is no step to go to, which fails the test at that call.
    CLabelModel::UndoOutcome Back() { return m_model.RestoreUndoStep(false).value(); }
    CLabelModel::UndoOutcome Forward() { return m_model.RestoreUndoStep(true).value(); }

    /// The names of the objects above the standard ten.
    std::string Order() const
    {
        std::string names;
        for (std::size_t i = 10; i < m_model.m_arrObjects.size(); ++i)
            names += m_model.m_arrObjects[i].m_strName + ' ';
        return names;
    }

    CTestFolders m_folders;
    CTestModel m_model;
    /// The model never looks into a picture, so anything with a use count can stand for one.
    const std::shared_ptr<int> m_pixels = std::make_shared<int>();
    // Shares the use count of m_pixels while pointing to it under another type. It must therefore
    // be declared after m_pixels and must not be dereferenced.
    const std::shared_ptr<CxImage> m_picture{m_pixels, reinterpret_cast<CxImage*>(m_pixels.get())};
};

/// An object's characters with their formats, exactly.
struct CTextContents
{
    std::string chars;
    std::vector<CFontSlot> fonts;
    std::vector<CColorSlot> colors;
    std::vector<std::uint16_t> underline;
    std::string field;

    CTextContents(const CRichChild& object, const CLabelModel& model)
        : chars(object.m_strChars), fonts(object.m_arrFonts), colors(object.m_arrColors),
          underline(object.m_arrUnderline), field(model.GetBoundFieldText(object.m_strName))
    {
    }

    friend bool operator==(const CTextContents&, const CTextContents&) = default;
};

/// Typing as the editor records it: each key one step that changes every copy of a link group alike.
class UndoTyping : public Undo
{
protected:
    using Group = std::vector<CRichChild*>;

    /// A character typed in front of index `at`: at the start of a field it takes over the format of the character
    /// after it, elsewhere it continues the one before it.
    void TypeKey(const Group& group, std::size_t at, char c)
    {
        Step([&] {
            for (CRichChild* object : group)
            {
                for (const char* key :
                     {UndoKey::PrevText, UndoKey::PrevFont, UndoKey::PrevColor, UndoKey::PrevUnderline})
                    m_model.RecordUndoChange(key, object);
                // At 0 the test stops before at - 1, which would wrap around.
                const bool fieldStart = at == 0 || object->m_strChars[at - 1] == kFieldEnd;
                const auto index = static_cast<std::ptrdiff_t>(at);
                CFontSlot font;
                CColorSlot color;
                if (fieldStart && at < object->m_strChars.size())
                {
                    // A slot holds the format that starts at its character, so taking it over
                    // means moving it: the old first character is left with an empty slot and
                    // continues the new one.
                    font = std::exchange(object->m_arrFonts[at], {});
                    color = std::exchange(object->m_arrColors[at], std::nullopt);
                }
                // Underline has a value for each character and is copied, not moved. At a field
                // start `at` must be the index of an existing character, since the read is not
                // checked.
                const std::uint16_t underline = object->m_arrUnderline[fieldStart ? at : at - 1];
                object->m_strChars.insert(at, 1, c);
                object->m_arrFonts.insert(object->m_arrFonts.begin() + index, std::move(font));
                object->m_arrColors.insert(object->m_arrColors.begin() + index, color);
                object->m_arrUnderline.insert(object->m_arrUnderline.begin() + index, underline);
                for (const char* key :
                     {UndoKey::NextText, UndoKey::NextFont, UndoKey::NextColor, UndoKey::NextUnderline})
                    m_model.RecordUndoChange(key, object);
            }
            // The album's field follows once, after every copy has changed and before the step
            // closes, so that one undo covers both.
            if (group.front()->LinkText())
                m_model.SetBoundFieldText(group.front()->m_strName, group.front()->GetPlainText());
        });
    }

    /// A list of that many tracks, with formats of its own at the start of every field and some underlined titles.
    CRichChild& AddFormattedTracks(int count, const std::string& name)
    {
        CRichChild& list =
            AddNamed(m_model, MakeTextObject(Kind::Track, MakeTrackText(count)), name, Side::Front, {0, 0, 3000, 3000});
        int field = 1;
        for (std::size_t i = 1; i < list.m_strChars.size(); ++i)
        {
            if (list.m_strChars[i - 1] != kFieldEnd)
                continue;
            // Field 1 gets Arial at 90, field 2 Arial at 100 and field 3 Courier New at 80, and so
            // on in turn. The very first field keeps the format it was made with.
            list.m_arrFonts[i] = LOGFONT{.face = field % 3 ? "Arial" : "Courier New", .height = 80 + 10 * (field % 3)};
            list.m_arrColors[i] = MakeColor(0, 0, field % 200);
            // The loop stops at a field end, so the text has to close with one.
            for (std::size_t j = i; field % 3 == 1 && list.m_strChars[j] != kFieldEnd; ++j)
                list.m_arrUnderline[j] = 1;
            ++field;
        }
        return list;
    }

    /// Types the keys, then goes all the way back and forward again: every step shows exactly what it showed.
    void ExpectExactUndoAndRedo(const Group& group, const std::vector<std::pair<std::size_t, char>>& keys)
    {
        const auto contents = [&] {
            std::vector<CTextContents> all;
            for (const CRichChild* object : group)
                all.emplace_back(*object, m_model);
            return all;
        };
        // shown[n] is the state after n keys, and shown[0] the one before the first. The undo list
        // has to be empty on entry, because the size check expects one step for each key.
        std::vector<std::vector<CTextContents>> shown{contents()};
        for (const auto& [at, c] : keys)
        {
            TypeKey(group, at, c);
            shown.push_back(contents());
        }
        ASSERT_EQ(m_model.m_arrUndo.size(), keys.size());
        for (std::size_t step = keys.size(); step-- > 0;)
        {
            Back();
            ASSERT_EQ(contents(), shown[step]) << "undo to " << step;
        }
        for (std::size_t step = 1; step <= keys.size(); ++step)
        {
            Forward();
            ASSERT_EQ(contents(), shown[step]) << "redo to " << step;
        }
    }
};

TEST_F(UndoTyping, GoesBackAndForthExactlyInShortAndLongTexts)
{
    std::string longText;
    for (int word = 0; word < 3000; ++word)
        longText += "word" + std::to_string(word) + (word % 40 ? " " : "\r");
    for (const std::string& text : {std::string("Hi|"), longText + "|"})
    {
        SCOPED_TRACE(text.size());
        m_model.ClearLabel();
        m_model.BuildStandardLayout();
        CRichChild& object = AddText(m_model, "Text9", Side::Back, {0, 0, 900, 300}, text);
        object.m_arrFonts[1] = LOGFONT{.face = "Courier New", .height = 120};
        object.m_arrColors[1] = MakeColor(200, 0, 0);
        object.m_arrUnderline[1] = 1;
        const std::size_t end = object.m_strChars.size() - 1;
        // For "Hi|" end is 2, and the keys make aHi, abHi, abHci, abHcid, aebHcid and faebHcid.
        // end + 3 allows for the three earlier keys, so 'd' lands right before the field end.
        ExpectExactUndoAndRedo({&object}, {{0, 'a'}, {1, 'b'}, {3, 'c'}, {end + 3, 'd'}, {end / 2, 'e'}, {0, 'f'}});
    }
}

TEST_F(UndoTyping, GoesBackAndForthExactlyInTrackListsAndTheirLinkedCopies)
{
    for (const int tracks : {3, 2000})
    {
        SCOPED_TRACE(tracks);
        m_model.ClearLabel();
        m_model.BuildStandardLayout();
        CRichChild& list = AddFormattedTracks(tracks, "Track List");
        CRichChild& copy = AddFormattedTracks(tracks, "Track List(1)");
        m_model.SetBoundFieldText("Track List", list.GetPlainText());
        for (CRichChild* linked : {&list, &copy})
            linked->LinkText(1);
        const std::string& chars = list.m_strChars;
        // Searching from size() - 2 skips the field end that closes the text. The positions are
        // worked out before the first key, so once 'N' and 'e' are in, 'x' goes in two characters
        // ahead of the field end found here.
        const std::size_t lastTitle = chars.rfind(kFieldEnd, chars.size() - 2);
        const std::size_t firstTitle = chars.find(kFieldEnd) + 1;
        ExpectExactUndoAndRedo({&list, &copy}, {{firstTitle, 'N'},
                                                {firstTitle + 1, 'e'},
                                                {lastTitle, 'x'},
                                                {lastTitle + 2, 'y'},
                                                {chars.size() / 2, 'z'},
                                                {0, '1'}});
        EXPECT_EQ(m_model.GetBoundFieldText("Track List"), list.GetPlainText());
    }
}

// A step of typing keeps what the key changed: its memory does not grow with the length of the text.
TEST_F(UndoTyping, KeepsAFewBytesForEachKeyAtAnyLength)
{
    constexpr std::size_t kKeys = CLabelModel::kMaxUndoSteps;
    constexpr std::size_t kBytesPerKey = 4096;
    for (const int tracks : {20, 200, 2000})
    {
        SCOPED_TRACE(tracks);
        m_model.ClearLabel();
        m_model.BuildStandardLayout();
        CRichChild& list = AddFormattedTracks(tracks, "Track List");
        m_model.SetBoundFieldText("Track List", list.GetPlainText());
        list.LinkText(1);
        // So that growing the text does not move it while the memory is measured; the first key moves the album's.
        list.m_strChars.reserve(list.m_strChars.size() + kKeys + 1);
        list.m_arrFonts.reserve(list.m_arrFonts.size() + kKeys + 1);
        list.m_arrColors.reserve(list.m_arrColors.size() + kKeys + 1);
        list.m_arrUnderline.reserve(list.m_arrUnderline.size() + kKeys + 1);
        m_model.m_arrUndo.reserve(kKeys);
        const std::size_t at = list.m_strChars.size() / 2;
        TypeKey({&list}, at, 'a');
        // Drops the first key's step, so that the measured keys alone fill the list up to its
        // limit.
        m_model.TruncateUndo(0, true);

        const std::size_t before = mallinfo2().uordblks;
        for (std::size_t key = 0; key < kKeys; ++key)
            TypeKey({&list}, at + key, 'a');
        const std::size_t after = mallinfo2().uordblks;
        ASSERT_EQ(m_model.m_arrUndo.size(), kKeys);
        // The sizes are unsigned, and min() keeps the difference at zero instead of wrapping if
        // memory use fell. The limit is the same for 20 tracks and for 2000.
        EXPECT_LE((after - std::min(after, before)) / kKeys, kBytesPerKey);
    }
}

TEST_F(Undo, RestoresTheFirstAndTheLastValueOfAStepEvenWhenZeroOrEmpty)
{
    CRichChild& title = Object("Title");
    CRichChild& tab = Object("Left Tab");
    tab.m_arrColors.clear();
    // The moves to 300 and 500 must come back as one change from 0 to 500. The old left is zero,
    // the old angle empty and the new top zero, and these must count as values, not as nothing
    // recorded.
    Step([&] {
        title.Left(300);
        title.Left(500);
        title.Angle("90 degrees");
        title.Top(0);
        m_model.RecordUndoChange(UndoKey::PrevColor, &tab);
        tab.m_arrColors = {0x123456};
        m_model.RecordUndoChange(UndoKey::NextColor, &tab);
    });

    EXPECT_EQ(Back().name, "Title");
    EXPECT_EQ(std::tuple(title.Left(), title.Top(), title.Angle()), std::tuple(0, 600, ""));
    EXPECT_EQ(tab.GetFillColor(), std::nullopt);
    Forward();
    EXPECT_EQ(std::tuple(title.Left(), title.Top(), title.Angle()), std::tuple(500, 0, "90 degrees"));
    EXPECT_EQ(tab.GetFillColor(), 0x123456u);
}

TEST_F(Undo, KeepsTheLastFiftySteps)
{
    for (int left = 1; left <= 51; ++left)
        MoveTitle(left);
    EXPECT_EQ(m_model.m_arrUndo.size(), 50u);
    EXPECT_FALSE(m_model.RestoreUndoStep(true));
    while (m_model.RestoreUndoStep(false))
        ;
    // The 51st move pushed out the first, so going all the way back stops at 1 and not at the
    // original 0.
    EXPECT_EQ(Object("Title").Left(), 1);
}

TEST_F(Undo, ANewEditCutsOffWhatWasUndone)
{
    for (const int left : {1, 2, 3})
        MoveTitle(left);
    Back();
    Back();
    // Two of the three steps are undone by now. This move replaces both, which leaves the moves to
    // 1 and to 9.
    MoveTitle(9);
    EXPECT_FALSE(m_model.CanRedo());
    EXPECT_EQ(m_model.m_arrUndo.size(), 2u);
    Back();
    EXPECT_EQ(Object("Title").Left(), 1);
}

TEST_F(Undo, AStepThatChangesNothingLeavesNoTrace)
{
    // Leaves one undone step, which the edits below would cut off if they counted as changes.
    MoveTitle(5);
    Back();
    m_model.m_bModified = false;
    m_model.SelectGroup("Title");

    // In turn: an empty step, a value set to what it was, an unchanged order, a Prev without its
    // Next, a change outside a step and one with recording switched off.
    Step([] {});
    MoveTitle(0);
    OrderStep([] {});
    Step([&] { m_model.RecordUndoChange(UndoKey::PrevText); });
    Object("Text1").Left(7);
    {
        const CScopedValue off(m_model.m_bUndoRecording, false);
        Step([&] { Object("Text1").Left(8); });
    }
    EXPECT_FALSE(m_model.m_bModified);
    EXPECT_FALSE(m_model.CanUndo());
    ASSERT_TRUE(m_model.CanRedo());

    Forward();
    EXPECT_TRUE(m_model.m_bModified) << "the label now differs from what may have been saved";
}

TEST_F(Undo, TypingRestoresTextFormatsAlbumFieldAndCaret)
{
    CRichChild& title = *m_model.SelectGroup("Title");
    m_model.m_caret = {1, 3};
    // The caret belongs to the step at both ends: {1, 3} when it opens and {11, 11} when it
    // closes.
    Step([&] {
        m_model.SetBoundFieldText("Title", "Night Ferry\b");
        m_model.RefreshLinkedObject(title);
        m_model.m_caret = {11, 11};
    });
    // Stands for a layout of the twelve characters, which would not fit the six that the undo
    // brings back.
    title.m_arrCellRects.resize(12);

    EXPECT_EQ(Back().caret, (CCharRange{1, 3}));
    EXPECT_EQ(title.GetPlainText(), "Title\b");
    EXPECT_EQ(m_model.GetBoundFieldText("Title"), "Title\b");
    EXPECT_EQ(title.m_arrFonts.size() + title.m_arrColors.size() + title.m_arrUnderline.size(), 3u * 6);
    EXPECT_TRUE(title.m_arrCellRects.empty());

    EXPECT_EQ(Forward().caret, (CCharRange{11, 11}));
    EXPECT_EQ(m_model.GetBoundFieldText("Title"), "Night Ferry\b");
    EXPECT_EQ(title.m_arrFonts.size(), 12u);
}

TEST_F(Undo, ADeletedPictureComesBackInItsPlaceWithoutItsFile)
{
    OrderStep([&] {
        // The width changes before the snapshot is taken, so undo has to put the object back and
        // also return its width from 42 to 500.
        Object("Image(1)").Width(42);
        m_model.RecordUndoChange(UndoKey::PrevRich, &Object("Image(1)"));
        // The selection holds indices into the object list, so it is cleared before the list
        // shrinks.
        m_model.m_arrSelection.clear();
        m_model.m_arrObjects.RemoveAt(11);
    });
    // The second round shows that a redo leaves the step able to bring the picture back again.
    for (int round = 0; round < 2; ++round)
    {
        Back();
        ASSERT_EQ(Order(), "Title Image(1) Text1 ");
        EXPECT_EQ(Object("Image(1)").m_pPicture, m_picture);
        EXPECT_EQ(Object("Image(1)").Width(), 500);
        EXPECT_EQ(Forward().name, Side::Back) << "with the object gone, its section is selected";
        ASSERT_EQ(Order(), "Title Text1 ");
    }

    Back();
    Step([&] { Object("Image(1)").Left(1); });
    Back();
    EXPECT_EQ(Object("Image(1)").Left(), 1300) << "an object that came back records its changes again";
}

TEST_F(Undo, InsertionAndStackingGoBackAndForth)
{
    OrderStep([&] { AddText(m_model, "Text2", Side::Front, {0, 0, 10, 10}, "New|"); });
    OrderStep([&] { m_model.m_arrObjects.Add(m_model.m_arrObjects.RemoveAt(10)); });

    Back();
    EXPECT_EQ(Order(), "Title Image(1) Text1 Text2 ");
    Back();
    EXPECT_EQ(Order(), "Title Image(1) Text1 ");
    Forward();
    Forward();
    EXPECT_EQ(Order(), "Image(1) Text1 Text2 Title ");
    EXPECT_EQ(Object("Text2").GetPlainText(), "New\b");
}

TEST_F(Undo, ANameWithNeitherObjectNorSnapshotIsSkipped)
{
    // Without a PrevRich snapshot the recorded order names an image that cannot be made again, and
    // the other objects must still return to their order.
    OrderStep([&] { m_model.m_arrObjects.RemoveAt(11); });
    Back();
    EXPECT_EQ(Order(), "Title Text1 ");
}

TEST_F(Undo, NeverSelectsABackgroundOrTheUnusedDisc)
{
    Step([&] { Object("Image(1)").Background(1); });
    Step([&] { Object("Image(1)").Background(2); });
    Step([&] { Object("Text1").Left(1); });

    // Text1 lies on Disc 2, which is not in use, so Disc 1 is named instead. The image is a
    // background in the next two results, so a cover is named in its place: Back Cover for
    // background 1 and Front Cover (Inside) for 2.
    EXPECT_EQ(Back().name, "Disc 1");
    EXPECT_EQ(Back().name, "Back Cover");
    EXPECT_EQ(Forward().name, "Front Cover (Inside)");
}

TEST_F(Undo, DiscPositionAndMarginAreRestored)
{
    // The read creates the settings key, without which the restored position could not be saved.
    m_model.ReadSetting("PrintOptions");
    Step([&] {
        m_model.RecordUndoChange(UndoKey::DiscPosition, &Object("Disc 1"), "1", "3");
        m_model.m_printOptions.discPosition = 3;
    });
    Step([&] { m_model.SetDiscTextMargin(Object("Disc 2"), 150); });
    // Text1 lies on Disc 2, so undoing that disc's margin must drop this layout.
    Object("Text1").m_arrCellRects.resize(5);

    EXPECT_EQ(Back().marginChanged, &Object("Disc 2"));
    EXPECT_EQ(Object("Disc 2").TextMargin(), 50);
    EXPECT_TRUE(Object("Text1").m_arrCellRects.empty());
    EXPECT_TRUE(Back().discsMoved);
    EXPECT_EQ(m_model.m_printOptions.discPosition, 1);
    // The sixth digit is the disc position, back at 1.
    EXPECT_EQ(m_model.ReadSetting("PrintOptions"), "110111000000100");
}

TEST_F(Undo, SelectingALinkedObjectSelectsItsGroup)
{
    AddLinkedText(m_model, "Title(1)", Side::Front, {0, 0, 9, 9});
    AddLinkedText(m_model, "Title - Disc 2", Side::Front, {0, 0, 9, 9});
    AddText(m_model, "Title(2)", Side::Front, {0, 0, 9, 9});

    // The three texts above are objects 13, 14 and 15. The group is Title(1) itself, placed first,
    // and the linked Title at 10. "Title - Disc 2" counts as a different name, and Title(2) has a
    // matching name but is not linked.
    m_model.SelectGroup("Title(1)");
    EXPECT_EQ(m_model.m_arrSelection, (std::vector<std::size_t>{13, 10}));
    EXPECT_EQ(m_model.m_strCurrentSide + m_model.m_strCurrentPage, "Front Cover2");
    // An unknown name also clears the selection made before.
    EXPECT_FALSE(m_model.SelectGroup("Nobody"));
    EXPECT_FALSE(m_model.GetCurrentObject());
}
} // namespace
