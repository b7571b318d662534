/*
 * Drives the colour bar and its colour window in the running program, mostly with simulated mouse
 * input. Since windows react through the event loop, input is followed by PumpUntil, which waits
 * for the visible result before anything is compared. Many tests prepare an object in the view,
 * pick a colour, and then compare the object's colours, the bar's mark and the length of the undo
 * list. Undo counts are taken just before the action under test, so that earlier steps don't
 * matter.
 */
#include "tests/frame/FrameFixture.h"

#include "app/LabelTerms.h"
#include "app/SettingNames.h"
#include "controls/CustomColorDlg.h"
#include "frame/ColorBar.h"
#include "platform/Resources.h"
#include "platform/WxConversions.h"
#include "res/ResourceIds.h"
#include "tests/support/SampleLabel.h"

#include <wx/display.h>
#include <wx/textctrl.h>

namespace
{
// Starts the program in its constructor, so each test can use the frame, the view and the bar from
// its first line. Cell and Swatch count in cells of nine pixels, which holds for the bar at its
// full size; the test with narrow windows works out its own cell size.
class ColorBar : public CFrameFixture
{
protected:
    ColorBar() { Start(); }

    CColorBar& Bar() const { return *Frame().m_wndColorBar; }

    /// The middle of palette cell (column, row), in screen pixels.
    wxPoint Cell(int column, int row) const
    {
        const CRect palette = Bar().GetPaletteRect();
        // Cell (3, 1) spans 27 to 35 across and 9 to 17 down, so its middle is (31, 13) from the
        // palette's corner.
        return Bar().ClientToScreen(ToWx(palette.TopLeft() + CPoint{9 * column + 4, 9 * row + 4}));
    }

    /// The colour of a swatch, as the palette picture has it.
    COLORREF Swatch(int column, int row) const
    {
        const CRect palette = Bar().GetPaletteRect();
        return Bar().GetPaletteColor(palette.TopLeft() + CPoint{9 * column + 5, 9 * row + 5});
    }

    CRichChild& FrontCover() const { return *View().FindObject(Side::Front); }
};
} // namespace

TEST_F(ColorBar, TheSquareFollowsThePointerFromSwatchToSwatch)
{
    int paints = 0;
    // Counts paints without replacing them: Skip passes the event on to the bar's own handling.
    Bar().Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    // Coming from one pixel above makes the second move a real one, even if the pointer already
    // stood on the target.
    m_user.MouseMove(Cell(3, 1) - wxPoint(0, 1));
    m_user.MouseMove(Cell(3, 1));
    ASSERT_TRUE(PumpUntil([&] { return !Bar().GetHoverCell().IsEmpty(); }));
    const CRect first = Bar().GetHoverCell();
    EXPECT_EQ(first.Width(), 9);
    EXPECT_EQ(first.left, Bar().GetPaletteRect().left + 27);
    EXPECT_EQ(first.top, Bar().GetPaletteRect().top + 9);

    // Within one swatch nothing is painted again.
    PumpUntil([] { return false; }, std::chrono::milliseconds(200));
    const int before = paints;
    // Two pixels on from the middle is (33, 15), still inside the cell that ends at (35, 17).
    m_user.MouseMove(Cell(3, 1) + wxPoint(2, 2));
    PumpUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(paints, before);
    EXPECT_EQ(Bar().GetHoverCell(), first);

    m_user.MouseMove(Cell(4, 1));
    ASSERT_TRUE(PumpUntil([&] { return Bar().GetHoverCell() != first; }));
    EXPECT_EQ(Bar().GetHoverCell(), first.Moved({9, 0}));

    // The palette starts at (5, 3) in the bar, so this point lies in the margin, where no cell is
    // marked.
    m_user.MouseMove(Bar().ClientToScreen({2, 2}));
    EXPECT_TRUE(PumpUntil([&] { return Bar().GetHoverCell().IsEmpty(); }));
}

// The palette is 739 by 19 pixels, one more each way than 82 by 2 cells of nine. Its last pixel
// column, 738, would by plain division fall in a column 82 that does not exist; it has to count as
// column 81.
TEST_F(ColorBar, TheLastPartialColumnAndRowBelongToTheCellsBeforeThem)
{
    const CRect palette = Bar().GetPaletteRect();
    const CRect corner = Bar().GetCellAt({palette.right - 1, palette.bottom - 1});
    EXPECT_LE(corner.right, palette.right);
    EXPECT_LE(corner.bottom, palette.bottom);
    EXPECT_EQ(corner.Width(), 9);
    // One pixel to the left of the palette there is no cell, and the answer is an empty rectangle.
    EXPECT_EQ(Bar().GetCellAt({palette.left - 1, palette.top}), CRect{});
}

