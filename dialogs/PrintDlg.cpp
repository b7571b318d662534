/*
 * Runs the print dialog in one of two forms: the normal one with option tabs, label buttons and
 * copies, or the calibration form with two printer offsets. m_bCalibration picks the form, and
 * since each lacks controls of the other, shared methods test pointers such as m_pTabs and
 * m_pCopies before use. The choice of labels lives in flags of the application, which a picture
 * button and a check box per label mirror. ComputeTotalPages turns those flags, the paper and the
 * copies into m_plan, which OnOK checks before it closes the dialog.
 */
#include "dialogs/PrintDlg.h"

#include "app/OrvelleApp.h"
#include "app/SettingNames.h"
#include "canvas/OrvelleView.h"
#include "controls/SkinGroupBox.h"
#include "controls/SkinStatics.h"
#include "controls/TransparentButton.h"
#include "controls/UpDownButton.h"
#include "dialogs/PrintTabCtrl.h"
#include "frame/MainFrame.h"
#include "platform/CatchAll.h"
#include "platform/Strings.h"
#include "res/IconIndices.h"

#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/valtext.h>

namespace
{
// This array and the three below are indexed by ELabel, so their entries must stand in the order
// of that enum: front, back, Disc 1, Disc 2.
constexpr std::array<const char*, CPrintDlg::kLabelCount> kLabelSettings = {Setting::PrintFront, Setting::PrintBack,
                                                                            Setting::PrintDisc1, Setting::PrintDisc2};
constexpr std::array<EError, CPrintDlg::kLabelCount> kLabelErrors = {
    EError::PrintFrontButton, EError::PrintBackButton, EError::PrintDisc1Button, EError::PrintDisc2Button};
// Only starting places: LayoutLabelButtons moves the check boxes and buttons once they exist.
constexpr std::array<int, CPrintDlg::kLabelCount> kCheckX = {19, 60, 101, 137};
constexpr std::array<int, CPrintDlg::kLabelCount> kButtonX = {22, 60, 100, 138};
constexpr int kMaxOffset = COrvelleView::kMaxCalibration;

// Gives a reference, so callers can both read the flag and assign to it. The default branch stands
// for kDisc2.
bool& LabelFlag(CPrintDlg::ELabel label)
{
    COrvelleApp& app = GetApp();
    switch (label)
    {
    case CPrintDlg::kFront:
        return app.m_bPrintFront;
    case CPrintDlg::kBack:
        return app.m_bPrintBack;
    case CPrintDlg::kDisc1:
        return app.m_bPrintDisc1;
    default:
        return app.m_bPrintDisc2;
    }
}
} // namespace

CPrintDlg::CPrintDlg(COrvelleView& view, std::vector<CPrinterDestination> printers)
    : CSkinDialog(nullptr, " Print", DialogUnits(265, 286)), m_view(view), m_arrPrinters(std::move(printers)),
      m_bCalibration(view.m_bCalibrationPrint)
{
    GetApp().m_bSkipPage2 = false;
    CatchAll(EError::PrintDlgInit, [this] {
        wxBusyCursor busy;
        OnInitDialog();
    });
    // From here on text events are acted upon. While the guard is set, the handlers of the copies
    // and the offsets do nothing.
    m_bUpdateGuard = false;
}

