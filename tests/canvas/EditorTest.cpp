/*
 * Drives the text editor of a running label window and checks the characters, format records,
 * selection, undo steps and pixels that result. Input comes by three routes: direct calls on the
 * editor, key events handed straight to the view, and real mouse and keyboard input through CUser,
 * which needs the keyboard focus and a wait for its effect. Typed characters first gather in the
 * application's pending text and reach the object in an idle pass, so tests settle before they
 * read the text. The tests share one fixture that builds the window, adds track lists or text
 * objects and converts character indexes to screen points.
 */
#include "app/SettingNames.h"
#include "canvas/TextEdits.h"
#include "canvas/TrackRows.h"
#include "platform/Image.h"
#include "platform/WxConversions.h"
#include "tests/support/AppFixture.h"
#include "tests/support/DialogScript.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/SampleLabel.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>

#include <X11/keysym.h>
#include <climits>
#include <cstring>
#include <malloc.h>
#include <ranges>

namespace
{
// Places on the label are in label units, not pixels; ScaleByZoom turns such rectangles into
// pixels where a test compares or clicks.
constexpr CRect kListPlace{300, 300, 4300, 3800};
constexpr CRect kTextPlace{300, 300, 3300, 900};

/// What a user sees of an object's text: characters, formats, colours and underline flags.
struct CTextState
{
    // The members are copies, so a state taken before an edit stays as it was while the object
    // changes or is replaced.
    std::string chars;
    std::string fonts;
    std::string colors;
    std::vector<std::uint16_t> underline;
    std::string angle;
    std::string numbering;

    explicit CTextState(const CRichChild& object)
        : chars(object.m_strChars), fonts(object.EncodeFonts()), colors(object.EncodeColors()),
          underline(object.m_arrUnderline), angle(object.Angle()), numbering(object.TrackNumbers())
    {
    }

    // Compares member by member, so a member added here takes part in each undo and redo check
    // that uses this type.
    friend bool operator==(const CTextState&, const CTextState&) = default;
};

// Base of the tests below. The view and its editor are fetched through accessors on each use, and
// a test holds references only to the objects that it added or looked up.
class Editor : public testing::Test, public CAppFixture
{
protected:
    void SetUp() override
    {
        StartWithStandardLayout();
        Frame().Raise();
        View().SetFocus();
        // The result is not checked here. Tests that need real keys call TakeKeyboard and assert
        // on it; events sent with SendKey go to the view without the toolkit's focus routing.
        PumpUntil([&] { return wxWindow::FindFocus() == &View(); });
    }

    CRichTextEditor& Ed() const { return View().m_editor; }

    /// Without a window manager the keys go to the window under the pointer.
    bool TakeKeyboard() const
    {
        CUser().MouseMove(View().ClientToScreen({5, 5}));
        Frame().Raise();
        View().SetFocus();
        return PumpUntil([&] { return wxWindow::FindFocus() == &View(); });
    }

    // Adds a track list on the back side. MakeTrackText yields three fields for each track:
    // number, title and time, each closed by a field end.
    CRichChild& AddTracks(int count, std::string name = "Track List")
    {
        CRichChild& list = AddNamed(View(), MakeTextObject(Kind::Track, MakeTrackText(count)), std::move(name),
                                    Side::Back, kListPlace);
        // Fills m_arrTrackRows, from which tests take character positions before anything has been
        // typed. In a row's ranges, last is the index of the field end, so an empty field has
        // first equal to last.
        BuildTrackRows(list);
        return list;
    }

    /// Selects the object as a click on it would and shows its side.
    CRichChild& Edit(const std::string& name)
    {
        // The name must exist, because the result is dereferenced without a check.
        CRichChild& object = *View().SelectObjectByName(name);
        View().RefreshLayout(object.m_strSection);
        return object;
    }

    // Hands one synthetic key event to the view and returns when it has been processed. Nothing
    // passes through the display server, so no waiting is needed, but the idle pass has not run
    // either.
    void SendKey(wxEventType type, int code, wxChar unicode = 0, bool ctrl = false, bool shift = false) const
    {
        wxKeyEvent event(type);
        event.m_keyCode = code;
        event.m_uniChar = unicode;
        event.SetControlDown(ctrl);
        event.SetShiftDown(shift);
        event.SetEventObject(&View());
        View().ProcessWindowEvent(event);
    }

    /// A key as the toolkit delivers it: pressed, typed when it is a character, released.
    void Type(int code, wxChar unicode = 0, bool ctrl = false, bool shift = false) const
    {
        SendKey(wxEVT_KEY_DOWN, code, unicode, ctrl, shift);
        // Keys without a character, such as Delete or the arrows, send no character event. Return
        // types a line break only when the caller passes 13 or '\r' as the character.
        if (unicode)
            SendKey(wxEVT_CHAR, code, unicode, ctrl, shift);
        SendKey(wxEVT_KEY_UP, code, unicode, ctrl, shift);
    }

    void TypeText(const std::string& text) const
    {
        // The cast keeps a byte above 0x7F from turning into a negative number and then into a
        // huge character code.
        for (const char c : text)
            Type(c, static_cast<unsigned char>(c));
    }

    /// Lets the idle pass insert what was typed.
    void Settle() const
    {
        // Both conditions matter: the text may already be in the object while its relayout is
        // still due, and cell rectangles read then would be out of date.
        PumpUntil([] { return GetApp().m_strPendingText.empty() && !GetApp().m_bRelayoutPending; });
    }

    // A caret is a selection whose two ends are equal.
    void Caret(int index) const { Ed().SetSelection(index, index); }

