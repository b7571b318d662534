#pragma once

#include "disc/TrackInfo.h"

#include <vector>

/// The CD-TEXT of a disc.
class CDiscInfo
{
public:
    void Reset() { *this = {}; }

    /// By track number, so entry 0 stays empty. The padding after the last title adds empty entries.
    std::vector<CTrackInfo> m_arrTracks;
    std::string m_strPerformer;
    std::string m_strTitle;
};
