/*
 * Edits a working copy of one label template, m_pPaper, and writes it to the view's list in OnOK.
 * A new value or choice alters the copy, then FillValueEdits rewrites the edits, and
 * UpdatePaperControls or PlaceValueFields lays out the window again around the preview. The layout
 * runs downwards: the top row decides where the buttons go, these and the page button decide the
 * separator, and the separator decides the top of the picture. The units are not part of the copy:
 * they belong to the view and are saved at once, so Cancel does not bring the old ones back.
 */
#include "dialogs/AlignWizardDlg.h"

#include "app/OrvelleApp.h"
#include "app/PaperUnits.h"
#include "app/SettingNames.h"
#include "canvas/OrvelleView.h"
#include "controls/SkinStatics.h"
#include "controls/UpDownButton.h"
#include "dialogs/AlignPreview.h"
#include "dialogs/WizardImageButton.h"
#include "platform/CatchAll.h"
#include "platform/DC.h"
#include "platform/WxConversions.h"

#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kLabelTop = 3;
constexpr int kLabelHeight = 13;
constexpr int kRowTop = 16;
constexpr int kFieldWidth = 75;
// Taken out of kFieldWidth: the edit gets 75 - 17 = 58 pixels and the arrows the rest.
constexpr int kUpDownWidth = 17;
constexpr int kButtonWidth = 75;
constexpr CPoint kPageButtonPlace{DialogUnits(7, 26).cx, DialogUnits(7, 26).cy};
constexpr COLORREF kSeparatorShadow = 0x808080;
// A unit is a thousandth of an inch, so 1000 units are 25.4 mm. The next constant is the
// reciprocal; OnStep converts there and back and needs the two to match.
constexpr double kMillimetresPerUnit = 0.0254;
constexpr double kUnitsPerMillimetre = 39.37007874015748;

// Throws instead of returning null, so callers need no check. In the constructor's initialisers
// this happens outside CatchAll, and the exception reaches whoever creates the wizard.
COrvelleView& GetView()
{
    COrvelleView* view = GetApp().GetActiveView();
    if (!view)
        throw std::logic_error("no view");
    return *view;
}

// An index outside the list, such as -1, becomes 0, the first template.
int FindEditableTemplate(const COrvelleView& view, int index)
{
    return index >= 0 && index < std::ssize(view.m_arrTemplates) ? index : 0;
}

/// The size of the wizard's window from the desktop's work area, and where it goes.
wxRect GetWizardRect(const wxRect& area)
{
    // The width follows from the height. A work area of 1024 x 738 gives h 728, width 803 and
    // height 703; as 803 is below 910 and the screen is wider than that, the width becomes 915 and
    // left 54.
    const int h = area.height - 10;
    int width = h + 75;
    const int height = h - 25;
    int left = (area.width - width) / 2;
    if (width < 910 && area.width > 910)
    {
        width = 915;
        left = (area.width - 915) / 2;
    }
    else if (width < 761 && area.width > 761)
    {
        width = 761;
        left = (area.width - 761) / 2;
    }
    // Happens on upright screens: 768 x 1024 gives h 1014 and width 1089, which is cut to 768.
    if (width > area.width)
    {
        left = 0;
        width = area.width;
    }
    return {area.x + left, area.y + 25, width, height};
}
} // namespace

