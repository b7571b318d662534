#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// What is known of one disc, in the fields of an xmcd record. Tracks are counted from 0.
class CCddbRecord
{
public:
    void Clear() { *this = {}; }

    std::vector<int> m_arrFrameOffsets;
    /// In seconds.
    int m_nDiscLength = 0;
    int m_nRevision = 0;
    std::string m_strClientName;
    std::string m_strClientVersion;
    /// The submitter's remark, until a scan replaces it by the name of the record's source.
    std::string m_strComment;
    std::uint32_t m_nDiscId = 0;
    std::string m_strArtist;
    std::string m_strTitle;
    std::vector<std::string> m_arrTrackTitles;
    std::string m_strExtendedData;
    std::vector<std::string> m_arrExtendedTrackData;
    std::vector<int> m_arrPlayOrder;
    int m_nYear = 0;
    std::string m_strGenre;
};
