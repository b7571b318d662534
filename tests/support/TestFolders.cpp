/*
 * Makes a uniquely named temporary folder and directs the program to it through environment
 * variables.
 */
#include "tests/support/TestFolders.h"

#include "platform/Folders.h"

#include <cstdlib>
#include <stdexcept>

CTestFolders::CTestFolders()
{
    std::string name = std::filesystem::temp_directory_path() / "orvelle-test-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot create " + name);
    // mkdtemp has replaced the X's in place, so this is the real path.
    m_root = name;
    setenv(kConfigFolderVariable, (m_root / "config").c_str(), 1);
    setenv(kProgramFolderVariable, (m_root / "data").c_str(), 1);
    std::filesystem::create_directory(GetProgramFolder());
}

CTestFolders::~CTestFolders()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}