void CPrintDlg::OnInitDialog()
{
    auto* printerGroup = new CSkinGroupBox(this, "Printer", DialogUnits(8, 4, 249, 32));
    printerGroup->SetOutline(true);
    m_pPrinters = new wxChoice(this, wxID_ANY);
    Place(*m_pPrinters, DialogUnits(16, 16, 177, 14));
    for (const CPrinterDestination& printer : m_arrPrinters)
        m_pPrinters->Append(wxString::FromUTF8(printer.name));
    m_pPrinters->SetSelection(0);
    // The queues' own settings belong to the print system's tools.
    AddButton("Properties", DialogUnits(200, 16, 50, 14))->Enable(false);

    m_pPrint = AddButton("Print", DialogUnits(151, 264, 50, 14), [this] { OnOK(); });
    m_pPrint->SetIcons(GetApp().m_imageList16.GetBitmap(kPrintIcon));
    m_pCancel = AddCancelButton(DialogUnits(208, 264, 50, 14));

    // The calibration form ends here, so the tabs, the label buttons, the copies and the total are
    // not created for it.
    if (m_bCalibration)
    {
        InitCalibration();
        ComputeTotalPages();
        m_pPrint->SetFocus();
        return;
    }

    m_pTabs = new CPrintTabCtrl(*this);
    Place(*m_pTabs, DialogUnits(8, 48, 250, 132));
    m_pLabelGroup = new CSkinGroupBox(this, "Select the labels to print", DialogUnits(8, 191, 184, 61));
    m_pLabelGroup->SetOutline(true);
    CreateLabelButtons();
    (new CSkinGroupBox(this, "", DialogUnits(191, 191, 66, 61)))->SetOutline(true);
    new CSkinStatic(this, "Copies:", DialogUnits(211, 211, 24, 8));
    m_pCopies =
        new wxTextCtrl(this, wxID_ANY, "1", wxDefaultPosition, wxDefaultSize, 0, wxTextValidator(wxFILTER_DIGITS));
    Place(*m_pCopies, DialogUnits(212, 220, 30, 12));
    // With the digits filter this limits the copies to 9999. A 0 can still be typed; OnOK turns it
    // down.
    m_pCopies->SetMaxLength(4);
    m_pTotal = new CSkinLabel(this, "Total pages to print: 1", DialogUnits(8, 267, 77, 12));
    m_pCopies->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (!m_bUpdateGuard)
            CatchAll(EError::PrintCopiesChange, [this] { ComputeTotalPages(); });
    });

    // Comes before the flags are read below, because it clears the Disc 2 flag for a label with
    // one disc.
    LayoutLabelButtons();
    for (const ELabel label : {kFront, kBack, kDisc1, kDisc2})
        if (label != kDisc2 || m_view.IsDoubleDisc())
        {
            m_arrButtons[label]->SetCheck(LabelFlag(label));
            m_arrChecks[label]->SetCheck(LabelFlag(label));
        }
    m_pTabs->CreatePages();
    // Needs the pages, since it asks for the chosen disc paper, and has to precede the total,
    // since it may switch a disc off.
    KeepOneDiscSelected(0);
    ComputeTotalPages();
    m_pPrint->SetFocus();
}

void CPrintDlg::CreateLabelButtons()
{
    const bool dvd = m_view.m_strCaseType == CaseType::Dvd;
    const bool twoDiscs = m_view.IsDoubleDisc();
    // Again in the order of ELabel. A DVD label shows its booklet in the front's place and its
    // case in the back's.
    const std::array<int, kLabelCount> images = {dvd ? kDvdBookletImage : kFrontImage, dvd ? kDvdCaseImage : kBackImage,
                                                 twoDiscs ? kDisc1Image : kDiscImage, kDisc2Image};
    const CMainFrame& frame = *GetApp().GetMainFrame();
    for (const ELabel label : {kFront, kBack, kDisc1, kDisc2})
    {
        auto* button =
            new CTextureButton(this, "", DialogUnits(kButtonX[label], 205, 33, 28), COwnerButton::EMode::Check);
        button->SetIcons(frame.m_imageListMainHot.GetBitmap(images[label]),
                         frame.m_imageListMain.GetBitmap(images[label]));
        // The label is captured by value, as the loop variable is gone by the time of a click.
        button->Bind(wxEVT_BUTTON, [this, label](wxCommandEvent&) { OnLabelClicked(label); });
        m_arrButtons[label] = button;
        auto* check = new CTransparentButton(this, "", DialogUnits(kCheckX[label], 232, 10, 10));
        check->Bind(wxEVT_CHECKBOX, [this, label](wxCommandEvent&) { OnLabelCheck(label); });
        m_arrChecks[label] = check;
    }
}

