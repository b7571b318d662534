/*
 * Shows, for the selected object, the controls that can change it, and passes what the user picks
 * to the view's editor. The row is a mixture: menus, boxes and captioned buttons are child windows
 * that are made once and then shown, hidden or moved, while the bold, italic, underline and
 * alignment buttons are painted by the bar itself from m_arrEntries. ShowControlsFor picks the set
 * of controls, and a new entry list goes through SetLayout only when the row has changed. In the
 * other direction, RunCommand and ClickFormatButton wrap their edits in undo steps, and ShowFormat
 * brings the format at the cursor back into the bar.
 */
#include "frame/PropertiesBar.h"

#include "app/LabelTerms.h"
#include "app/OrvelleApp.h"
#include "app/SettingNames.h"
#include "canvas/OrvelleView.h"
#include "controls/ButtonMenu.h"
#include "controls/FontCombos.h"
#include "controls/MessageDlg.h"
#include "frame/BarPainting.h"
#include "frame/DockManager.h"
#include "frame/MainFrame.h"
#include "platform/CatchAll.h"
#include "platform/DC.h"
#include "platform/WxConversions.h"
#include "res/IconIndices.h"

#include <wx/dcclient.h>

namespace
{
// The width is only the starting size, since SetLayout computes a new one for each row. The height
// is fixed and also bounds the painting and the hit test.
constexpr CSize kBarSize{670, 26};
constexpr int kButtonTop = 1;
constexpr int kButtonHeight = 24;
// Added to the width of a caption by FitButton. A caption 100 pixels wide makes a menu button of
// 147 and a plain button of 133.
constexpr int kMenuArrowRoom = 47;
constexpr int kButtonRoom = 33;
constexpr int kFitGap = 8;
constexpr int kFontNameWidth = 150;
/// Still wide enough for the start of a face's name.
constexpr int kNarrowestFontName = 90;
// A first page of exactly this height is taken for a sheet with one disc, for which
// ShowSectionControls offers no disc position.
constexpr int kSingleDiscSheetHeight = 5500;
// A text whose name starts with this gets no linking menu.
constexpr char kTextPrefix[] = "Text";

// The text is more than a caption. For angle, wrapping, track numbers and track layout, RunCommand
// hands the chosen text to the editor as the value, and ShowTextControls finds the current item by
// comparing texts, so rewording one of those changes data. The icon is an index into the
// application's m_imageList19.
struct CItem
{
    int icon;
    ECommandId id;
    const char* text;
};

constexpr CItem kAspectItems[] = {{kLockAspectIcon, ID_LOCK_ASPECT, "Lock Aspect Ratio"},
                                  {kUnlockAspectIcon, ID_UNLOCK_ASPECT, "Unlock Aspect Ratio"}};
// This list and the one for two discs share their ids, so RunCommand needs no distinction. They
// must differ in length, because FillDiscPositionItems tells them apart by the number of items.
constexpr CItem kSingleDiscItems[] = {{kDiscOnTopIcon, ID_DISC_TOP, "Top Position"},
                                      {kDiscOnBottomIcon, ID_DISC_BOTTOM, "Bottom Position"},
                                      {kDuplicateDiscIcon, ID_DUPLICATE_DISC, "Duplicate Disc"}};
constexpr CItem kDoubleDiscItems[] = {{kDiscOnTopIcon, ID_DISC_TOP, "Disc 1 on Top"},
                                      {kDiscOnBottomIcon, ID_DISC_BOTTOM, "Disc 1 on Bottom"}};
// FillMarginItems recognises the unit by the fifth character of the chosen text, here an inch mark
// as in "0.05''" and in the millimetre list an m as in "1.3 mm". New captions have to keep that.
constexpr CItem kInchMarginItems[] = {{kNoMarginIcon, ID_MARGIN_0, "0.00'' Text Margin"},
                                      {kSmallMarginIcon, ID_MARGIN_1, "0.05'' Text Margin"},
                                      {kMediumMarginIcon, ID_MARGIN_2, "0.10'' Text Margin"},
                                      {kLargeMarginIcon, ID_MARGIN_3, "0.15'' Text Margin"}};
constexpr CItem kMillimetreMarginItems[] = {{kNoMarginIcon, ID_MARGIN_0, "0.0 mm Text Margin"},
                                            {kSmallMarginIcon, ID_MARGIN_1, "1.3 mm Text Margin"},
                                            {kMediumMarginIcon, ID_MARGIN_2, "2.5 mm Text Margin"},
                                            {kLargeMarginIcon, ID_MARGIN_3, "3.8 mm Text Margin"}};
constexpr CItem kAngleItems[] = {{kAngle0Icon, ID_ANGLE_0, "0 degrees"},
                                 {kAngle90Icon, ID_ANGLE_90, "90 degrees"},
                                 {kAngle270Icon, ID_ANGLE_270, "270 degrees"},
                                 {kAngle180Icon, ID_ANGLE_180, "180 degrees"}};
// Track wrapping has to stay last: ShowTextControls leaves it out by filling only the first three
// items.
constexpr CItem kWrapItems[] = {{kSingleLineIcon, ID_SINGLE_LINE, Wrap::SingleLine},
                                {kMultiLineIcon, ID_MULTI_LINE, Wrap::MultiLine},
                                {kWordWrapIcon, ID_WORD_WRAP, Wrap::Word},
                                {kTrackWrapIcon, ID_TRACK_WRAP, Wrap::Track}};
constexpr CItem kLinkingItems[] = {{kLinkOnIcon, ID_LINKING_ON, "Text Linking ON"},
                                   {kLinkOffIcon, ID_LINKING_OFF, "Text Linking OFF"}};
constexpr CItem kTrackNumberItems[] = {{kNumbersAndTimesIcon, ID_NUMBERS_AND_TIMES, TrackColumns::NumbersAndTimes},
                                       {kNumbersOnlyIcon, ID_NUMBERS_ONLY, TrackColumns::Numbers},
                                       {kTimesOnlyIcon, ID_TIMES_ONLY, TrackColumns::Times},
                                       {kTextOnlyIcon, ID_TEXT_ONLY, TrackColumns::TextOnly}};
// The six items here and the three of the case list are told apart by their number in
// ShowTextControls. Both lists offer TrackLayout::TwoColumns under different ids; the editor is
// given the text, so the two come to the same value.
constexpr CItem kDiscTrackLayoutItems[] = {{kTracksLeftIcon, ID_TRACKS_LEFT, "Left Side"},
                                           {kTracksRightIcon, ID_TRACKS_RIGHT, "Right Side"},
                                           {kTracksTopIcon, ID_TRACKS_TOP, "Top"},
                                           {kTracksBottomIcon, ID_TRACKS_BOTTOM, "Bottom"},
                                           {kTracksTopBottomIcon, ID_TRACKS_TOP_BOTTOM, TrackLayout::TopAndBottom},
                                           {kTracksBothSidesIcon, ID_TRACKS_TWO_COLUMNS_DISC, TrackLayout::TwoColumns}};
constexpr CItem kCaseTrackLayoutItems[] = {{kOneColumnIcon, ID_ONE_COLUMN, TrackLayout::OneColumn},
                                           {kTwoColumnsIcon, ID_TWO_COLUMNS, TrackLayout::TwoColumns},
                                           {kTableFormatIcon, ID_TABLE_FORMAT, TrackLayout::Table}};

constexpr char kDoubleDiscTip[] =
    "This option creates a duplicate of the same disc on the same page.\r\n\r\nTo create two different discs on the "
    "same page you will need to\r\nstart with a Double Disc template. To change the template click\r\n'New' from the "
    "File menu.\r\n   ";

// Replaces the items by the first count entries of the table, where count must not exceed N. For
// example, a count of 3 on kWrapItems drops track wrapping.
template <std::size_t N>
void FillItems(CButtonMenu& button, const CItem (&items)[N], std::size_t count = N)
{
    button.RemoveAllItems();
    for (std::size_t i = 0; i < count; ++i)
        button.AddItem(items[i].text, items[i].id, items[i].icon);
}

// Both ends belong to the range. Callers depend on the numeric order of the command ids, not on
// the order in which a menu shows them.
bool IsInRange(int id, ECommandId first, ECommandId last)
{
    return id >= first && id <= last;
}

// Needs the four margin ids to be consecutive. ID_MARGIN_2 gives 2 * 50 = 100, which goes with the
// caption 0.10'', so a unit is a thousandth of an inch whichever list is shown.
int MarginOf(int id)
{
    return (id - ID_MARGIN_0) * 50;
}
} // namespace

