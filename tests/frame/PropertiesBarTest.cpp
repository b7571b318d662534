/*
 * Checks the bar that shows the settings of the selected object: which controls each kind of
 * object gets, where they stand, what they show, and what clicks and the wheel change. Most tests
 * put objects on the label, call ShowControlsFor or Select, and then read the bar's controls and
 * layout. Where the pointer is used, the view's undo list is the measure: a change adds one step,
 * a stray event none. Since an event without effect gives nothing to wait for, several tests pump
 * events for a fixed time before they check.
 */
#include "tests/frame/FrameFixture.h"

#include "app/LabelTerms.h"
#include "app/SettingNames.h"
#include "controls/ButtonMenu.h"
#include "controls/CustomColorDlg.h"
#include "controls/FontCombos.h"
#include "frame/ColorBar.h"
#include "frame/PropertiesBar.h"
#include "platform/Image.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/SampleLabel.h"

#include <wx/textctrl.h>

namespace
{
class PropertiesBar : public CFrameFixture
{
protected:
    // Each test body needs the running frame, because Bar reads the frame's own member.
    PropertiesBar() { Start(); }

    CPropertiesBar& Bar() const { return *Frame().m_wndPropertiesBar; }

    /// The bar's row for an object, as command ids (0 for a separator) and widths.
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const CPropertiesBar::CEntry& entry : Bar().GetLayout())
            ids.push_back(entry.id);
        return ids;
    }

    // Goes by name, so objects of one test need different names. Returns its argument, so an
    // object can be added and selected in one expression.
    CRichChild& Select(CRichChild& object) const
    {
        View().SelectObjectByName(object.m_strName);
        return object;
    }

    /// Turns the wheel by `notches` over a font box's edit, then over its arrow, and clicks the box: once the box has
    /// the keyboard, the notches have all arrived.
    void TurnWheelPastThenClick(wxWindow& box, std::initializer_list<int> notches)
    {
        const wxRect area = box.GetScreenRect();
        const wxPoint edit = area.GetTopLeft() + area.GetSize() / 2;
        // The second place lies 4 pixels inside the right edge, at the same height as the first.
        for (const wxPoint point : {edit, wxPoint(area.GetRight() - 4, edit.y)})
        {
            m_user.MouseMove(point);
            for (const int notch : notches)
                m_user.TurnWheel(notch);
        }
        m_user.MouseMove(edit);
        m_user.MouseClick();
        // The caller must first give the keyboard to another window. Otherwise this wait would
        // hold at once and prove nothing about the notches.
        ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == &box; }));
    }
};
} // namespace