// m_view has to be initialised before m_nTemplate, which is looked up in its list. The order of
// m_fields matters too: PlaceValueFields pairs entry i with entry i of the plan's fields.
CAlignWizardDlg::CAlignWizardDlg(int templateIndex, bool create, bool firstPage, wxWindow* parent)
    : CSkinDialog(parent, " Label Alignment Wizard"), m_view(GetView()),
      m_nTemplate(FindEditableTemplate(m_view, templateIndex)), m_bCreate(create), m_bPageFlag(firstPage),
      m_fields{{
          {EPaperValue::Left1, "Left - Disc 1", EError::WizardLeaveLeft1, EError::WizardSpinLeft1},
          {EPaperValue::Top1, "Top - Disc 1", EError::WizardLeaveTop1, EError::WizardSpinTop1},
          {EPaperValue::Left2, "Left - Disc 2", EError::WizardLeaveLeft2, EError::WizardSpinLeft2},
          {EPaperValue::Top2, "Top - Disc 2", EError::WizardLeaveTop2, EError::WizardSpinTop2},
          {EPaperValue::Width1, "Outer Diameter", EError::WizardLeaveWidth1, EError::WizardSpinWidth1},
          {EPaperValue::Height1, "Inner Diameter", EError::WizardLeaveHeight1, EError::WizardSpinHeight1},
      }}
{
    CatchAll(EError::WizardInit, [this] { OnInitDialog(); });
}

CAlignWizardDlg::~CAlignWizardDlg()
{
    // The preview is a child window, which the base class destroys after m_pPaper is gone, so it
    // must drop its pointer first.
    CatchAll(EError::WizardDestroy, [this] {
        if (m_pPreview)
            m_pPreview->SetTemplate(nullptr);
    });
}

void CAlignWizardDlg::OnInitDialog()
{
    // A new template starts as a copy of the chosen one too, under a name of its own.
    m_pPaper = std::make_unique<CLabelDim>(*m_view.m_arrTemplates[m_nTemplate]);
    if (m_bCreate)
        m_pPaper->m_strName = MakeNewTemplateName(m_pPaper->m_nKind);

    const int display = wxDisplay::GetFromWindow(GetParent() ? GetParent() : this);
    const wxRect window = GetWizardRect(wxDisplay(display == wxNOT_FOUND ? 0 : display).GetClientArea());
    m_ptWindow = {window.x, window.y};
    SetSize(window.GetSize());

    // Comes before the buttons, which take the row height that it works out.
    CreateTopRow();
    m_pSave = AddOKButton({0, 0, kButtonWidth, m_nRowHeight}, "Save");
    m_pCancel = AddCancelButton({0, 0, kButtonWidth, m_nRowHeight});
    m_pPageButton = new CWizardImageButton(this, [this] { UpdatePaperControls(); });
    m_pPageButton->SetFont(GetFont());
    m_pPageButton->Move(kPageButtonPlace.x, kPageButtonPlace.y);
    m_pPreview = new CAlignPreview(this);
    m_pPreview->SetTemplate(m_pPaper.get());
    CreateValueFields();

    const bool isCase = m_pPaper->m_nKind != CLabelDim::kDiscPaper;
    m_pPageButton->m_bFirstPage = StartsOnFirstPage(*m_pPaper, m_bPageFlag);
    m_pPageButton->m_bDvd = m_pPaper->m_nKind == CLabelDim::kDvdPaper;
    m_pName->ChangeValue(AnsiToWx(m_pPaper->m_strName));
    if (isCase)
    {
        // A second page without a size takes that of the first, so that the orientation has
        // something to compare when page 2 is edited.
        if (m_pPaper->m_sizePage2.cx == 0)
            m_pPaper->m_sizePage2 = m_pPaper->m_sizePage1;
        for (ValueField& field : m_fields)
            if (field.value == EPaperValue::Left1 || field.value == EPaperValue::Left2)
                field.label->SetLabel("Left");
            else if (field.value == EPaperValue::Top1 || field.value == EPaperValue::Top2)
                field.label->SetLabel("Top");
    }

    Bind(wxEVT_PAINT, &CAlignWizardDlg::OnPaint, this);
    Bind(wxEVT_CHAR_HOOK, &CAlignWizardDlg::OnKey, this);
    // Bound only now because the handler lays out controls that must all exist. Skip lets the base
    // class handle the new size as well.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        UpdatePaperControls();
        event.Skip();
    });
    FillValueEdits();
    UpdatePaperControls();
    m_pName->SetFocus();
}