CPropertiesBar::CPropertiesBar(CMainFrame& frame)
    : CTiledBar(frame, IDW_PROPERTIES_BAR, {kBarSize.cx, kBarSize.cy}), m_frame(frame)
{
    Bind(wxEVT_PAINT, &CPropertiesBar::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CPropertiesBar::OnLButtonDown, this);
    // The second of two quick clicks arrives as a double click. Without this binding, clicking
    // Bold twice in a hurry would switch it only once.
    Bind(wxEVT_LEFT_DCLICK, &CPropertiesBar::OnLButtonDown, this);
    Bind(wxEVT_MOTION, &CPropertiesBar::OnMouseMove, this);
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) {
        if (m_nHotEntry >= 0)
        {
            m_nHotEntry = -1;
            Refresh(false);
        }
    });
    Bind(EVT_BUTTON_MENU_COMMAND, &CPropertiesBar::OnMenuCommand, this);
    // Skipping lets the toolkit's own size handling go on. Size events that come before there is a
    // text row do nothing, because FitTextRow looks for the font name entry first.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        CatchAll(EError::PropertiesResize, [&] { FitTextRow(); });
    });
    CreateControls();
}

CPropertiesBar::~CPropertiesBar() = default;

// The controls are children of the bar, so the toolkit destroys them with it. Those made with an
// empty rectangle get their place from FitButton when they are first needed.
void CPropertiesBar::CreateControls()
{
    CatchAll(EError::PropertiesCreate, [&] {
        const CImageList& icons = GetApp().m_imageList19;
        // With caption false, the button is told not to show the text of its item. The captioned
        // ones are measured by FitButton; the others keep the size given here.
        const auto menu = [&](const CRect& rect, bool caption, bool visible) {
            auto* button = new CButtonMenu(this, icons, rect);
            button->m_bShowItemText = caption;
            button->SetCaptionCentered(false);
            button->SetFont(GetApp().m_fontUIScaled);
            button->Show(visible);
            return button;
        };
        // The click is sent to RunCommand with the button's id, the same way that a choice in one
        // of the menus takes.
        const auto iconButton = [&](const char* caption, int icon, ECommandId id, const char* tip) {
            auto* button = new COwnerButton(this, caption);
            button->SetIcons(icons.GetBitmap(icon));
            button->SetCaptionCentered(false);
            button->SetFont(GetApp().m_fontUIScaled);
            button->SetTooltipText(tip);
            button->Hide();
            button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { RunCommand(id); });
            return button;
        };

        m_pAspect = menu({}, true, false);
        FillItems(*m_pAspect, kAspectItems);
        m_pAspect->SetTooltipText("Maintains the original proportions of the image.");
        m_pSetBackground = iconButton("Set as Background", kSetBackgroundIcon, ID_SET_AS_BACKGROUND,
                                      "Sets the image as the background.");
        m_pBringToFront = iconButton("Bring to Front", kBringToFrontIcon, ID_BRING_TO_FRONT,
                                     "Brings the image to the front of all other images.");
        m_pChangePaper = iconButton("Change Label Paper", kChangePaperIcon, ID_CHANGE_PAPER_BUTTON,
                                    "Opens the 'Change Label Paper' dialog box.");
        // Left empty here, as its items depend on the view's units; FillMarginItems fills it
        // later. The wrap, linking and track layout menus also wait for an object.
        m_pMargin = menu({}, true, false);
        m_pMargin->SetTooltipText("Sets the distance between the text and the edge of the disc.");
        m_pDiscPosition = menu({}, true, false);
        FillItems(*m_pDiscPosition, kSingleDiscItems);
        m_pDiscPosition->SetTooltipText("Sets the disc position on the label paper.");

        // Gives the keyboard back to the label, so that typing goes on there.
        const auto done = [this] { m_frame.GetActiveView().SetFocus(); };
        m_pFontName = new CFontNameCombo(
            this, {0, 2, kFontNameWidth, 22},
            [this](const std::string& face) {
                InUndoStep(EError::ApplyFace, [&] {
                    COrvelleView& view = m_frame.GetActiveView();
                    // The change is recorded once before and once after the edit, so that the undo
                    // step holds both states. Relayout comes before the second record, which then
                    // describes the finished text.
                    view.RecordUndoChange("prevFont");
                    view.m_editor.SetFontName(face);
                    view.m_editor.Relayout(false, true);
                    view.RecordUndoChange("nextFont");
                });
            },
            done);
        m_pFontName->SetFont(GetApp().m_fontUIScaled);
        m_pFontName->SetToolTip("Font Name");
        m_pFontName->Hide();
        m_pFontName->FillFontList();
        m_pFontSize = new CFontSizeCombo(
            this, {158, 2, 102, 22},
            [this](const std::string& size) {
                InUndoStep(EError::ApplySize, [&] {
                    COrvelleView& view = m_frame.GetActiveView();
                    view.RecordUndoChange("prevFont");
                    view.m_editor.SetFontSize(size);
                    view.m_editor.Relayout(false, true);
                    view.RecordUndoChange("nextFont");
                });
            },
            [this] { m_frame.GetActiveView().m_editor.UpdateFormatControls(); }, done);
        m_pFontSize->SetFont(GetApp().m_fontUIScaled);
        m_pFontSize->SetToolTip("Font Size");
        m_pFontSize->Hide();

        // These rectangles hold left, top, right and bottom, so each button is 40 wide. The left
        // edges are only a start: FitTextRow moves the buttons to their entries and keeps the top.
        m_pAngle = menu({440, 1, 480, 25}, false, true);
        FillItems(*m_pAngle, kAngleItems);
        m_pAngle->SetTooltipText("Angle");
        m_pWrap = menu({487, 1, 527, 25}, false, true);
        m_pWrap->SetTooltipText("Text Wrapping");
        m_pLinking = menu({534, 1, 574, 25}, false, false);
        m_pLinking->SetTooltipText("Text Linking");
        m_pTrackNumbers = menu({581, 1, 621, 25}, false, false);
        FillItems(*m_pTrackNumbers, kTrackNumberItems);
        m_pTrackNumbers->SetTooltipText("Track Numbers and Track Times");
        m_pTrackLayout = menu({628, 1, 668, 25}, false, false);
        m_pTrackLayout->SetTooltipText("Track Layout");
    });
}

