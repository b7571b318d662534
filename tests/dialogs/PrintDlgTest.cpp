/*
 * Runs the print dialog, its option pages and the print preview on a started application, and
 * checks the plan of sheets, the view's print options and the stored settings. Some tests call the
 * dialog's controls directly, while those that depend on focus, the mouse or the modal result go
 * through RunDialog. Choices travel from a control to the application or view and on to the
 * settings, so the tests often look at more than one of these. Flags and options that a dialog
 * takes over must be set before it is built.
 */
#include "dialogs/PrintDlg.h"

#include "app/SettingNames.h"
#include "controls/MessageDlg.h"
#include "controls/OwnerTabCtrl.h"
#include "controls/TransparentButton.h"
#include "controls/UpDownButton.h"
#include "dialogs/AlignWizardDlg.h"
#include "dialogs/PrintCoverPage.h"
#include "dialogs/PrintDiscPage.h"
#include "dialogs/PrintPreviewDlg.h"
#include "dialogs/PrintTabCtrl.h"
#include "platform/FileDialogs.h"
#include "platform/WxConversions.h"
#include "tests/dialogs/PaperDialogTools.h"
#include "tests/support/AppFixture.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/StderrCapture.h"
#include "tests/support/User.h"

#include <wx/modalhook.h>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

namespace
{
// A fixed list with one file destination keeps the tests independent of the printers installed on
// the machine.
const std::vector<CPrinterDestination> kPrinters = {{"Print to File", true}};

class PrintDlg : public testing::Test, protected CAppFixture
{
protected:
    PrintDlg()
    {
        Start();
        COrvelleApp& app = GetApp();
        // With no label chosen, each test starts from a total of 0 and ticks what it needs.
        app.m_bPrintFront = app.m_bPrintBack = app.m_bPrintDisc1 = app.m_bPrintDisc2 = false;
    }

    static std::string Total(const CPrintDlg& dialog) { return dialog.GetTotalText().utf8_string(); }
    // Gives an empty optional when the setting was never stored, which compares unequal to every
    // expected text.
    std::optional<std::string> Stored(const char* name) const { return Settings().QueryString(name); }
};
} // namespace

TEST_F(PrintDlg, TickedLabelsAndCopiesGiveTheTotal)
{
    CPrintDlg dialog(View(), kPrinters);
    EXPECT_EQ(Total(dialog), "Total pages to print: 0");
    // The front lies on sheet 2. If the back is on page 2 as well, front, back and disc take 2
    // sheets together; if it is on page 3 they take 3. The paper template decides, so the expected
    // numbers are worked out from it.
    const int backPage = View().GetCaseTemplate().m_nBackPage == 2 ? 2 : 3;

    dialog.GetLabelButton(CPrintDlg::kFront)->Click();
    EXPECT_EQ(Total(dialog), "Total pages to print: 1");
    EXPECT_TRUE(GetApp().m_bPrintFront);
    EXPECT_TRUE(dialog.GetLabelCheck(CPrintDlg::kFront)->GetCheck());
    EXPECT_EQ(Settings().QueryNumber(Setting::PrintFront), 1);

    // The picture button and the check box stand for the same choice. The front was switched by
    // its button, so the disc is switched by its check box to test the other direction.
    dialog.GetLabelCheck(CPrintDlg::kDisc1)->Click();
    EXPECT_TRUE(dialog.GetLabelButton(CPrintDlg::kDisc1)->GetCheck());
    dialog.GetLabelButton(CPrintDlg::kBack)->Click();
    // SetValue sends a text event, as typing does, so the total is worked out again. With the back
    // on page 3, two copies make 2 * 3 = 6 sheets.
    dialog.GetCopiesEdit()->SetValue("2");
    EXPECT_EQ(Total(dialog), "Total pages to print: " + std::to_string(2 * backPage));
    EXPECT_EQ(dialog.GetPlan().GetSheets(2).size(), 2u * backPage);

    // Without the front, sheet 2 is empty when the back has page 3 to itself, and has to be
    // skipped between sheets 1 and 3. When the back is on page 2, that sheet is still needed.
    dialog.GetLabelButton(CPrintDlg::kFront)->Click();
    EXPECT_EQ(GetApp().m_bSkipPage2, backPage == 3);
    EXPECT_EQ(Settings().QueryNumber(Setting::PrintFront), 0);

    // A single disc label has no second disc to print.
    EXPECT_FALSE(dialog.GetLabelButton(CPrintDlg::kDisc2)->IsShown());
}