CSkinLabel* CAlignWizardDlg::AddCaption(const char* text, const CRect& rect)
{
    auto* label = new CSkinLabel(this, text, rect);
    label->SetFont(GetApp().m_fontUIScaled);
    return label;
}

wxChoice* CAlignWizardDlg::AddChoice(std::initializer_list<const char*> items, const CRect& rect)
{
    auto* choice = new wxChoice(this, wxID_ANY);
    choice->SetFont(GetApp().m_fontUIScaled);
    for (const char* item : items)
        choice->Append(item);
    choice->SetSize(ToWx(rect));
    // The height only grows, so after the last control it is that of the tallest one in the row.
    m_nRowHeight = std::max(m_nRowHeight, choice->GetBestSize().y);
    return choice;
}

// The x positions here are the leftmost ones; UpdatePaperControls moves a control right where its
// neighbour needs more room. The paper list starts empty because its texts depend on the units and
// the kind of paper.
void CAlignWizardDlg::CreateTopRow()
{
    AddCaption("Name", {12, kLabelTop, 43, kLabelTop + kLabelHeight});
    m_pName = new wxTextCtrl(this, wxID_ANY);
    m_pName->SetFont(GetApp().m_fontUIScaled);
    m_pName->SetSize(ToWx(CRect{11, kRowTop, 214, kRowTop + 21}));
    m_nRowHeight = std::max(m_nRowHeight, m_pName->GetBestSize().y);
    BindFocusLeave(*m_pName, [this] { CatchAll(EError::WizardLeaveName, [&] { CommitEdit(m_pName); }); });
    AddCaption("Units", {216, kLabelTop, 243, kLabelTop + kLabelHeight});
    m_pUnits = AddChoice({kInches, kMillimetres}, {215, kRowTop, 290, kRowTop + 21});
    AddCaption("Paper Size", {292, kLabelTop, 346, kLabelTop + kLabelHeight});
    m_pPaperSize = AddChoice({}, {291, kRowTop, 440, kRowTop + 21});
    m_pPagesLabel = AddCaption("Pages", {442, kLabelTop, 475, kLabelTop + kLabelHeight});
    m_pPages = AddChoice({"1 Page", "2 Pages"}, {441, kRowTop, 507, kRowTop + 21});
    m_pOrientationLabel = AddCaption("Orientation", {510, kLabelTop, 564, kLabelTop + kLabelHeight});
    m_pOrientation = AddChoice({"Portrait", "Landscape"}, {509, kRowTop, 592, kRowTop + 21});
    m_pFoldedLabel = AddCaption("Folded Cover", {594, kLabelTop, 660, kLabelTop + kLabelHeight});
    m_pFolded = AddChoice({"No", "Yes"}, {593, kRowTop, 659, kRowTop + 21});

    m_pUnits->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnUnitsChanged(); });
    m_pPaperSize->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnPaperChanged(); });
    m_pPages->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnPagesChanged(); });
    m_pOrientation->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnOrientationChanged(); });
    m_pFolded->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnFoldedChanged(); });
}

void CAlignWizardDlg::CreateValueFields()
{
    for (ValueField& field : m_fields)
    {
        field.label = AddCaption(field.caption, {0, 0, kFieldWidth, kLabelHeight});
        field.edit = new wxTextCtrl(this, wxID_ANY);
        field.edit->SetFont(GetApp().m_fontUIScaled);
        m_nEditHeight = std::max(m_nEditHeight, field.edit->GetBestSize().y);
        // Both handlers keep a reference to the entry, so the entries of m_fields must stay where
        // they are while the controls live.
        BindFocusLeave(*field.edit, [this, &field] { CatchAll(field.leaveError, [&] { CommitEdit(field.edit); }); });
        field.upDown = new CUpDownButton(this, {0, 0, kUpDownWidth, 20}, [this, &field](int step) {
            CatchAll(field.stepError, [&] { OnStep(field, step); });
        });
    }
}

void CAlignWizardDlg::PlaceWindow()
{
    Move(m_ptWindow.x, m_ptWindow.y);
}