// Puts a captioned button at x, sized to its caption, and returns the width so that the caller can
// place the next one. The flag is set when the button had to move or grow and is never cleared, so
// one flag can collect the changes of a whole row. The step numbers tell CatchAllSteps how far the
// work had come.
int CPropertiesBar::FitButton(COwnerButton& control, int x, bool& moved)
{
    int width = 0;
    CatchAllSteps(EError::FitButton, [&](int& step) {
        step = 1;
        wxClientDC dc(this);
        dc.SetFont(GetApp().m_fontUIScaled);
        step = 2;
        // A menu button is a COwnerButton too, so its real type decides whether room for the arrow
        // is added.
        const int room = dynamic_cast<CButtonMenu*>(&control) ? kMenuArrowRoom : kButtonRoom;
        width = dc.GetTextExtent(control.GetLabel()).x + room;
        step = 3;
        const wxRect wanted{x, kButtonTop, width, kButtonHeight};
        if (control.GetRect() != wanted)
        {
            step = 4;
            control.SetSize(wanted);
            control.Refresh(false);
            moved = true;
        }
        step = 5;
    });
    return width;
}

// Like FitButton, this only ever sets the flag. IsShown gives the control's own state, so the
// comparison also holds while the bar itself is hidden.
void CPropertiesBar::SetShown(wxWindow& control, bool show, bool& changed)
{
    if (control.IsShown() == show)
        return;
    control.Show(show);
    changed = true;
}

// Without an object the view's current one is used, and without that either, the bar stays as it
// is. The order of the tests matters: an object that has both a fill and a text gets the section
// controls.
void CPropertiesBar::ShowControlsFor(const CRichChild* object)
{
    CatchAll(EError::ShowControlsFor, [&] {
        COrvelleView& view = m_frame.GetActiveView();
        if (!object)
            object = view.GetCurrentObject();
        if (!object)
            return;
        bool changed = false;
        if (object->m_strType == Kind::Page)
            ShowPageControls(changed);
        else if (object->IsImage())
            ShowImageControls(*object, changed);
        else if (object->HasFill())
            ShowSectionControls(*object, changed);
        else if (object->HasText())
            ShowTextControls(*object, changed);
        // The dock manager is asked to fit the bar only after a change, when SetLayout has already
        // given it its new minimum size.
        if (changed)
            m_frame.GetDockManager().FitToolbar(*this);
        Refresh(false);
    });
}