    // Gives the middle of a character's cell in client pixels: the cell is scaled by the zoom and
    // then moved by the corner of the section that holds the object. It needs a finished layout;
    // an index without a cell throws from at().
    CPoint CharCenterOnClient(const CRichChild& object, int index) const
    {
        const CRect rect = View().ScaleByZoom(object.m_arrCellRects.at(index));
        const CPoint corner = View().GetObjectRect(*View().FindObject(object.m_strSection), true).TopLeft();
        return corner + CPoint{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    // Cuts the text at its field ends, so track t has its number, title and time at 3 * t, 3 * t +
    // 1 and 3 * t + 2.
    std::vector<std::string> Fields(const CRichChild& object) const
    {
        std::vector<std::string> fields;
        for (const std::string_view field : Split(object.m_strChars, kFieldEnd))
            fields.emplace_back(field);
        // The text ends with a field end, so the split yields one empty piece too many: three
        // fields give four pieces.
        fields.pop_back();
        return fields;
    }
};

TEST_F(Editor, SelectionsOverSeveralTrackCellsTakeTheCellsWhole)
{
    // Six tracks leave rows before and after each selected block, so a selection that spills over
    // is noticed.
    CRichChild& list = AddTracks(6);
    Edit(list.m_strName);
    const std::vector<CTrackRow>& rows = list.m_arrTrackRows;
    const struct
    {
        int start;
        int end;
        CCharRange expected;
    } cases[] = {
        // the title of track 2 to the title of track 4: those three titles only
        {rows[1].title.first + 2, rows[3].title.first + 1, {rows[1].title.first, rows[3].title.last}},
        // the number of track 2 to the time of track 3: both rows
        {rows[1].number.first + 1, rows[2].time.first + 2, {rows[1].number.first, rows[2].time.last}},
        // backwards gives the same
        {rows[2].time.first + 2, rows[1].number.first + 1, {rows[1].number.first, rows[2].time.last}},
        // inside one cell nothing snaps
        {rows[0].title.first + 1, rows[0].title.first + 4, {rows[0].title.first + 1, rows[0].title.first + 4}},
        {rows[4].title.first + 3, rows[4].title.first + 3, {rows[4].title.first + 3, rows[4].title.first + 3}},
        // the time of track 1 to the title of track 2: the columns are put in order
        {rows[0].time.first, rows[1].title.first, {rows[0].title.first, rows[1].time.last}},
    };
    for (const auto& [start, end, expected] : cases)
    {
        Ed().SetSelection(start, end);
        EXPECT_EQ(Ed().GetSelection(), expected) << start << ".." << end;
    }

    // Only the three titles are drawn selected.
    Ed().SetSelection(rows[1].title.first + 2, rows[3].title.first + 1);
    // With the second argument false the selection is drawn and the state of each character is
    // updated; with true it is taken off again.
    Ed().DrawSelection(nullptr, false, false);
    const auto& states = Ed().GetCharStates();
    for (int i = 0; i < std::ssize(states); ++i)
    {
        // The field ends inside the block are drawn with it.
        const bool inTitles = (i >= rows[1].title.first && i <= rows[1].title.last) ||
                              (i >= rows[2].title.first && i <= rows[2].title.last) ||
                              (i >= rows[3].title.first && i < rows[3].title.last);
        // The last title stops before its own field end, hence the strict comparison there, while
        // the field ends of the two titles before it count as selected.
        EXPECT_EQ(states[i], inTitles ? CRichTextEditor::kCharSelected : CRichTextEditor::kCharPlain) << i;
    }

    // Selecting the section instead of the list leaves no characters selected.
    View().SelectObjectByName(Side::Back);
    EXPECT_EQ(Ed().GetSelection(), CCharRange{});
}

TEST_F(Editor, DraggingEitherWaySelectsTheSameCharacters)
{
    CRichChild& text = AddText(View(), "Text1", Side::Back, kTextPlace, "Hello World|");
    Edit("Text1");
    // The points below index the cells by character, so there must be one cell for each character,
    // the field end included.
    ASSERT_EQ(text.m_arrCellRects.size(), text.m_strChars.size());
    // The points lie slightly left of a character's middle, so the nearest caret position is the
    // one before that character: 0 for 'H' and 6 for 'W'.
    const CPoint h = CharCenterOnClient(text, 0) - CPoint{2, 0};
    const CPoint w = CharCenterOnClient(text, 6) - CPoint{1, 0};

    Ed().BeginSelectAt(text, h, 0);
    Ed().ExtendSelectionTo(w.x, w.y);
    // The range is half open: 0 to 6 covers "Hello " and not the 'W'.
    EXPECT_EQ(Ed().GetSelection(), (CCharRange{0, 6}));

    Ed().BeginSelectAt(text, w, 0);
    Ed().ExtendSelectionTo(h.x, h.y);
    EXPECT_EQ(Ed().GetSelection(), (CCharRange{0, 6}));

    // The right button inside the selection keeps it; outside it moves the caret.
    const CPoint e = CharCenterOnClient(text, 1) - CPoint{1, 0};
    Ed().BeginSelectAt(text, e, CRichTextEditor::kRightButtonFlags);
    EXPECT_EQ(Ed().GetSelection(), (CCharRange{0, 6}));
    const CPoint r = CharCenterOnClient(text, 8) - CPoint{1, 0};
    Ed().BeginSelectAt(text, r, CRichTextEditor::kRightButtonFlags);
    EXPECT_EQ(Ed().GetSelection(), (CCharRange{8, 8}));

    // Right of the middle of the last letter puts the caret after it, on the field end.
    const CPoint d = CharCenterOnClient(text, 10) + CPoint{2, 0};
    EXPECT_EQ(Ed().HitTest(d.x, d.y, true), 11);
}

TEST_F(Editor, TypingBeforeIdleIsOneStepThatUndoRestores)
{
    // The trailing '|' of the test text becomes the field end '\b' in the object, so "Name|" has
    // five characters and index 4 is the position after the last letter.
    CRichChild& text = AddText(View(), "Text1", Side::Back, kTextPlace, "Name|");
    Edit("Text1");
    Caret(4);
    const CTextState before(text);

    // No event loop runs between these keys, so all three wait in the pending text and the object
    // still holds the old characters.
    TypeText("abc");
    EXPECT_EQ(GetApp().m_strPendingText, "abc");
    EXPECT_EQ(text.m_strChars, "Name\b");
    Settle();
    EXPECT_EQ(text.m_strChars, "Nameabc\b");
    // The three letters went in with one idle pass and therefore make one undo step.
    EXPECT_EQ(View().m_arrUndo.size(), 1U);
    EXPECT_EQ(Ed().GetSelection(), (CCharRange{7, 7}));
    const CTextState after(text);

    ASSERT_TRUE(Frame().ExecuteCommand(ID_UNDO));
    // The object is looked up by name again after each command, so the check does not rest on a
    // reference from before the undo.
    EXPECT_EQ(CTextState(*View().FindObject("Text1")), before);
    ASSERT_TRUE(Frame().ExecuteCommand(ID_REDO));
    EXPECT_EQ(CTextState(*View().FindObject("Text1")), after);
}

// A key renders again only the object that it changed and its linked copies: every canvas and the window show what
// rendering the whole page shows.
TEST_F(Editor, TypingShowsWhatRenderingTheWholePageShows)
{
    // The sample page has objects on several canvases and linked copies among them, so typing into
    // one object has to repaint more than that object.
    AddSampleObjects(View());
    const auto canvases = [&] {
        std::vector<wxImage> images;
        for (const CCanvas* canvas :
             {View().m_pCanvasBack.get(), View().m_pCanvasFront.get(), View().m_pCanvasDisc1.get()})
            images.push_back(canvas->ToImage());
        return images;
    };
    // Sizes are compared first because memcmp reads as many bytes as the first image has, three
    // for each pixel.
    const auto sameImages = [](const std::vector<wxImage>& a, const std::vector<wxImage>& b) {
        return std::ranges::equal(a, b, [](const wxImage& x, const wxImage& y) {
            return x.GetSize() == y.GetSize() &&
                   std::memcmp(x.GetData(), y.GetData(), 3 * std::size_t(x.GetWidth()) * x.GetHeight()) == 0;
        });
    };
    // The predicate is never true, so this wait simply runs events for 100 milliseconds and lets
    // the window finish painting before the screen is captured.
    const auto window = [&] {
        View().Update();
        PumpUntil([] { return false; }, std::chrono::milliseconds(100));
        return CaptureScreen(View().GetScreenRect());
    };
    // Clears and then draws every section; the result is the reference for the partial renders.
    const auto renderWholePage = [&] {
        View().RenderSections(RS_CLEAR_SCREEN);
        View().RenderSections(RS_DRAW_SCREEN);
    };

    // Runs once without and once with guides and grid, since a partial repaint must also put those
    // back where it cleared them.
    for (const bool guidesAndGrid : {false, true})
    {
        SCOPED_TRACE(guidesAndGrid);
        View().m_bShowGuides = View().m_bShowGrid = guidesAndGrid;
        for (const char* name : {"Artist(2)", "Track List(2)", "Text26"})
        {
            SCOPED_TRACE(name);
            CRichChild& object = Edit(name);
            Caret(2);
            TypeText("xy");
            Settle();
            // The caret blinks: it is taken away before the pixels are compared.
            Ed().DrawSelection(nullptr, true, false);
            Ed().StopCaretTimer();
            // This picture has to be taken before the whole page is rendered, which would cover up
            // whatever the partial render left out.
            const std::vector<wxImage> typed = canvases();
            renderWholePage();
            // The full render may draw the caret again, so it is removed a second time for an
            // equal comparison.
            Ed().DrawSelection(nullptr, true, false);
            Ed().StopCaretTimer();
            EXPECT_TRUE(sameImages(typed, canvases()));

            // A selection does not blink; the window shows it as rendering the whole page does.
            Ed().SetSelection(0, static_cast<int>(object.m_strChars.size()) / 2);
            Ed().Relayout(true, true);
            const std::vector<wxImage> laidOut = canvases();
            // The canvases are not enough here: the window is captured too, because a correct
            // canvas can still be copied to the screen only in part.
            const wxImage shown = window();
            // Called without a particular object it renders the page anew, and both the canvases
            // and the window must stay as they were.
            View().RedrawObject(nullptr, true);
            EXPECT_TRUE(sameImages(laidOut, canvases()));
            EXPECT_TRUE(sameImages({shown}, {window()}));
        }
    }
}

// Each idle pass of typing is an undo step; in a long track list it keeps the key, not the list.
TEST_F(Editor, ATypedKeyKeepsAFewBytesInALongTrackList)
{
    // The bound is an average: 20 keys may together leave at most about 20 * 4096 = 81920 bytes
    // more on the heap. A step that copied the text of 2000 tracks for each key would exceed it.
    constexpr int kKeys = 20;
    constexpr std::size_t kBytesPerKey = 4096;
    CRichChild& list = AddTracks(2000);
    Edit(list.m_strName);
    // Room for 40 more characters covers the 3 warm-up keys and the 20 measured ones. Without it a
    // growing array could reallocate during the measurement and be counted as cost of a key.
    const std::size_t extra = 2 * kKeys;
    list.m_strChars.reserve(list.m_strChars.size() + extra);
    list.m_arrFonts.reserve(list.m_arrFonts.size() + extra);
    list.m_arrColors.reserve(list.m_arrColors.size() + extra);
    list.m_arrUnderline.reserve(list.m_arrUnderline.size() + extra);
    // The undo list gets its full capacity for the same reason.
    View().m_arrUndo.reserve(CLabelModel::kMaxUndoSteps);
    // The caret is put in the middle of the list, so much text lies before and after the change.
    Caret(list.m_arrTrackRows[1000].title.first + 2);
    // The first keys fill the caches of the layout and of the fonts.
    for (int key = 0; key < 3; ++key)
    {
        TypeText("w");
        Settle();
    }

    const std::size_t steps = View().m_arrUndo.size();
    // uordblks is the number of bytes in use in the C library's heap, so memory freed again
    // between the two readings does not count.
    const std::size_t before = mallinfo2().uordblks;
    for (int key = 0; key < kKeys; ++key)
    {
        TypeText("k");
        // Settling after each key gives each its own idle pass and so its own undo step, which the
        // assertion on the count relies on.
        Settle();
    }
    const std::size_t after = mallinfo2().uordblks;
    ASSERT_EQ(View().m_arrUndo.size(), steps + kKeys);
    // The sizes are unsigned. Taking the smaller of the two makes the difference 0 instead of a
    // huge number when the heap has shrunk.
    EXPECT_LE((after - std::min(after, before)) / kKeys, kBytesPerKey);
}

TEST_F(Editor, RealKeysTypeIntoTheLabel)
{
    CRichChild& text = AddText(View(), "Text1", Side::Back, kTextPlace, "Name|");
    Edit("Text1");
    // "Hi " goes in before "Name" and leaves the caret at 3, where the backspace then removes the
    // blank.
    Caret(0);
    ASSERT_TRUE(TakeKeyboard());

    CUser user;
    user.Text("Hi ");
    // Real keys arrive through the display server at some later moment, so the test waits for the
    // text itself before it sends more keys.
    ASSERT_TRUE(PumpUntil([&] { return View().FindObject("Text1")->m_strChars == "Hi Name\b"; }))
        << View().FindObject("Text1")->m_strChars;
    user.Char(WXK_BACK);
    // End puts the caret at 6 in "HiName" and two steps left bring it to 4, between 'a' and 'm',
    // which gives "HiNaxme".
    user.Char(WXK_END);
    user.Char(WXK_LEFT);
    user.Char(WXK_LEFT);
    user.Char('x');
    ASSERT_TRUE(PumpUntil([&] { return View().FindObject("Text1")->m_strChars == "HiNaxme\b"; }))
        << View().FindObject("Text1")->m_strChars;

    // A shortcut of the menus runs once and types nothing.
    user.Char('z', wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([&] { return View().FindObject("Text1")->m_strChars == "HiName\b"; }))
        << View().FindObject("Text1")->m_strChars;
    (void)text;
}

TEST_F(Editor, TypedTextGoesInBeforeACommandOrAnotherSelectionActs)
{
    CRichChild& text = AddText(View(), "Text1", Side::Back, kTextPlace, "Name|");
    AddText(View(), "Text2", Side::Back, {300, 1000, 3300, 1600}, "Other|");
    Edit("Text1");
    Caret(0);

    // Nothing settles here, so "ab" is still pending when the undo arrives.
    TypeText("ab");
    ASSERT_TRUE(Frame().ExecuteCommand(ID_UNDO));
    EXPECT_EQ(View().FindObject("Text1")->m_strChars, "Name\b");
    // A step to redo shows that the pending text was first inserted as a step and then undone, not
    // merely thrown away.
    EXPECT_TRUE(View().CanRedo());

    Edit("Text1");
    Caret(0);
    TypeText("cd");
    // The pending "cd" belongs to the object that was selected when it was typed, so it must go in
    // before the selection moves to the other one.
    View().SelectObjectByName("Text2");
    EXPECT_EQ(View().FindObject("Text1")->m_strChars, "cdName\b");
    EXPECT_EQ(View().FindObject("Text2")->m_strChars, "Other\b");
    (void)text;
}

TEST_F(Editor, OnlyCharactersOfTheLabelsCodePageAreTyped)
{
    AddText(View(), "Text1", Side::Back, kTextPlace, "Name|");
    Edit("Text1");
    // The label keeps one byte for each character: U+20AC becomes 0x80 and U+00E9 becomes 0xE9.
    // Characters without such a byte, control characters and the Ctrl combination type nothing,
    // except Return, which types a line break.
    const struct
    {
        int code;
        wxChar unicode;
        bool ctrl;
        const char* typed;
    } cases[] = {
        {'a', 'a', false, "a"},        {0, 0xE9, false, "\xE9"},    {0, 0x20AC, false, "\x80"},
        {0, 0x3A9, false, ""},         {WXK_ESCAPE, 27, false, ""}, {'A', 1, true, ""},
        {WXK_RETURN, 13, false, "\r"}, {0, 0x7F, false, ""},        {0, 0x1F600, false, ""},
    };
    for (const auto& [code, unicode, ctrl, typed] : cases)
    {
        // The events are handled without an idle pass, so what one case typed would still be
        // pending in the next.
        GetApp().m_strPendingText.clear();
        Type(code, unicode, ctrl);
        EXPECT_EQ(GetApp().m_strPendingText, typed) << std::hex << static_cast<int>(unicode);
        // The release that Type sends at the end makes the editor ready again, also after the Ctrl
        // key of one case.
        EXPECT_TRUE(Ed().IsKeyReady());
    }
    // Left pending, the last text could still be inserted when the event loop runs during the
    // teardown.
    GetApp().m_strPendingText.clear();
}

TEST_F(Editor, EnterAtTheEndOfATrackAddsTheNextTrack)
{
    CRichChild& list = AddTracks(3);
    Edit(list.m_strName);
    // The caret stands on the field end of the last time, the one place in this list after which
    // only a new track can follow.
    Caret(list.m_arrTrackRows[2].time.last);
    Ed().InsertText("\r");
    ASSERT_EQ(list.m_arrTrackRows.size(), 4U);
    const std::vector<std::string> fields = Fields(list);
    // Three tracks take fields 0 to 8, so the fourth starts at 9. Its title and its time are made
    // from its number.
    EXPECT_EQ(fields[9], "4. ");
    EXPECT_EQ(fields[10], "Track 4");
    EXPECT_EQ(fields[11], " 0:04");
    // The whole new row is selected, so that text typed next can replace its title.
    EXPECT_EQ(Ed().GetSelection(), (CCharRange{list.m_arrTrackRows[3].number.first, list.m_arrTrackRows[3].time.last}));
    EXPECT_EQ(list.m_arrFonts.size(), list.m_strChars.size());

    // Before another track the tracks after it are numbered anew.
    Caret(list.m_arrTrackRows[0].time.last);
    // The insertion makes five tracks; the new one is second, and its title in field 3 * 1 + 1 = 4
    // carries the number of its place.
    Ed().InsertText("\r");
    const std::vector<std::string> renumbered = Fields(list);
    for (int track = 0; track < 5; ++track)
        EXPECT_EQ(renumbered[3 * track], std::to_string(track + 1) + ". ");
    EXPECT_EQ(renumbered[4], "Track 2");

    // Inside a title Enter breaks the line.
    Caret(list.m_arrTrackRows[0].title.first + 2);
    Ed().InsertText("\r");
    // Two characters into the title the line break goes in as an ordinary character and no track
    // is added.
    EXPECT_EQ(Fields(list)[1].substr(0, 3), std::string("Mo\r"));
}

TEST_F(Editor, NewTracksOfASecondDiscsListCarryItsName)
{
    // The ending in the title is expected for a label with two discs and a list whose name says
    // disc 2.
    View().m_strDiscMode = DiscMode::Double;
    CRichChild& list = AddTracks(3, "Track List - Disc 2(1)");
    Edit(list.m_strName);
    Caret(list.m_arrTrackRows[2].time.last);
    Ed().InsertText("\r");
    EXPECT_EQ(Fields(list)[10], "Track 4 - Disc 2");
}

TEST_F(Editor, DeletingWholeTracksNumbersTheRestAnew)
{
    CRichChild& list = AddTracks(11);
    Edit(list.m_strName);
    // A copy and not a reference, because the deletion rebuilds the rows while the test still
    // needs the old positions.
    const auto rows = list.m_arrTrackRows;
    // Rows 1 to 3 are the second to the fourth track, so 11 - 3 = 8 remain, and the title that was
    // fifth is now in field 4.
    Ed().SetSelection(rows[1].number.first, rows[3].time.last);
    Type(WXK_DELETE);
    Settle();
    ASSERT_EQ(list.m_arrTrackRows.size(), 8U);
    const std::vector<std::string> fields = Fields(list);
    for (int track = 0; track < 8; ++track)
        EXPECT_EQ(fields[3 * track], std::to_string(track + 1) + ". ") << track;
    EXPECT_EQ(fields[4], "Paper Lanterns");
    // Fonts and underline flags run parallel to the characters, one entry for each, and must
    // shrink with them.
    EXPECT_EQ(list.m_arrFonts.size(), list.m_strChars.size());
    EXPECT_EQ(list.m_arrUnderline.size(), list.m_strChars.size());

    // Only titles selected: they empty, and numbers, times and field ends stay.
    const auto now = list.m_arrTrackRows;
    // Both ends lie in titles, so the selection snaps to the three whole titles and leaves the
    // other columns out.
    Ed().SetSelection(now[1].title.first + 1, now[3].title.first + 1);
    Type(WXK_BACK);
    const std::vector<std::string> emptied = Fields(list);
    // Eight tracks still have 8 * 3 = 24 fields, because the field ends survive.
    EXPECT_EQ(emptied.size(), 24U);
    for (int track = 1; track <= 3; ++track)
    {
        EXPECT_EQ(emptied[3 * track + 1], "") << track;
        EXPECT_EQ(emptied[3 * track], std::to_string(track + 1) + ". ");
    }

    // Deleting every track leaves one, and the tip comes after the relayout.
    CDialogScript dialogs;
    // The answer must be queued before the deletion that brings up the message. It presses the
    // first button with the box ticked for not showing it again.
    dialogs.Answer(1 + CMessageDlg::kDontShowAgain);
    GetApp().m_bShowTrackTip = true;
    // The setting and the flag are both reset, since either could keep the tip from appearing.
    Settings().DeleteValue(Setting::TrackTipOff);
    Ed().SetSelection(0, static_cast<int>(list.m_strChars.size()) - 1);
    Type(WXK_DELETE);
    // The track that stays is made new and takes nothing from the deleted ones: number 1, a title
    // made from the number and a time made from it.
    EXPECT_EQ(list.m_strChars, "1. \bTrack 1\b 0:01\b");
    // The flag goes off at once although the message is still to come, so a second deletion before
    // the idle pass cannot queue it twice.
    EXPECT_FALSE(GetApp().m_bShowTrackTip);
    EXPECT_EQ(list.m_arrFonts.size(), list.m_strChars.size());
    // A format slot holds until the next one that is set, so the first slot must never be empty.
    EXPECT_TRUE(list.m_arrFonts.front());
    ASSERT_TRUE(PumpUntil([&] { return !dialogs.m_arrMessages.empty(); }));
    EXPECT_TRUE(dialogs.m_arrMessages.front().starts_with("There must be at least one track."));
    EXPECT_TRUE(Settings().HasValue(Setting::TrackTipOff));

    // Once is enough.
    Type(WXK_DELETE);
    Ed().SetSelection(0, static_cast<int>(list.m_strChars.size()) - 1);
    // The list is emptied to one track again, and the count of messages has to stay at one.
    Type(WXK_DELETE);
    Settle();
    EXPECT_EQ(dialogs.m_arrMessages.size(), 1U);
}

TEST_F(Editor, BackspaceAndDeleteStopAtFieldEnds)
{
    CRichChild& list = AddTracks(3);
    Edit(list.m_strName);
    const std::string before = list.m_strChars;
    // The four cases are the start of a title, its end, the end of the whole text and its
    // beginning. Removing a field end would join two fields and break the three fields of a track.
    for (const auto& [caret, key] :
         {std::pair{list.m_arrTrackRows[1].title.first, WXK_BACK},
          std::pair{list.m_arrTrackRows[1].title.last, WXK_DELETE},
          std::pair{static_cast<int>(before.size()) - 1, WXK_DELETE}, std::pair{0, WXK_BACK}})
    {
        Caret(caret);
        Type(key);
        Settle();
        EXPECT_EQ(list.m_strChars, before) << caret;
    }
    // None of them filed an undo step.
    EXPECT_FALSE(View().CanUndo());
}

TEST_F(Editor, BoldGoesOnTheWholeTextAtACaretAndOnTheRangeOtherwise)
{
    CRichChild& text = AddText(View(), "Text1", Side::Back, kTextPlace, "abc|");
    Edit("Text1");
    // The range takes in characters 0 and 1, so the character at 2 and the field end keep the
    // normal weight.
    Ed().SetSelection(0, 2);
    Ed().UpdateFormatControls();
    EXPECT_FALSE(Ed().GetShownFormat().bold);
    Ed().ToggleBold();
    EXPECT_EQ(FormatAt(text, 0)->weight, LOGFONT::kBoldWeight);
    EXPECT_EQ(FormatAt(text, 1)->weight, LOGFONT::kBoldWeight);
    EXPECT_EQ(FormatAt(text, 2)->weight, LOGFONT::kNormalWeight);
    EXPECT_EQ(FormatAt(text, 3)->weight, LOGFONT::kNormalWeight);
    EXPECT_TRUE(Ed().GetShownFormat().bold);

    // Character 1 is now bold and character 2 is not: a mixed range shows bold as off, while the
    // face, which both share, is still shown.
    Ed().SetSelection(1, 3);
    Ed().UpdateFormatControls();
    EXPECT_FALSE(Ed().GetShownFormat().bold);
    EXPECT_EQ(Ed().GetShownFormat().face, "Arial");

    Caret(1);
    Ed().UpdateFormatControls();
    // At a caret the toggles work on the whole text. The caret stands in bold text, so the first
    // turns bold off everywhere and the second turns it on for all four characters, the field end
    // included.
    Ed().ToggleBold();
    Ed().ToggleBold();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(FormatAt(text, i)->weight, LOGFONT::kBoldWeight);
    // Once the whole text has one format, a single slot at the front is left and the inner slots
    // are gone.
    EXPECT_EQ(std::ranges::count_if(text.m_arrFonts, [](const CFontSlot& slot) { return bool(slot); }), 1);

    Ed().SetSelection(0, 2);
    Ed().SetFontName("Courier New");
    Ed().UpdateFormatControls();
    // Character 1 has the new face and character 2 the old one; for two faces the shown name is
    // empty.
    Ed().SetSelection(1, 3);
    Ed().UpdateFormatControls();
    EXPECT_EQ(Ed().GetShownFormat().face, "");
}

TEST_F(Editor, SizesAndColoursKeepTheRecordsSparse)
{
    CRichChild& text = AddText(View(), "Text1", Side::Back, kTextPlace, "abcdef|");
    // The first colour is set explicitly, so that the ranges below have a known colour to differ
    // from and to return to.
    text.m_arrColors.front() = kBlack;
    Edit("Text1");
    Caret(2);
    EXPECT_TRUE(Ed().SetFontSize("8.3"));
    // A height counts ten to the point in steps of five, so 8.3 points, which is 83, becomes 85.
    // The caret stands at 2, yet character 5 changes too.
    EXPECT_EQ(FormatAt(text, 5)->height, 85);
    // Text that is no number is refused with false and leaves the size alone.
    EXPECT_FALSE(Ed().SetFontSize("big"));
    EXPECT_EQ(FormatAt(text, 5)->height, 85);
    EXPECT_TRUE(Ed().SetFontSize("AutoFit"));
    EXPECT_EQ(text.AutoFit(), 1);
    // Choosing a number ends the automatic fitting.
    EXPECT_TRUE(Ed().SetFontSize("12"));
    EXPECT_EQ(text.AutoFit(), 0);

    Ed().SetSelection(2, 4);
    // Colours characters 2 and 3 only; the colour before the range has to start again at 4.
    Ed().ApplyColor(MakeColor(200, 0, 0), false);
    EXPECT_EQ(ColorAt(text, 1), kBlack);
    EXPECT_EQ(ColorAt(text, 2), MakeColor(200, 0, 0));
    EXPECT_EQ(ColorAt(text, 3), MakeColor(200, 0, 0));
    EXPECT_EQ(ColorAt(text, 4), kBlack);
    Ed().ApplyColor(kBlack, false);
    // Painting the range black again makes its slots equal to what precedes them, so they are
    // dropped and one slot remains.
    EXPECT_EQ(std::ranges::count_if(text.m_arrColors, [](const CColorSlot& slot) { return slot.has_value(); }), 1);
}

TEST_F(Editor, TheCaretBarTurnsWithTheText)
{
    CRichChild& text = AddText(View(), "Text1", Side::Back, kTextPlace, "abc|");
    const CRect rect{10, 10, 20, 30};
    // The bar is two pixels thick and stands on the edge where the character starts: left when
    // upright, right at 180 degrees, bottom at 90 and top at 270. At 0 and 90 degrees it begins
    // one pixel further in, at 180 and 270 one pixel further out.
    const struct
    {
        const char* angle;
        CRect bar;
    } cases[] = {
        {TextAngle::Deg0, {10, 11, 12, 30}},
        {TextAngle::Deg180, {18, 9, 20, 30}},
        {TextAngle::Deg90, {11, 28, 20, 30}},
        {TextAngle::Deg270, {9, 10, 20, 12}},
    };
    for (const auto& [angle, bar] : cases)
    {
        text.Angle(angle);
        const auto canvas = CCanvas::Create({40, 40});
        // Drawing the caret inverts pixels, so on white the bar comes out black.
        canvas->FillRect(canvas->GetBounds(), kWhite);
        Ed().DrawCaret(text, *canvas, rect);
        // Starts inside out, so the first black pixel sets all four sides. With no black pixel it
        // keeps these limits and the comparison fails. Right and bottom are exclusive, hence the +
        // 1.
        CRect ink{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if (canvas->GetPixel({x, y}) == kBlack)
                    ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                           std::max(ink.bottom, y + 1)};
        EXPECT_EQ(ink, bar) << angle;
        // The second drawing inverts the same pixels back, which is how the caret is removed.
        Ed().DrawCaret(text, *canvas, rect);
        EXPECT_EQ(canvas->GetPixel({bar.left, bar.top}), kWhite) << angle;
    }
}

TEST_F(Editor, ASelectionOfTurnedTextInvertsItsCharactersAndHidingItRestoresThem)
{
    CRichChild& text = AddText(View(), "Text1", Side::Back, {300, 300, 3300, 3300}, "Turn me|");
    for (const char* angle : {TextAngle::Deg0, TextAngle::Deg90, TextAngle::Deg180, TextAngle::Deg270})
    {
        text.Angle(angle);
        // Changing the angle leaves the old layout in place; it has to be marked out of date so
        // that Edit lays the turned text out and gives the new cells.
        InvalidateTextLayout(text);
        Edit("Text1");
        Caret(0);
        // The caret is taken off first, so the plain picture shows nothing but the text.
        Ed().DrawSelection(nullptr, true, false);
        const CCanvas& canvas = *View().GetSectionCanvas(Side::Back);
        const wxImage plain = canvas.ToImage();

        Ed().SetSelection(1, 3);
        Ed().DrawSelection(nullptr, false, false);
        const wxImage selected = canvas.ToImage();
        // The range 1 to 3 covers two characters. In turned text the second cell can lie above,
        // below or left of the first, so the expected area is the union of both cells whichever
        // way they run.
        CRect expected = View().ScaleByZoom(text.m_arrCellRects[1]);
        const CRect second = View().ScaleByZoom(text.m_arrCellRects[2]);
        expected = {std::min(expected.left, second.left), std::min(expected.top, second.top),
                    std::max(expected.right, second.right), std::max(expected.bottom, second.bottom)};
        // Gathers the box around all pixels that changed, in the same way as for the caret bar:
        // inside out at the start, exclusive at the right and bottom.
        CRect changed{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (int y = 0; y < plain.GetHeight(); ++y)
            for (int x = 0; x < plain.GetWidth(); ++x)
                if (ColorAt(plain, {x, y}) != ColorAt(selected, {x, y}))
                    changed = {std::min(changed.left, x), std::min(changed.top, y), std::max(changed.right, x + 1),
                               std::max(changed.bottom, y + 1)};
        EXPECT_EQ(changed, expected) << angle;

        Ed().DrawSelection(nullptr, true, false);
        EXPECT_TRUE(canvas.ToImage().IsOk());
        const wxImage hidden = canvas.ToImage();
        // Byte for byte the same as before: the inversion leaves nothing behind once it has been
        // undone.
        EXPECT_EQ(memcmp(hidden.GetData(), plain.GetData(), plain.GetWidth() * plain.GetHeight() * 3), 0) << angle;
    }
}

TEST_F(Editor, TheCaretBlinksOnTheScreen)
{
    CRichChild& text = AddText(View(), "Text1", Side::Back, kTextPlace, "Blink|");
    ASSERT_TRUE(TakeKeyboard());
    Edit("Text1");
    // The caret stands on the field end, where nothing else is drawn.
    Caret(5);
    // The third argument asks for the blinking caret; the other tests pass false to get a still
    // one.
    Ed().DrawSelection(nullptr, false, true);
    const CRect rect = View()
                           .ScaleByZoom(text.m_arrCellRects[5])
                           .Moved(View().GetObjectRect(*View().FindObject(Side::Back), true).TopLeft());
    // The upright bar as above: two pixels wide from the left edge of the cell, starting one pixel
    // below its top.
    const wxRect bar = ToWx(CRect{rect.left, rect.top + 1, rect.left + 2, rect.bottom});
    const auto barIsDark = [&] {
        const wxImage shot = CaptureScreen({View().ClientToScreen(bar.GetTopLeft()), bar.GetSize()});
        // One pixel halfway down the bar is enough to tell black from white.
        return RedOf(ColorAt(shot, {0, shot.GetHeight() / 2})) < 128;
    };
    // The state and the screen are checked together, since the state alone could change without a
    // repaint.
    EXPECT_TRUE(PumpUntil([&] { return Ed().GetCharStates()[5] == CRichTextEditor::kCharCaret && barIsDark(); }))
        << Ed().GetCharStates()[5] << barIsDark() << (wxWindow::FindFocus() == &View());
    // The caret must go off and come on again by itself; nothing is sent between these waits, so
    // only the timer can do it.
    EXPECT_TRUE(PumpUntil([&] { return Ed().GetCharStates()[5] == CRichTextEditor::kCharPlain && !barIsDark(); }));
    EXPECT_TRUE(PumpUntil([&] { return Ed().GetCharStates()[5] == CRichTextEditor::kCharCaret; }));
}

TEST_F(Editor, ALinkedFieldEditedInOneCopyChangesEveryCopy)
{
    CRichChild& back = AddLinkedText(View(), "Artist", Side::Back, kTextPlace);
    CRichChild& front = AddLinkedText(View(), "Artist(1)", Side::Front, kTextPlace);
    const std::string artist = back.m_strChars;

    Edit("Artist");
    // Selecting one linked object selects its copies as well; this is how an edit reaches them
    // all.
    ASSERT_EQ(View().m_arrSelection.size(), 2U);
    Caret(0);
    TypeText("The ");
    Settle();
    EXPECT_EQ(back.m_strChars, "The " + artist);
    EXPECT_EQ(front.m_strChars, "The " + artist);
    // The text is kept a second time as the value of the bound field, and the edit has to update
    // that too.
    EXPECT_EQ(View().GetBoundFieldText("Artist"), "The " + artist);

    ASSERT_TRUE(Frame().ExecuteCommand(ID_UNDO));
    EXPECT_EQ(View().FindObject("Artist(1)")->m_strChars, artist);
    EXPECT_EQ(View().GetBoundFieldText("Artist"), artist);

    // Unlinked, an object changes alone and keeps its text.
    Edit("Artist(1)");
    // Afterwards the object is selected alone, so the insertion reaches neither the other copy nor
    // the field.
    Ed().SetTextLinking(false, false);
    EXPECT_EQ(View().m_arrSelection.size(), 1U);
    Caret(0);
    Ed().InsertText("X");
    EXPECT_EQ(View().FindObject("Artist(1)")->m_strChars, "X" + artist);
    EXPECT_EQ(View().FindObject("Artist")->m_strChars, artist);
    Ed().SetTextLinking(true, false);
    // Linking again drops the object's own "X" and takes the text of the field.
    EXPECT_EQ(View().FindObject("Artist(1)")->m_strChars, artist);
    EXPECT_EQ(View().m_arrSelection.size(), 2U);
}

TEST_F(Editor, ALinkedCopyWhoseTextWentItsOwnWayTakesTheFieldsNewText)
{
    CRichChild& back = AddLinkedText(View(), "Title", Side::Back, kTextPlace);
    CRichChild& stale = AddLinkedText(View(), "Title(1)", Side::Front, kTextPlace);
    // Simulates a copy that has drifted from the field. Its records are cut to 4 entries, as many
    // as "Old" with its field end has characters.
    stale.SetPlainText("Old\b");
    stale.m_arrFonts.resize(4);
    stale.m_arrColors.resize(4);
    stale.m_arrUnderline.resize(4);
    const std::string title = back.m_strChars;

    Edit("Title");
    Ed().SetSelection(0, 1);
    Ed().InsertText("N");
    // The copy has to receive the whole new text. Replacing its own first character would have
    // given "Nld".
    EXPECT_EQ(back.m_strChars, "N" + title.substr(1));
    EXPECT_EQ(stale.m_strChars, back.m_strChars);
    // The records must grow with the text from 4 entries to its new length.
    EXPECT_EQ(stale.m_arrFonts.size(), stale.m_strChars.size());
    EXPECT_EQ(stale.m_arrUnderline.size(), stale.m_strChars.size());
}

TEST_F(Editor, EveryKindOfEditIsUndoneAndRedone)
{
    CRichChild& list = AddTracks(4);
    list.m_arrColors.front() = kBlack;
    const std::string name = list.m_strName;
    // The edits are functions because the row positions that some of them use must be read when
    // they run, not when the table is built.
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"typing", [&] { TypeText("xy"); }},
        {"backspace", [&] { Type(WXK_BACK); }},
        {"delete rows",
         [&] {
             Ed().SetSelection(list.m_arrTrackRows[1].number.first, list.m_arrTrackRows[2].time.last);
             Type(WXK_DELETE);
         }},
        {"new track",
         [&] {
             Caret(list.m_arrTrackRows[0].time.last);
             // Return needs its character here, since the new track is made from the character
             // event and not from the key press.
             Type(WXK_RETURN, 13);
         }},
        {"bold", [&] { Ed().ToggleBold(); }},
        {"size", [&] { Ed().SetFontSize("14"); }},
        {"face", [&] { Ed().SetFontName("Courier New"); }},
        {"underline", [&] { Ed().ToggleUnderline(); }},
        {"colour", [&] { Ed().ApplyColor(MakeColor(0, 0, 200), false); }},
        {"angle", [&] { Ed().SetAngle(TextAngle::Deg90); }},
        {"numbers", [&] { Ed().SetTrackNumbers(TrackColumns::Numbers); }},
    };
    for (const auto& [what, edit] : edits)
    {
        Edit(name);
        // Each edit starts from the same caret, two characters into the title of the second track;
        // those that need another place set it themselves.
        Caret(View().FindObject(name)->m_arrTrackRows[1].title.first + 2);
        const CTextState before(*View().FindObject(name));
        View().BeginUndoStep();
        // Format edits do not record their own undo data in this test: the caller opens a step,
        // records the old values, runs the edit, records the new ones and closes the step.
        // Recording an old value after the edit would make the undo restore the new state.
        for (const char* key : {UndoKey::PrevFont, UndoKey::PrevUnderline, UndoKey::PrevColor})
            View().RecordUndoChange(key);
        edit();
        for (const char* key : {UndoKey::NextFont, UndoKey::NextUnderline, UndoKey::NextColor})
            View().RecordUndoChange(key);
        View().EndUndoStep();
        // Text typed by the edit must be in the object before its state is taken.
        Settle();
        const CTextState after(*View().FindObject(name));
        // An edit that did nothing would pass the undo checks below without testing anything.
        ASSERT_NE(after, before) << what;

        ASSERT_TRUE(Frame().ExecuteCommand(ID_UNDO)) << what;
        EXPECT_EQ(CTextState(*View().FindObject(name)), before) << what;
        ASSERT_TRUE(Frame().ExecuteCommand(ID_REDO)) << what;
        EXPECT_EQ(CTextState(*View().FindObject(name)), after) << what;
        // The last undo brings back the starting text, so the next edit does not build on this
        // one.
        ASSERT_TRUE(Frame().ExecuteCommand(ID_UNDO)) << what;
    }
}

TEST_F(Editor, ACtrlShortcutIgnoresKeysUntilReleasedOrUntilTheViewHasTheFocusAgain)
{
    CRichChild& text = AddText(View(), "Text1", Side::Back, kTextPlace, "Name|");
    Edit("Text1");
    Ed().SetSelection(0, 2);
    // The key goes down and its release never arrives, which leaves the editor not ready for
    // characters.
    SendKey(wxEVT_KEY_DOWN, 'C', 0, true);
    EXPECT_FALSE(Ed().IsKeyReady());
    SendKey(wxEVT_CHAR, 'C', 3, true);
    // Even a plain 'q' is dropped in this state.
    SendKey(wxEVT_CHAR, 'q', 'q');
    EXPECT_EQ(GetApp().m_strPendingText, "");

    // A dialog that the shortcut opened took the key's release.
    wxFocusEvent focus(wxEVT_SET_FOCUS);
    focus.SetEventObject(&View());
    // Gaining the focus stands for the missing release and makes the editor ready again.
    View().ProcessWindowEvent(focus);
    EXPECT_TRUE(Ed().IsKeyReady());
    SendKey(wxEVT_CHAR, 'q', 'q');
    EXPECT_EQ(GetApp().m_strPendingText, "q");
    GetApp().m_strPendingText.clear();
    (void)text;
}

TEST_F(Editor, ArrowsSkipHiddenColumnsAndTabGoesToTheNextCell)
{
    CRichChild& list = AddTracks(3);
    // With numbers hidden, the cell left of a title is the time of the row before, so the caret
    // must not stop in the hidden number between them.
    list.TrackNumbers(TrackColumns::Times);
    Edit(list.m_strName);
    const auto rows = list.m_arrTrackRows;
    Caret(rows[1].title.first);
    Type(WXK_LEFT);
    EXPECT_EQ(Ed().GetSelection(), (CCharRange{rows[0].time.last, rows[0].time.last}));
    Type(WXK_RIGHT);
    EXPECT_EQ(Ed().GetSelection(), (CCharRange{rows[1].title.first, rows[1].title.first}));

    // With titles alone the step left goes from title to title, over the hidden number and the
    // hidden time.
    list.TrackNumbers(TrackColumns::TextOnly);
    Caret(rows[1].title.first);
    Type(WXK_LEFT);
    EXPECT_EQ(Ed().GetSelection(), (CCharRange{rows[0].title.last, rows[0].title.last}));

    Caret(rows[0].title.first + 1);
    // Tab selects the whole next cell and does not just move the caret there.
    Type(WXK_TAB);
    EXPECT_EQ(Ed().GetSelection(), (CCharRange{rows[1].title.first, rows[1].title.last}));
    Type(WXK_HOME);
    EXPECT_EQ(Ed().GetSelection(), CCharRange{});
    Type(WXK_END);
    // The last position is the final field end; the caret cannot stand behind it.
    const int last = static_cast<int>(list.m_strChars.size()) - 1;
    EXPECT_EQ(Ed().GetSelection(), (CCharRange{last, last}));
}

TEST_F(Editor, ChoosingNumbersOnlyMovesTheCaretOutOfATime)
{
    CRichChild& list = AddTracks(3);
    Edit(list.m_strName);
    Caret(list.m_arrTrackRows[1].time.first + 2);
    // Times stay visible with this choice, so the caret keeps its place within the time.
    Ed().SetTrackNumbers(TrackColumns::NumbersAndTimes);
    EXPECT_EQ(Ed().GetSelection().first, list.m_arrTrackRows[1].time.first + 2);
    // The times disappear now. A caret in a hidden cell could not be seen, so it moves to the
    // start of the title in the same row.
    Ed().SetTrackNumbers(TrackColumns::Numbers);
    EXPECT_EQ(Ed().GetSelection(),
              (CCharRange{list.m_arrTrackRows[1].title.first, list.m_arrTrackRows[1].title.first}));
}

TEST_F(Editor, TrackLayoutsPlaceAListOnTheDisc)
{
    CRichChild& disc = *View().FindObject(Side::Disc1);
    // The expected places follow from these numbers: 2312 is half of 4625, 3025 is 4625 - 1600,
    // the bands at top and bottom are (4625 - 1600) / 2 - 50 = 1462 high, and the two columns
    // start 800, half of 1600, above the middle and are 1600 + 50 high.
    disc.Width(4625);
    disc.Height(1600);
    disc.TextMargin(50);
    CRichChild& list = AddNamed(View(), MakeTextObject(Kind::Track, MakeTrackText(4)), "Track List", Side::Disc1,
                                {500, 500, 2500, 2500});
    const int l = disc.Left();
    const int t = disc.Top();
    const struct
    {
        const char* layout;
        CRect place;
        const char* wrap;
        const char* numbering;
    } cases[] = {
        {"Left Side", CRect::At({l, t + 900}, {2312, 3025}), Wrap::Word, TrackColumns::Numbers},
        {"Right Side", CRect::At({l + 2312, t + 900}, {2312, 3025}), Wrap::Word, TrackColumns::Numbers},
        {"Top", CRect::At({l, t}, {4625, 1462}), Wrap::Track, TrackColumns::NumbersAndTimes},
        {"Bottom", CRect::At({l, t + 4625 - 1462}, {4625, 1462}), Wrap::Track, TrackColumns::NumbersAndTimes},
        {"Top + Bottom", CRect::At({l, t}, {4625, 4625}), Wrap::Track, TrackColumns::NumbersAndTimes},
        {"2 Columns", CRect::At({l, t + 2312 - 800}, {4625, 1650}), Wrap::Word, TrackColumns::Numbers},
    };
    for (const auto& [layout, place, wrap, numbering] : cases)
    {
        Edit("Track List");
        // The text is turned beforehand, so the check for an upright angle shows that the layout
        // resets it.
        list.Angle(TextAngle::Deg90);
        Ed().SetTrackLayout(layout, true);
        EXPECT_EQ(list.GetBoundingRect(), place) << layout;
        EXPECT_EQ(list.WrapStyle(), wrap) << layout;
        EXPECT_EQ(list.TrackNumbers(), numbering) << layout;
        EXPECT_EQ(list.Alignment(), Align::Center) << layout;
        EXPECT_EQ(list.Angle(), TextAngle::Deg0) << layout;
    }

    // The same call for a list on the back side changes its wrapping but leaves its place alone.
    CRichChild& caseList = AddTracks(3, "Track List(1)");
    caseList.WrapStyle(Wrap::Track);
    const CRect before = caseList.GetBoundingRect();
    Edit("Track List(1)");
    Ed().SetTrackLayout(TrackLayout::Table, true);
    EXPECT_EQ(caseList.GetBoundingRect(), before);
    EXPECT_EQ(caseList.WrapStyle(), Wrap::Word);
}

TEST_F(Editor, AClickAndADragOfTheMouseSelectCharacters)
{
    CRichChild& text = AddText(View(), "Text1", Side::Back, kTextPlace, "Click here|");
    // The section is selected and not the text, so the first click has to select the object as
    // well as set the caret.
    Edit(Side::Back);
    ASSERT_TRUE(TakeKeyboard());
    ASSERT_EQ(text.m_arrCellRects.size(), text.m_strChars.size());

    CUser user;
    // One pixel left of the middle of the 'h' at index 6, so that the caret lands before it.
    user.MouseMove(View().ClientToScreen(ToWx(CharCenterOnClient(text, 6) - CPoint{1, 0})));
    user.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return View().GetCurrentObject() == &text; }));
    EXPECT_TRUE(PumpUntil([&] { return Ed().GetSelection() == CCharRange{6, 6}; }));

    user.MouseMove(View().ClientToScreen(ToWx(CharCenterOnClient(text, 0) - CPoint{1, 0})));
    // The button stays down during the move, which makes it a drag from 0 to 4 over "Clic".
    user.MouseDown();
    user.MouseMove(View().ClientToScreen(ToWx(CharCenterOnClient(text, 4) - CPoint{1, 0})));
    user.MouseUp();
    EXPECT_TRUE(PumpUntil([&] {
        return Ed().GetSelection() == CCharRange{0, 4};
    })) << Ed().GetSelection().first
        << ".." << Ed().GetSelection().last;
    View().SetFocus();
    user.Char('q');
    // The typed letter replaces the four selected ones: "Click here" becomes "qk here".
    EXPECT_TRUE(PumpUntil([&] { return View().FindObject("Text1")->m_strChars == "qk here\b"; }))
        << View().FindObject("Text1")->m_strChars;
}
} // namespace

