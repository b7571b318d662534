#pragma once

#include <string>

/// The CD-TEXT of one track.
class CTrackInfo
{
public:
    /// "Performer / Title" when the track's performer is not the album's.
    std::string m_strTitle;
};