TEST_F(PropertiesBar, EachKindOfObjectHasItsOwnRow)
{
    CRichChild& text = AddText(View(), "Text1", Side::Front, {100, 100, 2000, 600});
    CRichChild& artist = AddLinkedText(View(), "Artist(1)", Side::Front, {100, 700, 2000, 1200});
    CRichChild& tracks = AddLinkedText(View(), "Track List(1)", Side::Front, {100, 1300, 2000, 3000});
    CRichChild& picture = AddPicture(View(), "Image(1)", Side::Front, {2100, 100, 3000, 900}, nullptr);

    // Neighbouring cases have different rows, so each step has to change the bar. The page and the
    // front have the same row, and the picture stands between them.
    const struct
    {
        CRichChild* object;
        std::vector<int> ids;
    } cases[] = {
        {View().FindObject(ObjectName::Page1), {ID_CHANGE_PAPER_BUTTON, ID_PROPERTIES_PLACEHOLDER}},
        {&picture, {ID_SET_AS_BACKGROUND, 0, ID_BRING_TO_FRONT, 0, ID_ASPECT_MENU, ID_PROPERTIES_PLACEHOLDER}},
        {View().FindObject(Side::Front), {ID_CHANGE_PAPER_BUTTON, ID_PROPERTIES_PLACEHOLDER}},
        {View().FindObject(Side::Disc1),
         {ID_CHANGE_PAPER_BUTTON, 0, ID_MARGIN_MENU, 0, ID_DISC_POSITION_MENU, ID_PROPERTIES_PLACEHOLDER}},
        {&text,
         {ID_FONT_NAME, 0, ID_FONT_SIZE, 0, ID_BOLD, ID_ITALIC, ID_UNDERLINE, 0, ID_ALIGN_LEFT, ID_ALIGN_CENTER,
          ID_ALIGN_RIGHT, 0, ID_ANGLE_MENU, 0, ID_WRAP_MENU, ID_PROPERTIES_PLACEHOLDER}},
        {&artist,
         {ID_FONT_NAME, 0, ID_FONT_SIZE, 0, ID_BOLD, ID_ITALIC, ID_UNDERLINE, 0, ID_ALIGN_LEFT, ID_ALIGN_CENTER,
          ID_ALIGN_RIGHT, 0, ID_ANGLE_MENU, 0, ID_WRAP_MENU, 0, ID_LINKING_MENU, ID_PROPERTIES_PLACEHOLDER}},
        {&tracks,
         {ID_FONT_NAME,
          0,
          ID_FONT_SIZE,
          0,
          ID_BOLD,
          ID_ITALIC,
          ID_UNDERLINE,
          0,
          ID_ALIGN_LEFT,
          ID_ALIGN_CENTER,
          ID_ALIGN_RIGHT,
          0,
          ID_ANGLE_MENU,
          0,
          ID_WRAP_MENU,
          0,
          ID_LINKING_MENU,
          0,
          ID_TRACK_NUMBERS_MENU,
          0,
          ID_TRACK_LAYOUT_MENU,
          ID_PROPERTIES_PLACEHOLDER}},
    };
    for (const auto& [object, ids] : cases)
    {
        ASSERT_NE(object, nullptr);
        Bar().ShowControlsFor(object);
        EXPECT_EQ(Ids(), ids) << object->m_strName;
    }

    // The text controls stand where their places in the row are.
    Bar().ShowControlsFor(&tracks);
    // Entries are counted with their separators: the font name is 0, a separator 1 and the font
    // size 2. The size starts at 158, which is 150 for the name and 8 for the separator. From the
    // angle on, the places are 47 apart: 440, 487, 534, 581 and 628.
    const struct
    {
        wxWindow* control;
        std::size_t entry;
        int left;
    } places[] = {{Bar().m_pFontName, 0, 0},      {Bar().m_pFontSize, 2, 158}, {Bar().m_pAngle, 12, 440},
                  {Bar().m_pWrap, 14, 487},       {Bar().m_pLinking, 16, 534}, {Bar().m_pTrackNumbers, 18, 581},
                  {Bar().m_pTrackLayout, 20, 628}};
    for (const auto& [control, entry, left] : places)
    {
        EXPECT_TRUE(control->IsShown()) << entry;
        EXPECT_EQ(control->GetPosition().x, left) << entry;
        // The child window and the place worked out from the row must agree, since the buttons
        // drawn between the controls use the worked-out places.
        EXPECT_EQ(Bar().GetEntryLeft(entry), left) << entry;
    }
    // The disc's row had this button, so it has to be hidden again when a row without it follows.
    EXPECT_FALSE(Bar().m_pChangePaper->IsShown());
}

TEST_F(PropertiesBar, TheSameKindTwiceBuildsNothingAnew)
{
    CRichChild& first = AddText(View(), "Text1", Side::Front, {100, 100, 2000, 600});
    CRichChild& second = AddText(View(), "Text2", Side::Front, {100, 700, 2000, 1200});
    Bar().ShowControlsFor(&first);
    // Taken after the first text, because showing that one may itself rebuild the row.
    const int rebuilds = Bar().GetRebuildCount();
    Bar().ShowControlsFor(&second);
    EXPECT_EQ(Bar().GetRebuildCount(), rebuilds);
    Bar().ShowControlsFor(View().FindObject(Side::Front));
    EXPECT_EQ(Bar().GetRebuildCount(), rebuilds + 1);
}