namespace
{
TEST_F(Editor, APressAMoveAndAReleaseThatArriveTogetherSelectCharacters)
{
    CRichChild& text = AddText(View(), "Text1", Side::Back, kTextPlace, "Click here|");
    Edit(Side::Back);
    ASSERT_TRUE(TakeKeyboard());
    CUser user;
    user.MouseMove(View().ClientToScreen(ToWx(CharCenterOnClient(text, 6) - CPoint{1, 0})));
    user.MouseClick();
    // The click gives a known selection, so the wait further down can tell when the drag has
    // changed it.
    ASSERT_TRUE(PumpUntil([&] { return Ed().GetSelection() == CCharRange{6, 6}; }));
    // Press, move and release come without a pause, so the view may not have handled the press
    // when the button is already up again.
    CUser::DragAtOnce(View().ClientToScreen(ToWx(CharCenterOnClient(text, 0) - CPoint{1, 0})),
                      View().ClientToScreen(ToWx(CharCenterOnClient(text, 4) - CPoint{1, 0})));
    // Waits for the end of the drag and for some change, and compares afterwards, so that a wrong
    // selection is reported at once and not as a timeout.
    EXPECT_TRUE(PumpUntil([&] { return !View().m_bDragging && Ed().GetSelection() != CCharRange{6, 6}; }));
    EXPECT_EQ(Ed().GetSelection(), (CCharRange{0, 4}));
}

TEST_F(Editor, ADragGoesOnWhenTheClickBeforeReportsItsLostCaptureLate)
{
    CRichChild& text = AddText(View(), "Text1", Side::Back, kTextPlace, "Click here|");
    Edit(text.m_strName);
    ASSERT_TRUE(TakeKeyboard());
    ASSERT_EQ(text.m_arrCellRects.size(), text.m_strChars.size());

    CUser user;
    user.MouseMove(View().ClientToScreen(ToWx(CharCenterOnClient(text, 0) - CPoint{1, 0})));
    user.MouseDown();
    // The drag must be under way and hold the mouse before the capture is taken from it.
    ASSERT_TRUE(PumpUntil([&] { return View().m_bDragging && View().HasCapture(); }));
    // What the toolkit does when the grab of an earlier click is found to have ended only after this press.
    wxWindow::GTKHandleCaptureLost();
    // The selection has to follow this move although the capture was lost just before.
    user.MouseMove(View().ClientToScreen(ToWx(CharCenterOnClient(text, 4) - CPoint{1, 0})));
    EXPECT_TRUE(PumpUntil([&] {
        return Ed().GetSelection() == CCharRange{0, 4};
    })) << Ed().GetSelection().first
        << ".." << Ed().GetSelection().last;
    EXPECT_TRUE(PumpUntil([&] { return View().HasCapture(); })) << "the drag holds the mouse again";
    user.MouseUp();
    // The release ends both the drag and the capture; a capture left behind would keep the mouse
    // from other windows.
    EXPECT_TRUE(PumpUntil([&] { return !View().m_bDragging && !View().HasCapture(); }));
    EXPECT_EQ(Ed().GetSelection(), (CCharRange{0, 4}));
}

TEST_F(Editor, ShiftWithArrowsSelectsCharactersAndThenWholeCells)
{
    CRichChild& list = AddTracks(4);
    Edit(list.m_strName);
    const auto rows = list.m_arrTrackRows;
    const int caret = rows[1].title.first + 2;
    Caret(caret);
    // A step left and one right without Shift bring the caret back to its place; only the keys
    // with Shift extend the selection from there.
    Type(WXK_LEFT);
    Type(WXK_RIGHT);
    Type(WXK_RIGHT, 0, false, true);
    Type(WXK_RIGHT, 0, false, true);
    EXPECT_EQ(Ed().GetSelection(), (CCharRange{caret, caret + 2}));
    Type(WXK_DOWN, 0, false, true);
    // As soon as the selection crosses into another row it snaps to whole cells, here the titles
    // of both rows.
    EXPECT_EQ(Ed().GetSelection(), (CCharRange{rows[1].title.first, rows[2].title.last}));
    Type(WXK_DOWN, 0, false, true);
    EXPECT_EQ(Ed().GetSelection(), (CCharRange{rows[1].title.first, rows[3].title.last}));
    Type(WXK_RIGHT, 0, false, true);
    // The moving end steps from the title column into the times, so the block widens to titles and
    // times of three rows.
    EXPECT_EQ(Ed().GetSelection(), (CCharRange{rows[1].title.first, rows[3].time.last}));
    Type(WXK_UP, 0, false, true);
    Type(WXK_UP, 0, false, true);
    // Two rows up the moving end is back in the row where the selection began, so nothing beyond
    // that row may stay selected.
    EXPECT_EQ(Ed().GetSelection().first, rows[1].title.first);
    EXPECT_LE(Ed().GetSelection().last, rows[1].time.last);

    AddText(View(), "Text1", Side::Back, {300, 3900, 3300, 4400}, "Shift me|");
    Edit("Text1");
    Caret(2);
    Type(WXK_LEFT);
    Type(WXK_RIGHT);
    Type(WXK_RIGHT, 0, false, true);
    Type(WXK_RIGHT, 0, false, true);
    Type(WXK_LEFT, 0, false, true);
    // From 2 the end moves to 3, 4 and back to 3.
    EXPECT_EQ(Ed().GetSelection(), (CCharRange{2, 3}));
    Type(WXK_LEFT, 0, false, true);
    Type(WXK_LEFT, 0, false, true);
    // The end goes on to 2 and then 1, past the fixed end at 2, which now closes the range.
    EXPECT_EQ(Ed().GetSelection(), (CCharRange{1, 2}));
}
} // namespace

