/*
 * Drives the skinned controls in a real window and judges them by the pixels on the screen. The
 * fixture replaces the application's background with a small tile and paints a panel with it; a
 * test puts its controls on that panel, shows the frame, acts through a simulated user or direct
 * calls and compares screen captures with what it expects. The panel also counts the check and
 * radio events that reach it. Exact colours can be compared because the tile is lighter than the
 * grey and black of the text, so ink and background never mix.
 */
#include "app/OrvelleApp.h"
#include "controls/CheckImageButton.h"
#include "controls/IconListBox.h"
#include "controls/OwnerTabCtrl.h"
#include "controls/SkinGroupBox.h"
#include "controls/SkinStatics.h"
#include "platform/Resources.h"
#include "platform/WxConversions.h"
#include "res/ResourceIds.h"
#include "tests/support/Printers.h"
#include "tests/support/User.h"

#include <gmock/gmock.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <climits>

namespace
{
constexpr CSize kTileSize{6, 4};
constexpr COLORREF kShadow = 0x808080;
/// Anti-aliased black text is at least this dark somewhere.
constexpr int kDarkText = 0x40;

/// A tile whose every pixel differs from its neighbours, all lighter than grey text.
COLORREF TileColor(CPoint point)
{
    // Red runs from 0xA0 to 0xA0 + 16 * 5 = 0xF0 and gives the column, green from 0xC0 to 0xC0 +
    // 12 * 3 = 0xE4 and gives the row. The lowest red, 0xA0, stays above the 0x80 of kShadow.
    // Coordinates must not be negative, since % would keep the sign and lead to darker colours.
    return MakeColor(0xA0 + 16 * (point.x % kTileSize.cx), 0xC0 + 12 * (point.y % kTileSize.cy), 0xF0);
}

std::unique_ptr<CCanvas> MakeTile()
{
    auto tile = CCanvas::Create(kTileSize);
    for (int y = 0; y < kTileSize.cy; ++y)
        for (int x = 0; x < kTileSize.cx; ++x)
            tile->FillRect(CRect::At({x, y}, {1, 1}), TileColor({x, y}));
    return tile;
}

/// The darkest pixel of an area, by its red channel.
COLORREF Darkest(const wxImage& image)
{
    // Starting from white means that an empty image, or one with full red everywhere, gives white.
    // Of equally dark pixels the first one found is kept.
    COLORREF darkest = kWhite;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (RedOf(ColorAt(image, {x, y})) < RedOf(darkest))
                darkest = ColorAt(image, {x, y});
    return darkest;
}

/// A window with the background tile, on which the controls are made.
class SkinControls : public testing::Test
{
protected:
    SkinControls()
    {
        // m_pSavedTile is empty at this point, so the swap parks the application's own tile in it
        // until the destructor puts it back.
        std::swap(GetApp().m_pBackgroundDC, m_pSavedTile);
        GetApp().m_pBackgroundDC = MakeTile();
        // With this style wxWidgets leaves the background to the paint handler, which therefore
        // covers the whole client area. The tiling begins at the panel's corner, so panel point
        // (x, y) shows TileColor({x, y}); the expected colours rest on that.
        m_panel.SetBackgroundStyle(wxBG_STYLE_PAINT);
        m_panel.Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC paint(&m_panel);
            CDC dc(paint);
            TileBitmap(dc, FromWx(m_panel.GetClientRect()));
        });
        // Command events climb from a control to its parent, so one handler here serves all the
        // buttons of a test. The sender is the key, and a button that has sent nothing reads as 0.
        m_panel.Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) { ++m_events[event.GetEventObject()]; });
        m_panel.Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& event) { ++m_events[event.GetEventObject()]; });
    }

    ~SkinControls() override
    {
        // The tests make their controls with a bare new and leave them to the panel, which deletes
        // them here. This comes first, while the test tile is still installed and m_events,
        // destroyed after this body, still exists.
        m_panel.DestroyChildren();
        GetApp().m_pBackgroundDC = std::move(m_pSavedTile);
    }

    void Show()
    {
        m_frame.Show();
        ASSERT_TRUE(WaitUntilUsable(m_frame));
    }

    /// Waits until the window shows what the check wants in the area of the control.
    static bool Shows(const wxWindow& control, const std::function<bool(const wxImage&)>& check)
    {
        // The screen is captured anew on each round, so the check may run many times. A check that
        // stores a measurement in a variable of the test leaves there the value of the last round.
        return PumpUntil([&] { return check(CaptureScreen(control.GetScreenRect())); });
    }

    /// The tile's colour under a point of a control.
    static COLORREF TileUnder(const wxWindow& control, CPoint point)
    {
        return TileColor(point + FromWx(control.GetPosition()));
    }

    std::unique_ptr<CCanvas> m_pSavedTile;
    wxFrame m_frame{nullptr, wxID_ANY, "Skin controls", {100, 100}, {500, 400}};
    // Declared after m_frame so that it is destroyed before it and takes itself off the frame's
    // list of children. In the other order the frame would delete a panel that is a member, not a
    // heap object.
    wxPanel m_panel{&m_frame};
    std::map<const wxObject*, int> m_events;
    CUser m_user;
};