TEST_F(PropertiesBar, DiscControlsFollowTheUnitsAndTheDiscMode)
{
    CRichChild& disc = *View().FindObject(Side::Disc1);
    // The margin is kept in thousandths of an inch: 50 shows as 0.05'', and in the other units as
    // 1.27 mm rounded to 1.3.
    disc.TextMargin(50);
    Bar().ShowControlsFor(&disc);
    EXPECT_EQ(Bar().m_pMargin->GetCurrentText(), "0.05'' Text Margin");
    EXPECT_EQ(Bar().m_pDiscPosition->GetItemCount(), 3);

    View().m_strUnits = "Millimeters";
    View().m_strDiscMode = DiscMode::Double;
    // The view's members were set directly, so the bar takes them up only when asked to show the
    // object again. This has to work for the same object too, although its row stays the same.
    Bar().ShowControlsFor(&disc);
    EXPECT_EQ(Bar().m_pMargin->GetCurrentText(), "1.3 mm Text Margin");
    EXPECT_EQ(Bar().m_pDiscPosition->GetItemCount(), 2);
    EXPECT_EQ(Bar().m_pDiscPosition->GetCurrentText(), "Disc 1 on Top");
}

TEST_F(PropertiesBar, TextSettingsShowAndOldWrapStylesReadAsMultiLine)
{
    CRichChild& tracks = AddLinkedText(View(), "Track List(1)", Side::Front, {100, 1300, 2000, 3000});
    tracks.WrapStyle("No Wrap");
    tracks.Angle("90 degrees");
    tracks.TextLayout(TrackLayout::TwoColumns);
    tracks.LinkText(0);
    Bar().ShowControlsFor(&tracks);
    // The object holds "No Wrap", but the bar shows it under another name.
    EXPECT_EQ(Bar().m_pWrap->GetCurrentText(), "Multi-Line");
    EXPECT_EQ(Bar().m_pWrap->GetItemCount(), 4);
    EXPECT_EQ(Bar().m_pAngle->GetCurrentText(), "90 degrees");
    EXPECT_EQ(Bar().m_pLinking->GetCurrentText(), "Text Linking OFF");
    EXPECT_EQ(Bar().m_pTrackLayout->GetItemCount(), 3);
    EXPECT_EQ(Bar().m_pTrackLayout->GetCurrentText(), TrackLayout::TwoColumns);

    tracks.TextLayout(TrackLayout::Table);
    Bar().ShowControlsFor(&tracks);
    // The entries of the wrap menu depend on the track layout: four with two columns, three with a
    // table.
    EXPECT_EQ(Bar().m_pWrap->GetItemCount(), 3);
}

TEST_F(PropertiesBar, BoldIsOneUndoStepAndThePlaceholderDoesNothing)
{
    CRichChild& picture = AddPicture(View(), "Image(1)", Side::Front, {2100, 100, 3000, 900}, nullptr);
    Bar().ShowControlsFor(&picture);
    const int steps = static_cast<int>(View().m_arrUndo.size());
    // Cleared after the picture has been added, so that only the click could set it again.
    Doc().SetModifiedFlag(false);

    // The end of the row that no control covers.
    const std::size_t placeholder = Bar().GetLayout().size() - 1;
    // Two pixels short of the placeholder's right edge, so the click still falls inside it.
    const int end = Bar().GetEntryLeft(placeholder) + Bar().GetLayout()[placeholder].width - 2;
    m_user.MouseMove(Bar().ClientToScreen({end, 12}));
    m_user.MouseClick();
    // A click that does nothing raises no event to wait for, so events run for 200 ms before the
    // check.
    PumpUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(static_cast<int>(View().m_arrUndo.size()), steps);
    EXPECT_FALSE(Doc().IsModified());

    CRichChild& text = Select(AddText(View(), "Text1", Side::Front, {100, 100, 2000, 600}, "Bold words|"));
    Bar().ShowControlsFor(&text);
    // Entry 4 is the bold button: the name, the size and a separator after each come before it.
    // Half its width leads to the middle.
    const int bold = Bar().GetEntryLeft(4) + CPropertiesBar::kTextButtonWidth / 2;
    m_user.MouseMove(Bar().ClientToScreen({bold, 12}));
    m_user.MouseClick();
    // The count dates from before the text was added, so exactly one more also shows that adding
    // and selecting it left no step.
    ASSERT_TRUE(PumpUntil([&] { return static_cast<int>(View().m_arrUndo.size()) == steps + 1; }));
    EXPECT_EQ(text.m_arrFonts.front()->weight, LOGFONT::kBoldWeight);
    // The row's entry must change its image with the weight, so that the button shows as pressed.
    EXPECT_EQ(Bar().GetLayout()[4].image, kBoldOnImage);
}