TEST_F(PrintDlg, PrintNeedsALabelAndACopy)
{
    // Must exist before the dialog asks anything: it records the two refusals and answers them, so
    // that no message box waits for a user.
    CMessageAnswers messages;
    CPrintDlg dialog(View(), kPrinters);
    const auto print = [&] { dynamic_cast<COwnerButton&>(*wxWindow::FindWindowByLabel("Print", &dialog)).Click(); };
    const int result = RunDialog(dialog, [&](CUser&) {
        print();
        // A refused print must leave the dialog open. The first attempt fails for want of a label,
        // the second because the emptied copies field counts as 0.
        EXPECT_TRUE(dialog.IsModal());
        dialog.GetLabelButton(CPrintDlg::kFront)->Click();
        dialog.GetCopiesEdit()->SetValue("");
        EXPECT_EQ(Total(dialog), "Total pages to print: 0");
        print();
        EXPECT_TRUE(dialog.IsModal());
        dialog.GetCopiesEdit()->SetValue("3");
        print();
    });
    EXPECT_EQ(result, CSkinDialog::kResultOK);
    EXPECT_EQ(messages.m_arrMessages,
              (std::vector<std::string>{"Please select the labels to print.", "Please enter the number of copies."}));
    EXPECT_EQ(dialog.GetCopies(), 3);
    // The front alone is sheet 2, so three copies list that sheet three times.
    EXPECT_EQ(dialog.GetPlan().GetSheets(dialog.GetCopies()), (std::vector<int>{2, 2, 2}));
}

TEST_F(PrintDlg, CalibrationOffsetsAreFilteredClampedAndStored)
{
    // The dialog reads this flag while it is being built, so the flag can be put back straight
    // afterwards and does not reach later dialogs.
    View().m_bCalibrationPrint = true;
    CPrintDlg dialog(View(), kPrinters);
    View().m_bCalibrationPrint = false;
    EXPECT_EQ(dialog.GetTitle(), " Printer Calibration");
    EXPECT_EQ(dialog.GetTabCtrl(), nullptr);
    EXPECT_EQ(dialog.GetPlan().from, 1);
    EXPECT_EQ(dialog.GetPlan().to, 1);

    wxTextCtrl& horizontal = *dialog.GetOffsetEdit(false);
    wxTextCtrl& vertical = *dialog.GetOffsetEdit(true);
    // The letter is dropped at once, but the 45 that remains stays in the edit although it is
    // above the limit of 40.
    horizontal.SetValue("4x5");
    EXPECT_EQ(horizontal.GetValue(), "45");
    vertical.SetValue("-99");
    // Neither edit lost the focus: the offsets are clamped when they are stored.
    const int result = RunDialog(dialog, [&](CUser&) {
        dynamic_cast<COwnerButton&>(*wxWindow::FindWindowByLabel("Print Calibration Sheet", &dialog)).Click();
    });
    EXPECT_EQ(result, CSkinDialog::kResultOK);
    // Storing clamps to the range from -40 to 40: 45 becomes 40 and -99 becomes -40.
    EXPECT_EQ(View().m_nCalibrationX, 40);
    EXPECT_EQ(View().m_nCalibrationY, -40);
    EXPECT_EQ(Stored(Setting::PrintOffset), "40,-40");
}

