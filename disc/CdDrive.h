#pragma once

#include <string>

/// One listed CD drive.
class CCdDrive
{
public:
    /// The device node, such as "/dev/sr0".
    std::string m_strDrive;
    /// Vendor and model.
    std::string m_strDescription;
};
