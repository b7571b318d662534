#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// One of the discs that a server offers in answer to a query.
class CCddbMatch
{
public:
    /// Reads "category discid artist / title". Nothing when a piece is missing or malformed.
    static std::optional<CCddbMatch> Parse(std::string_view line);

    /// The category goes back to the server inside a request line, so only [a-z0-9] will do.
    bool HasValidCategory() const;

    bool operator==(const CCddbMatch&) const = default;

    std::string m_strCategory;
    std::uint32_t m_nDiscId = 0;
    std::string m_strArtist;
    std::string m_strTitle;
};