// The plain Hide calls do not count as changes. Coming from an image or a text, the paper button
// appears and sets the flag; coming from a disc section, that button is already there, so the
// disappearing margin menu has to set it.
void CPropertiesBar::ShowPageControls(bool& changed)
{
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_pFontName, m_pFontSize, m_pAspect, m_pBringToFront,
                                                              m_pSetBackground, m_pDiscPosition, m_pAngle, m_pWrap,
                                                              m_pLinking, m_pTrackNumbers, m_pTrackLayout})
        control->Hide();
    SetShown(*m_pMargin, false, changed);
    SetShown(*m_pChangePaper, true, changed);
    const int width = FitButton(*m_pChangePaper, 0, changed);
    if (changed)
        SetLayout({{ID_CHANGE_PAPER_BUTTON, width - 5}, {ID_PROPERTIES_PLACEHOLDER, kPlainButtonWidth}});
}

void CPropertiesBar::ShowImageControls(const CRichChild& image, bool& changed)
{
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{m_pFontName, m_pFontSize, m_pChangePaper, m_pDiscPosition, m_pMargin,
                                          m_pAngle, m_pWrap, m_pLinking, m_pTrackNumbers, m_pTrackLayout})
        control->Hide();
    SetShown(*m_pAspect, true, changed);
    SetShown(*m_pBringToFront, true, changed);
    SetShown(*m_pSetBackground, true, changed);
    // Chosen before the buttons are fitted, so that FitButton measures the caption as it now
    // stands.
    const int wanted = image.AspectRatio() ? ID_LOCK_ASPECT : ID_UNLOCK_ASPECT;
    if (m_pAspect->GetCurrentId() != wanted)
        m_pAspect->SelectById(wanted);
    // Each button starts 8 pixels after the one before. With widths of 100 and 90, the second
    // stands at 108 and the third at 108 + 90 + 8 = 206.
    const int w0 = FitButton(*m_pSetBackground, 0, changed);
    const int w1 = FitButton(*m_pBringToFront, w0 + kFitGap, changed);
    const int w2 = FitButton(*m_pAspect, w0 + kFitGap + w1 + kFitGap, changed);
    if (changed)
        SetLayout({{ID_SET_AS_BACKGROUND, w0},
                   {0, kSeparatorWidth},
                   {ID_BRING_TO_FRONT, w1},
                   {0, kSeparatorWidth},
                   {ID_ASPECT_MENU, w2 - 5},
                   {ID_PROPERTIES_PLACEHOLDER, kPlainButtonWidth}});
}

// Refills the menu only when it is empty or still shows the other unit; otherwise the items and
// the choice stay. The caller selects the item for the current margin afterwards, since a refill
// throws the old choice away.
void CPropertiesBar::FillMarginItems()
{
    const bool inches = m_frame.GetActiveView().m_strUnits == "Inches";
    const std::string current = WxToAnsi(m_pMargin->GetCurrentText());
    // In "1.3 mm Text Margin" the character at index 4 is m, in "0.05'' Text Margin" it is the
    // first inch mark. The length test keeps a short text from being read past its end.
    const auto fifth = [&](char c) { return current.size() > 4 && current[4] == c; };
    if (inches && (current.empty() || fifth('m')))
        FillItems(*m_pMargin, kInchMarginItems);
    else if (!inches && (current.empty() || fifth('\'')))
        FillItems(*m_pMargin, kMillimetreMarginItems);
}

void CPropertiesBar::FillDiscPositionItems(bool doubleDisc)
{
    // The number of items shows which list is loaded, so the menu is rebuilt only when the disc
    // mode has changed.
    const int wanted = doubleDisc ? 2 : 3;
    if (m_pDiscPosition->GetItemCount() != wanted)
    {
        if (doubleDisc)
            FillItems(*m_pDiscPosition, kDoubleDiscItems);
        else
            FillItems(*m_pDiscPosition, kSingleDiscItems);
    }
    const int position = m_frame.GetActiveView().m_printOptions.discPosition;
    // Position 1 is the top, 2 the bottom, and any other value selects the duplicate disc.
    // RunCommand maps the ids back to the same numbers.
    m_pDiscPosition->SelectById(position == 1 ? ID_DISC_TOP : position == 2 ? ID_DISC_BOTTOM : ID_DUPLICATE_DISC);
}

// A section that is not on the disc page gets only the paper button. On the disc page the margin
// menu is added, and the position menu too unless the sheet has one disc.
void CPropertiesBar::ShowSectionControls(const CRichChild& section, bool& changed)
{
    COrvelleView& view = m_frame.GetActiveView();
    const CRichChild* page1 = view.FindObject(ObjectName::Page1);
    const bool singleDiscSheet = page1 && page1->Height() == kSingleDiscSheetHeight;
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{m_pFontName, m_pFontSize, m_pAspect, m_pBringToFront, m_pSetBackground,
                                          m_pAngle, m_pWrap, m_pLinking, m_pTrackNumbers, m_pTrackLayout})
        control->Hide();
    SetShown(*m_pChangePaper, true, changed);

    const bool discPage = section.m_strPage == PageNumber::Discs;
    if (discPage)
    {
        SetShown(*m_pDiscPosition, !singleDiscSheet, changed);
        SetShown(*m_pMargin, true, changed);
        FillMarginItems();
        // Only margins of 0, 50, 100 and 150 have an item; another value leaves the choice in the
        // menu untouched.
        const int margin = section.TextMargin();
        for (const int id : {ID_MARGIN_0, ID_MARGIN_1, ID_MARGIN_2, ID_MARGIN_3})
            if (MarginOf(id) == margin)
                m_pMargin->SelectById(id);
        if (!singleDiscSheet)
            FillDiscPositionItems(view.m_strDiscMode == DiscMode::Double);
    }
    else
    {
        SetShown(*m_pDiscPosition, false, changed);
        SetShown(*m_pMargin, false, changed);
    }

    // Fitting comes after the menus are filled and selected, because it measures their captions. A
    // button that is not shown keeps the width 0 and is left out of the layout below.
    const int wP = FitButton(*m_pChangePaper, 0, changed);
    int wM = 0;
    int wD = 0;
    if (discPage)
    {
        wM = FitButton(*m_pMargin, wP + kFitGap, changed);
        if (!singleDiscSheet)
            wD = FitButton(*m_pDiscPosition, wP + kFitGap + wM + kFitGap, changed);
    }
    // The buttons already stand where they should, so the entry list and the bar's size can stay
    // too.
    if (!changed)
        return;
    if (discPage && singleDiscSheet)
        SetLayout({{ID_CHANGE_PAPER_BUTTON, wP},
                   {0, kSeparatorWidth},
                   {ID_MARGIN_MENU, wM},
                   {ID_PROPERTIES_PLACEHOLDER, kPlainButtonWidth}});
    else if (discPage)
        SetLayout({{ID_CHANGE_PAPER_BUTTON, wP},
                   {0, kSeparatorWidth},
                   {ID_MARGIN_MENU, wM},
                   {0, kSeparatorWidth},
                   {ID_DISC_POSITION_MENU, wD - 5},
                   {ID_PROPERTIES_PLACEHOLDER, kPlainButtonWidth}});
    else
        SetLayout({{ID_CHANGE_PAPER_BUTTON, wP}, {ID_PROPERTIES_PLACEHOLDER, kPlainButtonWidth}});
}

