/*
 * Reads one line of a site list into a server entry. Parse peels the columns off from left to
 * right, has both coordinates checked and converted, and rejects the whole line when the protocol,
 * a coordinate or the description will not do.
 */
#include "disc/CddbSite.h"

#include "disc/CddbText.h"
#include "platform/Strings.h"

namespace
{
// A coordinate is the hemisphere's letter, the degrees, any one character and the minutes.
constexpr std::size_t kDegreeDigits = 3;
constexpr std::size_t kMinuteDigits = 2;
constexpr std::size_t kCoordinateLength = 1 + kDegreeDigits + 1 + kMinuteDigits;
constexpr int kMinutesPerDegree = 60;

std::optional<int> ParseCoordinate(std::string_view text, std::string_view hemispheres)
{
    // The exact length is checked first, which makes front() and both substr calls valid even when
    // the text was empty.
    if (text.size() != kCoordinateLength || hemispheres.find(text.front()) == std::string_view::npos)
        return std::nullopt;
    const std::string_view degrees = text.substr(1, kDegreeDigits);
    const std::string_view minutes = text.substr(kCoordinateLength - kMinuteDigits);
    if (!IsNumber(degrees) || !IsNumber(minutes))
        return std::nullopt;
    // "N037.21" gives 37 * 60 + 21 = 2241 minutes; the caller keeps the hemisphere apart.
    return ParseInt(degrees) * kMinutesPerDegree + ParseInt(minutes);
}
} // namespace

std::optional<CCddbSite> CCddbSite::Parse(std::string_view line)
{
    CCddbSite site;
    // Each TakeWord shortens line, so these calls must stay in the order of the columns.
    site.m_strHost = TakeWord(line);
    const std::string_view protocol = TakeWord(line);
    site.m_nPort = ParseInt(TakeWord(line));
    site.m_strPath = TakeWord(line);
    const std::string_view latitudeText = TakeWord(line);
    const std::string_view longitudeText = TakeWord(line);
    site.m_strDescription = DecodeServerText(line);

    const std::optional<int> latitude = ParseCoordinate(latitudeText, "NS");
    const std::optional<int> longitude = ParseCoordinate(longitudeText, "EW");
    if (ToLower(protocol) != "http" || !latitude || !longitude || site.m_strDescription.empty())
        return std::nullopt;
    site.m_bNorth = latitudeText.starts_with('N');
    site.m_nLatitude = *latitude;
    site.m_bEast = longitudeText.starts_with('E');
    site.m_nLongitude = *longitude;
    return site;
}
