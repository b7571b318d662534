/*
 * Tests the picture search, for the most part on a real folder tree that is built anew for each
 * test. Next to plain pictures the tree holds traps: a folder named like a picture, a link back to
 * the root, a broken link, a named pipe and a name that is not valid UTF-8. A scan fills the
 * finder's lists of files, folders and patterns, and the tests check these along with stopping,
 * local times and unreadable folders.
 */
#include "gallery/ImageFinder.h"

#include "platform/Files.h"
#include "tests/support/TestFolders.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace fs = std::filesystem;

TEST(ImageFinderTest, MatchesPatternsWithoutRegardToCase)
{
    struct Case
    {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // A "?" needs exactly one character, while "*" also takes none, so ".mp3" fits "*.mp3" but
    // "ac" does not fit "a?c". "*.*" takes names without a dot as well, and an empty pattern
    // matches nothing. In the last case "?" takes a single byte that is not valid UTF-8.
    const Case cases[] = {
        {"a.JPG", "*.jpg", true},
        {"a.jpg", "*.JPG", true},
        {"a.jpg", "*.png", false},
        {"a.jpeg", "*.jpg", false},
        {"x.mp3.bak", "*.mp3", false},
        {".mp3", "*.mp3", true},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"abc", "*.*", true},
        {"abc", "*", true},
        {"abc", "", false},
        {"aXbXc", "a*b*c", true},
        {"ab", "a*b*c", false},
        {"aaa", "a*a*a", true},
        {"cover.jpg", "cover.jpg", true},
        {"\xC3\xA9t\xC3\xA9.jpg", "*.jpg", true},
        {"\xFF.JpG", "?.jpg", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CImageFinder::MatchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

TEST(ImageFinderTest, TrimsTrailingSeparators)
{
    // Slashes and backslashes are cut alike, even when mixed. A path of slashes alone keeps one,
    // or the root would become an empty path.
    const std::pair<const char*, const char*> cases[] = {
        {"/a/b", "/a/b"}, {"/a/b///", "/a/b"}, {"a\\b\\", "a\\b"}, {"a/\\/", "a"}, {"/", "/"}, {"//", "/"}, {"", ""},
    };
    for (const auto& [path, trimmed] : cases)
    {
        std::string text = path;
        CImageFinder::TrimSlashes(text);
        EXPECT_EQ(text, trimmed) << path;
    }
}

class ImageFinderTreeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* file :
             {"a.JPG", "b.png", "c.txt", "sub1/d.jpg", "sub1/deep/e.jpg", "sub2/f.gif", "\xFF\xFE.jpg"})
            Write(file, 10);
        Write("big.jpg", 5000);
        // None of these may be listed as a file, though three of the names fit "*.jpg". Opening
        // the pipe to read it would block until a writer came.
        fs::create_directories(Root() / "folder.jpg");
        fs::create_symlink(Root(), Root() / "sub1/deep/loop");
        fs::create_symlink("nowhere.jpg", Root() / "broken.jpg");
        ASSERT_EQ(mkfifo((Root() / "pipe.jpg").c_str(), 0600), 0);
    }

    void Write(const fs::path& name, std::size_t size)
    {
        fs::create_directories((Root() / name).parent_path());
        ASSERT_TRUE(WriteFileAtomically(Root() / name, Bytes(size, 'x')));
    }

    fs::path Root() const { return m_folders / "pictures"; }

    /// The found files' paths below the root.
    std::vector<std::string> FoundNames(const CImageFinder& finder) const
    {
        // The paths are compared as text and links are not resolved, so a file reached through the
        // loop would show up under a longer name.
        std::vector<std::string> names;
        for (const FoundFile& file : finder.m_arrFiles)
            names.push_back(fs::path(file.path).lexically_relative(Root()).native());
        return names;
    }

    CTestFolders m_folders;
};

TEST_F(ImageFinderTreeTest, FindsOnlyTheRootsFilesWithoutRecursion)
{
    CImageFinder finder;
    ASSERT_TRUE(finder.Scan(Root().native(), "*.jpg;*.png"));
    EXPECT_THAT(FoundNames(finder), UnorderedElementsAre("a.JPG", "big.jpg", "\xFF\xFE.jpg", "b.png"));
    EXPECT_THAT(finder.m_arrFolders, ElementsAre(Root().native()));
    EXPECT_THAT(finder.m_arrPatterns, ElementsAre("*.jpg", "*.png"));

    // The patterns are searched one after the other.
    EXPECT_EQ(FoundNames(finder).back(), "b.png");
}