TEST_F(PrintDlg, OptionPagesStoreWhatTheyShow)
{
    CPrintDlg dialog(View(), kPrinters);
    CPrintTabCtrl& tabs = *dialog.GetTabCtrl();
    // SetSelection sends no event, so the one that a user's choice would cause is built and sent
    // by hand. Without it the page would show the item but store nothing.
    const auto choose = [](wxChoice& list, int item) {
        list.SetSelection(item);
        wxCommandEvent event(wxEVT_CHOICE, list.GetId());
        event.SetEventObject(&list);
        event.SetInt(item);
        list.ProcessWindowEvent(event);
    };

    choose(*tabs.GetFrontPage().GetBleedList(), 2);
    EXPECT_EQ(View().m_printOptions.frontBleed, 100);
    // The third item switches the border off and leaves the fold lines on, so the two options are
    // checked separately.
    choose(*tabs.GetBackPage().GetBorderList(), 2);
    EXPECT_FALSE(View().m_printOptions.backBorder);
    EXPECT_TRUE(View().m_printOptions.backFoldLines);
    choose(*tabs.GetDiscPage().GetBorderList(), 1);
    EXPECT_TRUE(View().m_printOptions.discBorder);
    choose(*tabs.GetDiscPage().GetPositionList(), 2);
    EXPECT_EQ(View().m_printOptions.discPosition, PrintOptions::kDiscDuplicate);
    // A new place for the discs is a change of the label, which Undo takes back.
    EXPECT_TRUE(View().CanUndo());
    EXPECT_EQ(Stored(Setting::PrintOptions), View().m_printOptions.Format());
    // Parsing the stored text must give back equal options, so a field that Format or Parse left
    // out would show up here if its value differs from the default.
    EXPECT_EQ(PrintOptions::Parse(*Stored(Setting::PrintOptions)), View().m_printOptions);

    // The disc picture shows both places in use; switching tabs keeps it.
    tabs.SelectTab(2);
    ASSERT_TRUE(tabs.GetDiscPage().HasPreviewBitmap());
    // Copying a wxBitmap shares its data, and IsSameAs compares that shared data, not the pixels.
    // A picture drawn again would therefore fail below even if it looked the same.
    const wxBitmap before = tabs.GetDiscPage().GetPreviewBitmap();
    tabs.SelectTab(0);
    tabs.SelectTab(2);
    EXPECT_TRUE(tabs.GetDiscPage().GetPreviewBitmap().IsSameAs(before));
}

TEST_F(PrintDlg, ChoosingTheDiscPlaceKeepsTheDialogInFrontOfTheMainWindow)
{
    CPrintDlg dialog(View(), kPrinters);
    CPrintTabCtrl& tabs = *dialog.GetTabCtrl();
    tabs.SelectTab(2);
    wxChoice& list = *tabs.GetDiscPage().GetPositionList();
    // Stays empty if the script never reaches the check, and an empty value fails the comparison
    // with true at the end.
    std::optional<bool> stillShown;
    RunDialog(dialog, [&](CUser&) {
        // The printer group at the top does not change with the disc place.
        const wxRect top(dialog.GetScreenPosition(), wxSize(dialog.GetSize().x, dialog.GetSize().y / 6));
        const wxImage before = CaptureScreen(top);
        // Turns true at the first changed byte of the strip. When nothing covers the dialog, the
        // wait below runs its full two seconds and returns false, which is the wanted outcome.
        const auto covered = [&] {
            const wxImage now = CaptureScreen(top);
            return !std::equal(before.GetData(), before.GetData() + before.GetWidth() * before.GetHeight() * 3,
                               now.GetData());
        };
        list.SetFocus();
        list.SetSelection(2);
        wxCommandEvent event(wxEVT_CHOICE, list.GetId());
        event.SetEventObject(&list);
        event.SetInt(2);
        list.ProcessWindowEvent(event);
        // A main window lifted above the dialog paints over it soon after.
        stillShown = !PumpUntil(covered, std::chrono::seconds(2));
        dialog.EndModal(CSkinDialog::kResultCancel);
    });
    EXPECT_EQ(View().m_printOptions.discPosition, PrintOptions::kDiscDuplicate);
    EXPECT_EQ(stillShown, true);
}

TEST_F(PrintDlg, AClickOnTheDiscPictureChoosesThatPlaceWhateverPageWasDrawnLast)
{
    CPrintDlg dialog(View(), kPrinters);
    CPrintTabCtrl& tabs = *dialog.GetTabCtrl();
    tabs.SelectTab(2);
    CPrintDiscPage& page = tabs.GetDiscPage();
    // Must be read while the disc page's picture is the last one drawn, since the test is about a
    // click that comes after another page has been drawn at its own scale.
    const double scale = page.GetPreviewScale();
    // Another picture, at another scale, drawn after the disc picture.
    tabs.SelectTab(0);
    const CLabelDim& paper = View().GetDiscTemplate();
    const CLabelDim::Place& second = paper.m_second;
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    // Turns the middle of the second place from paper units into picture pixels. With a scale of
    // 10, x = 1000 and width = 400 this gives (1000 + 200) / 10 + 1 = 121. The width serves for
    // both directions.
    click.SetPosition({static_cast<int>((second.x + second.width / 2) / scale) + 1,
                       static_cast<int>((second.y + second.width / 2) / scale) + 1});
    // The picture is found by its rectangle among the page's children, and the event goes straight
    // to it, because its page is hidden now and cannot be clicked on screen.
    wxWindow* picture = nullptr;
    for (wxWindow* child : page.GetChildren())
        if (child->GetRect() == page.GetPreviewRect())
            picture = child;
    ASSERT_NE(picture, nullptr);
    click.SetEventObject(picture);
    picture->ProcessWindowEvent(click);
    EXPECT_EQ(page.GetPositionList()->GetSelection(), 1);
    EXPECT_EQ(View().m_printOptions.discPosition, PrintOptions::kDiscBottom);
}

