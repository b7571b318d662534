/*
 * Drives the grid spacing and units dialogs with simulated keys, then compares what the edits
 * show, what the view holds and what its settings keep. The spacing tests go through Run, which
 * builds a new dialog on the view for every case, so units and spacings must be set on the view
 * beforehand. The view outlives the dialogs, so the loops reset it before each case.
 */
#include "dialogs/GridSizeDlg.h"
#include "dialogs/UnitsDlg.h"

#include "res/CommandIds.h"
#include "tests/support/AppFixture.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

namespace
{
class GridSizeDlg : public testing::Test, protected CAppFixture
{
protected:
    GridSizeDlg() { Start(); }

    template <typename Control>
    static std::vector<Control*> Find(wxWindow& dialog)
    {
        std::vector<Control*> found;
        for (wxWindow* child : dialog.GetChildren())
            if (auto* control = dynamic_cast<Control*>(child))
                found.push_back(control);
        return found;
    }

    /// Types into the edits (an empty text leaves one alone), presses a key and tells what the edits showed after
    /// each was left.
    int Run(const char* horizontal, const char* vertical, int key, std::vector<std::string>* shown = nullptr)
    {
        CGridSizeDlg dialog(View());
        return RunDialog(dialog, [&](CUser& user) {
            const auto edits = Find<wxTextCtrl>(dialog);
            for (std::size_t i = 0; i < 2; ++i)
            {
                const char* text = i == 0 ? horizontal : vertical;
                // An empty text skips the typing but not the Tab, so the field is still entered
                // and left with its text untouched.
                if (*text)
                {
                    edits[i]->SetFocus();
                    edits[i]->SelectAll();
                    user.Text(text);
                }
                user.Press({WXK_TAB});
                // The focus moves through the event loop; without this wait the texts could be
                // read before the field has been left and rewritten.
                PumpUntil([&] { return !edits[i]->HasFocus(); });
            }
            if (shown)
                for (const wxTextCtrl* edit : edits)
                    shown->push_back(edit->GetValue().utf8_string());
            user.Press({key});
        });
    }
};
} // namespace

TEST_F(GridSizeDlg, LeavingAFieldShowsTheSpacingHeldWithinItsRange)
{
    // A spacing of 100 shows as 0.100 inches or, being 2.54 mm, as 2.5 mm. Typing 2 inches is held
    // to 1.000, 0.01 is raised to 0.030, and junk brings back the 0.100 that the field began with.
    const std::tuple<const char*, const char*, const char*, const char*, const char*> cases[] = {
        {"Inches", "2", "0.01", "1.000 ''", "0.030 ''"},
        {"Inches", "0.25", "junk", "0.250 ''", "0.100 ''"},
        {"Millimeters", "5", "", "5.0 mm", "2.5 mm"},
    };
    for (const auto& [units, horizontal, vertical, shownX, shownY] : cases)
    {
        View().m_strUnits = units;
        View().m_nGridX = View().m_nGridY = 100;
        std::vector<std::string> shown;
        Run(horizontal, vertical, WXK_ESCAPE, &shown);
        EXPECT_EQ(shown, (std::vector<std::string>{shownX, shownY})) << horizontal;
        EXPECT_EQ(View().m_nGridX, 100);
    }
}

TEST_F(GridSizeDlg, OKStoresOnlyWhatTheUserChanged)
{
    // An untouched 100 shows as 2.5 mm, which read back would give 98, so an untouched field has
    // to keep its number. A typed 5 mm is 5 / 25.4 = 0.19685 inches and is stored as 197.
    const std::tuple<const char*, const char*, const char*, int, int, int> cases[] = {
        {"Millimeters", "", "", CGridSizeDlg::kUnchanged, 100, 100},
        {"Inches", "", "", CGridSizeDlg::kUnchanged, 100, 100},
        {"Millimeters", "5", "", CSkinDialog::kResultOK, 197, 100},
        {"Inches", "0.1", "0.03", CSkinDialog::kResultOK, 100, 30},
        {"Inches", "0.5", "abc", CSkinDialog::kResultOK, 500, 100},
    };
    for (const auto& [units, horizontal, vertical, result, gridX, gridY] : cases)
    {
        View().m_strUnits = units;
        View().m_nGridX = View().m_nGridY = 100;
        View().SaveSetting("String", "GridSize", "100,100");
        EXPECT_EQ(Run(horizontal, vertical, WXK_RETURN), result) << horizontal;
        EXPECT_EQ(View().m_nGridX, gridX) << horizontal;
        EXPECT_EQ(View().m_nGridY, gridY) << horizontal;
        EXPECT_EQ(View().ReadSetting("GridSize"), std::to_string(gridX) + "," + std::to_string(gridY));
    }
}

TEST_F(GridSizeDlg, TheUnitsDialogStoresTheChosenUnits)
{
    EXPECT_TRUE(Frame().IsCommandEnabled(ID_UNITS));
    EXPECT_TRUE(Frame().IsCommandEnabled(ID_GRID_SIZE));
    View().m_strUnits = "Inches";
    const auto choose = [&](std::initializer_list<int> keys) {
        CUnitsDlg dialog(View());
        RunDialog(dialog, [&](CUser& user) {
            Find<wxChoice>(dialog).front()->SetFocus();
            user.Press(keys);
        });
    };
    // Escape after moving the selection must leave the units alone. The Up further down reaches
    // Inches because the new dialog opens on the Millimeters stored before it.
    choose({WXK_DOWN, WXK_ESCAPE});
    EXPECT_EQ(View().m_strUnits, "Inches");
    choose({WXK_DOWN, WXK_RETURN});
    EXPECT_EQ(View().m_strUnits, "Millimeters");
    EXPECT_EQ(View().ReadSetting("Units"), "Millimeters");
    choose({WXK_UP, WXK_RETURN});
    EXPECT_EQ(View().ReadSetting("Units"), "Inches");
}