// Brings the menus in line with the text first and rebuilds the entries only if a control appeared
// or vanished. The format pictures are refreshed in either case, since two texts with the same row
// can still differ in format.
void CPropertiesBar::ShowTextControls(const CRichChild& text, bool& changed)
{
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_pAspect, m_pBringToFront, m_pSetBackground,
                                                              m_pChangePaper, m_pDiscPosition, m_pMargin})
        control->Hide();
    SetShown(*m_pFontName, true, changed);
    SetShown(*m_pFontSize, true, changed);
    // The angle and wrap buttons are not part of the other layouts.
    SetShown(*m_pAngle, true, changed);
    SetShown(*m_pWrap, true, changed);

    if (m_pAngle->GetCurrentText() != AnsiToWx(text.Angle()))
        m_pAngle->SelectByText(AnsiToWx(text.Angle()));

    const bool track = text.m_strType == Kind::Track;
    // The condition covers both parts before the question mark: a plain text gets 3 wrap styles,
    // and so does a track list in table layout. Any other track list gets 4, with track wrapping.
    const std::size_t wrapCount = !track || text.TextLayout() == TrackLayout::Table ? 3 : 4;
    if (m_pWrap->GetItemCount() != static_cast<int>(wrapCount))
        FillItems(*m_pWrap, kWrapItems, wrapCount);
    // Older labels call a text that keeps its line breaks "No Wrap".
    m_pWrap->SelectByText(AnsiToWx(text.WrapStyle() == "No Wrap" ? std::string(Wrap::MultiLine) : text.WrapStyle()));

    // A text named "Text1", for example, is free and has no linking menu, while one named "Artist"
    // counts as bound and gets it.
    const bool bound = !text.m_strName.starts_with(kTextPrefix);
    SetShown(*m_pLinking, bound, changed);
    if (bound)
    {
        // True for an empty menu, but also while OFF is chosen. The choice is made again right
        // after, so the refill loses nothing.
        if (m_pLinking->GetCurrentText() != "Text Linking ON")
            FillItems(*m_pLinking, kLinkingItems);
        m_pLinking->SelectById(text.LinkText() ? ID_LINKING_ON : ID_LINKING_OFF);
    }

    SetShown(*m_pTrackNumbers, track, changed);
    SetShown(*m_pTrackLayout, track, changed);
    if (track)
    {
        m_pTrackNumbers->SelectByText(AnsiToWx(text.TrackNumbers()));
        const bool discPage = text.m_strPage == PageNumber::Discs;
        // Six items mean the disc layouts and three the case layouts. The list has to be the right
        // one before SelectByText looks for the layout in it.
        if (m_pTrackLayout->GetItemCount() != (discPage ? 6 : 3))
        {
            if (discPage)
                FillItems(*m_pTrackLayout, kDiscTrackLayoutItems);
            else
                FillItems(*m_pTrackLayout, kCaseTrackLayoutItems);
        }
        m_pTrackLayout->SelectByText(AnsiToWx(text.TextLayout()));
    }

    if (changed)
    {
        // Entries with a picture are painted and clicked as format buttons; the others keep room
        // for a child window or a separator. The branches below add the menus that this text has.
        // The last menu gets a narrower entry than the others and is followed by the placeholder.
        std::vector<CEntry> entries{{ID_FONT_NAME, kFontNameWidth},
                                    {0, kSeparatorWidth},
                                    {ID_FONT_SIZE, 102},
                                    {0, kSeparatorWidth},
                                    {ID_BOLD, kTextButtonWidth, kBoldImage},
                                    {ID_ITALIC, kTextButtonWidth, kItalicImage},
                                    {ID_UNDERLINE, kTextButtonWidth, kUnderlineImage},
                                    {0, kSeparatorWidth},
                                    {ID_ALIGN_LEFT, kTextButtonWidth, kAlignLeftImage},
                                    {ID_ALIGN_CENTER, kTextButtonWidth, kAlignCenterImage},
                                    {ID_ALIGN_RIGHT, kTextButtonWidth, kAlignRightImage},
                                    {0, kSeparatorWidth},
                                    {ID_ANGLE_MENU, 39},
                                    {0, kSeparatorWidth}};
        if (!track && !bound)
            entries.insert(entries.end(), {{ID_WRAP_MENU, 16}, {ID_PROPERTIES_PLACEHOLDER, kTextButtonWidth}});
        else if (!track)
            entries.insert(entries.end(), {{ID_WRAP_MENU, 39},
                                           {0, kSeparatorWidth},
                                           {ID_LINKING_MENU, 16},
                                           {ID_PROPERTIES_PLACEHOLDER, kTextButtonWidth}});
        else
            entries.insert(entries.end(), {{ID_WRAP_MENU, 39},
                                           {0, kSeparatorWidth},
                                           {ID_LINKING_MENU, 39},
                                           {0, kSeparatorWidth},
                                           {ID_TRACK_NUMBERS_MENU, 39},
                                           {0, kSeparatorWidth},
                                           {ID_TRACK_LAYOUT_MENU, 16},
                                           {ID_PROPERTIES_PLACEHOLDER, kTextButtonWidth}});
        SetLayout(std::move(entries));
    }
    // New entries start with the pictures for a format that is off, so the right ones are put in
    // after every rebuild.
    m_frame.GetActiveView().m_editor.UpdateFormatControls();
    SetFormatImages(text);
}

