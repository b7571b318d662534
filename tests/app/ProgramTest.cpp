/*
 * Starts the real executable on the test's display and judges it from outside, by the colour of
 * one screen pixel and by the bytes of the label file. A test writes a file, launches the program
 * on it and pumps events until the disc's colour appears. Launching, ending and the destructor
 * share the process id, where zero means there is no process to stop.
 */
#include "app/DocumentFile.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/WxConversions.h"
#include "tests/support/AppFixture.h"
#include "tests/support/LegacyWriter.h"
#include "tests/support/TestModel.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <utility>

namespace
{
/// The real executable as a process of its own, on this test's display and folders.
class Program : public testing::Test, public CAppFixture
{
protected:
    // Zero is kept away from kill(), since signalling process 0 would strike the test's own
    // process group. The wait removes the zombie.
    ~Program() override
    {
        if (m_nProcess != 0 && kill(m_nProcess, SIGKILL) == 0)
            waitpid(m_nProcess, nullptr, 0);
    }

    // Taken by value because the argument list needs writable characters.
    void Launch(std::string file)
    {
        std::string program = GetExecutableFolder() / "orvelle";
        char* const arguments[] = {program.data(), file.data(), nullptr};
        ASSERT_EQ(posix_spawn(&m_nProcess, program.c_str(), nullptr, nullptr, arguments, environ), 0);
    }

    void End()
    {
        // Clearing the id first keeps the destructor from signalling it again, even when the
        // assertion below returns early.
        const pid_t process = std::exchange(m_nProcess, 0);
        ASSERT_EQ(kill(process, SIGKILL), 0);
        waitpid(process, nullptr, 0);
    }

    pid_t m_nProcess = 0;
};

TEST_F(Program, ShowsTheLabelNamedOnItsCommandLineAndSavesIt)
{
    constexpr COLORREF kDiscColor = MakeColor(12, 200, 99);
    CTestModel model;
    model.LoadTemplates();
    model.BuildStandardLayout();
    model.FindObject(Side::Disc1)->m_arrColors = {kDiscColor};
    std::vector<std::string> lost;
    const std::filesystem::path file = m_folders / "not UTF-8 \xE9.orv";
    const Bytes original = CDocumentFile::Write(model.m_album, model.m_arrObjects.GetAll(), lost);
    WriteFileAtomically(file, original);

    const wxPoint onRing(560, 340);
    const auto showsTheDisc = [&] { return ColorAt(CaptureScreen({onRing, wxSize(1, 1)}), {}) == kDiscColor; };
    Launch(file);
    ASSERT_TRUE(PumpUntil(showsTheDisc, std::chrono::seconds(60)));

    // Without a window manager the keyboard follows the pointer.
    std::filesystem::remove(file);
    CUser user;
    user.MouseMove(onRing);
    user.Char('S', wxMOD_CONTROL);
    // The file was removed above, so its return shows that the save wrote it.
    ASSERT_TRUE(PumpUntil([&] { return !IsFileMissing(file); }));
    EXPECT_EQ(AsText(ReadWholeFile(file).value()), AsText(original));

    // What was saved comes back.
    End();
    // The old window must be off the screen first, or its pixels would satisfy the second wait.
    ASSERT_TRUE(PumpUntil([&] { return !showsTheDisc(); }));
    Launch(file);
    EXPECT_TRUE(PumpUntil(showsTheDisc, std::chrono::seconds(60)));
}
TEST_F(Program, ShowsALabelOfTheOldestFormatWithoutChangingItsFile)
{
    CLegacyWriter writer(2);
    writer.m_strPage = "1";
    writer.m_strSide = "Disc 1";
    writer.AddSections("99,12,200");
    const Bytes old = writer.Write();
    const std::filesystem::path file = m_folders / "first label.orv";
    WriteFileAtomically(file, old);

    Launch(file);
    EXPECT_TRUE(PumpUntil(
        [] {
            return ColorAt(CaptureScreen({{560, 340}, wxSize(1, 1)}), {}) == MakeColor(99, 12, 200);
        },
        std::chrono::seconds(60)));
    EXPECT_EQ(ReadWholeFile(file), old);
}
} // namespace
