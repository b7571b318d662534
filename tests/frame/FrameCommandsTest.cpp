/*
 * Checks which commands the main frame allows and that menu items, toolbar buttons and keys agree
 * about them. The fixture starts the frame, and the tests then change the selection, the
 * clipboard, the undo history or the side shown and compare the result with IsCommandAllowed, the
 * menu, the button states and the screen. Toolbar and clipboard changes arrive through events, so
 * they are awaited with PumpUntil. Tests that type need the frame to be active first, which
 * TakeKeyboard takes care of.
 */
#include "tests/frame/FrameFixture.h"

#include "frame/BarPainting.h"
#include "frame/PropertiesBar.h"
#include "platform/FileDialogs.h"
#include "platform/Image.h"
#include "platform/Widgets.h"
#include "platform/WxConversions.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/SampleLabel.h"
#include "tests/support/TextObjects.h"

#include <wx/clipbrd.h>

using testing::ElementsAre;

namespace
{
using Commands = std::vector<ECommandId>;

class FrameCommands : public CFrameFixture
{
protected:
    // The frame already runs when a test body begins, so a test calls Start itself only after its
    // own Stop.
    FrameCommands() { Start(); }

    // Takes its own copy of the list and removes what is refused. The order is kept, so the result
    // can be compared directly with an expected list.
    Commands Allowed(Commands commands) const
    {
        std::erase_if(commands, [this](ECommandId id) { return !Frame().IsCommandAllowed(id); });
        return commands;
    }

    /// The object is named after its kind.
    CRichChild& Add(const char* kind)
    {
        CRichChild object = MakeTextObject(kind, "1|a|2|");
        object.m_strName = kind;
        return PutOnSection(View(), Side::Front, std::move(object), {100, 100, 2000, 1000});
    }

    /// There is no window manager, so the keyboard goes with the pointer.
    void TakeKeyboard()
    {
        m_user.PointAt(View());
        ASSERT_TRUE(PumpUntil([this] { return Frame().IsActive(); }));
    }

    // Everything between the two calls becomes one undo step, so two moves need two undos to get
    // back to the start.
    void MoveWithUndo(CRichChild& object, int left)
    {
        View().BeginUndoStep();
        object.Left(left);
        View().EndUndoStep();
    }

    /// Waits until the page button of that side, and no other, is down on the toolbar and on the screen, where a
    /// button down shows the dark side of its frame along its left edge.
    bool IsOnlyPageButtonDown(ECommandId side) const
    {
        // All buttons are checked again on each try, and both the toggle state and the painted
        // frame must be right, so a button that changed state without being redrawn fails.
        return PumpUntil([&] {
            for (const ECommandId page : {ID_SHOW_FRONT, ID_SHOW_BACK, ID_SHOW_DISC1, ID_SHOW_DISC2})
            {
                const wxRect button = ToolBar().GetToolRect(ToMenuId(page));
                // Kinds of label without a second disc have no button for it, and its rectangle is
                // then empty.
                if (button.IsEmpty())
                    continue;
                // One pixel is enough: the left edge at half height, which for a button at 40,2
                // with a height of 30 is the point 40,17.
                const wxPoint edge = ToolBar().ClientToScreen({button.x, button.y + button.height / 2});
                const bool down = page == side;
                if (ToolBar().GetToolToggled(ToMenuId(page)) != down ||
                    (ColorAt(CaptureScreen({edge, wxSize(1, 1)}), {0, 0}) == kBarShadow) != down)
                    return false;
            }
            return true;
        });
    }

    /// Shows a side with its page button.
    void ShowWithButton(ECommandId page, const char* side)
    {
        ClickButton(page);
        ASSERT_TRUE(PumpUntil([&] { return View().m_strCurrentSide == side; }));
        ASSERT_TRUE(IsOnlyPageButtonDown(page));
    }
};

// One byte of content will do, because the paste rules are tested by format. The caller hands the
// object to the clipboard, which takes ownership of it.
wxDataObject* MakeCustomData(const wxDataFormat& format)
{
    auto* data = new wxCustomDataObject(format);
    data->SetData(1, "x");
    return data;
}
} // namespace