// Repaints even when no picture has changed, unlike ShowFormat, which asks UpdateFormatImages
// first.
void CPropertiesBar::SetFormatImages(const CRichChild& text)
{
    UpdateFormatImages(text);
    Refresh(false);
}

// Bold, italic and underline come from the flags that ShowFormat stored, the alignment from the
// object itself. Rows without format buttons pass through unchanged, and the result tells whether
// a repaint is needed.
bool CPropertiesBar::UpdateFormatImages(const CRichChild& text)
{
    const std::vector<CEntry> before = m_arrEntries;
    for (CEntry& entry : m_arrEntries)
        switch (entry.id)
        {
        case ID_BOLD:
            entry.image = m_bBold ? kBoldOnImage : kBoldImage;
            break;
        case ID_ITALIC:
            entry.image = m_bItalic ? kItalicOnImage : kItalicImage;
            break;
        case ID_UNDERLINE:
            entry.image = m_bUnderline ? kUnderlineOnImage : kUnderlineImage;
            break;
        case ID_ALIGN_LEFT:
            entry.image = text.Alignment() == Align::Left ? kAlignLeftOnImage : kAlignLeftImage;
            break;
        case ID_ALIGN_CENTER:
            entry.image = text.Alignment() == Align::Center ? kAlignCenterOnImage : kAlignCenterImage;
            break;
        case ID_ALIGN_RIGHT:
            entry.image = text.Alignment() == Align::Right ? kAlignRightOnImage : kAlignRightImage;
            break;
        default:
            break;
        }
    return m_arrEntries != before;
}

// Shown at every key and every click into a text: the bar and its boxes are painted again only when they change.
void CPropertiesBar::ShowFormat(const std::string& face, const std::string& size, bool bold, bool italic,
                                bool underline)
{
    // Stored even when no text is selected, so the next text row that is laid out can start from
    // them.
    m_bBold = bold;
    m_bItalic = italic;
    m_bUnderline = underline;
    if (m_pFontName)
        m_pFontName->ShowFace(face);
    // Setting the same value again would disturb the box at every key, so it is compared first.
    if (m_pFontSize && m_pFontSize->GetValue() != AnsiToWx(size))
        m_pFontSize->SetValue(AnsiToWx(size));
    if (const CRichChild* object = m_frame.GetActiveView().GetCurrentObject();
        object && object->HasText() && UpdateFormatImages(*object))
        Refresh(false);
}

// Takes over a new row and sizes the bar to the sum of its widths, but never below one plain
// button.
void CPropertiesBar::SetLayout(std::vector<CEntry> entries)
{
    m_arrEntries = std::move(entries);
    ++m_nRebuilds;
    // The hot entry is an index into the old list and may mean something else in the new one.
    m_nHotEntry = -1;
    int width = 0;
    for (const CEntry& entry : m_arrEntries)
        width += entry.width;
    const wxSize size{std::max(width, kPlainButtonWidth), kBarSize.cy};
    // FitTextRow compares this minimum with the actual size, so it has to be set first. The call
    // at the end is needed because SetSize sends no size event when the size stays the same.
    SetMinSize(size);
    SetSize(size);
    FitTextRow();
}

// Takes the missing width from the font name box when the bar is narrower than its row, and gives
// it back when there is room again. The other controls are moved to follow. Rows without a font
// name entry are left alone.
void CPropertiesBar::FitTextRow()
{
    const auto name = std::ranges::find(m_arrEntries, int{ID_FONT_NAME}, &CEntry::id);
    if (name == m_arrEntries.end() || !m_pFontName)
        return;
    // The minimum size was computed with the box at its full 150 and is not changed here, so
    // shrinking does not feed back into the next call. With a minimum of 700, a bar of 680 gives
    // 150 - 20 = 130, one of 600 gives 50, raised to 90, and a bar with room to spare gives 150.
    const int shortfall = GetMinSize().x - GetClientSize().x;
    const int width = std::clamp(kFontNameWidth - shortfall, kNarrowestFontName, kFontNameWidth);
    // The controls may still stand where a narrower bar had them.
    if (name->width == width && m_pFontName->GetSize().x == width)
        return;
    // Must be set before the controls are moved, because GetEntryLeft adds up the widths of the
    // entries before each one.
    name->width = width;

    const std::pair<int, wxWindow*> controls[] = {{ID_FONT_NAME, m_pFontName},
                                                  {ID_FONT_SIZE, m_pFontSize},
                                                  {ID_ANGLE_MENU, m_pAngle},
                                                  {ID_WRAP_MENU, m_pWrap},
                                                  {ID_LINKING_MENU, m_pLinking},
                                                  {ID_TRACK_NUMBERS_MENU, m_pTrackNumbers},
                                                  {ID_TRACK_LAYOUT_MENU, m_pTrackLayout}};
    // Moves only the child windows. The painted buttons need nothing but the repaint, as OnPaint
    // asks GetEntryLeft for their place.
    for (std::size_t i = 0; i < m_arrEntries.size(); ++i)
        for (const auto& [id, control] : controls)
            if (m_arrEntries[i].id == id && control)
                control->Move(GetEntryLeft(i), control->GetPosition().y);
    m_pFontName->SetSize(width, m_pFontName->GetSize().y);
    m_nHotEntry = -1;
    Refresh(false);
}