TEST_F(ImageFinderTreeTest, WalksTheTreeOnceDespiteALinkBackUp)
{
    CImageFinder finder;
    finder.m_bRecurse = true;
    // The closing ";" yields an empty second pattern, which adds no files. The root is kept as it
    // was given, slashes included.
    ASSERT_TRUE(finder.Scan(Root().native() + "//", "*.jpg;"));
    EXPECT_EQ(finder.m_strRoot, Root().native() + "//");
    EXPECT_THAT(FoundNames(finder),
                UnorderedElementsAre("a.JPG", "big.jpg", "\xFF\xFE.jpg", "sub1/d.jpg", "sub1/deep/e.jpg"));
    EXPECT_THAT(finder.m_arrPatterns, ElementsAre("*.jpg", ""));

    // Each folder comes after its own subfolders, the root last; the link leads nowhere new.
    std::vector<std::string> folders;
    // The root relative to itself becomes ".".
    for (const std::string& folder : finder.m_arrFolders)
        folders.push_back(fs::path(folder).lexically_relative(Root()).native());
    EXPECT_THAT(folders, UnorderedElementsAre("sub1/deep", "sub1", "sub2", "folder.jpg", "."));
    const auto at = [&](const std::string& folder) { return std::find(folders.begin(), folders.end(), folder); };
    EXPECT_LT(at("sub1/deep"), at("sub1"));
    EXPECT_EQ(folders.back(), ".");

    const auto big = std::find_if(finder.m_arrFiles.begin(), finder.m_arrFiles.end(),
                                  [](const FoundFile& file) { return file.path.ends_with("/big.jpg"); });
    ASSERT_NE(big, finder.m_arrFiles.end());
    EXPECT_EQ(big->size, 5000u);
}

TEST_F(ImageFinderTreeTest, SearchesTheWalkedFoldersAgain)
{
    CImageFinder finder;
    finder.m_bRecurse = true;
    // Without a pattern no file is found, but the tree is still walked: the root, sub1, sub1/deep,
    // sub2 and folder.jpg make 5 folders.
    ASSERT_TRUE(finder.Scan(Root().native(), ""));
    EXPECT_THAT(finder.m_arrFiles, IsEmpty());
    EXPECT_EQ(finder.m_arrFolders.size(), 5u);

    // An empty folder name must add nothing and must not end the search of the folders behind it.
    finder.m_arrFolders.insert(finder.m_arrFolders.begin(), "");
    ASSERT_TRUE(finder.FindInFolders("*.GIF;*.txt"));
    EXPECT_THAT(FoundNames(finder), UnorderedElementsAre("sub2/f.gif", "c.txt"));

    finder.ClearFiles();
    finder.ClearFolders();
    // Having no folders to search counts as success, unlike a scan stopped at its start.
    EXPECT_TRUE(finder.FindInFolders("*.*"));
    EXPECT_THAT(finder.m_arrFiles, IsEmpty());
}

TEST_F(ImageFinderTreeTest, StopsWhenAsked)
{
    bool stop = true;
    CImageFinder finder;
    finder.m_bRecurse = true;
    // The request is already true when the scan begins, so it fails before even the root is
    // recorded.
    finder.SetStopRequest([&] { return stop; });
    EXPECT_FALSE(finder.Scan(Root().native(), "*.png"));
    EXPECT_THAT(finder.m_arrFiles, IsEmpty());
    EXPECT_THAT(finder.m_arrFolders, IsEmpty());

    // Stopped while walking the subfolders, the scan keeps what it found and still succeeds.
    CImageFinder walker;
    walker.m_bRecurse = true;
    std::vector<std::string> seen;
    walker.SetEntrySink([&](std::string_view name, const std::string& path, std::uint64_t size) {
        seen.emplace_back(name);
        EXPECT_EQ(path, (fs::path(path).parent_path() / name).native());
        EXPECT_EQ(size, 10u);
        // Each reported file sets the flag anew, so a file reported after d.jpg would clear it
        // again. The checks below rely on d.jpg being the last one seen.
        stop = name == "d.jpg";
    });
    walker.SetStopRequest([&] { return stop; });
    stop = false;
    EXPECT_TRUE(walker.Scan(Root().native(), "?.jpg"));
    EXPECT_TRUE(stop);
    EXPECT_EQ(seen.back(), "d.jpg");
    // The sink was told of d.jpg, but the stop raised there keeps the file out of the list.
    EXPECT_THAT(FoundNames(walker), testing::Not(testing::Contains("sub1/d.jpg")));
    EXPECT_THAT(FoundNames(walker), testing::Not(testing::Contains("sub1/deep/e.jpg")));
    EXPECT_EQ(walker.m_arrFolders.back(), Root().native());
}

