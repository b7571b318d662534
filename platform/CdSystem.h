#pragma once

#include "platform/CdDevice.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// Where the CD drives of a machine are listed and how they are opened; by default, this machine's.
class CCdSystem
{
public:
    /// The device nodes in the order of their numbers. No drive is touched for this.
    std::vector<std::filesystem::path> ListDevices() const;
    /// Vendor and model as the system noted them when it found the drive; empty if it did not.
    std::string GetDescription(const std::filesystem::path& node) const;

    std::filesystem::path m_blockFolder = "/sys/class/block";
    std::function<std::unique_ptr<CCdDevice>(const std::filesystem::path& node)> m_open =
        [](const std::filesystem::path& node) { return std::make_unique<CCdDevice>(node); };
    /// The mounted file systems, where a data disc's files are found.
    std::filesystem::path m_mountsFile = "/proc/self/mounts";
};