// Positions are not stored but summed from the widths, so entries of 150, 8 and 102 start at 0,
// 150 and 158. An index past the end gives the width of the whole row.
int CPropertiesBar::GetEntryLeft(std::size_t index) const
{
    int left = 0;
    for (std::size_t i = 0; i < index && i < m_arrEntries.size(); ++i)
        left += m_arrEntries[i].width;
    return left;
}

// Returns an index into m_arrEntries, or -1 when the point is on no painted button. The left edge
// belongs to a button and the right edge to its neighbour, so a point never matches two.
int CPropertiesBar::FindFormatButton(wxPoint point) const
{
    for (std::size_t i = 0; i < m_arrEntries.size(); ++i)
    {
        const int left = GetEntryLeft(i);
        if (m_arrEntries[i].image >= 0 && point.x >= left && point.x < left + m_arrEntries[i].width && point.y >= 0 &&
            point.y < kBarSize.cy)
            return static_cast<int>(i);
    }
    return -1;
}

void CPropertiesBar::OnPaint(wxPaintEvent&)
{
    // Made outside CatchAll, so that the window counts as painted even when the drawing fails;
    // otherwise Windows would keep asking for the same paint.
    wxPaintDC window(this);
    CatchAll(EError::PropertiesPaint, [&] {
        CDC dc(window);
        // The background goes first, since the pictures are drawn over it with their transparent
        // parts showing it.
        TileBar(dc, *this);
        for (std::size_t i = 0; i < m_arrEntries.size(); ++i)
        {
            const CEntry& entry = m_arrEntries[i];
            if (entry.image < 0)
                continue;
            const int left = GetEntryLeft(i);
            const bool hot = static_cast<int>(i) == m_nHotEntry;
            const CImageList& images = hot ? m_frame.m_imageListPropertiesHot : m_frame.m_imageListProperties;
            const wxBitmap bitmap = images.GetBitmap(entry.image);
            // The picture is centred in its entry: one of 20 pixels in an entry of 24 starts 2
            // pixels from the left edge.
            window.DrawBitmap(bitmap, left + (entry.width - bitmap.GetWidth()) / 2,
                              (kBarSize.cy - bitmap.GetHeight()) / 2, true);
            if (hot)
                DrawBevel(dc, {left, 0, left + entry.width, kBarSize.cy - 1}, kBarHighlight, kBarShadow);
        }
    });
}

void CPropertiesBar::OnMouseMove(wxMouseEvent& event)
{
    const int hot = FindFormatButton(event.GetPosition());
    // Moves within one button cause no repaint. Leaving the painted buttons gives -1, which takes
    // the highlight away.
    if (hot != m_nHotEntry)
    {
        m_nHotEntry = hot;
        Refresh(false);
    }
    event.Skip();
}

void CPropertiesBar::OnLButtonDown(wxMouseEvent& event)
{
    CatchAll(EError::PropertiesButtonDown, [&] {
        // A click counts by the button's command, so the placeholder and the separators do nothing.
        if (const int index = FindFormatButton(event.GetPosition()); index >= 0)
            ClickFormatButton(m_arrEntries[index].id);
    });
    event.Skip();
}

// Runs a painted button's command on the editor, then refreshes the pictures and gives the focus
// back to the label. An id without a case returns early and leaves the focus where it is.
void CPropertiesBar::ClickFormatButton(int id)
{
    COrvelleView& view = m_frame.GetActiveView();
    CRichTextEditor& editor = view.m_editor;
    // The names passed in say which property is recorded before and after the change: bold and
    // italic share the font pair, underline has its own.
    const auto format = [&](const char* before, const char* after, const std::function<void()>& change) {
        InUndoStep(EError::PropertiesButtonDown, [&] {
            view.RecordUndoChange(before);
            change();
            editor.Relayout(false, true);
            view.RecordUndoChange(after);
        });
    };
    // Alignment is changed and laid out inside an undo step too, but no before and after records
    // are made here.
    const auto align = [&](const std::function<void()>& change) {
        InUndoStep(EError::PropertiesButtonDown, [&] {
            change();
            editor.Relayout(false, true);
        });
    };
    switch (id)
    {
    case ID_BOLD:
        format("prevFont", "nextFont", [&] { editor.ToggleBold(); });
        break;
    case ID_ITALIC:
        format("prevFont", "nextFont", [&] { editor.ToggleItalic(); });
        break;
    case ID_UNDERLINE:
        format("prevUnderline", "nextUnderline", [&] { editor.ToggleUnderline(); });
        break;
    case ID_ALIGN_LEFT:
        align([&] { editor.AlignLeft(true); });
        break;
    case ID_ALIGN_CENTER:
        align([&] { editor.AlignCenter(true); });
        break;
    case ID_ALIGN_RIGHT:
        align([&] { editor.AlignRight(true); });
        break;
    default:
        return;
    }
    // Looked up only after the change, so the pictures show the alignment that the object has now.
    if (const CRichChild* object = view.GetCurrentObject(); object && object->HasText())
        SetFormatImages(*object);
    view.SetFocus();
}

// CatchAll stands between the two calls, so a change that throws still reaches EndUndoStep and the
// step does not stay open.
void CPropertiesBar::InUndoStep(EError error, const std::function<void()>& change)
{
    COrvelleView& view = m_frame.GetActiveView();
    view.BeginUndoStep();
    CatchAll(error, change);
    view.EndUndoStep();
}