TEST_F(ImageFinderTreeTest, WalksNoTemporaryInternetFilesWhileCollecting)
{
    Write("Temporary Internet Files/x.jpg", 10);
    Write("Temporary Internet Files/cache/y.jpg", 10);

    CImageFinder collecting;
    collecting.m_bRecurse = true;
    std::vector<std::string> seen;
    collecting.SetEntrySink([&](std::string_view name, const std::string&, std::uint64_t) { seen.emplace_back(name); });
    // With a sink set, the files directly in Temporary Internet Files are found but its subfolders
    // are not entered: x.jpg is reported, cache/y.jpg is not.
    ASSERT_TRUE(collecting.Scan(Root().native(), "?.jpg"));
    EXPECT_THAT(seen, UnorderedElementsAre("a.JPG", "d.jpg", "e.jpg", "x.jpg"));
    EXPECT_EQ(FoundNames(collecting).size(), 4u);

    // The folder's name does not matter when it is the root of the scan, so both x.jpg and y.jpg
    // are found. The empty sink is there to switch the collecting behaviour on.
    CImageFinder inside;
    inside.m_bRecurse = true;
    inside.SetEntrySink([](std::string_view, const std::string&, std::uint64_t) {});
    ASSERT_TRUE(inside.Scan((Root() / "Temporary Internet Files").native(), "?.jpg"));
    EXPECT_EQ(inside.m_arrFiles.size(), 2u);

    // Without a sink the cache folder is walked too, and y.jpg makes the fifth file.
    CImageFinder plain;
    plain.m_bRecurse = true;
    ASSERT_TRUE(plain.Scan(Root().native(), "?.jpg"));
    EXPECT_EQ(plain.m_arrFiles.size(), 5u);
}

TEST_F(ImageFinderTreeTest, GivesTimesInLocalTime)
{
    const char* const previous = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer from getenv; later the pointer
    // only tells whether the variable was set.
    const std::string saved = previous ? previous : "";
    // POSIX counts zone offsets westwards, so "XXX-2" lies two hours ahead of UTC, matching the 2
    // * 3600 added below.
    setenv("TZ", "XXX-2", 1);
    tzset();

    // utimensat takes the access time first and the modification time second.
    const timespec times[2] = {{1000000000, 0}, {1200000000, 500}};
    ASSERT_EQ(utimensat(AT_FDCWD, (Root() / "b.png").c_str(), times, 0), 0);
    CImageFinder finder;
    ASSERT_TRUE(finder.Scan(Root().native(), "b.png"));
    ASSERT_EQ(finder.m_arrFiles.size(), 1u);
    const FoundFile& file = finder.m_arrFiles[0];
    const auto local = [](std::int64_t seconds, std::int64_t nanoseconds) {
        return LocalFileTime(std::chrono::seconds(seconds + 2 * 3600) + std::chrono::nanoseconds(nanoseconds));
    };
    EXPECT_EQ(file.accessed, local(1000000000, 0));
    EXPECT_EQ(file.written, local(1200000000, 500));
    // utimensat cannot set this time, so the test asks only that it be later than the written
    // time, which was set far in the past.
    EXPECT_GT(file.created, local(1200000000, 500));

    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(ImageFinderTreeTest, PassesOverFoldersItCannotRead)
{
    // The superuser reads every folder, so then the scan runs as nobody, over a tree that nobody owns.
    constexpr uid_t kNobody = 65534;
    const bool superuser = geteuid() == 0;
    if (superuser)
    {
        const fs::path top = Root().parent_path();
        // lchown changes a link itself; chown would follow it and fail on broken.jpg. The iterator
        // does not follow links to folders either, so the loop does not trap it.
        ASSERT_EQ(lchown(top.c_str(), kNobody, kNobody), 0);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top))
            ASSERT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
    }
    // Permission bits bind the owner too, so nobody is refused here although it owns the folder.
    fs::permissions(Root() / "sub1", fs::perms::none);

    // The scan gets its own process because a superuser that has become nobody cannot change back,
    // and the parent still has to restore the folder.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // The group must change first, since after setuid the process no longer has the right to
        // do it.
        if (superuser && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(2);
        CImageFinder finder;
        finder.m_bRecurse = true;
        const bool found = finder.Scan(Root().native(), "*.jpg");
        std::vector<std::string> names = FoundNames(finder);
        std::sort(names.begin(), names.end());
        // Strings compare as unsigned bytes, so the name starting with 0xFF sorts last.
        const std::vector<std::string> expected = {"a.JPG", "big.jpg", "\xFF\xFE.jpg"};
        // _exit skips destructors and exit handlers, so the child does not carry out the parent's
        // clean-up. The outcome travels in the exit status.
        _exit(found && names == expected ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Access is given back before the checks that can leave the test, so that the tree can be
    // removed.
    fs::permissions(Root() / "sub1", fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: could not become nobody; 1: the scan failed or found other files";
}
