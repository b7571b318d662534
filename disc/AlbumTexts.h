#pragma once

#include "app/LabelTerms.h"
#include "disc/CdToc.h"

#include <string>
#include <string_view>
#include <vector>

// The album-field texts that a scanned disc puts on a label. Every field of such a text ends with the byte 0x08;
// a track is three fields: its number, its title and its time.

/// The gap between the two sessions of a disc whose audio tracks are followed by a data track: the lead-out, lead-in
/// and pre-gap of the standard session layout, 11400 frames.
inline constexpr int kSessionGapSeconds = 152;

/// The track list of a disc's audio tracks with their playing times. A title that the old text holds at the same
/// place stays; the other tracks are named "Track n" followed by the suffix. `totalSeconds` receives the audio
/// tracks' total.
std::string MakeTocTrackList(const CCdToc& toc, std::string_view oldText, std::string_view suffix, int& totalSeconds);

/// "m:ss" and the field end.
std::string MakeTotalTimeText(int totalSeconds);

/// A record's text made fit for one field: "\r\n" becomes "\r", field ends and tabs become blanks.
std::string CleanFieldText(std::string_view text);

/// Gives the tracks of a track list new titles, in order, keeping their numbers and times; tracks beyond the titles
/// stay as they are, and titles beyond the tracks are dropped.
std::string RetitleTrackList(std::string_view trackList, const std::vector<std::string>& titles);

/// One row of the MP3 track table.
struct Mp3TrackRow
{
    std::string name;
    std::string time;
};
std::string MakeMp3TrackList(const std::vector<Mp3TrackRow>& rows);

/// The fields of a text, without their ends; a last field without an end counts too.
std::vector<std::string_view> SplitFields(std::string_view text);
