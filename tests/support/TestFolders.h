#pragma once

#include <filesystem>

/// Points the settings and the program's folder at a new temporary folder, which is removed afterwards.
class CTestFolders
{
public:
    CTestFolders();
    ~CTestFolders();
    CTestFolders(const CTestFolders&) = delete;
    CTestFolders& operator=(const CTestFolders&) = delete;

    /// A path inside the temporary folder for a test's own file.
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_root / name; }

private:
    std::filesystem::path m_root;
};