TEST_F(FrameCommands, FollowTheSelection)
{
    const Commands onObjects = {ID_CUT_OBJECT, ID_COPY_OBJECT, ID_DELETE_OBJECT, ID_CENTER_HORZ, ID_CENTER_VERT};
    const Commands onText = {ID_CUT_TEXT, ID_COPY_TEXT};
    for (const char* kind : {Kind::Text, Kind::Track, Kind::Image})
        Add(kind);

    // Sections such as the front or a tab can be selected but neither moved nor edited as text, an
    // image can be moved but has no text, and the last name matches no object at all.
    const struct
    {
        const char* name;
        bool movable;
        bool text;
    } cases[] = {{Kind::Text, true, true},          {Side::Front, false, false}, {Kind::Track, true, true},
                 {ObjectName::Page1, false, false}, {Kind::Image, true, false},  {ObjectName::LeftTab, false, false},
                 {"nothing", false, false}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        View().SelectObjectByName(test.name);
        EXPECT_EQ(Allowed(onObjects), test.movable ? onObjects : Commands());
        // An empty selection offers no text to cut or copy, whatever the object. The range 1 to 3
        // below covers two characters and allows both commands where the object has text.
        View().m_editor.SetSelection(1, 1);
        EXPECT_EQ(Allowed(onText), Commands());
        View().m_editor.SetSelection(1, 3);
        EXPECT_EQ(Allowed(onText), test.text ? onText : Commands());
    }
}

TEST_F(FrameCommands, PasteFollowsTheClipboard)
{
    const Commands paste = {ID_PASTE_TEXT, ID_PASTE_OBJECT};
    const auto allowsAfterCopying = [&](wxDataObject* data, const Commands& expected) {
        const wxClipboardLocker open;
        // SetData takes over the object. The wait runs only if the clipboard accepted it, so a
        // refused object fails at once.
        return wxTheClipboard->SetData(data) && PumpUntil([&] { return Allowed(paste) == expected; });
    };
    // Pasting text needs a text object as its target, so one is selected before the clipboard
    // formats are tried.
    View().SelectObjectByName(Add(Kind::Text).m_strName);

    // The program's own format and a bitmap can be pasted as an object, plain text only as text,
    // and a foreign format not at all.
    EXPECT_TRUE(allowsAfterCopying(MakeCustomData(GetApp().m_nClipboardFormat), {ID_PASTE_OBJECT}));
    EXPECT_TRUE(allowsAfterCopying(MakeCustomData(wxDataFormat("Foreign")), {}));
    EXPECT_TRUE(allowsAfterCopying(new wxBitmapDataObject(wxBitmap(wxImage(2, 2))), {ID_PASTE_OBJECT}));
    EXPECT_TRUE(allowsAfterCopying(new wxTextDataObject("text"), {ID_PASTE_TEXT}));

    // The clipboard still holds text, but a section is selected now, so the selection alone must
    // refuse both commands.
    View().SelectObjectByName(Side::Front);
    EXPECT_EQ(Allowed(paste), Commands());

    // What was copied before the program started counts too.
    Stop();
    Start();
    // The restart brings a new view, so a text object has to be added and selected again before
    // pasting text can be allowed.
    View().SelectObjectByName(Add(Kind::Text).m_strName);
    EXPECT_TRUE(PumpUntil([&] { return Frame().IsCommandAllowed(ID_PASTE_TEXT); }));
    wxTheClipboard->Clear();
    EXPECT_TRUE(PumpUntil([&] { return Allowed(paste).empty(); }));
}

TEST_F(FrameCommands, NeedAHandlerAndTheirRule)
{
    // No rule and no handler exist for this id. A command without a rule counts as allowed, yet
    // executing it reports false because nothing handles it.
    constexpr auto kUnknown = static_cast<ECommandId>(ID_RECENT_FILE - 1);
    EXPECT_TRUE(Frame().IsCommandAllowed(kUnknown));
    EXPECT_FALSE(Frame().ExecuteCommand(kUnknown));

    int runs = 0;
    for (const ECommandId id : {ID_FILE_NEW, ID_FILE_OPEN})
    {
        Frame().AddCommand(id, [&] { ++runs; });
        // The handler is already in place, so only the rule can refuse the command here, both in
        // the menu and when it is executed directly.
        Frame().m_bNewOpenEnabled = false;
        EXPECT_FALSE(Item(id).IsEnabled());
        EXPECT_FALSE(Frame().ExecuteCommand(id));
        Frame().m_bNewOpenEnabled = true;
        EXPECT_TRUE(Item(id).IsEnabled());
        Choose(id);
    }
    // One run for each of the two ids: the refused calls must not have reached the handler.
    EXPECT_EQ(runs, 2);
}