TEST_F(ColorBar, MarksTheSwatchOfTheSelectionsColourOrFramesTheWholeBar)
{
    CRichChild& cover = FrontCover();
    const struct
    {
        int column;
        int row;
    } swatches[] = {{0, 0}, {10, 1}, {40, 0}};
    for (const auto& [column, row] : swatches)
    {
        // Only the colour is handed over, so the bar has to find the swatch by looking the colour
        // up in the palette.
        cover.m_arrColors = {Swatch(column, row)};
        Bar().ShowSelectionColor(&cover);
        const CRect indicator = Bar().GetSelectionIndicator();
        EXPECT_FALSE(Bar().IsFramedWhole());
        EXPECT_TRUE(indicator.Contains(FromWx(Bar().ScreenToClient(Cell(column, row))))) << column << "," << row;
    }

    // This colour is not in the palette. The frame around the bar stands for it, and the colour
    // window still has to take over the exact value.
    cover.m_arrColors = {MakeColor(1, 2, 3)};
    Bar().ShowSelectionColor(&cover);
    EXPECT_TRUE(Bar().IsFramedWhole());
    EXPECT_EQ(Bar().GetSelectionIndicator(), FromWx(Bar().GetClientRect()));
    EXPECT_EQ(Bar().GetColorDialog().GetColor(), MakeColor(1, 2, 3));

    Bar().ClearSelectionIndicator();
    EXPECT_TRUE(Bar().GetSelectionIndicator().IsEmpty());
}

TEST_F(ColorBar, ATextWhoseSelectionHasSeveralColoursShowsNoMark)
{
    CRichChild* text = &AddText(View(), "Text1", Side::Front, {100, 100, 2000, 600}, "Several words|");
    View().SelectObjectByName(text->m_strName);
    // Only the first character has a colour here, and the rest take theirs from it, so the
    // selection of characters 0 to 2 counts as one colour.
    text->m_arrColors.assign(text->m_strChars.size(), std::nullopt);
    text->m_arrColors[0] = Swatch(5, 0);
    View().m_editor.SetSelection(0, 3);
    Bar().ShowSelectionColor(text);
    // A character without a colour of its own shows the one before it.
    EXPECT_FALSE(Bar().GetSelectionIndicator().IsEmpty());

    // Now character 0 has one colour and characters 1 and 2 another, so no single swatch would be
    // right.
    text->m_arrColors[1] = Swatch(6, 0);
    Bar().ShowSelectionColor(text);
    EXPECT_TRUE(Bar().GetSelectionIndicator().IsEmpty());
}

TEST_F(ColorBar, CustomOpensTheColourWindowWhereTheUserLeftIt)
{
    CCustomColorDlg& dialog = Bar().GetColorDialog();
    // Negative coordinates stand for a window that has no place yet. After OK the view must hold a
    // real place, and the setting a text of ten characters.
    View().m_ptColorDialog = {-5, -5};
    m_user.ClickOn(*wxWindow::FindWindowByLabel("Custom", &Bar()));
    ASSERT_TRUE(PumpUntil([&] { return dialog.IsShownOnScreen(); }));

    m_user.ClickOn(*wxWindow::FindWindowByLabel("OK", &dialog));
    ASSERT_TRUE(PumpUntil([&] { return !dialog.IsShown(); }));
    EXPECT_GE(View().m_ptColorDialog.x, 0);
    EXPECT_GE(View().m_ptColorDialog.y, 0);
    EXPECT_EQ(Settings().QueryString(Setting::ColorDialog).value_or("").size(), 10u);

    // A place far off every screen is brought back onto one.
    View().m_ptColorDialog = {30000, 30000};
    Bar().OnCustom();
    // The suffix picks the constructor that takes a display number; a plain 0 could also be read
    // as a null window pointer.
    const wxRect screen = wxDisplay(0u).GetClientArea();
    EXPECT_TRUE(screen.Contains(dialog.GetPosition()));
    dialog.Hide();
}

