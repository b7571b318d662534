#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// A font as a label stores it.
struct LOGFONT
{
    static constexpr std::size_t kMaxFaceLength = 31;
    static constexpr char kDefaultFace[] = "Arial";
    static constexpr int kNormalWeight = 400;
    static constexpr int kBoldWeight = 700;
    static constexpr std::uint8_t kDefaultCharSet = 1;

    std::string face; ///< Windows-1252
    int height = 0;   ///< tenths of a point
    int weight = kNormalWeight;
    std::uint8_t italic = 0;
    std::uint8_t charSet = kDefaultCharSet;

    /// The size of the font's em square on a device with that many units to the inch.
    double GetEmSize(double unitsPerInch) const
    {
        constexpr double kTenthsOfPointsPerInch = 720;
        return height * unitsPerInch / kTenthsOfPointsPerInch;
    }

    friend bool operator==(const LOGFONT&, const LOGFONT&) = default;
};