/// Whether every pixel of the rectangle is the tile's.
bool ShowsTile(const wxWindow& control, const wxImage& shown, const CRect& rect)
{
    // The rectangle is in the control's own coordinates, with right and bottom left out. A control
    // at (13, 7) has its pixel (0, 25) at (13, 32) on the panel, which is column 1, row 0 of the
    // tile: red 0xB0, green 0xC0. The control must be a direct child of the panel for this sum to
    // hold.
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (ColorAt(shown, {x, y}) != TileColor(CPoint{x, y} + FromWx(control.GetPosition())))
                return false;
    return true;
}
} // namespace

TEST_F(SkinControls, TheTileShowsThroughEveryControlWhereItDrawsNothing)
{
    // Odd places, so that a tile begun at the control's own corner would not line up.
    auto* centred = new CSkinStatic(&m_panel, "Centred", CRect::At({13, 7}, {90, 40}));
    centred->SetCentered(true);
    auto* groupBox = new CSkinGroupBox(&m_panel, "Group", CRect::At({5, 150}, {230, 120}));
    // The areas avoid what the controls draw: rows below a one-line text, the surroundings of an 8
    // by 8 icon, the strip above a check box. The group box covers panel rows 150 to 270 and is
    // checked in rows 175 to 195 only, because the two check boxes lying inside it begin at 201
    // and 205.
    const std::vector<std::pair<wxWindow*, CRect>> cases = {
        {centred, {0, 25, 90, 40}},
        {new CSkinLabel(&m_panel, "Label", CRect::At({121, 9}, {90, 40})), {0, 25, 90, 40}},
        {new CTransparentStatic(&m_panel, "Plain", CRect::At({229, 11}, {90, 40}), wxALIGN_CENTER_HORIZONTAL),
         {0, 25, 90, 40}},
        {new CIconStatic(&m_panel, CRect::At({337, 13}, {40, 40}), wxBitmap(wxImage(8, 8))), {8, 8, 40, 40}},
        {new CTransparentButton(&m_panel, "Check", CRect::At({17, 201}, {100, 30})), {0, 0, 100, 5}},
        {new CCheckImageButton(&m_panel, "Images", CRect::At({125, 205}, {100, 30})), {0, 0, 100, 5}},
        {groupBox, {3, 25, 225, 45}},
    };
    Show();
    for (const auto& [control, area] : cases)
        EXPECT_TRUE(Shows(*control, [&](const wxImage& shown) { return ShowsTile(*control, shown, area); }))
            << control->GetClassInfo()->GetClassName() << " " << testing::PrintToString(area);
}