TEST_F(ColorBar, TheCustomColoursStartWhiteAndAreAddedFromTheFirstSlot)
{
    CCustomColorDlg& dialog = Bar().GetColorDialog();
    // The setting has to hold a full set of whites before the user has added anything.
    EXPECT_EQ(Settings().QueryString(Setting::CustomColors).value_or(""), FormatCustomColors([] {
                  CCustomColors whites;
                  whites.fill(kWhite);
                  return whites;
              }()));
    EXPECT_EQ(dialog.GetSelectedSlot(), 0);

    // The colour is set before the window opens, and opening it with nothing selected must not
    // replace it.
    dialog.SetColor(MakeColor(10, 20, 30));
    dialog.Refresh();
    Bar().OnCustom();
    ASSERT_TRUE(PumpUntil([&] { return dialog.IsShownOnScreen(); }));
    m_user.ClickOn(*wxWindow::FindWindowByLabel("Add to Custom Colors", &dialog));
    // The colour goes into slot 0 and the selection moves on to slot 1, ready for the next one.
    // The window and the stored setting must agree on the result.
    ASSERT_TRUE(PumpUntil([&] { return dialog.GetSelectedSlot() == 1; }));
    EXPECT_EQ(dialog.GetCustomColors()[0], MakeColor(10, 20, 30));
    EXPECT_EQ(ParseCustomColors(Settings().QueryString(Setting::CustomColors).value_or(""))[0], MakeColor(10, 20, 30));
    dialog.Hide();
}

TEST_F(ColorBar, TypedNumbersAreClampedAndKeepTheRgbThatWasPicked)
{
    CCustomColorDlg& dialog = Bar().GetColorDialog();
    const struct
    {
        CCustomColorDlg::EField field;
        const char* typed;
        const char* shown;
    } cases[] = {
        {CCustomColorDlg::Hue, "360", "359"},   {CCustomColorDlg::Saturation, "-4", "0"},
        {CCustomColorDlg::Red, "999", "255"},   {CCustomColorDlg::Green, "", "0"},
        {CCustomColorDlg::Blue, "12abc", "12"},
    };
    for (const auto& [field, typed, shown] : cases)
    {
        // ChangeValue sends no text event, so the number is judged only when ConfirmField is
        // called. Hue ends at 359 and red at 255, a negative number becomes 0, an empty field
        // counts as 0, and of 12abc the leading digits remain.
        dialog.GetField(field).ChangeValue(typed);
        dialog.ConfirmField(field);
        EXPECT_EQ(dialog.GetField(field).GetValue(), shown) << typed;
    }

    // The hue of this colour is 60 * 128 / 255, about 30.1. Rounded to 30 it would give a green of
    // 127.5, so OK has to return the RGB that was set and not one worked out again from hue and
    // saturation.
    dialog.SetColor(MakeColor(255, 128, 0));
    dialog.Refresh();
    Bar().OnCustom();
    ASSERT_TRUE(PumpUntil([&] { return dialog.IsShownOnScreen(); }));
    m_user.ClickOn(*wxWindow::FindWindowByLabel("OK", &dialog));
    ASSERT_TRUE(PumpUntil([&] { return !dialog.IsShown(); }));
    EXPECT_EQ(dialog.GetColor(), MakeColor(255, 128, 0));
}

TEST_F(ColorBar, AClickOnASwatchColoursTheSelectionInOneUndoStep)
{
    CRichChild& cover = FrontCover();
    View().SelectObjectByName(cover.m_strName);
    const std::size_t steps = View().m_arrUndo.size();

    m_user.MouseMove(Cell(20, 0) - wxPoint(0, 1));
    m_user.MouseMove(Cell(20, 0));
    // The click waits until the bar has noticed the pointer, which shows in the hover cell.
    ASSERT_TRUE(PumpUntil([&] { return !Bar().GetHoverCell().IsEmpty(); }));
    m_user.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return cover.GetFillColor() == Swatch(20, 0); }));
    // The colour, the single undo step and the mark on the bar must all come from the one click.
    EXPECT_EQ(View().m_arrUndo.size(), steps + 1);
    EXPECT_TRUE(Bar().GetSelectionIndicator().Contains(FromWx(Bar().ScreenToClient(Cell(20, 0)))));

    ASSERT_TRUE(Frame().ExecuteCommand(ID_UNDO));
    EXPECT_NE(cover.GetFillColor(), Swatch(20, 0));
}