TEST_F(FrameCommands, UndoAndRedoFollowTheHistoryOnButtonsAndKeys)
{
    const auto buttonsAre = [&](bool undo, bool redo) {
        return PumpUntil([&] {
            return ToolBar().GetToolEnabled(ToMenuId(ID_UNDO)) == undo &&
                   ToolBar().GetToolEnabled(ToMenuId(ID_REDO)) == redo;
        });
    };
    TakeKeyboard();
    EXPECT_TRUE(buttonsAre(false, false));
    EXPECT_FALSE(Item(ID_UNDO).IsEnabled());

    CRichChild& text = Add(Kind::Text);
    View().SelectObjectByName(text.m_strName);
    // Two steps allow a state in the middle. After one undo both buttons are enabled, after the
    // second only Redo is, and the two redos lead back the same way.
    MoveWithUndo(text, 1500);
    MoveWithUndo(text, 1600);
    EXPECT_TRUE(buttonsAre(true, false));

    // The menu was last seen with Undo disabled, which must not hold its key back.
    m_user.Char('Z', wxMOD_CONTROL);
    EXPECT_TRUE(buttonsAre(true, true));
    ClickButton(ID_UNDO);
    EXPECT_TRUE(buttonsAre(false, true));
    m_user.Char('Y', wxMOD_CONTROL);
    EXPECT_TRUE(buttonsAre(true, true));
    ClickButton(ID_REDO);
    EXPECT_TRUE(buttonsAre(true, false));
    // Clicking the toolbar must not take the focus from the view, or the shortcuts between the
    // clicks would stop working.
    EXPECT_EQ(wxWindow::FindFocus(), &View());
}

TEST_F(FrameCommands, UndoAndRedoPutThePageButtonOfTheSideTheyShowDown)
{
    TakeKeyboard();
    CRichChild& artist = AddLinkedText(View(), "Artist", Side::Front, {1200, 300, 3400, 700});
    ASSERT_NO_FATAL_FAILURE(ShowWithButton(ID_SHOW_FRONT, Side::Front));
    View().SelectObjectByName(artist.m_strName);
    // The only change is made on the front. Each undo or redo below starts from another side, so
    // the view has to switch back to the front and the page button has to follow.
    MoveWithUndo(artist, artist.Left() + 100);

    ASSERT_NO_FATAL_FAILURE(ShowWithButton(ID_SHOW_BACK, Side::Back));
    m_user.Char('Z', wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([&] { return View().m_strCurrentSide == Side::Front; }));
    EXPECT_TRUE(IsOnlyPageButtonDown(ID_SHOW_FRONT));

    ASSERT_NO_FATAL_FAILURE(ShowWithButton(ID_SHOW_DISC1, Side::Disc1));
    m_user.Char('Y', wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([&] { return View().m_strCurrentSide == Side::Front; }));
    EXPECT_TRUE(IsOnlyPageButtonDown(ID_SHOW_FRONT));

    // The same pair of steps is now repeated with the toolbar buttons instead of the keys, since a
    // click on one button must still change another.
    ASSERT_NO_FATAL_FAILURE(ShowWithButton(ID_SHOW_BACK, Side::Back));
    ClickButton(ID_UNDO);
    ASSERT_TRUE(PumpUntil([&] { return View().m_strCurrentSide == Side::Front; }));
    EXPECT_TRUE(IsOnlyPageButtonDown(ID_SHOW_FRONT));

    ASSERT_NO_FATAL_FAILURE(ShowWithButton(ID_SHOW_DISC1, Side::Disc1));
    ClickButton(ID_REDO);
    ASSERT_TRUE(PumpUntil([&] { return View().m_strCurrentSide == Side::Front; }));
    EXPECT_TRUE(IsOnlyPageButtonDown(ID_SHOW_FRONT));
}