namespace
{
TEST_F(Editor, HoldingCtrlVPastesOnceAndTypesNothing)
{
    AddText(View(), "Text1", Side::Back, kTextPlace, "Name|");
    Edit("Text1");
    int pastes = 0;
    // A counter is registered for the paste command, so the test sees how often the shortcut runs
    // it.
    Frame().AddCommand(ID_PASTE_TEXT, [&] { ++pastes; });
    {
        // The braces close the clipboard before the wait below. The clipboard takes ownership of
        // the data object, so it is not deleted here.
        const wxClipboardLocker locker;
        ASSERT_TRUE(!!locker);
        wxTheClipboard->SetData(new wxTextDataObject("pasted"));
    }
    // The command becomes enabled only some time after the clipboard has text, and a disabled
    // command would not be counted.
    ASSERT_TRUE(PumpUntil([&] { return Frame().IsCommandEnabled(ID_PASTE_TEXT); }));

    // A held key repeats its press and its character without a release in between, as this loop
    // does.
    for (int repeat = 0; repeat < 3; ++repeat)
    {
        SendKey(wxEVT_KEY_DOWN, 'V', 0, true);
        SendKey(wxEVT_CHAR, 'V', 22, true);
    }
    EXPECT_EQ(pastes, 1);
    EXPECT_EQ(GetApp().m_strPendingText, "");
    // After the release the next press counts as a new one and pastes again.
    SendKey(wxEVT_KEY_UP, 'V', 0, true);
    SendKey(wxEVT_KEY_DOWN, 'V', 0, true);
    EXPECT_EQ(pastes, 2);
}
} // namespace

