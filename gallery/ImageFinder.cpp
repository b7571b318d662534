/*
 * Reads directories with opendir and readdir and asks statx for the type, size and times of the
 * names that matter. Scan searches the root with each pattern and then, if asked, lets WalkFolders
 * descend, which searches a folder before going below it. Files gather in m_arrFiles and folders
 * in m_arrFolders, where FindInFolders can search them again with other patterns. Scan empties
 * neither list, so results add up until ClearFiles and ClearFolders are called.
 */
#include "gallery/ImageFinder.h"

#include "platform/CatchAll.h"
#include "platform/Strings.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <memory>

namespace
{
constexpr std::string_view kTemporaryInternetFiles = "Temporary Internet Files";

struct DirCloser
{
    void operator()(DIR* dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// Adds the zone offset in force at that moment, not today's, so a file written in summer keeps its
// summer time. If localtime_r fails, the offset is 0 and the time stays in UTC.
LocalFileTime ToLocal(const statx_timestamp& stamp)
{
    const std::time_t seconds = stamp.tv_sec;
    std::tm parts{};
    const long offset = localtime_r(&seconds, &parts) ? parts.tm_gmtoff : 0;
    return LocalFileTime(std::chrono::seconds(stamp.tv_sec + offset) + std::chrono::nanoseconds(stamp.tv_nsec));
}

/// The status of a directory entry, through a symbolic link to what it points at.
bool StatEntry(DIR* dir, const char* name, struct statx& status)
{
    // The name is resolved against the open directory, so no path has to be built first. A file
    // system may lack birth times even though they are requested; stx_mask tells which fields were
    // filled.
    return statx(dirfd(dir), name, AT_STATX_SYNC_AS_STAT, STATX_BASIC_STATS | STATX_BTIME, &status) == 0;
}

std::pair<std::uint64_t, std::uint64_t> FolderKey(const struct statx& status)
{
    // Inode numbers are unique only within one device, so the device goes into the key, its major
    // number in the upper 32 bits.
    return {(std::uint64_t(status.stx_dev_major) << 32) | status.stx_dev_minor, status.stx_ino};
}

bool IsDotOrDotDot(std::string_view name)
{
    return name == "." || name == "..";
}

std::string JoinPath(std::string folder, std::string_view name)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    folder += name;
    return folder;
}

std::vector<std::string> SplitPatterns(std::string_view patterns)
{
    std::vector<std::string> pieces;
    for (const std::string_view piece : Split(patterns, ';'))
        pieces.emplace_back(piece);
    return pieces;
}

char FoldCase(char c)
{
    // Bytes outside A to Z pass unchanged, so accented letters in UTF-8 match only in the same
    // case.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

bool CImageFinder::Scan(std::string root, std::string_view patterns)
{
    return CatchAll(EError::ScanFolder, false, [&] {
        m_strRoot = root;
        m_bRootInTemporaryFiles = root.find(kTemporaryInternetFiles) != std::string::npos;
        TrimSlashes(root);
        // An empty text means no patterns; the previous scan's are not kept, since they would be searched again.
        m_arrPatterns = patterns.empty() ? std::vector<std::string>() : SplitPatterns(patterns);

        // A false result ends the scan before the walk, and the root is then not added to the
        // folder list.
        for (const std::string& pattern : m_arrPatterns)
            if (!FindFiles(root, pattern))
                return false;
        if (m_bRecurse)
            WalkFolders(m_arrFolders, root);
        m_arrFolders.push_back(root);
        return true;
    });
}

bool CImageFinder::FindInFolders(std::string_view patterns)
{
    return CatchAll(EError::FindInFolders, false, [&] {
        const std::vector<std::string> pieces = SplitPatterns(patterns);
        // The list is copied because a sink may not, but could, start another search with this scanner.
        const std::vector<std::string> folders = m_arrFolders;
        for (const std::string& folder : folders)
        {
            if (folder.empty())
                continue;
            for (const std::string& pattern : pieces)
                if (!FindFiles(folder, pattern))
                    return false;
        }
        return true;
    });
}

bool CImageFinder::FindFiles(std::string folder, std::string_view pattern)
{
    // An exception, for instance from the sink, becomes false here, which a caller cannot tell
    // from a stop.
    try
    {
        return FindFilesUnchecked(std::move(folder), pattern);
    }
    catch (...)
    {
        return false;
    }
}

bool CImageFinder::FindFilesUnchecked(std::string folder, std::string_view pattern)
{
    TrimSlashes(folder);
    const DirHandle dir(opendir(folder.c_str()));
    // A folder that cannot be opened counts as one without matches, so the search goes on with the
    // next.
    if (!dir)
        return true;

    while (const dirent* entry = readdir(dir.get()))
    {
        const std::string_view name = entry->d_name;
        // The name is tested first, which spares a statx call for names that do not match.
        if (IsDotOrDotDot(name) || !MatchesPattern(name, pattern))
            continue;
        struct statx status
        {
        };
        // Only plain files count: a folder, a broken link, a device or a pipe is no picture or song.
        if (!StatEntry(dir.get(), entry->d_name, status) || !S_ISREG(status.stx_mode))
            continue;

        std::string path = JoinPath(folder, name);
        if (m_entrySink)
            m_entrySink(name, path, status.stx_size);
        // Asked after the sink has been told, so the file at which a search stops reaches the sink
        // but not m_arrFiles.
        if (IsStopRequested())
            return false;
        FoundFile& file = m_arrFiles.emplace_back();
        file.path = std::move(path);
        file.created = ToLocal((status.stx_mask & STATX_BTIME) ? status.stx_btime : status.stx_ctime);
        file.accessed = ToLocal(status.stx_atime);
        file.written = ToLocal(status.stx_mtime);
        file.size = status.stx_size;
    }
    return true;
}

bool CImageFinder::WalkFolders(std::vector<std::string>& folders, const std::string& folder)
{
    try
    {
        // The set must last for the whole walk, so it is emptied here and the recursion calls the
        // unchecked method instead. The starting folder is entered first; otherwise a link back to
        // it would be walked as a new folder.
        m_visited.clear();
        struct statx status
        {
        };
        if (statx(AT_FDCWD, folder.c_str(), AT_STATX_SYNC_AS_STAT, STATX_INO, &status) == 0)
            m_visited.insert(FolderKey(status));
        return WalkFoldersUnchecked(folders, folder);
    }
    catch (...)
    {
        return false;
    }
}

bool CImageFinder::WalkFoldersUnchecked(std::vector<std::string>& folders, const std::string& folder)
{
    // The caller has already searched this folder's own files, so what is passed over is the tree
    // below it. A root inside such a folder lifts the rule, since every path below it would
    // contain the name.
    if (m_entrySink && !m_bRootInTemporaryFiles && folder.find(kTemporaryInternetFiles) != std::string::npos)
        return true;

    const DirHandle dir(opendir(folder.c_str()));
    if (!dir)
        return true;

    bool first = true;
    while (const dirent* entry = readdir(dir.get()))
    {
        if (!first && IsStopRequested())
            return false;
        first = false;

        const std::string_view name = entry->d_name;
        if (IsDotOrDotDot(name))
            continue;
        struct statx status
        {
        };
        if (!StatEntry(dir.get(), entry->d_name, status) || !S_ISDIR(status.stx_mode))
            continue;
        // A link back up the tree, or a second way into a folder already walked.
        if (!m_visited.insert(FolderKey(status)).second)
            continue;

        const std::string path = JoinPath(folder, name);
        for (const std::string& pattern : m_arrPatterns)
            if (!FindFilesUnchecked(path, pattern))
                return false;
        // Descending before the append puts children ahead of parents: a root holding a/b yields
        // a/b, then a.
        WalkFoldersUnchecked(folders, path);
        folders.push_back(path);
    }
    return true;
}

void CImageFinder::TrimSlashes(std::string& path)
{
    CatchAll(EError::TrimSlashes, [&] {
        std::size_t length = path.size();
        // "/pics//" becomes "/pics" and "/" stays, while a lone "\" is cut to an empty text below.
        while (length > 1 && (path[length - 1] == '\\' || path[length - 1] == '/'))
            --length;
        if (length == 1 && path[0] == '\\')
            length = 0;
        path.resize(length);
    });
}

bool CImageFinder::MatchesPattern(std::string_view name, std::string_view pattern)
{
    if (pattern.empty())
        return false;
    // Without this case a name that has no dot, such as "README", would fail to match.
    if (pattern == "*.*")
        return true;

    // Greedy matching that returns to the last "*" on a mismatch: linear in practice, quadratic at worst.
    std::size_t n = 0, p = 0;
    std::size_t starPattern = std::string_view::npos, starName = 0;
    while (n < name.size())
    {
        if (p < pattern.size() && pattern[p] == '*')
        {
            // The star is first taken to match nothing; its place is kept for a later retry.
            starPattern = p++;
            starName = n;
        }
        else if (p < pattern.size() && (pattern[p] == '?' || FoldCase(pattern[p]) == FoldCase(name[n])))
        {
            ++p;
            ++n;
        }
        else if (starPattern != std::string_view::npos)
        {
            // Lets the last star take one more character and tries again. With "*.png" and
            // "a.b.png", the first dot matches but "b" is not "p", so matching resumes after that
            // dot and succeeds at the second.
            p = starPattern + 1;
            n = ++starName;
        }
        else
            return false;
    }
    // Stars left over match nothing, so "a*" accepts "a"; any other remainder means that the name
    // was too short.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}