TEST_F(SkinControls, AnAmpersandInACaptionIsShownAsItIs)
{
    const wxString with = "Front & Back Cover";
    const wxString without = "Front Back Cover";
    using Make = std::function<wxWindow*(const wxString&, const CRect&)>;
    const std::vector<std::pair<const char*, Make>> kinds = {
        {"static", [&](const wxString& text, const CRect& rect) { return new CSkinStatic(&m_panel, text, rect); }},
        {"label", [&](const wxString& text, const CRect& rect) { return new CSkinLabel(&m_panel, text, rect); }},
        {"plain static",
         [&](const wxString& text, const CRect& rect) { return new CTransparentStatic(&m_panel, text, rect); }},
        {"check box",
         [&](const wxString& text, const CRect& rect) { return new CTransparentButton(&m_panel, text, rect); }},
        {"group box", [&](const wxString& text, const CRect& rect) { return new CSkinGroupBox(&m_panel, text, rect); }},
    };
    // Each kind is made twice, with and without the ampersand, since only the difference in width
    // tells whether the character was drawn. As a mnemonic mark it would vanish from the caption.
    std::vector<std::pair<wxWindow*, wxWindow*>> pairs;
    for (int row = 0; row < std::ssize(kinds); ++row)
        pairs.emplace_back(kinds[row].second(with, CRect::At({10, 10 + 70 * row}, {200, 30})),
                           kinds[row].second(without, CRect::At({250, 10 + 70 * row}, {200, 30})));
    // A focused check box frames its caption: the focus goes to one out of the way.
    auto* focused = new CTransparentButton(&m_panel, "", CRect::At({470, 370}, {20, 20}));
    Show();
    focused->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return focused->HasFocus(); }));

    // From the first column of black text to the last.
    const auto inkWidth = [](const wxImage& shown) {
        // With no dark pixel at all these starting values give a negative width, which is why the
        // wait for the plain caption asks for more than 0.
        int first = INT_MAX;
        int last = -1;
        for (int y = 0; y < shown.GetHeight(); ++y)
            for (int x = 0; x < shown.GetWidth(); ++x)
                if (RedOf(ColorAt(shown, {x, y})) < kDarkText)
                {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return last - first + 1;
    };
    for (int row = 0; row < std::ssize(kinds); ++row)
    {
        const auto [shown, plain] = pairs[row];
        wxClientDC dc(shown);
        dc.SetFont(shown->GetFont());
        // Both captions begin with the same letter and end with the same letter, so the blank
        // margins between ink and text extent cancel out. What remains is the width of the
        // ampersand and one space, compared below with one pixel of tolerance.
        const int wider = dc.GetTextExtent(with).x - dc.GetTextExtent(without).x;
        int plainWidth = 0;
        ASSERT_TRUE(Shows(*plain, [&](const wxImage& image) { return (plainWidth = inkWidth(image)) > 0; }));
        int width = 0;
        EXPECT_TRUE(Shows(*shown,
                          [&](const wxImage& image) {
                              width = inkWidth(image);
                              return std::abs(width - plainWidth - wider) <= 1;
                          }))
            << kinds[row].first << ": " << width - plainWidth << " pixels wider instead of " << wider;
    }
}

TEST_F(SkinControls, ALabelIsGreyWhileDisabledAndBlackOnceEnabled)
{
    // Broad letters with upright stems give pixels that the stroke covers fully, so the darkest
    // one has the exact text colour and not a blend with the tile.
    auto* label = new CSkinLabel(&m_panel, "MMMM", CRect::At({10, 10}, {100, 20}));
    label->Disable();
    Show();
    EXPECT_TRUE(Shows(*label, [](const wxImage& shown) { return Darkest(shown) == kShadow; }));
    label->Enable();
    // Captured once and not polled through Shows: the black text has to be there without a further
    // wait for events.
    EXPECT_EQ(Darkest(CaptureScreen(label->GetScreenRect())), kBlack);
}