namespace
{
TEST_F(Editor, ColouringACoverUnderItsPictureReplacesThePicture)
{
    const auto picture = std::make_shared<CxImage>(MakePictureFile(kImagePng, {40, 40}), kImagePng);
    CRichChild& image = AddPicture(View(), "Image(1)", Side::Back, {100, 100, 600, 600}, picture);
    View().SelectObjectByName("Image(1)");
    Ed().SetAsBackground(&image, false);
    // Confirms the starting state: the picture covers the whole section, so a colour under it
    // would not be seen.
    ASSERT_TRUE(Ed().IsCoveredByBackground(*View().FindObject(Side::Back)));

    // Colours a section the way a caller with undo does. The order is recorded beside the colour,
    // because colouring can remove a picture and undo must then bring the object back.
    const auto colour = [&](const char* name, COLORREF color) {
        View().SelectObjectByName(name);
        View().BeginUndoStep();
        for (const char* key : {UndoKey::PrevOrder, UndoKey::PrevColor})
            View().RecordUndoChange(key);
        Ed().ApplyColor(color, true);
        for (const char* key : {UndoKey::NextColor, UndoKey::NextOrder})
            View().RecordUndoChange(key);
        View().EndUndoStep();
    };
    colour(Side::Back, MakeColor(0, 90, 0));
    EXPECT_EQ(View().FindObject("Image(1)"), nullptr);
    EXPECT_EQ(View().FindObject(Side::Back)->GetFillColor(), MakeColor(0, 90, 0));
    // The section stays the current object although a picture above it was deleted.
    EXPECT_EQ(View().GetCurrentObject(), View().FindObject(Side::Back));

    ASSERT_TRUE(Frame().ExecuteCommand(ID_UNDO));
    // One undo brings back both the picture and the white fill.
    ASSERT_NE(View().FindObject("Image(1)"), nullptr);
    EXPECT_EQ(View().FindObject(Side::Back)->GetFillColor(), kWhite);

    // A picture that covers only a part stays above the colour.
    CRichChild& partial = AddPicture(View(), "Image(2)", Side::Front, {100, 100, 600, 600}, picture);
    // The mark as background alone is not enough: this picture lies at 100 to 600 and leaves most
    // of the section open.
    partial.Background(1);
    colour(Side::Front, MakeColor(0, 0, 90));
    EXPECT_NE(View().FindObject("Image(2)"), nullptr);
    EXPECT_EQ(View().FindObject(Side::Front)->GetFillColor(), MakeColor(0, 0, 90));

    // Delete on a section takes its background off, in one step.
    View().SelectObjectByName(Side::Back);
    // The undo above has restored the picture on the back side, so there is a background to
    // delete. One more step in the list shows that the deletion can be undone as a whole.
    const std::size_t steps = View().m_arrUndo.size();
    Type(WXK_DELETE);
    EXPECT_EQ(View().FindObject("Image(1)"), nullptr);
    EXPECT_EQ(View().m_arrUndo.size(), steps + 1);
}
} // namespace