TEST_F(PropertiesBar, TheAspectLockShowsWhetherThePictureIsLocked)
{
    const auto chooseLock = [&] {
        // As the button does when its menu item is chosen.
        Bar().m_pAspect->SelectById(ID_LOCK_ASPECT);
        wxCommandEvent event(EVT_BUTTON_MENU_COMMAND);
        event.SetInt(ID_LOCK_ASPECT);
        // The handler runs before this call returns, so the results can be checked without pumping
        // events.
        Bar().GetEventHandler()->ProcessEvent(event);
    };
    // Without pixels the picture has no proportions to keep.
    CRichChild& empty = Select(AddPicture(View(), "Image(1)", Side::Front, {2100, 100, 3000, 900}, nullptr));
    Bar().ShowControlsFor(&empty);
    ASSERT_EQ(Bar().m_pAspect->GetCurrentId(), ID_UNLOCK_ASPECT);
    chooseLock();
    EXPECT_EQ(empty.AspectRatio(), 0);
    // SelectById had already set the button to locked, so the bar has to set it back when the
    // picture cannot take the lock.
    EXPECT_EQ(Bar().m_pAspect->GetCurrentId(), ID_UNLOCK_ASPECT);

    const auto pixels = std::make_shared<CxImage>(MakePictureFile(kImagePng, {40, 20}), kImagePng);
    CRichChild& picture = Select(AddPicture(View(), "Image(2)", Side::Front, {2100, 1000, 3000, 1900}, pixels));
    Bar().ShowControlsFor(&picture);
    chooseLock();
    EXPECT_EQ(picture.AspectRatio(), 1);
    // The place given to the picture is 900 by 900, but its pixels are 40 by 20. Locking has to
    // change the shape to two to one.
    EXPECT_EQ(picture.Width(), 2 * picture.Height());
    EXPECT_EQ(Bar().m_pAspect->GetCurrentId(), ID_LOCK_ASPECT);
}

TEST_F(PropertiesBar, TheFourFacesChosenLastStayOnTopNewestFirst)
{
    CFontNameCombo& box = *Bar().m_pFontName;
    // A fixed list makes the counts and places below independent of the fonts installed.
    box.FillFontList({"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot"});
    for (const char* face : {"Alpha", "Bravo", "Charlie", "Delta", "Echo"})
    {
        box.SetValue(face);
        box.ApplyFace();
    }
    // Five faces were chosen and four are kept, so Alpha, the oldest, has dropped out.
    EXPECT_EQ(box.GetRecentFaces(), (std::vector<std::string>{"Echo", "Delta", "Charlie", "Bravo"}));
    // Four recent faces on top of the six in the list.
    EXPECT_EQ(box.GetCount(), 10u);
    EXPECT_EQ(box.GetString(0), "Echo");
    EXPECT_EQ(box.GetString(4), "Alpha");
    // The selection shows the face's place in the whole list.
    EXPECT_EQ(box.GetSelection(), 8);

    box.SetValue("Charlie");
    box.ApplyFace();
    // A face that is already among the recent ones moves to the front instead of entering twice,
    // so the count stays at ten.
    EXPECT_EQ(box.GetRecentFaces(), (std::vector<std::string>{"Charlie", "Echo", "Delta", "Bravo"}));
    EXPECT_EQ(box.GetCount(), 10u);

    // A face that is not installed is still applied, and found only among the recent ones.
    box.SetValue("Zulu Sans  ");
    box.ApplyFace();
    // The two trailing blanks are cut before the face is kept.
    EXPECT_EQ(box.GetRecentFaces().front(), "Zulu Sans");
    EXPECT_EQ(box.GetSelection(), 0);
}

