/*
 * Checks reading, atomic writing, seeding and the choice of folders on real files. GoogleTest
 * makes a new fixture for each test, so each has its own CTestFolders and path in the program
 * folder. Failures come from real conditions such as a pipe, a folder or a full disk, and the
 * tests then look at what is left: contents, links, permissions and stray files.
 */
#include "platform/Files.h"

#include "platform/Folders.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <span>

namespace fs = std::filesystem;

namespace
{
class Files : public testing::Test
{
protected:
    // value() throws if the read failed, so an unreadable file fails the test instead of passing
    // for an empty one.
    static std::string Text(const fs::path& path) { return std::string(AsText(ReadWholeFile(path).value())); }

    CTestFolders m_folders;
    const fs::path m_file = GetProgramFolder() / "file";
};

TEST_F(Files, OnlyRegularFilesAreReadOrReplaced)
{
    // Simply opening a pipe for reading waits for a writer, so a reader that did not look at the
    // kind of file would hang here.
    ASSERT_EQ(mkfifo(m_file.c_str(), 0600), 0);
    for (const fs::path& path : {m_file, GetProgramFolder(), m_folders / "no/such"})
    {
        EXPECT_FALSE(ReadWholeFile(path)) << path;
        EXPECT_FALSE(WriteFileAtomically(path, AsBytes("x"))) << path;
    }
    // This device never ends, so it too must be turned away by its kind.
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
    // The old file is the only entry, so the failed write left no temporary behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(GetProgramFolder()), {}), 1);
}

TEST_F(Files, ReplacingKeepsLinksAndPermissions)
{
    const fs::perms secret = fs::perms::owner_read | fs::perms::owner_write;
    WriteFileAtomically(m_file, AsBytes("old"));
    fs::permissions(m_file, secret);
    fs::create_symlink(m_file, m_folders / "link");

    // Renaming a new file onto the link would replace the link itself, so the write has to reach
    // its target and keep that file's permissions.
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
    // Removed so that the first seeding has to create the folder.
    fs::remove(GetProgramFolder());
    SeedProgramFolder(installed);
    EXPECT_TRUE(fs::is_directory(GetProgramFolder() / "Backgrounds"));

    for (const char* name : {"labels.ini", "help/index.html"})
    {
        WriteFileAtomically(installed / name, AsBytes("second"));
        // An hour ahead makes the installed files newer than the seeded copies beyond doubt. Even
        // so, only the help may be replaced, since the labels may hold the user's changes.
        fs::last_write_time(installed / name, fs::file_time_type::clock::now() + std::chrono::hours(1));
    }
    SeedProgramFolder(installed);
    EXPECT_EQ(Text(GetProgramFolder() / "labels.ini"), "first");
    EXPECT_EQ(Text(GetProgramFolder() / "help/index.html"), "second");
}
TEST_F(Files, AFailedReadSaysWhy)
{
    ASSERT_EQ(mkfifo(m_file.c_str(), 0600), 0);
    WriteFileAtomically(m_folders / "large", Bytes(101));
    const std::pair<fs::path, const char*> cases[] = {
        {m_folders / "no/such", "No such file or directory."},
        {GetProgramFolder(), "It is a folder."},
        {m_file, "It is not a regular file."},
        {m_folders / "large", "It is larger than 0 MiB."},
    };
    for (const auto& [path, reason] : cases)
    {
        std::string failure;
        EXPECT_FALSE(ReadWholeFile(path, 100, &failure));
        EXPECT_EQ(failure, reason) << path;
    }
    // The limit is inclusive: 101 bytes pass at 101.
    EXPECT_EQ(ReadWholeFile(m_folders / "large", 101).value().size(), 101u);
}

TEST_F(Files, AWriteRemovesOnlyTheTemporariesThatEarlierWritesLeftBehind)
{
    // Age tells a file left behind from one in use, so the files are dated back after they are
    // written. The one numbered 8 keeps its new date and must survive.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const char* stale[] = {".orvelle-123.tmp", ".orvelle-4294967295.tmp"};
    // Each misses the pattern in one way: no number, a letter in it, no leading dot, something
    // after the ending, or another name altogether.
    const char* kept[] = {".orvelle-.tmp", ".orvelle-12a.tmp", "orvelle-1.tmp", ".orvelle-1.tmp.orv", "label.tmp"};
    for (const auto& names : {std::span<const char* const>(stale), std::span<const char* const>(kept)})
        for (const char* name : names)
        {
            WriteFileAtomically(GetProgramFolder() / name, AsBytes("left"));
            fs::last_write_time(GetProgramFolder() / name, old);
        }
    // A folder whose name and age both fit must stay, since only files are cleared away.
    fs::create_directory(GetProgramFolder() / ".orvelle-7.tmp");
    fs::last_write_time(GetProgramFolder() / ".orvelle-7.tmp", old);
    // One being written right now by another save.
    WriteFileAtomically(GetProgramFolder() / ".orvelle-8.tmp", AsBytes("busy"));

    ASSERT_TRUE(WriteFileAtomically(m_file, AsBytes("new")));
    for (const char* name : stale)
        EXPECT_TRUE(IsFileMissing(GetProgramFolder() / name)) << name;
    for (const char* name : kept)
        EXPECT_FALSE(IsFileMissing(GetProgramFolder() / name)) << name;
    for (const char* name : {".orvelle-7.tmp", ".orvelle-8.tmp"})
        EXPECT_FALSE(IsFileMissing(GetProgramFolder() / name)) << name;
}

TEST_F(Files, TheDocumentsFolderIsTheDesktopsOrElseHome)
{
    const fs::path home = m_folders / "home";
    fs::create_directories(home / ".config");
    fs::create_directories(home / "Dokumente");
    setenv("HOME", home.c_str(), 1);
    // Without this variable the settings are looked for in .config under HOME, where the loop
    // writes them.
    unsetenv("XDG_CONFIG_HOME");
    const std::pair<std::string, fs::path> cases[] = {
        {"", home},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", home / "Dokumente"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"" + (home / "Dokumente").native() + "\"\n",
         home / "Dokumente"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Missing\"\n", home},
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", home},
        {"XDG_DOCUMENTS_DIR=\"relative\"\n", home},
    };
    for (const auto& [settings, folder] : cases)
    {
        WriteFileAtomically(home / ".config/user-dirs.dirs", AsBytes(settings));
        // Appending an empty part ends both paths with a slash, so a folder given with or without
        // one compares equal.
        EXPECT_EQ((GetDocumentsFolder() / "").lexically_normal(), (folder / "").lexically_normal()) << settings;
    }
}

TEST_F(Files, AProgramFolderThatIsAFileIsNamedAsSuch)
{
    EXPECT_EQ(SeedProgramFolder(m_folders / "installed"), "");
    EXPECT_TRUE(IsProgramFolderUsable());
    // The folder has to go with all that was seeded into it before a file can take its name.
    fs::remove_all(GetProgramFolder());
    WriteFileAtomically(GetProgramFolder(), AsBytes("x"));
    EXPECT_EQ(SeedProgramFolder(m_folders / "installed"), "It is a file, not a folder.");
    EXPECT_FALSE(IsProgramFolderUsable());
    // A path below a plain file cannot exist, and that counts as missing, not as another kind of
    // error.
    EXPECT_TRUE(IsFileMissing(GetProgramFolder() / "labels.ini"));
}
} // namespace