void CPrintDlg::LayoutLabelButtons()
{
    const wxRect group = m_pLabelGroup->GetRect();
    const wxSize button = m_arrButtons[kFront]->GetSize();
    const int y = group.y + group.height / 2 - button.y / 2;
    const bool twoDiscs = m_view.IsDoubleDisc();
    if (!twoDiscs)
    {
        m_arrButtons[kDisc2]->Hide();
        m_arrChecks[kDisc2]->Hide();
        // The flag may still be set from a label with two discs and would then count in the page
        // plan. Only the flag is cleared; the stored setting stays.
        GetApp().m_bPrintDisc2 = false;
    }
    const int slots = twoDiscs ? 4 : 3;
    // The free width is shared out between the buttons and at both ends. A group of 300 with four
    // buttons of 50 leaves (300 - 200) / 5 = 20, so the buttons start at 20, 90, 160 and 230 from
    // its left edge.
    const int gap = (group.width - slots * button.x) / (slots + 1);
    std::vector<ELabel> order = {kFront, kBack, kDisc1, kDisc2};
    // Only the places on screen are swapped, so that the back comes first; the arrays are still
    // indexed by label.
    if (m_view.m_strCaseType == CaseType::Dvd)
        std::swap(order[0], order[1]);
    int x = group.x + gap;
    for (int slot = 0; slot < slots; ++slot)
    {
        m_arrButtons[order[slot]]->Move(x, y);
        m_arrChecks[order[slot]]->Move(x + button.x / 2 - 6, y + button.y + 3);
        x += button.x + gap;
    }
}

void CPrintDlg::InitCalibration()
{
    SetTitle(" Printer Calibration");
    auto* group = new CSkinGroupBox(this, "Printer Calibration Offset", DialogUnits(8, 53, 250, 100));
    group->SetOutline(true);
    new CSkinStatic(this, "Horizontal:", DialogUnits(30, 76, 34, 8));
    new CSkinStatic(this, "Vertical:", DialogUnits(30, 110, 26, 8));
    // Builds either offset edit. Typing is filtered but not limited to the range, because a lone
    // "-" has to be possible on the way to "-5"; the range is enforced when the edit loses the
    // focus and before saving.
    const auto makeEdit = [this](const CRect& rect, int value, bool vertical) {
        auto* edit = new wxTextCtrl(this, wxID_ANY, std::to_string(value));
        Place(*edit, rect);
        edit->SetMaxLength(3);
        const EError filterError = vertical ? EError::FilterOffsetY : EError::FilterOffsetX;
        // The new text goes through the filter like typed text.
        const auto step = [this, edit, filterError](int by) {
            CatchAll(filterError, [&] {
                // Stepping cannot leave the range: at kMaxOffset, one more step up gives
                // kMaxOffset again.
                const int stepped = std::clamp(ParseInt(edit->GetValue().utf8_string()) + by, -kMaxOffset, kMaxOffset);
                edit->SetValue(std::to_string(stepped));
                edit->SetInsertionPointEnd();
            });
        };
        edit->Bind(wxEVT_TEXT,
                   [this, edit, filterError](wxCommandEvent&) { CatchAll(filterError, [&] { FilterOffset(*edit); }); });
        edit->Bind(wxEVT_KEY_DOWN, [step](wxKeyEvent& event) {
            if (event.GetKeyCode() == WXK_UP || event.GetKeyCode() == WXK_DOWN)
                step(event.GetKeyCode() == WXK_UP ? 1 : -1);
            else
                event.Skip();
        });
        edit->Bind(wxEVT_KILL_FOCUS, [this, edit, vertical](wxFocusEvent& event) {
            // Lets the edit's own handling of the focus loss run as well, which wxWidgets needs
            // for native controls.
            event.Skip();
            CatchAll(vertical ? EError::ClampOffsetY : EError::ClampOffsetX, [&] { ClampOffset(*edit); });
        });
        // The key handler above holds its own copy of step, which captures only pointers and a
        // number by value, so it stays usable after makeEdit has returned.
        CUpDownButton::AttachTo(*edit, step);
        return edit;
    };
    m_pOffsetX = makeEdit(DialogUnits(30, 84, 34, 12), m_view.m_nCalibrationX, false);
    m_pOffsetY = makeEdit(DialogUnits(30, 118, 34, 12), m_view.m_nCalibrationY, true);
    new CSkinLabel(this,
                   "To set these values correctly, please print a\r\ncalibration sheet and follow the directions "
                   "on\r\nthe printed page.",
                   DialogUnits(92, 93, 148, 28));

    m_pPrint->SetLabel("Print Calibration Sheet");
    const wxRect print = m_pPrint->GetRect();
    const int width = m_pCancel->GetTextExtent("Print Calibration Sheet").x + 16 + print.height;
    // GetBottom is the last row that belongs to the group, hence the + 1 before the distance.
    const int top = group->GetRect().GetBottom() + 1 + 25;
    // Grows to the left and keeps the right edge. A button at 300 with a width of 90 ends at 390;
    // with a new width of 170 it starts at 390 - 170 = 220.
    m_pPrint->SetSize(print.GetRight() + 1 - width, top, width, print.height);
    m_pCancel->Move(m_pCancel->GetPosition().x, top);
    SetClientSize(GetClientSize().x, group->GetRect().GetBottom() + 1 + 88);
}