TEST_F(PropertiesBar, TheWheelChangesTheFaceOnlyWhileTheNameBoxHasTheKeyboard)
{
    CRichChild& text = Select(AddText(View(), "Text1", Side::Front, {100, 100, 2000, 600}, "Words|"));
    text.m_arrFonts.front()->face = "Bravo";
    CFontNameCombo& box = *Bar().m_pFontName;
    box.FillFontList({"Alpha", "Bravo", "Charlie", "Delta"});
    Bar().ShowControlsFor(&text);
    ASSERT_TRUE(PumpUntil([&] { return box.IsShownOnScreen() && box.GetValue() == "Bravo"; }));
    const std::size_t steps = View().m_arrUndo.size();
    // Takes the keyboard away from the box, as TurnWheelPastThenClick needs.
    View().SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return View().HasFocus(); }));

    // The notches add up to one, so a box that followed them would not end on the face it began
    // with. The macro stops this test if the helper's own wait fails.
    ASSERT_NO_FATAL_FAILURE(TurnWheelPastThenClick(box, {1, -1, 1}));
    EXPECT_EQ(View().m_arrUndo.size(), steps);
    EXPECT_EQ(text.m_arrFonts.front()->face, "Bravo");

    // The click has given the box the keyboard and the pointer is still over it, so this notch
    // counts and leads from Bravo to Charlie.
    m_user.TurnWheel(1);
    ASSERT_TRUE(PumpUntil([&] { return View().m_arrUndo.size() > steps; }));
    // The wait above ends with the first new step. These 200 ms give a second step for the same
    // notch time to show up.
    PumpUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(View().m_arrUndo.size(), steps + 1);
    EXPECT_EQ(text.m_arrFonts.front()->face, "Charlie");
}

TEST_F(PropertiesBar, TheWheelChangesTheSizeOnlyWhileTheSizeBoxHasTheKeyboard)
{
    CRichChild& text = Select(AddText(View(), "Text1", Side::Front, {100, 100, 2000, 600}, "Words|"));
    text.m_arrFonts.front()->height = 400;
    text.AutoFit(1);
    CFontSizeCombo& box = *Bar().m_pFontSize;
    Bar().ShowControlsFor(&text);
    // Brings the size into the box, whose text is compared again after the wheel has turned.
    View().m_editor.UpdateFormatControls();
    ASSERT_TRUE(PumpUntil([&] { return box.IsShownOnScreen() && !box.GetValue().empty(); }));
    const wxString shown = box.GetValue();
    const std::vector<CFontSlot> fonts = text.m_arrFonts;
    const std::size_t steps = View().m_arrUndo.size();
    View().SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return View().HasFocus(); }));

    // Three notches down and six up.
    ASSERT_NO_FATAL_FAILURE(TurnWheelPastThenClick(box, {3, -6}));
    EXPECT_EQ(View().m_arrUndo.size(), steps);
    // A size picked by the wheel would show here, as AutoFit can change along with the fonts.
    EXPECT_EQ(text.AutoFit(), 1);
    EXPECT_EQ(text.m_arrFonts, fonts);
    EXPECT_EQ(box.GetValue(), shown);

    // With the keyboard the toolkit steps through the list; from a size that is not listed, down is its first entry.
    text.AutoFit(0);
    // Changing AutoFit on the object does not reach the box by itself. After this call it shows a
    // size outside the list, so nothing is selected.
    View().m_editor.UpdateFormatControls();
    ASSERT_EQ(box.GetSelection(), wxNOT_FOUND);
    m_user.TurnWheel(1);
    ASSERT_TRUE(PumpUntil([&] { return View().m_arrUndo.size() > steps; }));
    PumpUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(View().m_arrUndo.size(), steps + 1);
    // The first entry of the list is AutoFit, so one notch down turns fitting on again.
    EXPECT_EQ(text.AutoFit(), 1);
}

