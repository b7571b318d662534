/*
 * Finds CD drives by scanning the block-device folder for names such as sr0, and reads vendor and
 * model from attribute files beneath each; a folder that cannot be read gives an empty list.
 */
#include "platform/CdSystem.h"

#include "platform/Files.h"
#include "platform/Strings.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace
{
constexpr std::string_view kDeviceFolder = "/dev";
constexpr std::string_view kDrivePrefix = "sr";

bool IsDriveName(std::string_view name)
{
    // A bare "sr" and a name such as "sr0p1" are refused, so GetDriveNumber finds nothing but
    // digits after the prefix.
    return name.starts_with(kDrivePrefix) && name.size() > kDrivePrefix.size() &&
           name.find_first_not_of("0123456789", kDrivePrefix.size()) == std::string_view::npos;
}

int GetDriveNumber(const fs::path& node)
{
    return ParseInt(node.filename().native().substr(kDrivePrefix.size()));
}

std::string ReadAttribute(const fs::path& path)
{
    return std::string(Trim(AsText(ReadWholeFile(path).value_or(Bytes()))));
}
} // namespace

std::vector<fs::path> CCdSystem::ListDevices() const
{
    std::vector<fs::path> nodes;
    std::error_code error;
    for (fs::directory_iterator entry(m_blockFolder, error), end; !error && entry != end; entry.increment(error))
        if (const fs::path name = entry->path().filename(); IsDriveName(name.native()))
            nodes.push_back(kDeviceFolder / name);
    // By number, not by text, which would put sr10 before sr9.
    std::ranges::sort(nodes, {}, GetDriveNumber);
    return nodes;
}

std::string CCdSystem::GetDescription(const fs::path& node) const
{
    const fs::path device = m_blockFolder / node.filename() / "device";
    // The outer Trim removes the joining space when an attribute is missing.
    return std::string(Trim(ReadAttribute(device / "vendor") + ' ' + ReadAttribute(device / "model")));
}