TEST_F(ColorBar, ADragOnTheWheelIsOneStepAndADragBackToTheStartIsNone)
{
    CRichChild& cover = FrontCover();
    View().SelectObjectByName(cover.m_strName);
    CCustomColorDlg& dialog = Bar().GetColorDialog();
    Bar().OnCustom();
    ASSERT_TRUE(PumpUntil([&] { return dialog.IsShownOnScreen(); }));
    // Taken with the window already open, so the counts below cover just the drags and the Cancel.
    const std::size_t steps = View().m_arrUndo.size();
    const COLORREF before = dialog.GetColor();
    const wxPoint center = dialog.ClientToScreen(ToWx(dialog.GetWheelCenter()));

    // Straight up from the middle: hue 90, full saturation.
    m_user.MouseMove(center + wxPoint(0, -60));
    m_user.MouseDown();
    m_user.MouseMove(center + wxPoint(0, -150));
    m_user.MouseUp();
    ASSERT_TRUE(PumpUntil([&] { return dialog.GetHsv().hue == 90 && dialog.GetHsv().saturation == 255; }));
    // The colour already changes during the drag, so the step is waited for separately.
    ASSERT_TRUE(PumpUntil([&] { return View().m_arrUndo.size() == steps + 1; }));
    EXPECT_EQ(cover.GetFillColor(), dialog.GetColor());
    EXPECT_NE(dialog.GetColor(), before);

    // A drag that comes back to where it started leaves no step.
    const COLORREF colored = dialog.GetColor();
    // At 100 pixels up the colour has to be the same as at 150, full saturation at hue 90. The
    // press therefore changes nothing, and only the detour to the right does.
    m_user.MouseMove(center + wxPoint(0, -100));
    m_user.MouseDown();
    m_user.MouseMove(center + wxPoint(40, 0));
    m_user.MouseMove(center + wxPoint(0, -100));
    m_user.MouseUp();
    // That no step is added can't be waited for as a condition, so the loop runs for a fixed time
    // before the count is compared.
    PumpUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(dialog.GetColor(), colored);
    EXPECT_EQ(View().m_arrUndo.size(), steps + 1);

    // Cancel puts back the colour that the selection had when the window was shown, as a step of its own.
    m_user.ClickOn(*wxWindow::FindWindowByLabel("Cancel", &dialog));
    ASSERT_TRUE(PumpUntil([&] { return !dialog.IsShown(); }));
    // A cover without a fill colour counts as white, which is what the window showed for it.
    EXPECT_EQ(cover.GetFillColor().value_or(kWhite), before);
    EXPECT_EQ(View().m_arrUndo.size(), steps + 2);
}

TEST_F(ColorBar, CancelGivesATextOfSeveralColoursAllOfThemBack)
{
    CRichChild& text = AddText(View(), "Text1", Side::Front, {100, 100, 2000, 600}, "Red and blue|");
    text.m_arrColors.assign(text.m_strChars.size(), std::nullopt);
    text.m_arrColors[0] = MakeColor(255, 0, 0);
    // Index 8 is the b of blue: the characters before it take the red of index 0, and those from
    // it on are blue.
    text.m_arrColors[8] = MakeColor(0, 0, 255);
    const std::vector<CColorSlot> before = text.m_arrColors;
    View().SelectObjectByName(text.m_strName, true);
    // Start and end are equal, so this is a caret and selects no characters.
    View().m_editor.SetSelection(2, 2);

    CCustomColorDlg& dialog = Bar().GetColorDialog();
    m_user.ClickOn(*wxWindow::FindWindowByLabel("Custom", &Bar()));
    ASSERT_TRUE(PumpUntil([&] { return dialog.IsShownOnScreen(); }));
    const wxPoint center = dialog.ClientToScreen(ToWx(dialog.GetWheelCenter()));
    m_user.MouseMove(center + wxPoint(0, -60));
    m_user.MouseDown();
    m_user.MouseMove(center + wxPoint(50, -50));
    m_user.MouseUp();
    // With the caret in it, the whole text takes the colour picked.
    ASSERT_TRUE(PumpUntil([&] { return !text.m_arrColors[8]; }));

    // Counted after the drag, so that the one step expected below is that of the Cancel.
    const std::size_t steps = View().m_arrUndo.size();
    m_user.ClickOn(*wxWindow::FindWindowByLabel("Cancel", &dialog));
    ASSERT_TRUE(PumpUntil([&] { return !dialog.IsShown(); }));
    // The whole list is compared, empty slots included: Cancel must restore which characters have
    // a colour of their own, not just how the text looks.
    EXPECT_EQ(text.m_arrColors, before);
    EXPECT_EQ(View().m_arrUndo.size(), steps + 1);

    ASSERT_TRUE(Frame().ExecuteCommand(ID_UNDO));
    EXPECT_FALSE(text.m_arrColors[8]) << "Undo takes the Cancel back to the colour picked";
}