TEST_F(PropertiesBar, AWheelTurnedOnTheWayPastTheBarsChangesNothing)
{
    CRichChild& text = AddText(View(), "Text1", Side::Front, {100, 100, 2000, 600}, "Words|");
    CRichChild& tracks = AddLinkedText(View(), "Track List(1)", Side::Front, {100, 1300, 2000, 3000});
    const auto pixels = std::make_shared<CxImage>(MakePictureFile(kImagePng, {40, 20}), kImagePng);
    CRichChild& picture = AddPicture(View(), "Image(1)", Side::Front, {2100, 100, 3000, 900}, pixels);
    CColorBar& colors = *Frame().m_wndColorBar;

    // Where the wheel turns: every control shown on either bar, both ends of each, and the bars between them.
    const auto wheelPlaces = [&] {
        std::vector<wxPoint> places;
        for (const wxWindow* bar : {static_cast<const wxWindow*>(&Bar()), static_cast<const wxWindow*>(&colors)})
        {
            const wxRect area = bar->GetScreenRect();
            // A point every 40 pixels along the middle of the bar also meets the gaps between the
            // controls.
            for (int x = area.x + 3; x < area.GetRight(); x += 40)
                places.emplace_back(x, area.y + area.height / 2);
            for (const wxWindow* control : bar->GetChildren())
                if (control->IsShown())
                {
                    const wxRect rect = control->GetScreenRect();
                    const int y = rect.y + rect.height / 2;
                    places.insert(places.end(), {{rect.x + 3, y}, {rect.GetRight() - 3, y}});
                }
        }
        return places;
    };
    // The pointer's move onto the view arrives after every notch turned before it.
    bool arrived = false;
    // The event is skipped so that the view's own handling of the motion still runs.
    const auto onMotion = [&](wxMouseEvent& event) {
        arrived = true;
        event.Skip();
    };
    // The handler refers to a local variable, so it is unbound at the end. Unbind needs this same
    // object to find it, which is why the lambda has a name.
    View().Bind(wxEVT_MOTION, onMotion);
    const auto turnWheelOver = [&](const std::vector<wxPoint>& places) {
        for (const wxPoint place : places)
        {
            m_user.MouseMove(place);
            // Two notches one way and three the other leave one over, so changes cannot cancel
            // each other out.
            m_user.TurnWheel(2);
            m_user.TurnWheel(-3);
        }
        arrived = false;
        // A place of the view that the colour window, when shown, leaves free.
        const wxRect view = View().GetClientRect();
        const wxRect covered = colors.GetColorDialog().IsShown() ? colors.GetColorDialog().GetScreenRect() : wxRect();
        wxPoint landing = View().ClientToScreen({view.width / 2, view.height / 2});
        // A hidden window gives an empty rectangle, which contains no point, so the middle of the
        // view is used. If the window covers the middle, the pointer goes 20 pixels in from the
        // left edge when the window's centre lies to the right, and otherwise 20 pixels in from
        // the right edge.
        if (covered.Contains(landing))
            landing = View().ClientToScreen(
                {covered.x + covered.width / 2 > landing.x ? 20 : view.width - 20, view.height / 2});
        m_user.MouseMove(landing);
        // The first move onto the view counts only as entering it. One pixel further raises the
        // motion event that the wait needs.
        m_user.MouseMove(landing + wxPoint(1, 1));
        return PumpUntil([&] { return arrived; });
    };

    for (CRichChild* object :
         {&text, &tracks, &picture, View().FindObject(Side::Disc1), View().FindObject(ObjectName::Page1)})
    {
        SCOPED_TRACE(object->m_strName);
        Select(*object);
        ASSERT_TRUE(PumpUntil([&] { return Bar().IsShownOnScreen(); }));
        View().SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return View().HasFocus(); }));
        Doc().SetModifiedFlag(false);
        // The flag is cleared and the steps are counted after the selection, so only the wheel can
        // make a difference.
        const std::size_t steps = View().m_arrUndo.size();

        ASSERT_TRUE(turnWheelOver(wheelPlaces()));
        EXPECT_EQ(View().m_arrUndo.size(), steps);
        EXPECT_FALSE(Doc().IsModified());
        EXPECT_EQ(View().GetCurrentObject(), object);
    }

    // The Color toolbar's own window of colours: its number fields and their arrows.
    Select(text);
    CCustomColorDlg& dialog = colors.GetColorDialog();
    // The window is not modal: the call returns, and the wheel can be turned over it from here.
    colors.OnCustom();
    ASSERT_TRUE(PumpUntil([&] { return dialog.IsShownOnScreen(); }));
    Doc().SetModifiedFlag(false);
    const COLORREF color = dialog.GetColor();
    std::vector<wxPoint> places;
    for (const wxWindow* control : dialog.GetChildren())
        if (control->IsShown())
            places.push_back(control->GetScreenRect().GetTopLeft() + control->GetScreenRect().GetSize() / 2);
    // The colour window covers part of the view now, so the pointer may have to land beside it.
    ASSERT_TRUE(turnWheelOver(places));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(dialog.GetColor(), color);
    dialog.Hide();
    View().Unbind(wxEVT_MOTION, onMotion);
}