TEST_F(PrintDlg, ThePreviewShowsEverySheetOfTheLabel)
{
    // Pure red makes the front easy to recognise in the preview's pixels.
    View().FindObject(Side::Front)->m_arrColors = {MakeColor(255, 0, 0)};
    CPrintPreviewDlg preview(View());
    const int sheets = View().GetCaseTemplate().m_nBackPage == 2 ? 2 : 3;
    EXPECT_EQ(preview.GetSheetCount(), sheets);
    const CRect front = View().FindObject(Side::Front)->GetBoundingRect();
    // The front's page is kept as text, and stoi turns it into the sheet number to show.
    preview.ShowSheet(std::stoi(View().FindObject(Side::Front)->m_strPage));
    const wxImage image = preview.GetPicture().ConvertToImage();
    // The point lies 200 label units inside the right edge, halfway down the front. Dividing by
    // the preview's scale turns it into a pixel of the picture.
    const int x = static_cast<int>((front.right - 200) / preview.GetScale());
    const int y = static_cast<int>((front.top + front.bottom) / 2 / preview.GetScale());
    EXPECT_EQ(image.GetRed(x, y), 255);
    EXPECT_EQ(image.GetGreen(x, y), 0);
}

TEST_F(PrintDlg, OnDiscPrinterPaperWithTwoDiscsOneDiscPrintsPerSheet)
{
    Doc().NewDocument({.doubleDisc = true}, false);
    // The page height alone marks the paper as that of a disc printer, so the template has to be
    // changed before the dialog looks at it.
    View().m_arrTemplates.at(View().m_nDiscTemplate)->m_sizePage1.cy = CLabelDim::kDiscPrinterPageHeight;
    // Both discs are asked for although a sheet holds one, so the dialog has to drop the second as
    // it opens.
    GetApp().m_bPrintDisc1 = GetApp().m_bPrintDisc2 = true;

    CPrintDlg dialog(View(), kPrinters);
    EXPECT_EQ(dialog.GetTabCtrl()->GetTabTexts(), (std::vector<std::string>{"Front", "Back", "Disc 1", "Disc 2"}));
    EXPECT_TRUE(dialog.GetLabelButton(CPrintDlg::kDisc1)->GetCheck());
    EXPECT_FALSE(dialog.GetLabelButton(CPrintDlg::kDisc2)->GetCheck());
    // Dropping the second disc must reach the application's flag and the stored setting as well as
    // the button, or the two would disagree with what is shown.
    EXPECT_FALSE(GetApp().m_bPrintDisc2);
    EXPECT_EQ(Settings().QueryNumber(Setting::PrintDisc2), 0);
    EXPECT_FALSE(dialog.GetTabCtrl()->GetDiscPage().GetPositionList()->IsShown());

    // From here on the two discs exclude each other: ticking the second clears both controls of
    // the first, and the total stays at one page.
    dialog.GetLabelCheck(CPrintDlg::kDisc2)->Click();
    EXPECT_TRUE(dialog.GetLabelButton(CPrintDlg::kDisc2)->GetCheck());
    EXPECT_FALSE(dialog.GetLabelButton(CPrintDlg::kDisc1)->GetCheck());
    EXPECT_FALSE(dialog.GetLabelCheck(CPrintDlg::kDisc1)->GetCheck());
    EXPECT_EQ(Total(dialog), "Total pages to print: 1");
}