// Expects the picture button to show the new state already. The setting, the flag and the check
// box then follow it.
void CPrintDlg::OnLabelClicked(ELabel label)
{
    CatchAll(kLabelErrors[label], [&] {
        const bool on = m_arrButtons[label]->GetCheck();
        m_view.SaveSetting(SettingType::Number, kLabelSettings[label], on ? "1" : "0");
        LabelFlag(label) = on;
        m_arrChecks[label]->SetCheck(on);
        // The disc just switched on is the one to keep; on disc printer paper the other one is
        // switched off. This comes before the total, which has to count the result.
        if (on && (label == kDisc1 || label == kDisc2))
            KeepOneDiscSelected(label == kDisc1 ? 1 : 2);
        ComputeTotalPages();
    });
}

void CPrintDlg::OnLabelCheck(ELabel label)
{
    // The check box's own state is not read. The button is toggled in its place, and
    // OnLabelClicked then sets the check box to match, so the two cannot drift apart.
    m_arrButtons[label]->SetCheck(!m_arrButtons[label]->GetCheck());
    OnLabelClicked(label);
}

// Sets both controls, the setting and the flag without calling KeepOneDiscSelected, which itself
// calls this. The total is not computed anew here.
void CPrintDlg::SetLabel(ELabel label, bool on)
{
    m_arrButtons[label]->SetCheck(on);
    m_arrChecks[label]->SetCheck(on);
    m_view.SaveSetting(SettingType::Number, kLabelSettings[label], on ? "1" : "0");
    LabelFlag(label) = on;
}

void CPrintDlg::ComputeTotalPages()
{
    CatchAll(EError::ComputeTotalPages, [&] {
        // GetChosenTemplate takes false for the case paper and true for the disc paper. The
        // calibration form has no tabs and uses the view's paper.
        const int caseTemplate = m_pTabs ? m_pTabs->GetChosenTemplate(false) : m_view.m_nCaseTemplate;
        const CLabelDim& paper = *m_view.m_arrTemplates.at(caseTemplate);
        const COrvelleApp& app = GetApp();
        // A back page other than 2 is passed on as 3. Without an edit for the copies, one copy is
        // assumed.
        CPrintChoice choice{.front = app.m_bPrintFront,
                            .back = app.m_bPrintBack,
                            .disc1 = app.m_bPrintDisc1,
                            .disc2 = app.m_bPrintDisc2,
                            .doubleDisc = m_view.IsDoubleDisc(),
                            .backPage = paper.m_nBackPage == 2 ? 2 : 3,
                            .copies = m_pCopies ? ParseInt(m_pCopies->GetValue().utf8_string()) : 1};
        // Replaces the whole choice, so the label flags read above have no effect on a calibration
        // sheet.
        if (m_bCalibration)
            choice = {.disc1 = true};
        m_plan = MakePrintPlan(choice);
        GetApp().m_bSkipPage2 = m_plan.skipPage2;
        if (m_pTotal)
            m_pTotal->SetLabel(wxString::Format("Total pages to print: %d", m_plan.total));
    });
}

void CPrintDlg::KeepOneDiscSelected(int which)
{
    CatchAll(EError::KeepOneDiscSelected, [&] {
        // The calibration sheet has no option pages, and no disc to choose.
        if (m_bCalibration || !m_pTabs || !m_view.IsDoubleDisc())
            return;
        // Other paper can take both discs, so nothing is switched off for it.
        if (!m_view.m_arrTemplates.at(m_pTabs->GetChosenTemplate(true))->IsDiscPrinterPaper())
            return;
        const COrvelleApp& app = GetApp();
        // A which of 1 or 2 names the disc to keep. With 0, Disc 2 goes only if both are on; a
        // single selected disc is left alone.
        if (which == 1 || (which == 0 && app.m_bPrintDisc1 && app.m_bPrintDisc2))
            SetLabel(kDisc2, false);
        else if (which == 2)
            SetLabel(kDisc1, false);
    });
}