TEST_F(PropertiesBar, TheSizeBoxTakesDigitsAndTheKeysThatEditThem)
{
    const struct
    {
        int key;
        bool allowed;
    } keys[] = {{'0', true},         {'9', true},     {'.', true},        {WXK_BACK, true}, {WXK_LEFT, true},
                {WXK_RIGHT, true},   {WXK_TAB, true}, {WXK_DELETE, true}, {WXK_HOME, true}, {WXK_END, true},
                {WXK_NUMPAD5, true}, {'A', false},    {'-', false},       {WXK_F2, false}};
    for (const auto& [key, allowed] : keys)
        EXPECT_EQ(CFontSizeCombo::IsKeyAllowed(key), allowed) << key;
    // AutoFit has to come first: the wheel test for the size box relies on it when it turns one
    // notch down from an unlisted size.
    EXPECT_EQ(CFontSizeCombo::GetSizes().front(), "AutoFit");
    EXPECT_EQ(CFontSizeCombo::GetSizes().size(), 20u);
}

TEST_F(PropertiesBar, TheDuplicateDiscTipIsShownOnceAndCanBeTurnedOff)
{
    // Makes the tip due, whatever the settings held before.
    GetApp().m_bShowDoubleDiscTip = true;
    Bar().ShowControlsFor(View().FindObject(Side::Disc1));
    CDialogScript script;
    // One number carries both the button, 1, and the choice not to show the tip again.
    script.Answer(1 + CMessageDlg::kDontShowAgain);
    // There are two commands but only one answer, since the second must not ask.
    for (int i = 0; i < 2; ++i)
    {
        wxCommandEvent event(EVT_BUTTON_MENU_COMMAND);
        event.SetInt(ID_DUPLICATE_DISC);
        Bar().GetEventHandler()->ProcessEvent(event);
    }
    ASSERT_EQ(script.m_arrMessages.size(), 1u);
    EXPECT_TRUE(script.m_arrMessages.front().starts_with("This option creates a duplicate"));
    // The setting may be stored as text or as a number, and either will do.
    EXPECT_TRUE(Settings().QueryString(Setting::DoubleDiscTipOff).has_value() ||
                Settings().QueryNumber(Setting::DoubleDiscTipOff).has_value());
}