bool CAlignWizardDlg::IsMetric() const
{
    // Any text other than kInches counts as millimetres.
    return m_view.m_strUnits != kInches;
}

bool CAlignWizardDlg::IsFirstPage() const
{
    return m_pPageButton->m_bFirstPage;
}

std::string CAlignWizardDlg::MakeNewTemplateName(int kind)
{
    // The leading :: picks the free function, as the plain name would find this member. If it
    // throws, the name is "Custom".
    return CatchAll(EError::WizardNewTemplateName, std::string("Custom"),
                    [kind] { return ::MakeNewTemplateName(GetView().m_arrTemplates, kind); });
}

// field.shown is the text the program last put into the edit; CommitEdit compares with it to see
// whether the user typed anything. ChangeValue, unlike SetValue, sends no text event.
void CAlignWizardDlg::FillValueEdits()
{
    CatchAll(EError::WizardFillValueEdits, [this] {
        for (ValueField& field : m_fields)
        {
            // With "1.50" shown and "1.75" typed, a refresh that still finds "1.50" leaves the
            // "1.75" alone; if the value had become "2.00", that would replace it.
            const std::string value = FormatLength(GetPaperValue(*m_pPaper, field.value), IsMetric());
            // Text typed but not yet committed stays while its value did not change: Save still commits it.
            if (value == field.shown && field.edit->GetValue().utf8_string() != field.shown)
                continue;
            field.shown = value;
            field.edit->ChangeValue(field.shown);
        }
    });
}

// Reads the present positions, so Save and the page button must be placed first. With a row height
// of 21 and Save in the row, the result is max(45, 41, 39) = 45; with Save on a second line at 41,
// its last pixel is 61 and the result is 64.
int CAlignWizardDlg::GetSeparatorY() const
{
    if (m_pPageButton->IsShown())
        return m_pPageButton->GetRect().GetBottom() + 1;
    return std::max({45, kRowTop + m_nRowHeight + 4, m_pSave->GetRect().GetBottom() + 3});
}