TEST_F(SkinControls, CheckAndRadioButtonsToggleByClickAndSpaceAndShowTheirState)
{
    struct SCase
    {
        CTransparentButton::EKind kind;
        CPoint mark; ///< a pixel inside the box that is black only while the button is on
        bool offAfterSpace;
    };
    // Space turns a check box off again, but a radio button that is on stays on. The marks lie in
    // row 15, the middle of the 30 pixel high buttons.
    const SCase cases[] = {
        {CTransparentButton::EKind::CheckBox, {5, 15}, true},
        {CTransparentButton::EKind::RadioButton, {6, 15}, false},
    };
    std::vector<CTransparentButton*> buttons;
    // Both buttons get wxRB_GROUP, so the radio button is alone in its group.
    for (const SCase& test : cases)
        buttons.push_back(new CTransparentButton(
            &m_panel, "Choice", CRect::At({10, 10 + 40 * int(buttons.size())}, {100, 30}), test.kind, wxRB_GROUP));
    Show();
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        CTransparentButton& button = *buttons[i];
        const SCase& test = cases[i];
        const auto showsMark = [&](bool on) {
            return Shows(button, [&](const wxImage& shown) { return (ColorAt(shown, test.mark) == kBlack) == on; });
        };
        SCOPED_TRACE(i);
        EXPECT_TRUE(showsMark(false));

        m_user.ClickOn(button);
        // The wait is for the event, not for the state, so the test also requires that the panel
        // is told. The exact count would expose a click reported twice by the time it is read.
        ASSERT_TRUE(PumpUntil([&] { return m_events[&button] == 1; }));
        EXPECT_TRUE(button.GetCheck());
        EXPECT_TRUE(button.HasFocus());
        EXPECT_TRUE(showsMark(true));

        m_user.Press({WXK_SPACE});
        // Space goes to the button that the click has focused. The radio button has to report this
        // press too, though its state does not change.
        ASSERT_TRUE(PumpUntil([&] { return m_events[&button] == 2; }));
        EXPECT_EQ(button.GetCheck(), !test.offAfterSpace);
        EXPECT_TRUE(showsMark(!test.offAfterSpace));
    }
}

TEST_F(SkinControls, OneRadioButtonOfAGroupIsOn)
{
    using EKind = CTransparentButton::EKind;
    std::vector<CTransparentButton*> radios;
    // wxRB_GROUP opens a group and the styles of 0 join it: the first three buttons belong
    // together and the fourth stands alone.
    for (const long style : {long{wxRB_GROUP}, 0L, 0L, long{wxRB_GROUP}})
        radios.push_back(new CTransparentButton(
            &m_panel, "Radio", CRect::At({10, 10 + 30 * int(radios.size())}, {100, 25}), EKind::RadioButton, style));
    const auto onOff = [&] {
        std::vector<bool> states;
        for (const CTransparentButton* radio : radios)
            states.push_back(radio->GetCheck());
        return states;
    };
    // Turned on beforehand and expected to stay on to the end, so that any step which clears
    // buttons beyond its own group shows up in the last place of onOff().
    radios[3]->SetCheck(true);
    Show();

    m_user.ClickOn(*radios[1]);
    ASSERT_TRUE(PumpUntil([&] { return radios[1]->GetCheck(); }));
    EXPECT_THAT(onOff(), testing::ElementsAre(false, true, false, true));

    // Setting the state from code has to clear the rest of the group just as a click does: button
    // 1 goes off.
    radios[2]->SetCheck(true);
    EXPECT_THAT(onOff(), testing::ElementsAre(false, false, true, true));

    // The arrows go round the group and stop at its end.
    radios[2]->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return radios[2]->HasFocus(); }));
    // Button 2 is the last of its group, so Down must lead back to button 0 and not on to button
    // 3. The arrow moves the check along with the focus.
    m_user.Press({WXK_DOWN});
    ASSERT_TRUE(PumpUntil([&] { return radios[0]->GetCheck(); }));
    EXPECT_THAT(onOff(), testing::ElementsAre(true, false, false, true));
    EXPECT_TRUE(radios[0]->HasFocus());
    EXPECT_EQ(radios[3]->GetGroup().size(), 1U);
}