TEST_F(PropertiesBar, ANarrowWindowKeepsEveryControlOfATrackListsRowInReach)
{
    Select(AddLinkedText(View(), "Track List(1)", Side::Front, {100, 1300, 2000, 3000}));
    ASSERT_TRUE(PumpUntil([&] { return Bar().m_pTrackLayout->IsShownOnScreen(); }));
    const auto controls = [&] {
        std::vector<wxRect> shown;
        for (const wxWindow* child : Bar().GetChildren())
            if (child->IsShown())
                shown.push_back(child->GetRect());
        // The children need not come in their order on the bar, but the checks of neighbours below
        // go from left to right.
        std::ranges::sort(shown, {}, &wxRect::x);
        return shown;
    };
    // Measured before the window is resized. The wide size has to bring exactly these rectangles
    // back, so narrowing must leave no lasting change.
    const std::vector<wxRect> full = controls();
    EXPECT_EQ(full.front(), wxRect(0, 2, 150, 22));
    EXPECT_EQ(full.back().x, 628);

    // In the full row the last control starts at 628, so a window of 640 would leave it 12 pixels
    // at most and the row has to shrink. At 1080 it has room again.
    for (const wxSize size : {wxSize(640, 480), wxSize(1080, 824)})
    {
        SCOPED_TRACE(size.x);
        Frame().SetSize(size);
        ASSERT_TRUE(PumpUntil([&] { return Frame().GetSize() == size; }));
        PumpUntil([] { return false; }, std::chrono::milliseconds(200));
        const wxRect bar(Bar().GetClientSize());
        // Controls inside the bar would still be cut off if the bar itself reached beyond the
        // frame.
        ASSERT_TRUE(wxRect(Frame().GetClientSize()).Contains(Bar().GetRect()));
        const std::vector<wxRect> shown = controls();
        ASSERT_EQ(shown.size(), full.size());
        for (std::size_t i = 0; i < shown.size(); ++i)
        {
            EXPECT_TRUE(bar.Contains(shown[i])) << shown[i].x << "+" << shown[i].width << " in " << bar.width;
            if (i > 0)
            {
                EXPECT_LE(shown[i - 1].GetRight(), shown[i].x);
            }
        }
        // The format buttons are drawn and hit where their places are.
        for (std::size_t i = 0; i < Bar().GetLayout().size(); ++i)
            if (const CPropertiesBar::CEntry& entry = Bar().GetLayout()[i]; entry.image >= 0)
            {
                // Entries with an image are drawn by the bar and are not child windows, so the
                // check of the controls above does not cover them.
                EXPECT_LE(Bar().GetEntryLeft(i) + entry.width, bar.width);
            }
        if (size.x > 1000)
        {
            EXPECT_EQ(shown, full);
        }
    }

    // Bold is still where the bar draws it.
    Frame().SetSize(640, 480);
    // The font name gives up some of its 150 pixels in a narrow window. Waiting for that makes
    // sure the new row is in place before Bold is looked up.
    ASSERT_TRUE(PumpUntil([&] { return Bar().GetLayout().front().width < 150; }));
    const auto bold = std::ranges::find(Bar().GetLayout(), int{ID_BOLD}, &CPropertiesBar::CEntry::id);
    const int left = Bar().GetEntryLeft(static_cast<std::size_t>(bold - Bar().GetLayout().begin()));
    const std::size_t steps = View().m_arrUndo.size();
    // Clicks the middle of the button at its place in the narrowed row. One undo step then shows
    // that clicks are matched against the same places.
    m_user.MouseMove(Bar().ClientToScreen({left + bold->width / 2, 12}));
    m_user.MouseClick();
    EXPECT_TRUE(PumpUntil([&] { return View().m_arrUndo.size() == steps + 1; }));
}