// Whether a drag leaves a step can't be judged from the window's colour alone. It starts and ends
// on the same colour here, but the text goes from two colours to one, and that change needs a step
// for Undo and Redo.
TEST_F(ColorBar, ADragThatEndsOnItsStartColourStillGivesATextOfSeveralColoursOneThatRedoPutsBack)
{
    CRichChild& text = AddText(View(), "Text1", Side::Front, {100, 100, 2000, 600}, "Red and blue|");
    text.m_arrColors.assign(text.m_strChars.size(), std::nullopt);
    text.m_arrColors[0] = MakeColor(255, 0, 0);
    View().SelectObjectByName(text.m_strName, true);
    View().m_editor.SetSelection(2, 2);
    CCustomColorDlg& dialog = Bar().GetColorDialog();
    Bar().OnCustom();
    ASSERT_TRUE(PumpUntil([&] { return dialog.IsShownOnScreen(); }));
    const wxPoint center = dialog.ClientToScreen(ToWx(dialog.GetWheelCenter()));
    const wxPoint end = center + wxPoint(50, -50);
    const std::size_t first = View().m_arrUndo.size();
    m_user.MouseMove(end);
    // A click without a drag picks the colour at this point and is the first step. The later drag
    // ends on the same point, and so on the same colour.
    m_user.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return View().m_arrUndo.size() == first + 1; }));
    const COLORREF picked = dialog.GetColor();
    ASSERT_EQ(text.m_arrColors[0], picked);

    // The text gets a second colour behind the window's back, which still shows the one picked.
    text.m_arrColors[8] = MakeColor(0, 0, 255);
    const std::vector<CColorSlot> several = text.m_arrColors;
    const std::size_t steps = View().m_arrUndo.size();
    m_user.MouseMove(center + wxPoint(0, -60));
    m_user.MouseDown();
    // Makes sure that the drag has really passed through another colour, and that the text has
    // lost its second one, before the pointer goes back.
    ASSERT_TRUE(PumpUntil([&] { return !text.m_arrColors[8] && dialog.GetColor() != picked; }));
    m_user.MouseMove(end);
    ASSERT_TRUE(PumpUntil([&] { return dialog.GetColor() == picked; }));
    m_user.MouseUp();
    ASSERT_TRUE(PumpUntil([&] { return View().m_arrUndo.size() == steps + 1; }));
    // Copied before Undo, to be compared with what Redo brings back.
    const std::vector<CColorSlot> one = text.m_arrColors;

    ASSERT_TRUE(Frame().ExecuteCommand(ID_UNDO));
    EXPECT_EQ(text.m_arrColors, several);
    ASSERT_TRUE(Frame().ExecuteCommand(ID_REDO));
    EXPECT_EQ(text.m_arrColors, one);
}

TEST_F(ColorBar, TheProgramClosesWithANumberStillTypedInTheColourWindow)
{
    CCustomColorDlg& dialog = Bar().GetColorDialog();
    Bar().OnCustom();
    ASSERT_TRUE(PumpUntil([&] { return dialog.IsShownOnScreen(); }));
    ASSERT_TRUE(WaitUntilUsable(dialog));
    wxTextCtrl& red = dialog.GetField(CCustomColorDlg::Red);
    red.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return red.HasFocus(); }));
    // The new text must differ from the old one, so 8 is typed if the field already shows 7. It is
    // left unconfirmed, as ConfirmField is not called.
    red.ChangeValue(red.GetValue() == "7" ? "8" : "7");
    // The window goes with the main window while its field still has the keyboard.
    Stop();
    EXPECT_FALSE(GetApp().GetMainFrame());
}