TEST_F(SkinControls, AGroupBoxFramesItsAreaWithTheCaptionInAGapOfTheTopEdge)
{
    using EFrame = CSkinGroupBox::EFrame;
    struct SCase
    {
        const char* caption;
        long style;
        EFrame frame;
        bool outline;
        COLORREF top;      ///< the top edge, left of the gap
        COLORREF bottom;   ///< the last row
        COLORREF inBottom; ///< the row above
    };
    // An etched frame ends in a shadow row with a white row below it, and the outline turns that
    // last row black while the top edge keeps its shadow colour. A flat frame is black with white
    // inside it, with or without the outline. The empty caption covers a top edge without any gap.
    const SCase cases[] = {
        {"Left", 0, EFrame::Etched, false, kShadow, kWhite, kShadow},
        {"Right", wxALIGN_RIGHT, EFrame::Etched, true, kShadow, kBlack, kShadow},
        {"Centre", wxALIGN_CENTER_HORIZONTAL, EFrame::Flat, false, kBlack, kBlack, kWhite},
        {"", 0, EFrame::Flat, true, kBlack, kBlack, kWhite},
    };
    constexpr CSize kBoxSize{220, 70};
    std::vector<CSkinGroupBox*> boxes;
    for (const SCase& test : cases)
    {
        boxes.push_back(new CSkinGroupBox(&m_panel, test.caption, CRect::At({11, 9 + 80 * int(boxes.size())}, kBoxSize),
                                          test.style, test.frame));
        boxes.back()->SetOutline(test.outline);
    }
    Show();
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const SCase& test = cases[i];
        CSkinGroupBox& box = *boxes[i];
        SCOPED_TRACE(test.caption);
        wxClientDC measure(&box);
        measure.SetFont(box.GetFont());
        // The gap is as wide as the caption with a space on either side, and the top edge runs
        // through the middle of the text's height. An empty caption still measures two spaces
        // here, so its width is set to 0 separately below.
        const CSize extent = FromWx(measure.GetTextExtent(wxString(" ") + test.caption + " "));
        const int line = extent.cy / 2;
        const int width = *test.caption ? extent.cx : 0;
        const CSkinGroupBox::SGap gap = box.GetCaptionGap(kBoxSize, {width, extent.cy});
        EXPECT_EQ(gap.right - gap.left, width);
        if (test.style == wxALIGN_CENTER_HORIZONTAL)
        {
            // The sum of both ends is twice the middle of the gap, so a difference of 2 allows the
            // middle to be one pixel off. A gap from 80 to 141 gives 221 against 220 and passes.
            EXPECT_LE(std::abs(gap.left + gap.right - kBoxSize.cx), 2);
        }

        EXPECT_TRUE(Shows(box, [&](const wxImage& shown) {
            const auto at = [&](int x, int y) { return ColorAt(shown, {x, y}); };
            // Samples the left edge just below the corner, the top edge on both sides of the gap,
            // the last two rows and the last column. For an empty caption gap.left equals
            // gap.right, so the two samples of the top edge are neighbours and show that the line
            // is unbroken there.
            bool frame = at(0, line + 5) == test.top && at(gap.left, line) == test.top &&
                         at(gap.right + 1, line) == test.top && at(kBoxSize.cx / 2, kBoxSize.cy - 1) == test.bottom &&
                         at(kBoxSize.cx / 2, kBoxSize.cy - 2) == test.inBottom &&
                         at(kBoxSize.cx - 1, kBoxSize.cy / 2) == test.bottom;
            // The top edge stops after the gap's first column and resumes after its last; the caption is dark.
            if (width > 0)
            {
                wxImage caption = shown.GetSubImage({gap.left, 0, width, extent.cy});
                frame = frame && RedOf(Darkest(caption)) < kDarkText && at(gap.left + 1, line) != test.top;
            }
            return frame;
        })) << i;
    }
}

TEST_F(SkinControls, AnImageCheckBoxShowsItsThreeStates)
{
    CCheckImageButton& button = *new CCheckImageButton(&m_panel, "Subfolders", CRect::At({10, 10}, {120, 24}));
    Show();
    const auto showsImage = [&](int id) {
        const wxImage image = LoadImageResource(id);
        return Shows(button, [&](const wxImage& shown) {
            // The box is 13 by 13 pixels at the left edge and begins in row (24 - 12) / 2 = 6 of
            // the 24 pixel high button.
            const wxImage box = shown.GetSubImage({0, (24 - 12) / 2, 13, 13});
            // wxImage keeps three bytes per pixel and no padding between rows, so 13 * 13 * 3 =
            // 507 bytes are the whole box. This holds only while the image resource is 13 pixels
            // wide too.
            return std::equal(image.GetData(), image.GetData() + 13 * 13 * 3, box.GetData());
        });
    };
    EXPECT_TRUE(showsImage(IDB_CHECK_UNCHECKED));

    m_user.ClickOn(button);
    ASSERT_TRUE(PumpUntil([&] { return m_events[&button] == 1; }));
    EXPECT_TRUE(button.GetCheck());
    EXPECT_TRUE(showsImage(IDB_CHECK_CHECKED));

    m_user.Press({WXK_SPACE});
    ASSERT_TRUE(PumpUntil([&] { return m_events[&button] == 2; }));
    EXPECT_FALSE(button.GetCheck());
    EXPECT_TRUE(showsImage(IDB_CHECK_UNCHECKED));

    // A number other than 0 and 1 must count as checked and show the ordinary checked image.
    button.SetCheck(5);
    EXPECT_TRUE(button.GetCheck());
    EXPECT_TRUE(showsImage(IDB_CHECK_CHECKED));
    // The disabled image takes the place of both states, so it is tried with the button on and
    // off. Enabling at the end of a round restores the button for the next one.
    for (const bool checked : {true, false})
    {
        button.SetCheck(checked);
        button.Disable();
        EXPECT_EQ(button.GetImageIndex(), 2);
        EXPECT_TRUE(showsImage(IDB_CHECK_DISABLED));
        button.Enable();
    }
}

