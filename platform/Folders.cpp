#include "platform/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace
{
fs::path FromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path GetHomeFolder()
{
    if (fs::path home = FromEnvironment("HOME"); !home.empty())
        return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

fs::path GetUserFolder(const char* ownVariable, const char* xdgVariable, const char* belowHome)
{
    if (fs::path own = FromEnvironment(ownVariable); !own.empty())
        return own;
    const fs::path base = FromEnvironment(xdgVariable);
    return (base.is_absolute() ? base : GetHomeFolder() / belowHome) / "orvelle";
}
} // namespace

fs::path GetConfigFolder()
{
    return GetUserFolder(kConfigFolderVariable, "XDG_CONFIG_HOME", ".config");
}

fs::path GetProgramFolder()
{
    return GetUserFolder(kProgramFolderVariable, "XDG_DATA_HOME", ".local/share");
}

fs::path GetExecutableFolder()
{
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

fs::path GetInstalledFolder()
{
    return GetExecutableFolder().parent_path() / "share/orvelle";
}

void SeedProgramFolder(const fs::path& installed)
{
    // Whoever needs a file of this folder later reports that it is missing or cannot be written.
    std::error_code ignored;
    const fs::path folder = GetProgramFolder();
    fs::create_directories(folder / kBackgroundsFolder, ignored);
    fs::copy(installed, folder, fs::copy_options::recursive | fs::copy_options::skip_existing, ignored);
    fs::copy(installed / kHelpFolder, folder / kHelpFolder,
             fs::copy_options::recursive | fs::copy_options::update_existing, ignored);
}