TEST_F(FrameCommands, ThePageButtonDownIsThatOfTheSideShownWhateverShowedIt)
{
    TakeKeyboard();
    const std::filesystem::path onBack = m_folders / "on the back.orv";
    // The chooser answers with the path instead of a dialog. It refers to the local onBack, and it
    // is removed again right after saving.
    SetFileChooser([&](const CFileRequest&) { return onBack; });
    // The label is saved while its back is shown, so opening it later must show the back again.
    ASSERT_NO_FATAL_FAILURE(ShowWithButton(ID_SHOW_BACK, Side::Back));
    ASSERT_TRUE(Frame().ExecuteCommand(ID_FILE_SAVE_AS));
    SetFileChooser({});
    const auto pixels = std::make_shared<CxImage>(MakePictureFile(kImagePng, {40, 20}), kImagePng);

    // The order of the cases matters: the second adds Image(1), the third selects it and sets it
    // as the background, and the fourth undoes that step.
    const struct
    {
        const char* trigger;
        std::function<void()> action;
        ECommandId page;
        const char* side;
    } cases[] = {
        {"opening a label", [&] { GetApp().OpenDocumentFile(onBack); }, ID_SHOW_BACK, Side::Back},
        {"choosing an object of another side",
         [&] {
             AddPicture(View(), "Image(1)", Side::Back, {100, 100, 900, 600}, pixels);
             View().SelectObjectByName("Image(1)");
         },
         ID_SHOW_BACK, Side::Back},
        {"setting a picture as the background",
         [&] {
             View().SelectObjectByName("Image(1)");
             m_user.ClickOn(*Frame().m_wndPropertiesBar->m_pSetBackground);
         },
         ID_SHOW_BACK, Side::Back},
        {"undoing the picture set as the background", [&] { m_user.Char('Z', wxMOD_CONTROL); }, ID_SHOW_BACK,
         Side::Back},
        {"a paper for another kind of case", [&] { Doc().LoadDefaultTemplate({.dvd = true}); }, ID_SHOW_DISC1,
         Side::Disc1},
    };
    for (const auto& [trigger, action, page, side] : cases)
    {
        SCOPED_TRACE(trigger);
        // Every case begins on a side other than the expected one. If the right side were already
        // shown, the wait after the action would pass without any change.
        ASSERT_NO_FATAL_FAILURE(ShowWithButton(page == ID_SHOW_FRONT ? ID_SHOW_BACK : ID_SHOW_FRONT,
                                               page == ID_SHOW_FRONT ? Side::Back : Side::Front));
        action();
        ASSERT_TRUE(PumpUntil([&] { return View().m_strCurrentSide == side; }));
        EXPECT_TRUE(IsOnlyPageButtonDown(page));
    }
}

TEST_F(FrameCommands, InsertPassesTheKindFromTheMenuAndTheDropDown)
{
    std::vector<std::string> kinds;
    Frame().AddInsertCommands([&](const std::string& kind) { kinds.push_back(kind); });
    ASSERT_TRUE(Item(ID_INSERT_MENU).IsEnabled());
    // The items are chosen in menu order, so the list of kinds checks both the name passed by each
    // item and the order of the menu.
    for (const wxMenuItem* item : Item(ID_INSERT_MENU).GetSubMenu()->GetMenuItems())
        Choose(FromMenuId(item->GetId()));
    EXPECT_THAT(kinds, ElementsAre("Artist", "Title", "Track List", "Year", "Time", "Genre", "Text", "Image"));

    // The open menu runs an event loop of its own, so its keys come from a timer.
    wxTimer typist;
    typist.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // Until the menu has grabbed the input, the keys would go to the frame. The timer stops
        // before it types, so the keys are sent only once.
        if (!IsInputGrabbed())
            return;
        typist.Stop();
        // End goes to the last item, Image, Up moves to Text, and Return chooses it.
        m_user.Press({WXK_END, WXK_UP, WXK_RETURN});
    });
    typist.Start(10);
    // The kinds from the menu bar are removed first; otherwise the wait for the drop-down's result
    // would be over at once.
    kinds.clear();
    TakeKeyboard();
    ClickButton(ID_INSERT_MENU);
    EXPECT_TRUE(PumpUntil([&] { return !kinds.empty(); }));
    EXPECT_THAT(kinds, ElementsAre("Text"));
    // The button is held down while its menu is open and must be released once a choice has closed
    // it.
    EXPECT_FALSE(ToolBar().GetToolSticky(ToMenuId(ID_INSERT_MENU)));
}

TEST_F(FrameCommands, GridTicksFollowTheSettings)
{
    Choose(ID_SHOW_GRID);
    EXPECT_TRUE(Item(ID_SHOW_GRID).IsChecked());
    EXPECT_FALSE(Item(ID_SNAP_TO_GRID).IsChecked());

    // The grid is turned off again and snapping is turned on. After the restart the two ticks must
    // differ, so each setting has to be stored and read on its own.
    Choose(ID_SHOW_GRID);
    Choose(ID_SNAP_TO_GRID);
    Stop();
    Start();
    EXPECT_FALSE(Item(ID_SHOW_GRID).IsChecked());
    EXPECT_TRUE(Item(ID_SNAP_TO_GRID).IsChecked());
}