TEST_F(SkinControls, AnImageCheckBoxBeginsItsCaptionEighteenPixelsIn)
{
    // The same caption in the same font, right of a plain box, begins 17 pixels in.
    const wxString caption = "Search Subfolders";
    CTransparentButton& plain = *new CTransparentButton(&m_panel, caption, CRect::At({10, 10}, {160, 24}));
    CCheckImageButton& pictured = *new CCheckImageButton(&m_panel, caption, CRect::At({10, 50}, {160, 24}));
    // A focused button frames its caption: the focus goes to one out of the way, and the plain one is painted anew
    // after it has left.
    auto* focused = new CTransparentButton(&m_panel, "", CRect::At({470, 370}, {20, 20}));
    Show();
    focused->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return focused->HasFocus(); }));
    int paints = 0;
    // A handler bound here runs before the button's own, and without Skip the button would not be
    // painted at all. The count tells when the repaint asked for below has begun.
    plain.Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    plain.Refresh();
    ASSERT_TRUE(PumpUntil([&] { return paints > 0; }));

    // The first column of black text right of the box.
    const auto captionStart = [](const wxImage& shown) {
        // The search goes column by column, so the first hit is the leftmost ink. It starts at 13
        // to pass over the box.
        for (int x = 13; x < shown.GetWidth(); ++x)
            for (int y = 0; y < shown.GetHeight(); ++y)
                if (RedOf(ColorAt(shown, {x, y})) < kDarkText)
                    return x;
        return -1;
    };
    int plainStart = -1;
    ASSERT_TRUE(Shows(plain, [&](const wxImage& shown) { return (plainStart = captionStart(shown)) > 0; }));
    int picturedStart = -1;
    EXPECT_TRUE(Shows(pictured,
                      [&](const wxImage& shown) {
                          // The first letter's own margin is the same in both captions, so
                          // comparing ink with ink leaves it out. With plain captions at 17 and
                          // their ink at 18, the pictured one must show its ink at 18 - 17 + 18 =
                          // 19.
                          return (picturedStart = captionStart(shown)) ==
                                 plainStart - CTransparentButton::kCaptionLeft + 18;
                      }))
        << "the caption's ink begins at " << picturedStart << " instead of " << plainStart + 1;
}