TEST_F(ColorBar, InANarrowWindowEverySwatchAndTheCustomButtonStayInReach)
{
    CRichChild& cover = FrontCover();
    View().SelectObjectByName(cover.m_strName);
    wxWindow& custom = *wxWindow::FindWindowByLabel("Custom", &Bar());
    CCustomColorDlg& dialog = Bar().GetColorDialog();
    // The picture at its own size, with cells of nine pixels, gives the expected colours however
    // small the bar draws its palette.
    const wxImage full = LoadImageResource(IDB_PALETTE);
    const auto expectFullLayout = [&] {
        EXPECT_EQ(Bar().GetSize(), wxSize(798, 25));
        // The width is 744 - 5 = 739, that is 82 cells of nine and one pixel more. The button
        // starts three pixels after it and ends at 795, three pixels before the bar's edge.
        EXPECT_EQ(Bar().GetPaletteRect(), (CRect{5, 3, 744, 22}));
        EXPECT_EQ(custom.GetRect(), wxRect(747, 3, 48, 19));
    };
    expectFullLayout();

    // The last cell of the second row comes first, as the right end is what a narrow window would
    // cut off.
    const struct
    {
        int column;
        int row;
    } swatches[] = {{81, 1}, {0, 0}, {60, 0}};
    for (const wxSize size : {wxSize(800, 600), wxSize(700, 500), wxSize(640, 480)})
    {
        SCOPED_TRACE(size.x);
        Frame().SetSize(size);
        ASSERT_TRUE(PumpUntil([&] { return Frame().GetSize() == size; }));
        PumpUntil([] { return false; }, std::chrono::milliseconds(200));
        // The part of the bar that can be seen: its client area cut to that of the frame, both in
        // the bar's coordinates. Without the cut, a bar reaching past the window's edge would pass
        // as fully visible.
        const wxRect shown =
            wxRect(Bar().GetClientSize())
                .Intersect(wxRect(Bar().ScreenToClient(Frame().ClientToScreen({0, 0})), Frame().GetClientSize()));
        const wxRect palette = ToWx(Bar().GetPaletteRect());
        EXPECT_TRUE(shown.Contains(custom.GetRect()));
        EXPECT_TRUE(shown.Contains(palette));
        EXPECT_LT(palette.GetRight(), custom.GetPosition().x);

        // A click in the middle of a swatch gives the colour that the palette has there.
        const int cell = (palette.width - 1) / 82;
        for (const auto& [column, row] : swatches)
        {
            // With cells of 7, swatch (81, 1) has its middle at 81 * 7 + 3 = 570 across and 7 + 3
            // = 10 down.
            const wxPoint middle = palette.GetTopLeft() + wxPoint(column * cell + cell / 2, row * cell + cell / 2);
            m_user.MouseMove(Bar().ClientToScreen(middle) - wxPoint(0, 1));
            m_user.MouseMove(Bar().ClientToScreen(middle));
            ASSERT_TRUE(PumpUntil([&] { return Bar().GetHoverCell().Contains(FromWx(middle)); }));
            m_user.MouseClick();
            // The same swatch in the picture, where cells are always nine pixels: (81, 1) is read
            // at (734, 14).
            const wxPoint at(column * 9 + 5, row * 9 + 5);
            const COLORREF color =
                MakeColor(full.GetRed(at.x, at.y), full.GetGreen(at.x, at.y), full.GetBlue(at.x, at.y));
            EXPECT_TRUE(PumpUntil([&] { return cover.GetFillColor() == color; })) << column << "," << row;
            EXPECT_TRUE(Bar().GetSelectionIndicator().Contains(FromWx(middle))) << column << "," << row;
        }

        // A colour that the palette does not have frames the bar where it is seen.
        cover.m_arrColors = {MakeColor(1, 2, 3)};
        Bar().ShowSelectionColor(&cover);
        // The window is made wider and then narrow again with the frame showing, because the frame
        // has to follow the bar's width both ways.
        Frame().SetSize(size + wxSize(10, 0));
        ASSERT_TRUE(PumpUntil([&] { return Bar().GetClientSize().x > shown.width; }));
        EXPECT_EQ(Bar().GetSelectionIndicator(), FromWx(Bar().GetClientRect()));
        Frame().SetSize(size);
        ASSERT_TRUE(PumpUntil([&] { return Bar().GetClientSize().x == shown.width; }));
        EXPECT_EQ(Bar().GetSelectionIndicator(), FromWx(Bar().GetClientRect()));

        m_user.ClickOn(custom);
        EXPECT_TRUE(PumpUntil([&] { return dialog.IsShownOnScreen(); }));
        dialog.Hide();
        // Takes the pointer off the bar before the next size is tried.
        m_user.MouseMove(0, 0);
    }

    // Wide enough for the full 798 pixels again, so the bar must return to exactly the layout it
    // started with.
    Frame().SetSize(1080, 824);
    ASSERT_TRUE(PumpUntil([&] { return Bar().GetSize().x == 798; }));
    expectFullLayout();
}