namespace
{
/// The pixels in which two pictures of a canvas differ.
std::vector<CPoint> FindChanges(const wxImage& before, const wxImage& after)
{
    // Both pictures must have the same size, because the loops take their bounds from the first.
    // The points come row by row from the top.
    std::vector<CPoint> changes;
    for (int y = 0; y < before.GetHeight(); ++y)
        for (int x = 0; x < before.GetWidth(); ++x)
            if (ColorAt(before, {x, y}) != ColorAt(after, {x, y}))
                changes.push_back({x, y});
    return changes;
}

TEST_F(Editor, ATablesCellIsFramedByTheEdgesOfTheTitleColumnAndLinesAcrossTheObject)
{
    CRichChild& list = AddTracks(4);
    list.TextLayout(TrackLayout::Table);
    // The new table layout takes effect only after the old one has been marked out of date and
    // Edit has laid the list out again.
    InvalidateTextLayout(list);
    Edit(list.m_strName);
    const CCanvas& canvas = *View().GetSectionCanvas(Side::Back);
    // Ending the edit takes caret and frame off, so this picture can serve as the background for
    // all comparisons.
    Ed().EndEdit();
    const wxImage plain = canvas.ToImage();
    const CRect table = Ed().GetTableColumns(list);
    // Subtracting the corner of the section turns client coordinates into canvas coordinates, in
    // which the cells and the pixels are given.
    const CRect object =
        View().GetObjectRect(list, true).Moved(-View().GetObjectRect(*View().FindObject(Side::Back), true).TopLeft());
    const CTrackRow row = list.m_arrTrackRows[1];
    const auto rect = [&](int index) { return View().ScaleByZoom(list.m_arrCellRects[index]); };
    // The horizontal lines lie at the top of the row and at its lowest cell, so a title that wraps
    // to more lines makes the frame taller.
    const int top = rect(row.number.first).top;
    const int bottom =
        std::max({rect(row.number.last).bottom, rect(row.title.last).bottom, rect(row.time.last).bottom});
    ASSERT_LT(table.left, table.right);

    // The lines stand just outside the edited cell. For a number the left line is 3 pixels inside
    // the title column, for a title it is 2 pixels left of it; the right line is 3 pixels beyond
    // the titles until the caret enters a time, when it moves 2 pixels back inside.
    const struct
    {
        int caret;
        int left;
        int right;
    } cases[] = {
        {row.number.first + 1, table.left + 3, table.right + 3},
        {row.title.first + 1, table.left - 2, table.right + 3},
        {row.time.first + 1, table.left - 2, table.right - 2},
    };
    for (const auto& [caret, left, right] : cases)
    {
        Ed().BeginEdit();
        Caret(caret);
        Ed().DrawSelection(nullptr, false, false);
        const wxImage framed = canvas.ToImage();
        // The caret inverts pixels of its own here, so its cell, widened by one pixel, is left out
        // of the comparison.
        const CRect caretBar = rect(caret).Inflated(1);
        const auto onLine = [&](CPoint p) {
            const bool across = (p.y == top || p.y == bottom) && p.x >= object.left && p.x < object.right;
            const bool along = (p.x == left || p.x == right) && p.y >= table.top && p.y < table.bottom;
            // Where two lines cross, the second inversion takes the first away.
            return across != along;
        };
        // The first check finds changed pixels that lie on no line; the second goes along the
        // lines and finds pixels that did not change. Only both together fix the frame exactly.
        std::vector<CPoint> stray;
        for (const CPoint p : FindChanges(plain, framed))
            if (!caretBar.Contains(p) && !onLine(p))
                stray.push_back(p);
        // The message is built only when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(stray.empty()) << caret << ": " << stray.front().x << "," << stray.front().y;
        std::vector<CPoint> missing;
        for (int y = table.top; y < table.bottom; ++y)
            for (const int x : {left, right})
                if (y != top && y != bottom && ColorAt(plain, {x, y}) == ColorAt(framed, {x, y}))
                    missing.push_back({x, y});
        for (int x = object.left; x < object.right; ++x)
            for (const int y : {top, bottom})
                if (x != left && x != right && !caretBar.Contains(CPoint{x, y}) &&
                    ColorAt(plain, {x, y}) == ColorAt(framed, {x, y}))
                    missing.push_back({x, y});
        EXPECT_TRUE(missing.empty()) << caret << ": " << missing.front().x << "," << missing.front().y;

        Ed().DrawSelection(nullptr, true, false);
        // Taking the selection off must restore each pixel, the crossings included.
        EXPECT_TRUE(FindChanges(plain, canvas.ToImage()).empty()) << caret;
    }
}

TEST_F(Editor, ACaretsCellIsFramedAndABlockOfCellsIsNot)
{
    CRichChild& list = AddTracks(4);
    Edit(list.m_strName);
    const CCanvas& canvas = *View().GetSectionCanvas(Side::Back);
    Ed().EndEdit();
    const wxImage plain = canvas.ToImage();
    const CTrackRow row = list.m_arrTrackRows[1];
    const auto insideCell = [&](CPoint point, const CCharRange& cell) {
        // The loop includes the cell of the field end, which is drawn selected inside a block.
        for (int i = cell.first; i <= cell.last; ++i)
            if (View().ScaleByZoom(list.m_arrCellRects[i]).Contains(point))
                return true;
        return false;
    };

    Ed().BeginEdit();
    Caret(row.title.first + 1);
    Ed().DrawSelection(nullptr, false, false);
    const std::vector<CPoint> framed = FindChanges(plain, canvas.ToImage());
    const CRect title = View().ScaleByZoom(list.m_arrCellRects[row.title.first]);
    // One changed pixel in the row above the title is enough to prove a frame, as neither the
    // caret nor the character cells reach there.
    EXPECT_TRUE(std::ranges::any_of(framed, [&](CPoint p) {
        return p.y == title.top - 1 && !insideCell(p, row.title);
    })) << "a line just above the title";

    // The ends lie in two rows and in different columns, so the selection takes both rows whole
    // and no single cell is being edited.
    Ed().SetSelection(row.number.first, list.m_arrTrackRows[2].time.first);
    Ed().DrawSelection(nullptr, false, false);
    for (const CPoint point : FindChanges(plain, canvas.ToImage()))
    {
        const bool selected = std::ranges::any_of(list.m_arrTrackRows, [&](const CTrackRow& each) {
            return insideCell(point, each.number) || insideCell(point, each.title) || insideCell(point, each.time);
        });
        // With a frame some changed pixel would lie between or above the cells and fail here.
        ASSERT_TRUE(selected) << point.x << "," << point.y;
    }

    // A render keeps the selection where it was.
    View().RedrawObject(nullptr, true);
    // The second end has been widened from the start of the time to its end, and the redraw keeps
    // it so.
    EXPECT_EQ(Ed().GetSelection(), (CCharRange{row.number.first, list.m_arrTrackRows[2].time.last}));
    EXPECT_EQ(Ed().GetCharStates()[row.title.first + 1], CRichTextEditor::kCharSelected);

    Ed().DrawSelection(nullptr, true, false);
    EXPECT_TRUE(FindChanges(plain, canvas.ToImage()).empty());
}
} // namespace

