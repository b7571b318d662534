#pragma once

#include <string_view>

// The CDDB server that is asked until the user picks another one, and whenever that one cannot be reached.
inline constexpr std::string_view kDefaultCddbHost = "gnudb.gnudb.org";
inline constexpr int kDefaultCddbPort = 80;
inline constexpr std::string_view kDefaultCddbPath = "/~cddb/cddb.cgi";
