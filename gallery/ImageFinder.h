#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A moment as the clock on the wall showed it where the program runs.
using LocalFileTime = std::chrono::local_time<std::chrono::nanoseconds>;

/// One file that a scan found.
struct FoundFile
{
    /// The folder, "/" and the file name, in the bytes the file system holds.
    std::string path;
    /// The file system's birth time where it keeps one, else the last change of the file's status.
    LocalFileTime created{};
    LocalFileTime accessed{};
    LocalFileTime written{};
    std::uint64_t size = 0;
};

/// Lists the files of a folder, and optionally of its whole subfolder tree, that match one or more patterns.
/// Patterns hold "*" and "?" and ignore case, as the Windows file search does. Symbolic links are followed, but no
/// folder is walked twice, so a link that points back up the tree ends there; folders that cannot be read are passed
/// over. A scanner belongs to the thread that runs it.
class CImageFinder
{
public:
    /// Tells whether the owner wants the scan to end.
    using StopRequest = std::function<bool()>;
    /// Told of every file as soon as it is seen: its name, its path and its size.
    using EntrySink = std::function<void(std::string_view name, const std::string& path, std::uint64_t size)>;

    CImageFinder() = default;
    virtual ~CImageFinder() = default;

    /// Lists the root's files that match the patterns (separated by ";"), then, with the recurse flag, walks its
    /// subfolders. The walk's folders go to the folder list after their own subfolders, the root last.
    bool Scan(std::string root, std::string_view patterns);
    /// Searches every non-empty folder of the folder list with each pattern.
    bool FindInFolders(std::string_view patterns);
    /// Adds the folder's files that match one pattern; false when stopped.
    bool FindFiles(std::string folder, std::string_view pattern);
    /// Searches the folder's subfolders, theirs in turn, and appends each to the list after its own subfolders; false
    /// when stopped.
    bool WalkFolders(std::vector<std::string>& folders, const std::string& folder);

    void ClearFiles() { m_arrFiles.clear(); }
    void ClearFolders() { m_arrFolders.clear(); }

    /// Removes trailing "\" and "/" characters, but keeps the "/" of the file system's root.
    static void TrimSlashes(std::string& path);
    /// Whether a file name matches one pattern, without regard to the case of ASCII letters. "*.*" matches every name.
    static bool MatchesPattern(std::string_view name, std::string_view pattern);

    void SetStopRequest(StopRequest stop) { m_stopRequest = std::move(stop); }
    /// With a sink the scanner is in collecting mode: folders named "Temporary Internet Files" are not walked unless
    /// the root lies in one, and a file seen after the stop request still reaches the sink.
    void SetEntrySink(EntrySink sink) { m_entrySink = std::move(sink); }

    bool m_bRecurse = false;
    std::string m_strRoot;
    bool m_bRootInTemporaryFiles = false;
    std::vector<std::string> m_arrPatterns;
    std::vector<std::string> m_arrFolders;
    std::vector<FoundFile> m_arrFiles;

private:
    bool IsStopRequested() const { return m_stopRequest && m_stopRequest(); }
    bool FindFilesUnchecked(std::string folder, std::string_view pattern);
    bool WalkFoldersUnchecked(std::vector<std::string>& folders, const std::string& folder);

    StopRequest m_stopRequest;
    EntrySink m_entrySink;
    /// Device and inode of every folder walked since the last scan began.
    std::set<std::pair<std::uint64_t, std::uint64_t>> m_visited;
};