namespace
{
TEST_F(Editor, UpAndDownRightAfterADeletionFindTheNewLines)
{
    CRichChild& text = AddText(View(), "Text1", Side::Back, kTextPlace, "abc\rdef|");
    text.WrapStyle(Wrap::MultiLine);
    Edit("Text1");
    Caret(2);
    Type(WXK_BACK);
    // The 'b' is gone, so the line break is now at 2 and the second line starts at 3.
    EXPECT_EQ(text.m_strChars, "ac\rdef\b");
    // Pressed without settling, so the lines have to be laid out anew within the key press. With
    // the old lines the caret could land on the wrong side of the break.
    Type(WXK_DOWN);
    EXPECT_GE(Ed().GetSelection().first, 3);
    EXPECT_EQ(Ed().GetSelection().first, Ed().GetSelection().last);
}
} // namespace

namespace
{
TEST_F(Editor, ADeadAccentAndALetterTypeTheAccentedLetter)
{
    AddText(View(), "Text1", Side::Back, kTextPlace, "caf|");
    Edit("Text1");
    Caret(3);
    ASSERT_TRUE(TakeKeyboard());
    bool keyArrived = false;
    // The handler only notes that the release reached the view. Skip passes the event on, without
    // which the view would not handle the key.
    const auto onKey = [&](wxKeyEvent& event) {
        keyArrived = true;
        event.Skip();
    };
    View().Bind(wxEVT_KEY_UP, onKey);
    // Waits for the accent to arrive before the letter is sent, so the two cannot change places.
    // The accent alone types nothing.
    ASSERT_TRUE(CUser::PressKeySym(XK_dead_acute, [&] { return keyArrived; }));
    // The handler captures a local variable by reference and has to be removed before the test
    // ends. Unbind needs the same function object that was bound, which is why the lambda has a
    // name.
    View().Unbind(wxEVT_KEY_UP, onKey);
    CUser().Char('e');
    EXPECT_TRUE(PumpUntil([&] { return View().FindObject("Text1")->m_strChars == "caf\xE9\b"; }))
        << View().FindObject("Text1")->m_strChars;
}
} // namespace

namespace
{
TEST_F(Editor, EnterAfterAClickJustPastTheLastTimeAddsATrack)
{
    // A new track list of two tracks as Insert makes it, with the caret where typing the last title left it.
    std::string tracks = "1. |One| 3:01|2. |Two| 4:02|";
    // The field takes the text as it is stored, so the '|' must be replaced by hand here.
    std::replace(tracks.begin(), tracks.end(), '|', kFieldEnd);
    View().SetBoundFieldText("Track List", tracks);
    Edit(Side::Back);
    View().InsertObject("Track List");
    CRichChild& list = *View().GetCurrentObject();
    // The rest of the test depends on the inserted list being a table with the two rows given
    // above.
    ASSERT_EQ(list.TextLayout(), TrackLayout::Table);
    ASSERT_TRUE(TakeKeyboard());
    ASSERT_EQ(list.m_arrTrackRows.size(), 2U);
    const CTrackRow last = list.m_arrTrackRows[1];
    Caret(last.title.last);
    Ed().DrawSelection(nullptr, false, true);

    // Just past the last digit, at the top of the row: the times run up to the frame, and the middle of the frame's
    // right edge, where the row begins, is within reach of a handle.
    const CRect digit = View().ScaleByZoom(list.m_arrCellRects[last.time.last - 1]);
    const CPoint at =
        CharCenterOnClient(list, last.time.last - 1) + CPoint{digit.Width() / 2 + 1, 2 - digit.Height() / 2};
    ASSERT_TRUE(View().GetObjectRect(list, true).Contains(at));
    // The handles are placed with the drawing, so the test waits until this one has an area.
    ASSERT_TRUE(PumpUntil([&] { return !View().m_rcHandles[3].IsEmpty(); }));
    // Proves that the point is a contested one: it lies within 5 pixels of a handle, where a press
    // could also start to resize the object.
    EXPECT_TRUE(View().m_rcHandles[3].Inflated(5).Moved(View().GetPageCorner()).Contains(at));
    const CRect place = list.GetBoundingRect();
    CUser user;
    user.MouseMove(View().ClientToScreen(ToWx(at)));
    user.MouseClick();
    EXPECT_TRUE(PumpUntil([&] {
        return Ed().GetSelection() == CCharRange{last.time.last, last.time.last};
    })) << Ed().GetSelection().first
        << ".." << Ed().GetSelection().last;
    // The same bounds as before the click show that no handle took it.
    EXPECT_EQ(list.GetBoundingRect(), place);

    // The caret is on the last field end, so Return adds a third track, named and timed after its
    // number.
    user.Char(WXK_RETURN);
    EXPECT_TRUE(PumpUntil([&] { return list.m_arrTrackRows.size() == 3; }));
    Settle();
    EXPECT_EQ(Fields(list),
              (std::vector<std::string>{"1. ", "One", " 3:01", "2. ", "Two", " 4:02", "3. ", "Track 3", " 0:03"}));
}

TEST_F(Editor, ALineBreakTypedIntoATrackListKeepsEveryRowsFields)
{
    // The list is made anew for each layout and deleted at the end of the round, since the next
    // round uses the same name and place.
    for (const char* layout : {TrackLayout::Table, TrackLayout::OneColumn, TrackLayout::TwoColumns})
    {
        CRichChild& list = AddTracks(3);
        list.TextLayout(layout);
        Edit(list.m_strName);
        ASSERT_TRUE(TakeKeyboard());
        // Inside a title, at the end of a number and at the start of a time.
        const std::function<int(const std::vector<CTrackRow>&)> places[] = {
            [](const auto& rows) { return rows[1].title.first + 3; },
            [](const auto& rows) { return rows[0].number.last; },
            [](const auto& rows) { return rows[2].time.first; },
        };
        std::ptrdiff_t breaks = 0;
        for (const auto& place : places)
        {
            Caret(place(list.m_arrTrackRows));
            CUser().Char(WXK_RETURN);
            ++breaks;
            // Waiting for the exact count shows that each key typed one break and did not add a
            // track.
            EXPECT_TRUE(PumpUntil([&] { return std::ranges::count(list.m_strChars, kLineBreak) == breaks; }));
            Settle();
        }
        ASSERT_EQ(list.m_arrTrackRows.size(), 3U) << layout;
        const std::vector<std::string> fields = Fields(list);
        // The breaks stay within their fields: before the field end of the first number, after
        // "The" in the second title, and in front of the third time in field 3 * 2 + 2 = 8.
        EXPECT_EQ(fields[0], "1. \r") << layout;
        EXPECT_EQ(fields[4], "The\r Long Way Round the Harbour") << layout;
        EXPECT_EQ(fields[8], "\r 4:24") << layout;
        for (const CTrackRow& row : list.m_arrTrackRows)
            for (const CCharRange& field : {row.number, row.title, row.time})
            {
                // An empty rectangle marks a character that is not drawn. Each field must still
                // show at least one character besides its break, or a part of the track would have
                // vanished from the label.
                const auto shown = std::ranges::count_if(std::views::iota(field.first, field.last), [&](int i) {
                    return list.m_arrCellRects.at(i) != CRect{} && list.m_strChars[i] != kLineBreak;
                });
                EXPECT_GT(shown, 0) << layout << ": field from " << field.first;
            }
        Edit(list.m_strName);
        View().OnDeleteObject();
    }
}
} // namespace