int CPrintDlg::GetCopies() const
{
    // Never less than 1, whatever the edit holds at the moment.
    return m_pCopies ? std::max(ParseInt(m_pCopies->GetValue().utf8_string()), 1) : 1;
}

const CPrinterDestination& CPrintDlg::GetDestination() const
{
    const int chosen = m_pPrinters->GetSelection();
    // Falls back to the first printer when none is selected. With an empty list, at() throws.
    return m_arrPrinters.at(chosen >= 0 && chosen < std::ssize(m_arrPrinters) ? chosen : 0);
}

wxString CPrintDlg::GetTotalText() const
{
    return m_pTotal ? m_pTotal->GetLabel() : wxString();
}

void CPrintDlg::FilterOffset(wxTextCtrl& edit)
{
    if (m_bUpdateGuard)
        return;
    const wxString text = edit.GetValue();
    wxString kept;
    // Drops everything but digits and minus signs: "1a2" becomes "12". A minus is kept wherever it
    // stands; ClampOffset later rewrites the text as a plain number.
    for (const wxUniChar c : text)
        if ((c >= '0' && c <= '9') || c == '-')
            kept += c;
    // Text that needs no change is left alone, so the cursor stays where the user put it.
    if (kept == text)
        return;
    m_bUpdateGuard = true;
    edit.ChangeValue(kept);
    edit.SetInsertionPointEnd();
    m_bUpdateGuard = false;
}

void CPrintDlg::ClampOffset(wxTextCtrl& edit)
{
    const int value = std::clamp(ParseInt(edit.GetValue().utf8_string()), -kMaxOffset, kMaxOffset);
    // Writes only when the text differs from the plain form of the number. ChangeValue sends no
    // text event, so the filter does not run again.
    if (edit.GetValue() != std::to_string(value))
        edit.ChangeValue(std::to_string(value));
}

void CPrintDlg::SavePrintOffset()
{
    CatchAll(EError::SavePrintOffset, [&] {
        // The offset edits exist only in the calibration form, so this has to come before they are
        // touched.
        if (!m_bCalibration)
            return;
        // The edit may still have the focus, so its text was never clamped.
        ClampOffset(*m_pOffsetX);
        ClampOffset(*m_pOffsetY);
        m_view.m_nCalibrationX = ParseInt(m_pOffsetX->GetValue().utf8_string());
        m_view.m_nCalibrationY = ParseInt(m_pOffsetY->GetValue().utf8_string());
        // Both offsets share one string: 3 and -2 are stored as "3,-2".
        m_view.SaveSetting(SettingType::String, Setting::PrintOffset,
                           std::to_string(m_view.m_nCalibrationX) + "," + std::to_string(m_view.m_nCalibrationY));
    });
}

void CPrintDlg::OnOK()
{
    CatchAll(EError::PrintDlgOK, [&] {
        // Computed anew so that the checks below judge the current state of the controls.
        ComputeTotalPages();
        // A first page of 0 means that the plan holds nothing to print. Like the check of the
        // copies, this leaves the dialog open after the message.
        if (m_plan.from == 0)
        {
            GetApp().ShowMessage(m_bCalibration ? "Please select a calibration sheet to print."
                                                : "Please select the labels to print.",
                                 kMessageWarning);
            return;
        }
        if (m_pCopies && ParseInt(m_pCopies->GetValue().utf8_string()) < 1)
        {
            GetApp().ShowMessage("Please enter the number of copies.", kMessageWarning);
            return;
        }
        SavePrintOffset();
        EndDialog(kResultOK);
        m_view.RedrawObject(nullptr, false);
    });
}

// Cancelling calibration still stores the offsets, so values can be entered without printing
// another sheet. In the normal form SavePrintOffset returns at once.
void CPrintDlg::OnCancel()
{
    CatchAll(EError::PrintDlgCancel, [&] {
        SavePrintOffset();
        EndDialog(kResultCancel);
    });
}
