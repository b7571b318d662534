/*
 * Works out where the program's settings, data and documents live, from environment variables
 * first and the home folder after that. GetUserFolder holds the order of choice for both per-user
 * folders. SeedProgramFolder fills the data folder from the installed one, and FindFileInTheWay
 * explains why a folder cannot exist.
 */
#include "platform/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>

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

/// The folder itself, or a folder above it, when that is a file: then the folder can never be made.
fs::path FindFileInTheWay(const fs::path& folder)
{
    std::error_code error;
    // Climbs from the folder towards the root: for /a/b/c where b is a file, c is not found and
    // /a/b is returned. A link that leads nowhere counts as in the way too, because the link
    // itself exists but is no directory.
    for (fs::path at = folder; !at.empty() && at != at.root_path(); at = at.parent_path())
        if (fs::exists(fs::symlink_status(at, error)) && !fs::is_directory(at, error))
            return at;
    return {};
}

std::string DescribeUnusableFolder(const fs::path& folder)
{
    std::error_code error;
    if (fs::is_directory(folder, error))
        return "";
    const fs::path file = FindFileInTheWay(folder);
    if (file == folder)
        return "It is a file, not a folder.";
    return file.empty() ? "It cannot be created." : file.native() + " is a file, not a folder.";
}

// The program's own variable is taken as it stands. Otherwise "orvelle" is added to the XDG
// folder, or to the one below home when the XDG variable does not hold an absolute path.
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

fs::path GetDocumentsFolder()
{
    const fs::path home = GetHomeFolder();
    const fs::path base = FromEnvironment("XDG_CONFIG_HOME");
    std::ifstream settings((base.is_absolute() ? base : home / ".config") / "user-dirs.dirs");
    // Lines of the form XDG_DOCUMENTS_DIR="$HOME/Documents", or with an absolute path.
    constexpr std::string_view key = "XDG_DOCUMENTS_DIR=\"";
    for (std::string line; std::getline(settings, line);)
    {
        // The length test rejects a line that stops right after the opening quote, where that
        // quote would also pass for the closing one.
        if (!line.starts_with(key) || !line.ends_with('"') || line.size() < key.size() + 1)
            continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.starts_with("$HOME"))
            value = home.native() + value.substr(5);
        std::error_code ignored;
        // An entry that is relative or names no existing folder is passed over, and home remains
        // the answer.
        if (const fs::path folder = value; folder.is_absolute() && fs::is_directory(folder, ignored))
            return folder;
    }
    return home;
}

fs::path GetExecutableFolder()
{
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

fs::path GetInstalledFolder()
{
    // A program in /usr/bin gets /usr/share/orvelle.
    return GetExecutableFolder().parent_path() / "share/orvelle";
}

std::string SeedProgramFolder(const fs::path& installed)
{
    // Whoever needs a file of this folder later reports that it is missing or cannot be written.
    std::error_code ignored;
    const fs::path folder = GetProgramFolder();
    // Also makes the program's folder and those above it, which the copy would not do.
    fs::create_directories(folder / kBackgroundsFolder, ignored);
    fs::copy(installed, folder, fs::copy_options::recursive | fs::copy_options::skip_existing, ignored);
    // The first copy skips help pages that already exist, so this one replaces those older than
    // the installed pages.
    fs::copy(installed / kHelpFolder, folder / kHelpFolder,
             fs::copy_options::recursive | fs::copy_options::update_existing, ignored);
    return DescribeUnusableFolder(folder);
}

bool IsProgramFolderUsable()
{
    return FindFileInTheWay(GetProgramFolder()).empty();
}