TEST_F(PrintDlg, TheFrontOffersItsFoldLineOnlyWhenFolded)
{
    // The lists are filled when the dialog is built, so each state of the front gets a dialog of
    // its own.
    for (const int folded : {1, 0})
    {
        View().FindObject(Side::Front)->m_nFolded = folded;
        CPrintDlg dialog(View(), kPrinters);
        // Border and fold line, each on or off, make 2 * 2 = 4 choices; without a fold the border
        // alone leaves 2. The back's list must not follow the front's fold.
        EXPECT_EQ(dialog.GetTabCtrl()->GetFrontPage().GetBorderList()->GetCount(), folded ? 4u : 2u);
        EXPECT_EQ(dialog.GetTabCtrl()->GetBackPage().GetBorderList()->GetCount(), 4u);
    }
}

TEST_F(PrintDlg, BothOffsetArrowsShowAndStepWithinTheirRangeRepeatingWhileHeldWithoutAWarning)
{
    View().m_bCalibrationPrint = true;
    // The start values lie two steps below the upper limit of 40 and three steps above the lower
    // limit of -40, so both ends are soon reached.
    View().m_nCalibrationX = 38;
    View().m_nCalibrationY = -37;
    // Capturing starts before the dialog is built and ends after the inner block has destroyed it,
    // so warnings from both ends of its life count too.
    CStderrCapture stderrOutput;
    {
        CPrintDlg dialog(View(), kPrinters);
        View().m_bCalibrationPrint = false;
        const int result = RunDialog(dialog, [&](CUser& user) {
            const auto arrows = FindChildren<CUpDownButton>(dialog);
            ASSERT_EQ(arrows.size(), 2u);
            wxTextCtrl& horizontal = *dialog.GetOffsetEdit(false);
            wxTextCtrl& vertical = *dialog.GetOffsetEdit(true);
            // Both arrows belong to one control, so the pointer goes two pixels inside its top or
            // bottom edge to hit the wanted half.
            const auto pointAt = [&](const CUpDownButton& control, bool up) {
                const wxRect area = control.GetScreenRect();
                user.MouseMove(wxPoint(area.x + area.width / 2, up ? area.y + 2 : area.GetBottom() - 2));
            };
            const auto click = [&](const CUpDownButton& control, bool up, wxTextCtrl& edit, const char* expected) {
                pointAt(control, up);
                user.MouseClick();
                EXPECT_TRUE(PumpUntil([&] { return edit.GetValue() == expected; })) << edit.GetValue();
            };

            // Each arrow of both pairs is drawn, the upper one above the lower one.
            for (const CUpDownButton* control : arrows)
            {
                const wxRect area = control->GetScreenRect();
                const wxImage shown = CaptureScreen(area);
                // Counts the rows that hold at least one pixel with all three channels below 60;
                // the break keeps a row from counting twice.
                const auto darkRows = [&](int top, int bottom) {
                    int rows = 0;
                    for (int y = top; y < bottom; ++y)
                        for (int x = 0; x < shown.GetWidth(); ++x)
                            if (shown.GetRed(x, y) < 60 && shown.GetGreen(x, y) < 60 && shown.GetBlue(x, y) < 60)
                            {
                                ++rows;
                                break;
                            }
                    return rows;
                };
                // The outermost rows and those around the middle are left out, so that a frame or
                // dividing line does not pass for an arrow. For a height of 20, rows 1 to 8 and 11
                // to 18 are searched.
                EXPECT_GT(darkRows(1, area.height / 2 - 1), 0);
                EXPECT_GT(darkRows(area.height / 2 + 1, area.height - 1), 0);
            }

            click(*arrows[0], true, horizontal, "39");
            click(*arrows[0], true, horizontal, "40");
            // At the top of the range the upper arrow does nothing.
            pointAt(*arrows[0], true);
            // Nothing visible should change here, so the next click is the proof: from 40 a step
            // down gives 39, whereas a wrong step to 41 would give 40.
            user.MouseClick();
            click(*arrows[0], false, horizontal, "39");

            // Held down, the lower arrow repeats to the bottom of the range and stays there.
            pointAt(*arrows[1], false);
            // No further click follows, so the three steps from -37 to -40 must come from the
            // repeating while the button is down.
            user.MouseDown();
            EXPECT_TRUE(PumpUntil([&] { return vertical.GetValue() == "-40"; })) << vertical.GetValue();
            user.MouseUp();
            // Handles what is still queued, so that a late repeat would show before the value is
            // checked again.
            wxTheApp->Yield(true);
            EXPECT_EQ(vertical.GetValue(), "-40");
            click(*arrows[1], true, vertical, "-39");
            // The arrow keys in a field step it too.
            horizontal.SetFocus();
            // Two steps down from the 39 left by the clicks give 37.
            user.Press({WXK_DOWN, WXK_DOWN});
            EXPECT_TRUE(PumpUntil([&] { return horizontal.GetValue() == "37"; })) << horizontal.GetValue();

            dynamic_cast<COwnerButton&>(*wxWindow::FindWindowByLabel("Print Calibration Sheet", &dialog)).Click();
        });
        EXPECT_EQ(result, CSkinDialog::kResultOK);
    }
    EXPECT_EQ(stderrOutput.Finish(), "");
    EXPECT_EQ(View().m_nCalibrationX, 37);
    EXPECT_EQ(View().m_nCalibrationY, -39);
    EXPECT_EQ(Stored(Setting::PrintOffset), "37,-39");
}