namespace
{
/// Where an empty field of an upright track list shows on the screen, in client pixels: in a table the part of its
/// column on its row, elsewhere the room that the field keeps.
CRect GetEmptyCellPlace(const COrvelleView& view, const CRichChild& list, int row, int column)
{
    const CPoint corner = view.GetObjectRect(*view.FindObject(list.m_strSection), true).TopLeft();
    const auto rect = [&](int i) { return view.ScaleByZoom(list.m_arrCellRects.at(i)).Moved(corner); };
    const auto shown = [&](int i) { return list.m_arrCellRects.at(i) != CRect{}; };
    const CTrackRow& cells = list.m_arrTrackRows.at(row);
    if (list.TextLayout() != TrackLayout::Table)
        return rect(GetTrackCell(cells, column).last);

    // The titles lie between the numbers and the times, or reach to the side of the list that shows none.
    const CRect object = view.GetObjectRect(list, true);
    // In a table an empty cell has nothing to measure, so the column edges come from the other
    // rows: the rightmost end of a number and the leftmost start of a time. A hidden column adds
    // nothing and leaves the edge at the side of the list.
    int titlesLeft = object.left;
    int titlesRight = object.right;
    for (const CTrackRow& each : list.m_arrTrackRows)
    {
        for (int i = each.number.first; i < each.number.last; ++i)
            if (shown(i))
                titlesLeft = std::max(titlesLeft, rect(i).right);
        for (int i = each.time.first; i < each.time.last; ++i)
            if (shown(i))
                titlesRight = std::min(titlesRight, rect(i).left);
    }
    // The height comes from the cells of the same row that do show something. If none does, the
    // result is inside out and therefore empty, which the caller asserts against.
    int top = INT_MAX;
    int bottom = INT_MIN;
    for (int i = cells.number.first; i <= cells.time.last; ++i)
        if (shown(i))
        {
            top = std::min(top, rect(i).top);
            bottom = std::max(bottom, rect(i).bottom);
        }
    // Columns count from 1: numbers, titles, times.
    return column == 1   ? CRect{object.left, top, titlesLeft, bottom}
           : column == 2 ? CRect{titlesLeft, top, titlesRight, bottom}
                         : CRect{titlesRight, top, object.right, bottom};
}

TEST_F(Editor, AClickInAnEmptyCellPutsTheCaretThereForTyping)
{
    CRichChild& disc = *View().FindObject(Side::Disc1);
    disc.Width(4625);
    disc.Height(1600);
    disc.TextMargin(50);
    ASSERT_TRUE(TakeKeyboard());
    const char* const fields[] = {"1. ", "One", " 3:01", "2. ", "Two", " 4:02", "3. ", "Three", " 5:03"};
    int made = 0;
    for (const char* layout :
         {TrackLayout::Table, TrackLayout::OneColumn, TrackLayout::TopAndBottom, TrackLayout::Bottom})
        for (const char* numbering :
             {TrackColumns::NumbersAndTimes, TrackColumns::Numbers, TrackColumns::Times, TrackColumns::TextOnly})
            for (int column = 1; column <= 3; ++column)
            {
                // Hidden columns cannot be clicked. That leaves 3 + 2 + 2 + 1 = 8 cases for each
                // layout and 32 in all.
                if ((column == 1 && !ShowsTrackNumbers(numbering)) || (column == 3 && !ShowsTrackTimes(numbering)))
                    continue;
                SCOPED_TRACE(std::string(layout) + ", " + numbering + ", column " + std::to_string(column));
                // Row 2 has that cell empty.
                std::string text;
                // Field 3 + column - 1 belongs to the second row: for column 2 it is field 4, so
                // "Two" is left out and only its field end stays.
                for (int field = 0; field < 9; ++field)
                    text += (field == 3 + column - 1 ? std::string() : std::string(fields[field])) + "|";
                // The comparison goes through string_view because two C strings would be compared
                // by address.
                const bool onDisc = layout == std::string_view(TrackLayout::TopAndBottom) ||
                                    layout == std::string_view(TrackLayout::Bottom);
                const std::string name = "Track List(" + std::to_string(++made) + ")";
                AddNamed(View(), MakeTextObject(Kind::Track, text), name, onDisc ? Side::Disc1 : Side::Back,
                         onDisc ? CRect{500, 500, 2500, 2500} : kListPlace);
                CRichChild& list = Edit(name);
                Ed().SetTrackLayout(layout, true);
                Ed().SetTrackNumbers(numbering);
                // Lays the list out at once, so the cells read below belong to the chosen layout
                // and columns.
                Ed().Relayout(false, true);
                ASSERT_EQ(list.m_arrTrackRows.size(), 3U);
                ASSERT_EQ(list.m_arrCellRects.size(), list.m_strChars.size());
                const CCharRange cell = GetTrackCell(list.m_arrTrackRows[1], column);
                // Equal ends mean that the cell holds nothing but its field end.
                ASSERT_EQ(cell.first, cell.last);

                // A click elsewhere first, so that the one in the cell is no double click.
                CUser user;
                const int elsewhere = list.m_arrTrackRows[0].title.first;
                user.MouseMove(View().ClientToScreen(ToWx(CharCenterOnClient(list, elsewhere))));
                user.MouseClick();
                // The caret must have arrived there first; the wait after the second click looks
                // for a change away from it.
                ASSERT_TRUE(PumpUntil([&] { return Ed().GetSelection() == CCharRange{elsewhere, elsewhere}; }));

                const CRect place = GetEmptyCellPlace(View(), list, 1, column);
                // Without an area there would be nothing to click, and the middle computed below
                // would be meaningless.
                ASSERT_FALSE(place.IsEmpty());
                const CPoint middle{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
                user.MouseMove(View().ClientToScreen(ToWx(middle)));
                user.MouseClick();
                ASSERT_TRUE(PumpUntil([&] {
                    return !View().m_bDragging && Ed().GetSelection() != CCharRange{elsewhere, elsewhere};
                }));
                // The caret has to be on the field end of the empty cell itself, not in a
                // neighbouring cell that has text.
                EXPECT_EQ(Ed().GetSelection(), (CCharRange{cell.last, cell.last}));
                const std::string before = list.m_strChars;
                user.Char('q');
                ASSERT_TRUE(PumpUntil([&] { return list.m_strChars != before; }));
                Settle();
                // The letter lands in the clicked field, which also shows that the field ends
                // around it are intact.
                EXPECT_EQ(Fields(list)[3 + column - 1], "q") << list.m_strChars;

                Edit(name);
                // Removes the list, so that the next one at the same place is not covered by it.
                View().OnDeleteObject();
            }
}
} // namespace

namespace
{
TEST_F(Editor, TypingOrPastingOverAWholeTrackNamesItAndKeepsItsNumberAndTime)
{
    CRichChild& added = AddNamed(View(), MakeTextObject(Kind::Track, "1. |One| 3:01|2. || 4:02|3. |Three| 5:03|"),
                                 "Track List", Side::Back, kListPlace);
    added.TextLayout(TrackLayout::Table);
    CRichChild& list = Edit("Track List");
    ASSERT_TRUE(TakeKeyboard());
    const auto track = [&](int row) {
        const std::vector<std::string> fields = Fields(*View().FindObject("Track List"));
        // For a row that does not exist an empty result makes the comparison fail instead of
        // reading past the end; row 3 needs 12 fields.
        if (std::ssize(fields) < 3 * row + 3)
            return std::vector<std::string>();
        return std::vector<std::string>(fields.begin() + 3 * row, fields.begin() + 3 * row + 3);
    };
    using Track = std::vector<std::string>;

    // Enter at the end of the last time adds a track and selects it; what is typed next is its title.
    Caret(list.m_arrTrackRows[2].time.last);
    CUser user;
    user.Char(WXK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return list.m_arrTrackRows.size() == 4; }));
    Settle();
    const CTrackRow fourth = list.m_arrTrackRows[3];
    // The whole new row is selected, number and time included, which is the state in which typing
    // must replace the title only.
    ASSERT_EQ(Ed().GetSelection(), (CCharRange{fourth.number.first, fourth.time.last}));
    user.Text("New Song");
    ASSERT_TRUE(PumpUntil([&] { return list.m_strChars.find("New Song") != std::string::npos; })) << list.m_strChars;
    Settle();
    EXPECT_EQ(track(3), (Track{"4. ", "New Song", " 0:04"}));
    // The track before stays untouched, so the text did not go in at the end of the old last time.
    EXPECT_EQ(track(2), (Track{"3. ", "Three", " 5:03"}));
    EXPECT_EQ(list.m_arrFonts.size(), list.m_strChars.size());

    // One undo takes the typing away and leaves the new track as Enter made it.
    ASSERT_TRUE(Frame().ExecuteCommand(ID_UNDO));
    EXPECT_EQ(track(3), (Track{"4. ", "Track 4", " 0:04"}));

    // Enter and the title before one idle pass do the same.
    CRichChild& undone = *View().FindObject("Track List");
    Edit("Track List");
    Caret(undone.m_arrTrackRows[3].time.last);
    // Here no idle pass runs between Return and the letters, so the new row must exist and be
    // selected before the letters are inserted.
    Type(WXK_RETURN, '\r');
    TypeText("Fast");
    Settle();
    EXPECT_EQ(track(4), (Track{"5. ", "Fast", " 0:05"}));

    // A pasted text over a whole track, here one without a title, is its title too.
    {
        const wxClipboardLocker locker;
        ASSERT_TRUE(!!locker);
        wxTheClipboard->SetData(new wxTextDataObject("Pasted"));
    }
    ASSERT_TRUE(PumpUntil([&] { return Frame().IsCommandEnabled(ID_PASTE_TEXT); }));
    // The second track was made with an empty title, so the pasted text has no old title to
    // replace and must still find the right field.
    const CTrackRow second = undone.m_arrTrackRows[1];
    Ed().SetSelection(second.number.first, second.time.last);
    // A real key press is used, so the shortcut goes through the menu command that the wait above
    // saw enabled.
    user.Char('v', wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([&] { return undone.m_strChars.find("Pasted") != std::string::npos; })) << undone.m_strChars;
    Settle();
    EXPECT_EQ(track(1), (Track{"2. ", "Pasted", " 4:02"}));

    // Over two tracks the typed text goes where the selection began, in place of what was selected.
    const std::vector<CTrackRow> rows = undone.m_arrTrackRows;
    Ed().SetSelection(rows[0].number.first, rows[1].time.last);
    TypeText("x");
    Settle();
    // Both rows keep their three fields but lose their contents; the letter stands in the first
    // number field, where the selection began.
    EXPECT_EQ(track(0), (Track{"x", "", ""}));
    EXPECT_EQ(track(1), (Track{"", "", ""}));

    // Without numbers shown a whole track runs from its title to its time.
    Ed().SetTrackNumbers(TrackColumns::Times);
    Ed().Relayout(false, true);
    Caret(undone.m_arrTrackRows[2].time.last);
    Type(WXK_RETURN, '\r');
    Settle();
    // Return at the end of the third row puts the new track at index 3. Its selection starts at
    // the title, because the hidden number cannot be part of it.
    const CTrackRow inserted = undone.m_arrTrackRows[3];
    ASSERT_EQ(Ed().GetSelection(), (CCharRange{inserted.title.first, inserted.time.last}));
    TypeText("Untitled");
    Settle();
    // The number is kept in the text although it is not shown, so it must be right here as well.
    EXPECT_EQ(track(3), (Track{"4. ", "Untitled", " 0:04"}));
}
} // namespace