TEST_F(SkinControls, ADisabledListShowsTheTileWithItsItemsOrOnlyTheTile)
{
    // Odd places, so that a tile begun at the list's own corner would not line up.
    auto* tiled = new CTiledListCtrl(&m_panel);
    tiled->SetSize(13, 7, 200, 100);
    tiled->AppendColumn({}, wxLIST_FORMAT_LEFT, 150);
    auto* icons = new CIconListBox(&m_panel);
    icons->SetSize(229, 11, 200, 100);
    for (CTiledListCtrl* list : {tiled, static_cast<CTiledListCtrl*>(icons)})
        for (const char* text : {"MMMM One", "MMMM Two", "MMMM Three"})
            list->InsertItem(list->GetItemCount(), text);
    tiled->Disable();
    icons->Disable();
    Show();

    // Captures the window that holds the rows and not the whole list, so that borders or other
    // parts of the control do not count.
    const auto rowsShow = [this](const CTiledListCtrl& list, const std::function<bool(const wxImage&)>& check) {
        return PumpUntil([&] { return check(CaptureScreen(list.GetRowsWindow().GetScreenRect())); });
    };
    const auto onlyTile = [this](const CTiledListCtrl& list) {
        return [&list, this](const wxImage& shown) {
            // The panel is the frame's only child and fills its client area, so frame coordinates
            // serve as panel coordinates here. Asking for the rows window's place on the screen
            // includes its offset inside the list.
            const CPoint corner = FromWx(m_frame.ScreenToClient(list.GetRowsWindow().GetScreenPosition()));
            for (int y = 0; y < shown.GetHeight(); ++y)
                for (int x = 0; x < shown.GetWidth(); ++x)
                    if (ColorAt(shown, {x, y}) != TileColor(CPoint{x, y} + corner))
                        return false;
            return true;
        };
    };
    const auto hasText = [](const wxImage& shown) { return RedOf(Darkest(shown)) < kDarkText; };
    const auto textOnTile = [&](const CTiledListCtrl& list) {
        return [&list, &onlyTile, &hasText](const wxImage& shown) {
            // The last ten rows lie below the three items, so nothing there may be darker than
            // 0xA0, the lowest red of the tile. A grey background behind the text would fail this.
            const wxImage bottom = shown.GetSubImage({0, shown.GetHeight() - 10, shown.GetWidth(), 10});
            return hasText(shown) && !onlyTile(list)(shown) && RedOf(Darkest(bottom)) >= 0xA0;
        };
    };

    EXPECT_TRUE(rowsShow(*tiled, onlyTile(*tiled)));
    EXPECT_TRUE(rowsShow(*icons, textOnTile(*icons)));
    // The test asks for no repaint, so the setter itself has to bring the emptied list to the
    // screen.
    icons->SetKeepEmptyWhenDisabled(true);
    EXPECT_TRUE(rowsShow(*icons, onlyTile(*icons)));

    tiled->Enable();
    icons->Enable();
    EXPECT_TRUE(rowsShow(*tiled, hasText));
    EXPECT_TRUE(rowsShow(*icons, hasText));
}

TEST_F(SkinControls, ATabShowsTooLongATextCutShortAndAClickChoosesTheTab)
{
    // The tabs are 60 pixels wide and leave 3 on either side of the text, hence the 54 passed to
    // FitText below.
    auto* tabs = new CColorTabCtrl(&m_panel, CRect::At({13, 7}, {300, 24}), 60);
    tabs->SetTabs({"A much too long caption", "Disc"});
    std::vector<int> chosen;
    tabs->SetOnSelChange([&](int index) { chosen.push_back(index); });
    Show();

    wxClientDC dc(tabs);
    dc.SetFont(tabs->GetFont());
    const wxString fitted = CColorTabCtrl::FitText(dc, tabs->GetTabs()[0], 54);
    EXPECT_TRUE(fitted.StartsWith("A ") && fitted.EndsWith("...")) << fitted;
    EXPECT_LE(dc.GetTextExtent(fitted).x, 54);
    EXPECT_EQ(CColorTabCtrl::FitText(dc, "Disc", 54), "Disc");

    // Nothing of the long text spills into the next tab.
    EXPECT_TRUE(Shows(*tabs, [&](const wxImage& shown) {
        const auto dark = [&](const CRect& area) {
            for (int y = area.top; y < area.bottom; ++y)
                for (int x = area.left; x < area.right; ++x)
                    if (RedOf(ColorAt(shown, {x, y})) < kDarkText)
                        return true;
            return false;
        };
        // The first tab's text fills columns 3 to 57 at most. The strip that must stay free of ink
        // crosses the border at 60 into the second tab, whose text is looked for two rows lower
        // because that tab is not chosen.
        return dark({3, 3, 57, 20}) && !dark({57, 3, 68, 20}) && dark({63, 5, 117, 22});
    }));

    const wxRect second = ToWx(tabs->GetItemRect(1));
    m_user.MouseMove(tabs->ClientToScreen(second.GetTopLeft() + second.GetSize() / 2));
    m_user.MouseClick();
    EXPECT_TRUE(PumpUntil([&] { return tabs->GetCurSel() == 1; }));
    // The callback must have run exactly once, with the index of the clicked tab.
    EXPECT_THAT(chosen, testing::ElementsAre(1));
    // The chosen tab reaches up to row 0 and the other one stands lower, so the click has to swap
    // the two heights.
    EXPECT_EQ(tabs->GetItemRect(1).top, 0);
    EXPECT_GT(tabs->GetItemRect(0).top, 0);
}