TEST_F(PrintDlg, EditOpensTheAlignmentWizardOnTheChosenPaperAndDrawsItsSheetAgain)
{
    // Counts the alignment wizards and answers each with OK without showing it. Other dialogs get
    // wxID_NONE and open as usual.
    class CWizardScript : public wxModalDialogHook
    {
    public:
        CWizardScript() { Register(); }
        ~CWizardScript() override { Unregister(); }
        int m_nWizards = 0;

    private:
        int Enter(wxDialog* dialog) override
        {
            if (!dynamic_cast<CAlignWizardDlg*>(dialog))
                return wxID_NONE;
            ++m_nWizards;
            return CSkinDialog::kResultOK;
        }
        void Exit(wxDialog*) override {}
    } script;

    CPrintDlg dialog(View(), kPrinters);
    CPrintTabCtrl& tabs = *dialog.GetTabCtrl();
    tabs.SelectTab(2);
    CPrintPage& page = tabs.GetDiscPage();
    ASSERT_TRUE(page.HasPreviewBitmap());
    // Keeps a reference to the old picture's data, so that IsSameAs can tell below whether a new
    // bitmap was made. The answer to the wizard changes nothing on the paper, so comparing pixels
    // would prove nothing.
    const wxBitmap before = page.GetPreviewBitmap();
    ASSERT_TRUE(page.GetEditButton()->IsEnabled());

    wxCommandEvent click(wxEVT_BUTTON, page.GetEditButton()->GetId());
    click.SetEventObject(page.GetEditButton());
    page.GetEditButton()->ProcessWindowEvent(click);
    EXPECT_EQ(script.m_nWizards, 1);
    ASSERT_TRUE(page.HasPreviewBitmap());
    EXPECT_FALSE(page.GetPreviewBitmap().IsSameAs(before));
}

TEST_F(PrintDlg, AClickOnATabShowsItsPage)
{
    CPrintDlg dialog(View(), kPrinters);
    CPrintTabCtrl& tabs = *dialog.GetTabCtrl();
    const CColorTabCtrl& strip = tabs.GetTabStrip();
    EXPECT_EQ(strip.GetTabs(), tabs.GetTabTexts());
    RunDialog(dialog, [&](CUser& user) {
        // The dialog opens on the first tab, so this order makes each click a real change, and the
        // last one returns to the start.
        for (const int tab : {1, 2, 0})
        {
            const wxRect rect = ToWx(strip.GetItemRect(tab));
            user.MouseMove(strip.ClientToScreen(rect.GetTopLeft() + rect.GetSize() / 2));
            user.MouseClick();
            EXPECT_TRUE(PumpUntil([&] { return strip.GetCurSel() == tab; }));
            EXPECT_EQ(tabs.GetSelectedTab(), tabs.GetTabTexts()[tab]);
            // One page may be visible at a time; a page that stayed shown would lie over or under
            // the chosen one.
            EXPECT_EQ(tabs.GetBackPage().IsShown(), tab == 1);
            EXPECT_EQ(tabs.GetDiscPage().IsShown(), tab == 2);
            EXPECT_EQ(tabs.GetFrontPage().IsShown(), tab == 0);
        }
        dialog.EndModal(CSkinDialog::kResultCancel);
    });
}