// Does nothing until the preview exists. SetSelection on a wxChoice sends no event, so filling in
// the choices here does not start their change handlers.
void CAlignWizardDlg::UpdatePaperControls()
{
    CatchAll(EError::WizardUpdatePaperControls, [this] {
        if (!m_pPreview)
            return;
        CLabelDim& paper = *m_pPaper;
        const bool isCase = paper.m_nKind != CLabelDim::kDiscPaper;
        const bool twoPages = IsTwoPagePaper(paper);
        // A paper of one page counts as page 1, whatever the page button says.
        const bool page1 = IsFirstPage() || !twoPages;
        if (isCase)
            UnfoldOnPortrait(paper);

        m_pUnits->SetSelection(IsMetric() ? 1 : 0);
        // GetPaperChoice and ChoosePaper work with positions in this list, so the order of the
        // entries must not change. The third entry exists for disc paper only.
        m_pPaperSize->Clear();
        m_pPaperSize->Append(IsMetric() ? "Letter - (216mm x 279mm)" : "Letter - (8.5 '' x 11 '')");
        m_pPaperSize->Append(IsMetric() ? "A4 - (210mm x 297mm)" : "A4 - (8.27 '' x 11.69 '')");
        if (!isCase)
            m_pPaperSize->Append("CD/DVD Printer");
        m_pPaperSize->SetSelection(GetPaperChoice(paper, page1));

        const bool dvd = paper.m_nKind == CLabelDim::kDvdPaper;
        const CSize edited = page1 ? paper.m_sizePage1 : paper.m_sizePage2;
        const bool showPages = paper.m_nKind == CLabelDim::kJewelPaper;
        // Orientation is offered for cases of two pages, except on the second page of a DVD case;
        // folding only on page 1, and only while that is at least as wide as it is high.
        const bool showOrientation = isCase && twoPages && !(dvd && !page1);
        const bool showFolded = isCase && twoPages && page1 && paper.m_sizePage1.cx >= paper.m_sizePage1.cy;
        m_pPages->SetSelection(twoPages ? 1 : 0);
        m_pOrientation->SetSelection(edited.cx < edited.cy ? 0 : 1);
        m_pFolded->SetSelection(paper.m_nFolded ? 1 : 0);

        // The top row keeps its order; a control that GTK makes wider than planned pushes the next ones along.
        int right = 0;
        const auto placeRow = [&](CSkinLabel* label, wxWindow& control, bool shown) {
            if (label)
                label->Show(shown);
            control.Show(shown);
            if (!shown)
                return;
            // If the units at 215 need 90 pixels, they end at 305 and the paper size moves from
            // 291 to 307. A hidden control leaves `right` as it is and takes no room.
            const int x = std::max(control.GetPosition().x, right + 2);
            const int width = std::max(control.GetSize().x, control.GetBestSize().x);
            control.SetSize(x, kRowTop, width, m_nRowHeight);
            if (label)
                label->Move(x + 1, kLabelTop);
            right = x + width;
        };
        placeRow(nullptr, *m_pName, true);
        placeRow(nullptr, *m_pUnits, true);
        placeRow(nullptr, *m_pPaperSize, true);
        placeRow(m_pPagesLabel, *m_pPages, showPages);
        placeRow(m_pOrientationLabel, *m_pOrientation, showOrientation);
        placeRow(m_pFoldedLabel, *m_pFolded, showFolded);

        const int clientWidth = GetClientSize().x;
        // The 164 pixels are Save's 75, a gap of 4, Cancel's 75 and a margin of 10. In a client
        // area 761 wide, a row ending at 659 passes 597, so the buttons go below it; at 915 the
        // limit is 751 and they stay in the row.
        const int buttonsTop = right + 2 > clientWidth - 164 ? kRowTop + m_nRowHeight + 4 : kRowTop;
        m_pSave->SetSize(clientWidth - 164, buttonsTop, kButtonWidth, m_nRowHeight);
        m_pCancel->SetSize(clientWidth - 85, buttonsTop, kButtonWidth, m_nRowHeight);

        // Must come before PlaceValueFields, because GetSeparatorY asks whether this button is
        // shown.
        m_pPageButton->Show(twoPages);
        m_pPageButton->Move(kPageButtonPlace.x, std::max(kPageButtonPlace.y, kRowTop + m_nRowHeight + 4));
        m_pPageButton->Refresh(false);
        PlaceValueFields();
        Refresh(false);
    });
}

void CAlignWizardDlg::PlaceValueFields()
{
    const int separator = GetSeparatorY();
    // Keeps room for a caption and an edit above the picture: with the separator at 64 and edits
    // 21 high, 64 + 2 + 13 + 21 + 4 = 104, which is more than the 87 for one page.
    const int top = std::max(IsTwoPagePaper(*m_pPaper) ? 120 : 87, separator + 2 + kLabelHeight + m_nEditHeight + 4);
    // Layout moves the preview, so the position is read after it. The plan is a reference into the
    // preview and changes with the next Layout.
    const CAlignPreviewPlan& plan = m_pPreview->Layout(IsFirstPage() || !IsTwoPagePaper(*m_pPaper), top);
    const wxPoint corner = m_pPreview->GetPosition();
    for (std::size_t i = 0; i < m_fields.size(); ++i)
    {
        ValueField& field = m_fields[i];
        const auto& place = plan.fields[i];
        // A value that has no place in this plan has its three controls hidden; its entry stays in
        // m_fields.
        field.edit->Show(place.has_value());
        field.upDown->Show(place.has_value());
        field.label->Show(place.has_value());
        if (!place)
            continue;
        const int x = corner.x + place->middleLeft.x;
        // Centres the edit on the plan's point: with the preview at 120, the point at 200 and a
        // height of 21, y is 120 + 200 - 10 = 310 and the caption goes to 296.
        const int y = corner.y + place->middleLeft.y - m_nEditHeight / 2;
        field.edit->SetSize(x, y, kFieldWidth - kUpDownWidth, m_nEditHeight);
        field.upDown->SetSize(x + kFieldWidth - kUpDownWidth, y, kUpDownWidth, m_nEditHeight);
        field.label->Move(corner.x + place->captionCorner.x, y - kLabelHeight - 1);
        field.label->Refresh();
    }
}

