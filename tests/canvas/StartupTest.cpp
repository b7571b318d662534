/*
 * Starts the application under a test fixture and checks what it makes of its stored settings, its
 * command line and a first run. A test puts the store into a chosen state, calls Start or
 * LoadSettings, and reads the fields of the app and the view. Order matters: whatever a start is
 * to read, such as a stored value, the command line file or the answer to a dialog, has to be in
 * place before it. Deleting the config folder is how a test gets a first run, and Stop followed by
 * Start gives a second session on the files left by the first.
 */
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/WxConversions.h"
#include "tests/support/AppFixture.h"
#include "tests/support/DialogScript.h"

#include <gmock/gmock.h>

#include <variant>

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace
{
// Nine fields, each ended by a backtick; the last four are empty.
constexpr char kDefaultServer[] = "gnudb.gnudb.org`80`/~cddb/cddb.cgi`Random freedb server`0`````";

class Startup : public testing::Test, public CAppFixture
{
protected:
    /// The loaded settings as text, a few to a line.
    std::string Loaded() const
    {
        // Each group ends in a newline, so a caller can search for the expected values plus a
        // newline and be sure that nothing follows them.
        const COrvelleApp& app = GetApp();
        const COrvelleView& view = View();
        std::ostringstream out;
        // The browse path is shown relative to the program folder, so the text does not depend on
        // where the tests run.
        out << "print " << app.m_bPrintFront << app.m_bPrintBack << app.m_bPrintDisc1 << app.m_bPrintDisc2 << '\n'
            << "options " << view.m_printOptions.Format() << '\n'
            << "offset " << view.m_nCalibrationX << ',' << view.m_nCalibrationY << '\n'
            << "grid " << view.m_nGridX << ',' << view.m_nGridY << '\n'
            << "view " << view.m_bShowGuides << view.m_bSnapToGrid << view.m_bShowGrid << ' ' << view.m_strUnits << '\n'
            << "template " << view.m_strDefaultTemplate << '\n'
            << "colours " << view.m_ptColorDialog.x << ',' << view.m_ptColorDialog.y << '\n'
            << "lookup " << app.m_bFreedb << app.m_bCDText << app.m_bCDPlayer << app.m_bMp3 << app.m_bMp3Tag << '\n'
            << "drive " << app.m_strLastDrive << '|' << app.m_strCDPlayerPath.native() << '\n'
            << "server " << app.m_freedbSite.m_strHost << ':' << app.m_freedbSite.m_nPort << app.m_freedbSite.m_strPath
            << '|' << app.m_freedbSite.m_strDescription << '|' << app.m_strFreedbField6 << '|' << app.m_strFreedbField9
            << '\n'
            << "browse " << app.m_nBrowseSubfolder << ' ' << app.m_nBrowseFilter << ' '
            << app.m_strBrowseCurrentPath.lexically_proximate(GetProgramFolder()).native() << '\n'
            << "tips " << app.m_bShowImageTip << app.m_bShowDoubleDiscTip << app.m_bShowTrackTip << '\n';
        return out.str();
    }

    CDialogScript m_dialogs;
};

TEST_F(Startup, AnEmptyStoreGivesEveryDefaultAndOnlyTheServerIsWritten)
{
    Start();
    // Start has already loaded the settings once, so the folder is deleted and the load repeated
    // to see the defaults.
    fs::remove_all(GetConfigFolder());
    View().LoadSettings();

    EXPECT_TRUE(View().m_bFirstRun);
    EXPECT_EQ(Loaded(),
              "print 0000\noptions 110111000000100\noffset 0,0\ngrid 100,100\nview 000 Inches\n"
              "template Default1.orv\ncolours -1,-1\nlookup 11111\ndrive |\n"
              "server gnudb.gnudb.org:80/~cddb/cddb.cgi|Random freedb server||\nbrowse 1 0 Backgrounds\ntips 111\n");
    // Comparing the whole file shows that no other default was stored along with the server.
    EXPECT_EQ(AsText(*ReadWholeFile(fs::directory_iterator(GetConfigFolder())->path())),
              std::string("FreedbOptions=s:") + kDefaultServer + '\n');
}

TEST_F(Startup, EachStoredValueIsParsedByItsRule)
{
    // The variant decides whether a value is stored as a number or as a string, and that matters:
    // PrintDisc2 as the string "1" leaves the flag off. Flags follow different rules, as 2 turns
    // Guides on but bCDText off. Pairs are clamped, so "-41,900" becomes -40,40 and a grid of
    // "-1,5000" becomes 30,1000. A lone "80" ends up as the second grid step, while the first gets
    // the minimum of 30. A server field counts once its closing backtick is found, so the unended
    // path is dropped.
    const std::tuple<const char*, std::variant<int, std::string>, std::string> cases[] = {
        {"PrintBack", 7, "print 0100"},
        {"PrintDisc2", "1", "print 0000"},
        {"PrintOptions", "001002050150000", "options 001002050150000"},
        {"PrintOptions", "", "options 000001000000000"},
        {"PrintOffset", "-3,12", "offset -3,12"},
        {"PrintOffset", "-41,900", "offset -40,40"},
        {"GridSize", "250,50", "grid 250,50"},
        {"GridSize", "80", "grid 30,80"},
        {"GridSize", "-1,5000", "grid 30,1000"},
        {"Guides", 2, "view 100 Inches"},
        {"SnapToGrid", 1, "view 010 Inches"},
        {"ShowGrid", 1, "view 001 Inches"},
        {"Units", "Millimeters", "view 000 Millimeters"},
        {"defTemplate", "Default2_dvd.orv", "template Default2_dvd.orv"},
        {"Template", 2, "template Default2.orv"},
        {"Template", 5, "template Default1.orv"},
        {"ColorDialog", "0012300045", "colours 123,45"},
        {"bFreedb", 0, "lookup 01111"},
        {"bCDText", 2, "lookup 10111"},
        {"bCDPlayer", 1, "lookup 11111"},
        {"bMp3Tag", 0, "lookup 11110"},
        {"lastDrive", "/dev/sr1", "drive /dev/sr1|"},
        {"CDPlayerPath", std::string(300, 'p'), "drive |" + std::string(300, 'p')},
        {"FreedbOptions", "h`8080x`/p`Near`1`six`7`8`nine`", "server h:8080/p|Near|six|nine"},
        {"FreedbOptions", "h`81`/unended", "server h:81|||"},
        {"BrowseSubfolder", 0, "browse 0 0 Backgrounds"},
        {"BrowseFilter", 8, "browse 1 8 Backgrounds"},
        {"BrowseFilter", 9, "browse 1 0 Backgrounds"},
        {"BrowseDefaultPath", (GetProgramFolder() / "Mine").native(), "browse 1 0 Mine"},
        {"bHelpDoubleDisc", 0, "tips 101"},
    };
    Start();
    for (const auto& [name, value, line] : cases)
    {
        // Keeps the previous value, and the server entry written by the previous load, out of this
        // case. One start serves all cases, so LoadSettings has to reset the fields that have
        // nothing stored.
        fs::remove_all(GetConfigFolder());
        if (const int* number = std::get_if<int>(&value))
            Settings().SetNumber(name, *number);
        else
            Settings().SetString(name, std::get<std::string>(value));
        View().LoadSettings();
        EXPECT_THAT(Loaded(), testing::HasSubstr(line + '\n')) << name;
    }
}

TEST_F(Startup, TheOldTemplateNumberIsMigratedAndAnUnreadableServerKept)
{
    Settings().SetNumber("Template", 2);
    Settings().SetNumber("FreedbOptions", 5);
    Start();
    EXPECT_EQ(View().m_strDiscMode, "Double");
    // The old number is replaced by a file name, and the old entry must go so that a later start
    // finds just one of the two.
    EXPECT_FALSE(Settings().HasValue("Template"));
    EXPECT_EQ(Settings().QueryString("defTemplate"), "Default2.orv");
    // A number in place of the server text makes the app use the default in memory, but unlike in
    // an empty store the default is not written over it.
    EXPECT_EQ(GetApp().m_strFreedbOptions, kDefaultServer);
    EXPECT_EQ(Settings().QueryNumber("FreedbOptions"), 5);
}

TEST_F(Startup, TheMainWindowWaitsForTheSplashAndAsksToBeMaximised)
{
    GetApp().m_splashTime = std::chrono::milliseconds(600);
    // Called directly, so that the state before any events are pumped can be checked: the frame is
    // there but still hidden.
    ASSERT_TRUE(GetApp().InitInstance());
    EXPECT_FALSE(Frame().IsShown());
    // The expectation runs at each poll, so an overlap of window and splash along the way is
    // caught, not just the state at the end.
    ASSERT_TRUE(PumpUntil([&] {
        EXPECT_FALSE(Frame().IsShown() && GetApp().IsSplashVisible());
        return Frame().IsShown();
    }));
    // Without a window manager the window stays at the size to which it would be restored.
    EXPECT_TRUE(Frame().IsMaximized() || Frame().GetSize() == wxSize(1080, 824));
    EXPECT_FALSE(GetApp().m_help.IsShown());
}

TEST_F(Startup, OnlyTheFirstRunAsksForALabelAndOpensTheHelp)
{
    fs::remove_all(GetConfigFolder());
    m_dialogs.Answer(30);
    Start();
    EXPECT_EQ(View().m_strCaseType, "DVD");
    EXPECT_TRUE(PumpUntil([] { return GetApp().m_help.IsShown(); }));
    ASSERT_NE(GetApp().m_help.GetWindow(), nullptr);
    // Without an icon of exactly 48 pixels the result is an invalid icon, not a scaled one.
    EXPECT_TRUE(GetApp().m_help.GetWindow()->GetIcons().GetIconOfExactSize(48).IsOk());
    EXPECT_EQ(Settings().QueryNumber("HelpScreen"), 0);
    EXPECT_EQ(PaintPage()->GetPixel({30, 30}), kWhite);

    // The second session runs on the store left by the first, in which HelpScreen is now 0.
    Stop();
    m_dialogs.Answer(40);
    Start();
    EXPECT_EQ(View().m_strDiscMode, "Single");
    EXPECT_FALSE(GetApp().m_help.IsShown());
}

TEST_F(Startup, TheCommandLineFileIsOpenedEvenOnAFirstRun)
{
    Start();
    // The double disc serves as a mark: Default2.orv becomes mine.orv, and disc mode Double later
    // proves that its content was loaded. The rename throws if the template is not in the program
    // folder.
    Doc().NewDocument({.doubleDisc = true}, true);
    Stop();
    fs::remove_all(GetConfigFolder());
    GetApp().m_strCommandLineFile = m_folders / "mine.orv";
    fs::rename(GetProgramFolder() / "Default2.orv", GetApp().m_strCommandLineFile);

    Start();
    EXPECT_EQ(Doc().GetTitle(), "mine.orv");
    EXPECT_EQ(View().m_strDiscMode, "Double");
}

TEST_F(Startup, AMissingFileOrAForeignTemplateNameGivesTheFirstTemplate)
{
    GetApp().m_strCommandLineFile = m_folders / "missing.orv";
    Settings().SetString("defTemplate", "../config/labels.orv");
    Start();
    // One matcher means exactly one message, so the template name that leads out of its folder has
    // to be replaced silently.
    EXPECT_THAT(m_dialogs.m_arrMessages,
                ElementsAre(testing::AllOf(testing::StartsWith("Error opening file."),
                                           testing::HasSubstr((m_folders / "missing.orv").native()),
                                           testing::EndsWith("No such file or directory."))));
    EXPECT_EQ(Doc().GetPathName(), GetProgramFolder() / "Default1.orv");
}

TEST(InterfaceFont, TheScaledOneKeepsItsSizeInPixels)
{
    // Height times resolution stays the same: 85 * 96 and 68 * 120 are both 8160.
    EXPECT_EQ(COrvelleApp::GetScaledUIFontHeight(96), 85);
    EXPECT_EQ(COrvelleApp::GetScaledUIFontHeight(120), 68);
}
} // namespace
