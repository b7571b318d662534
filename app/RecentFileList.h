#pragma once

#include <filesystem>
#include <vector>

/// The documents last opened or saved, newest first, kept in the user's profile.
class CRecentFileList
{
public:
    static constexpr std::size_t kMaxEntries = 4;

    void Load();
    /// Puts a path at the top and stores the list.
    void Add(const std::filesystem::path& path);
    const std::vector<std::filesystem::path>& GetPaths() const { return m_arrPaths; }

private:
    std::vector<std::filesystem::path> m_arrPaths;
};