bool CAlignWizardDlg::ClampValue(EPaperValue value)
{
    return CatchAll(EError::WizardClampValue, false, [&] { return ClampPaperValue(*m_pPaper, value, IsFirstPage()); });
}

// Gives null for a window that is not a value edit, so OnKey can pass whatever has the focus, even
// nothing.
CAlignWizardDlg::ValueField* CAlignWizardDlg::FindField(const wxWindow* edit)
{
    const auto found =
        std::ranges::find(m_fields, edit, [](const ValueField& field) -> const wxWindow* { return field.edit; });
    return found == m_fields.end() ? nullptr : &*found;
}

void CAlignWizardDlg::CommitEdit(wxWindow* edit)
{
    CatchAll(EError::WizardCommitEdit, [&] {
        if (edit && edit == m_pName)
        {
            m_pPaper->m_strName = WxToAnsi(m_pName->GetValue());
            return;
        }
        ValueField* field = FindField(edit);
        if (!field)
            return;
        const std::string typed = field->edit->GetValue().utf8_string();
        // Untouched text is not parsed back, so merely passing through a field cannot replace the
        // stored number by what its displayed text amounts to.
        if (typed == field->shown)
            return;
        const std::optional<int> value = ParseLength(typed, IsMetric());
        if (!value)
        {
            // Text that is not a length is dropped, and the stored value stays.
            field->edit->ChangeValue(field->shown);
            return;
        }
        // The value is stored first because ClampValue works on the one in the paper.
        SetPaperValue(*m_pPaper, field->value, *value);
        ClampValue(field->value);
        AfterValueChange();
    });
}

void CAlignWizardDlg::OnStep(ValueField& field, int step)
{
    int value = GetPaperValue(*m_pPaper, field.value);
    // A metric step goes to the next whole tenth of a millimetre: 1000 units show as 25.4, become
    // 25.5 and are stored as 1004; from there the next step gives 25.6 and 1008. Rounding before
    // adding keeps the error of whole units from building up. A step in inches is 10 units, or
    // 0.01 inch.
    if (IsMetric())
    {
        const double shown = std::round(value * kMillimetresPerUnit * 10) / 10;
        value = static_cast<int>(std::lround(std::max(0.0, shown + 0.1 * step) * kUnitsPerMillimetre));
    }
    else
        value += 10 * step;
    SetPaperValue(*m_pPaper, field.value, value);
    ClampValue(field.value);
    AfterValueChange();
}

// A new value moves the picture and the fields around it, but not the top row, so the full
// UpdatePaperControls is not needed.
void CAlignWizardDlg::AfterValueChange()
{
    FillValueEdits();
    PlaceValueFields();
}

void CAlignWizardDlg::OnUnitsChanged()
{
    CatchAll(EError::WizardUnits, [this] {
        m_view.m_strUnits = m_pUnits->GetSelection() == 0 ? kInches : kMillimetres;
        m_view.SaveSetting(SettingType::String, Setting::Units, m_view.m_strUnits);
        // The stored lengths stay the same; only their texts are made anew in the other unit.
        FillValueEdits();
        UpdatePaperControls();
    });
}

void CAlignWizardDlg::OnPaperChanged()
{
    CatchAll(EError::WizardPaperSize, [this] {
        ChoosePaper(*m_pPaper, m_pPaperSize->GetSelection(), IsFirstPage());
        FillValueEdits();
        UpdatePaperControls();
    });
}

