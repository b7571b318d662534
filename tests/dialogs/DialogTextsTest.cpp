/*
 * Checks that no caption or list line is cut off in the application's dialogs. One test walks a
 * table of names and factories, opening each dialog modally, measuring it with FindCutTexts and
 * closing it; the other measures the image search, which opens from the images bar and is waited
 * for until it is on screen.
 */
#include "controls/CustomColorDlg.h"
#include "controls/MessageDlg.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/AlignWizardDlg.h"
#include "dialogs/ChangePaperDlg.h"
#include "dialogs/DoubleCDDlg.h"
#include "dialogs/GridSizeDlg.h"
#include "dialogs/NewDocumentDlg.h"
#include "dialogs/PrintDlg.h"
#include "dialogs/PrintPreviewDlg.h"
#include "dialogs/UnitsDlg.h"
#include "gallery/ImageSearchDlg.h"
#include "gallery/ImagesBar.h"
#include "tests/support/AppFixture.h"
#include "tests/support/TextFit.h"
#include "tests/support/User.h"

#include <gmock/gmock.h>

namespace
{
class DialogTexts : public testing::Test, protected CAppFixture
{
protected:
    DialogTexts() { Start(); }
};
} // namespace

// The dialogs of the disc lookup are looked at in their own tests, in each of their phases.
TEST_F(DialogTexts, EveryCaptionAndListLineShowsWholeAtTheDefaultFontSize)
{
    // The table holds factories and not finished dialogs, so that one exists at a time and each is
    // built just before it is shown.
    const std::pair<const char*, std::function<std::unique_ptr<CSkinDialog>()>> dialogs[] = {
        {"About", [] { return std::make_unique<CAboutDlg>(); }},
        {"Units", [&] { return std::make_unique<CUnitsDlg>(View()); }},
        {"Grid Size", [&] { return std::make_unique<CGridSizeDlg>(View()); }},
        {"New Document", [&] { return std::make_unique<CNewDocumentDlg>(Frame()); }},
        {"Double CD",
         [&] { return std::make_unique<CDoubleCDDlg>(Frame(), "Which disc do you want this data attached to?"); }},
        {"Change Label Paper", [&] { return std::make_unique<CChangePaperDlg>(Frame()); }},
        {"Print",
         [&] {
             // The destination is given here, so the list does not depend on the printers
             // installed.
             return std::make_unique<CPrintDlg>(View(), std::vector<CPrinterDestination>{{"Print to File", true}});
         }},
        {"Label Alignment Wizard",
         [&] { return std::make_unique<CAlignWizardDlg>(View().m_nDiscTemplate, false, true); }},
        {"Custom Colour", [&] { return std::make_unique<CCustomColorDlg>(Frame()); }},
        {"Print Preview", [&] { return std::make_unique<CPrintPreviewDlg>(View()); }},
        {"Message",
         [] {
             // CMessageDlg takes no arguments and is filled from these app fields, so they are set
             // before it is made. Each button caption ends with a backquote.
             COrvelleApp& app = GetApp();
             app.m_strMessageText = "The CD-ROM drive is not ready.";
             app.m_nMessageKind = kMessageError;
             app.m_strMessageButtons = "Retry`Cancel`";
             app.m_bMessageOfferDontShow = true;
             app.m_strMessageTitle.clear();
             return std::make_unique<CMessageDlg>();
         }},
    };
    for (const auto& [name, make] : dialogs)
    {
        // Names the dialog in a failure message, since every round runs the same check.
        SCOPED_TRACE(name);
        const std::unique_ptr<CSkinDialog> dialog = make();
        RunDialog(*dialog, [&](CUser&) {
            EXPECT_THAT(FindCutTexts(*dialog), testing::IsEmpty());
            dialog->EndModal(CSkinDialog::kResultCancel);
        });
    }
}

TEST_F(DialogTexts, TheImageSearchShowsItsCaptionsWhole)
{
    Frame().m_wndImagesBar->OnImageSearch();
    ASSERT_TRUE(PumpUntil([&] {
        // The dialog may not exist yet on the first passes, so null counts as not ready; ASSERT
        // then guards the dereference below.
        const CImageSearchDlg* chooser = Frame().m_wndImagesBar->GetSearchDialog();
        return chooser && chooser->IsShownOnScreen();
    }));
    EXPECT_THAT(FindCutTexts(*Frame().m_wndImagesBar->GetSearchDialog()), testing::IsEmpty());
}
