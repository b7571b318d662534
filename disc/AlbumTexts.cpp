/*
 * Builds and edits track lists as flat text in which kFieldEnd closes each field and three fields
 * make a track. SplitFields takes such text apart, and the functions that keep old titles or
 * replace them find a title by its position. A stray field end would therefore shift everything
 * after it, which is why CleanFieldText blanks them.
 */
#include "disc/AlbumTexts.h"

#include "platform/Strings.h"

#include <cstdio>

namespace
{
constexpr int kFieldsPerTrack = 3;

std::string FormatTrackTime(int seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, " %d:%02d", seconds / 60, seconds % 60);
    return text + std::string(1, kFieldEnd);
}
} // namespace

// The views point into the caller's text, which must outlive them. Adjacent ends give an empty
// field, but an end at the very end adds none.
std::vector<std::string_view> SplitFields(std::string_view text)
{
    std::vector<std::string_view> fields;
    while (!text.empty())
    {
        const std::size_t end = text.find(kFieldEnd);
        fields.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return fields;
}

std::string MakeTocTrackList(const CCdToc& toc, std::string_view oldText, std::string_view suffix, int& totalSeconds)
{
    const std::vector<std::string_view> oldFields = SplitFields(oldText);
    std::string text;
    totalSeconds = 0;
    int number = 0;
    // Only audio tracks are listed, numbered from 1 wherever a data track lies.
    for (int k = 0; k < toc.GetTrackCount(); ++k)
    {
        if (toc.IsDataTrack(k))
            continue;
        const CdAddress start = toc.GetStart(k);
        const CdAddress next = toc.GetStart(k + 1);
        // k + 1 goes one past the last track, so the table must answer for that index too.
        const int nextStart = next.InSeconds() - (toc.IsDataTrack(k + 1) ? kSessionGapSeconds : 0);
        // Borrows a second when the frames run backwards: from second 2 frame 50 to second 190
        // frame 20 is 188 - 1 = 187, shown as 3:07. The total adds the full 188.
        const int length = nextStart - start.InSeconds() - (start.frame > next.frame ? 1 : 0);
        totalSeconds += std::max(nextStart - start.InSeconds(), 0);

        ++number;
        // Track 1 has its title in field 1, track 2 in field 4. An old title that is empty still
        // counts and stays empty.
        const std::size_t titleField = static_cast<std::size_t>(number - 1) * kFieldsPerTrack + 1;
        text += std::to_string(number) + ". " + kFieldEnd;
        if (titleField < oldFields.size())
            text += std::string(oldFields[titleField]);
        else
            text += "Track " + std::to_string(number) + std::string(suffix);
        text += kFieldEnd + FormatTrackTime(std::max(length, 0));
    }
    return text;
}

std::string MakeTotalTimeText(int totalSeconds)
{
    // Minutes are not carried into hours: 3725 gives "62:05".
    totalSeconds = std::max(totalSeconds, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%d:%.2d", totalSeconds / 60, totalSeconds % 60);
    return text + std::string(1, kFieldEnd);
}

std::string CleanFieldText(std::string_view text)
{
    std::string clean;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        {
            clean += '\r';
            // Skips the '\n' of the pair; a lone '\n' is kept.
            ++i;
        }
        else if (text[i] == kFieldEnd || text[i] == '\t')
            clean += ' ';
        else
            clean += text[i];
    }
    return clean;
}

std::string RetitleTrackList(std::string_view trackList, const std::vector<std::string>& titles)
{
    const std::vector<std::string_view> fields = SplitFields(trackList);
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        const std::size_t track = i / kFieldsPerTrack;
        // Field 4 is 4 / 3 = track 1, counted from 0, and 4 % 3 = 1 marks its title. An empty new
        // title still replaces the old one.
        if (i % kFieldsPerTrack == 1 && track < titles.size())
            text += CleanFieldText(Trim(titles[track]));
        else
            text += fields[i];
        text += kFieldEnd;
    }
    return text;
}

std::string MakeMp3TrackList(const std::vector<Mp3TrackRow>& rows)
{
    std::string text;
    // Names and times go in unchanged, so they must not contain a field end.
    for (std::size_t i = 0; i < rows.size(); ++i)
        text += std::to_string(i + 1) + ". " + kFieldEnd + rows[i].name + kFieldEnd + ' ' + rows[i].time + kFieldEnd;
    return text;
}
