#include "platform/Files.h"

#include "platform/Folders.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{
class Files : public testing::Test
{
protected:
    static std::string Text(const fs::path& path) { return std::string(AsText(ReadWholeFile(path).value())); }

    CTestFolders m_folders;
    const fs::path m_file = GetProgramFolder() / "file";
};

TEST_F(Files, OnlyRegularFilesAreReadOrReplaced)
{
    ASSERT_EQ(mkfifo(m_file.c_str(), 0600), 0);
    for (const fs::path& path : {m_file, GetProgramFolder(), m_folders / "no/such"})
    {
        EXPECT_FALSE(ReadWholeFile(path)) << path;
        EXPECT_FALSE(WriteFileAtomically(path, AsBytes("x"))) << path;
    }
    EXPECT_FALSE(ReadWholeFile("/dev/zero"));
}

TEST_F(Files, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    WriteFileAtomically(m_file, AsBytes("old"));
    {
        const CFullDisk full;
        EXPECT_FALSE(WriteFileAtomically(m_file, Bytes(1000)));
    }
    EXPECT_EQ(Text(m_file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(GetProgramFolder()), {}), 1);
}

TEST_F(Files, ReplacingKeepsLinksAndPermissions)
{
    const fs::perms secret = fs::perms::owner_read | fs::perms::owner_write;
    WriteFileAtomically(m_file, AsBytes("old"));
    fs::permissions(m_file, secret);
    fs::create_symlink(m_file, m_folders / "link");

    ASSERT_TRUE(WriteFileAtomically(m_folders / "link", AsBytes("new")));
    EXPECT_TRUE(fs::is_symlink(m_folders / "link"));
    EXPECT_EQ(Text(m_file), "new");
    EXPECT_EQ(fs::status(m_file).permissions(), secret);
}

TEST_F(Files, SeedingKeepsTheUsersFilesAndUpdatesTheHelp)
{
    const fs::path installed = m_folders / "installed";
    fs::create_directories(installed / "help");
    for (const char* name : {"labels.ini", "help/index.html"})
        WriteFileAtomically(installed / name, AsBytes("first"));
    fs::remove(GetProgramFolder());
    SeedProgramFolder(installed);
    EXPECT_TRUE(fs::is_directory(GetProgramFolder() / "Backgrounds"));

    for (const char* name : {"labels.ini", "help/index.html"})
    {
        WriteFileAtomically(installed / name, AsBytes("second"));
        fs::last_write_time(installed / name, fs::file_time_type::clock::now() + std::chrono::hours(1));
    }
    SeedProgramFolder(installed);
    EXPECT_EQ(Text(GetProgramFolder() / "labels.ini"), "first");
    EXPECT_EQ(Text(GetProgramFolder() / "help/index.html"), "second");
}
} // namespace
