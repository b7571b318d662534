#pragma once

#include "disc/CddbDefaults.h"

#include <optional>
#include <string>

/// A CDDB server that is reached over HTTP.
class CCddbSite
{
public:
    /// Reads a line of a site list: "host protocol port path N037.21 W121.55 description". Nothing for a malformed
    /// line and for any protocol but HTTP.
    static std::optional<CCddbSite> Parse(std::string_view line);

    bool operator==(const CCddbSite&) const = default;

    std::string m_strHost;
    int m_nPort = kDefaultCddbPort;
    std::string m_strPath{kDefaultCddbPath};
    // Latitude and longitude are in minutes of arc.
    bool m_bNorth = true;
    int m_nLatitude = 0;
    bool m_bEast = true;
    int m_nLongitude = 0;
    std::string m_strDescription;
};