void CPropertiesBar::OnMenuCommand(wxCommandEvent& event)
{
    // An id of 0 stands for no command and is dropped.
    if (event.GetInt() != 0)
        RunCommand(event.GetInt());
}

// Serves the menus and the captioned buttons alike. For a menu, the id mainly picks the branch,
// and the value is read from the menu's current item, so the menu must already show the new choice
// when its command arrives.
void CPropertiesBar::RunCommand(int id)
{
    COrvelleView& view = m_frame.GetActiveView();
    CRichTextEditor& editor = view.m_editor;
    const auto text = [](const CButtonMenu* button) { return WxToAnsi(button->GetCurrentText()); };

    // The range has to take in the ids for 90 and 180 degrees as well, so it depends on their
    // numbers lying between these two.
    if (IsInRange(id, ID_ANGLE_0, ID_ANGLE_270))
        InUndoStep(EError::PropertiesAngle, [&] {
            editor.SetAngle(text(m_pAngle));
            editor.Relayout(false, true);
            view.SetFocus();
        });
    else if (IsInRange(id, ID_TRACKS_LEFT, ID_TRACKS_TWO_COLUMNS_DISC) || IsInRange(id, ID_ONE_COLUMN, ID_TABLE_FORMAT))
        InUndoStep(EError::PropertiesTrackLayout, [&] { editor.SetTrackLayout(text(m_pTrackLayout), true); });
    else if (IsInRange(id, ID_TIMES_ONLY, ID_NUMBERS_AND_TIMES))
        InUndoStep(EError::PropertiesTrackNumbers, [&] {
            editor.SetTrackNumbers(text(m_pTrackNumbers));
            editor.Relayout(false, true);
            view.SetFocus();
        });
    else if (id == ID_TRACK_WRAP || id == ID_MULTI_LINE || id == ID_WORD_WRAP || id == ID_SINGLE_LINE)
        InUndoStep(EError::PropertiesWrap, [&] {
            editor.SetWrapStyle(text(m_pWrap));
            editor.Relayout(false, true);
            view.SetFocus();
        });
    else if (id == ID_LINKING_ON || id == ID_LINKING_OFF)
        InUndoStep(EError::PropertiesLinking,
                   [&] { editor.SetTextLinking(m_pLinking->GetCurrentId() == ID_LINKING_ON, true); });
    else if (id == ID_LOCK_ASPECT || id == ID_UNLOCK_ASPECT)
        InUndoStep(EError::PropertiesAspect,
                   [&] { editor.SetAspectRatioLock(m_pAspect->GetCurrentId() == ID_LOCK_ASPECT, true); });
    else if (id == ID_BRING_TO_FRONT)
        InUndoStep(EError::PropertiesBringToFront, [&] {
            // Recorded around the change, so that undo can restore the earlier stacking order and
            // redo the later one. The redraw comes between the two records.
            view.RecordUndoChange("prevOrder");
            editor.BringToFront(nullptr);
            view.RedrawObject(nullptr, true);
            view.SetFocus();
            view.RecordUndoChange("nextOrder");
        });
    else if (id == ID_SET_AS_BACKGROUND)
        InUndoStep(EError::PropertiesSetBackground, [&] {
            view.RecordUndoChange("prevOrder");
            editor.SetAsBackground(nullptr, true);
            view.RecordUndoChange("nextOrder");
        });
    else if (id == ID_CHANGE_PAPER_BUTTON)
        CatchAll(EError::PropertiesChangePaper, [&] { m_frame.ExecuteCommand(ID_CHANGE_LABEL_PAPER); });
    else if (IsInRange(id, ID_MARGIN_0, ID_MARGIN_3))
        InUndoStep(EError::PropertiesMargin,
                   [&] { editor.SetTextMargin(nullptr, MarginOf(m_pMargin->GetCurrentId()), true); });
    else if (id == ID_DISC_TOP || id == ID_DISC_BOTTOM || id == ID_DUPLICATE_DISC)
        CatchAll(EError::PropertiesDiscPosition, [&] {
            // The numbers are those that FillDiscPositionItems reads from the print options. This
            // branch opens no undo step of its own.
            editor.SetDiscPosition(id == ID_DISC_TOP ? 1 : id == ID_DISC_BOTTOM ? 2 : 3, true, true);
            if (id == ID_DUPLICATE_DISC)
                ShowDoubleDiscTip();
        });
}

// Appears at most once per run, since the flag is cleared before the dialog opens. The setting
// that keeps it away for good is saved only when the user asks for that.
void CPropertiesBar::ShowDoubleDiscTip()
{
    COrvelleApp& app = GetApp();
    if (!app.m_bShowDoubleDiscTip)
        return;
    app.m_bShowDoubleDiscTip = false;
    // The dialog takes its content from these members of the application, so they have to be set
    // before DoModal.
    app.m_strMessageText = kDoubleDiscTip;
    app.m_nMessageKind = kMessageApplication;
    app.m_strMessageButtons = "OK`";
    app.m_bMessageOfferDontShow = true;
    app.m_strMessageTitle = " Kestrow Orvelle Tip:";
    const int result = CMessageDlg().DoModal();
    // Reset so that the next message does not inherit this title or the offer not to show it
    // again.
    app.m_strMessageTitle.clear();
    app.m_bMessageOfferDontShow = false;
    // The result combines the number of the button, 1 for the only one here, with kDontShowAgain
    // when that box was ticked.
    if (result == 1 + CMessageDlg::kDontShowAgain)
        m_frame.GetActiveView().SaveSetting(SettingType::Number, Setting::DoubleDiscTipOff, "1");
}

// Null while there is no main window, and also until OnCreate has made the bars, so callers have
// to test the result.
CPropertiesBar* GetPropertiesBar()
{
    const CMainFrame* frame = GetApp().GetMainFrame();
    return frame ? frame->m_wndPropertiesBar : nullptr;
}