void CAlignWizardDlg::OnOrientationChanged()
{
    CatchAll(EError::WizardOrientation, [this] {
        ChooseOrientation(*m_pPaper, m_pOrientation->GetSelection() == 1, IsFirstPage());
        FillValueEdits();
        UpdatePaperControls();
    });
}

void CAlignWizardDlg::OnPagesChanged()
{
    CatchAll(EError::WizardPages, [this] {
        // False ends the handler with the edits and the layout as they were.
        if (!ChoosePageCount(*m_pPaper, m_pPages->GetSelection() == 1, IsMetric()))
            return;
        // Goes back to page 1 for either choice, so a paper reduced to one page is not left on its
        // second.
        m_pPageButton->m_bFirstPage = true;
        FillValueEdits();
        UpdatePaperControls();
    });
}

void CAlignWizardDlg::OnFoldedChanged()
{
    CatchAll(EError::WizardFolded, [this] {
        ChooseFolded(*m_pPaper, m_pFolded->GetSelection() == 1);
        FillValueEdits();
        UpdatePaperControls();
    });
}

void CAlignWizardDlg::OnKey(wxKeyEvent& event)
{
    CatchAll(EError::WizardPreTranslateMessage, [&] {
        const int key = event.GetKeyCode();
        // Returning without Skip ends the key here, so the up and down arrows do not reach the
        // focused edit or choice.
        if (key == WXK_UP || key == WXK_DOWN || key == WXK_NUMPAD_UP || key == WXK_NUMPAD_DOWN)
            return;
        if (!IsEnterKey(event))
            return event.Skip();
        wxWindow* focus = FindFocus();
        if (focus == m_pName || FindField(focus))
            CommitEdit(focus);
        // A focused push button presses itself; nothing else closes the wizard with Enter.
        else if (dynamic_cast<COwnerButton*>(focus))
            event.Skip();
    });
}

void CAlignWizardDlg::OnPaint(wxPaintEvent&)
{
    wxPaintDC paint(this);
    CatchAll(EError::WizardErase, [&] {
        CDC dc(paint);
        const CRect client = FromWx(GetClientRect());
        TileBitmap(dc, client);
        // The same height that PlaceValueFields starts from, so the line stays above the picture
        // and its fields.
        const int separator = GetSeparatorY();
        dc.DrawLine({0, separator - 2}, {client.right, separator - 2}, {kSeparatorShadow});
        dc.DrawLine({0, separator - 1}, {client.right, separator - 1}, {kWhite});
    });
}

void CAlignWizardDlg::OnOK()
{
    CatchAll(EError::WizardSave, [this] {
        // Takes in text that is still being edited, in case its field has not lost the focus yet.
        CommitEdit(m_pName);
        for (ValueField& field : m_fields)
            CommitEdit(field.edit);
        auto& templates = m_view.m_arrTemplates;
        // Checked before the list is touched. A new template passes -1, as it has no entry of its
        // own there yet.
        if (!IsUsableTemplateName(templates, m_pPaper->m_strName, m_bCreate ? -1 : m_nTemplate))
        {
            GetApp().ShowMessage("Please give the template a name that no other template has.", kMessageWarning);
            m_pName->SetFocus();
            return;
        }
        // A new template goes to the end, so the indexes of the others stay valid. An existing one
        // is overwritten in place, so pointers to it stay valid as well.
        if (m_bCreate)
            templates.push_back(std::make_unique<CLabelDim>(*m_pPaper));
        else
            *templates[m_nTemplate] = *m_pPaper;
        m_view.SaveTemplates();
        // While creating, m_nTemplate is the template that was copied; it did not change, so
        // nothing needs to be applied again.
        if (!m_bCreate && (m_nTemplate == m_view.m_nDiscTemplate || m_nTemplate == m_view.m_nCaseTemplate))
            m_view.ReapplyTemplate();
        // Comes last, so an exception while saving skips it and does not close the wizard as if
        // all had gone well.
        EndDialog(kResultOK);
    });
}
