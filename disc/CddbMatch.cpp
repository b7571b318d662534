/*
 * Turns one line of a query's answer into a match: the category and the disc id are cut off the
 * front, and a slash divides the rest into artist and title.
 */
#include "disc/CddbMatch.h"

#include "disc/CddbText.h"
#include "disc/DiscId.h"
#include "platform/Strings.h"

#include <algorithm>

namespace
{
// A slash between blanks goes first, because names such as "AC/DC" have one of their own.
std::size_t FindDividingSlash(std::string_view text)
{
    const std::size_t spaced = text.find(" / ");
    // In "AC/DC / Live" the blank is at 5 and the slash at 6, so the caller gets 6 and the artist
    // is "AC/DC".
    return spaced == std::string_view::npos ? text.find('/') : spaced + 1;
}
} // namespace

std::optional<CCddbMatch> CCddbMatch::Parse(std::string_view line)
{
    CCddbMatch match;
    match.m_strCategory = TakeWord(line);
    const std::optional<std::uint32_t> discId = ParseDiscIdWord(TakeWord(line));
    if (!match.HasValidCategory() || !discId || line.empty())
        return std::nullopt;
    match.m_nDiscId = *discId;

    if (const std::size_t slash = FindDividingSlash(line); slash != std::string_view::npos)
    {
        match.m_strArtist = DecodeServerText(Trim(line.substr(0, slash)));
        line.remove_prefix(slash + 1);
    }
    // Without a slash the whole rest is the title and the artist stays empty.
    match.m_strTitle = DecodeServerText(Trim(line));
    return match;
}

bool CCddbMatch::HasValidCategory() const
{
    return !m_strCategory.empty() &&
           std::ranges::all_of(m_strCategory, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}
