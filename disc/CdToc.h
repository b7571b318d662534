#pragma once

#include "platform/Bytes.h"

#include <optional>

/// A place on a disc. The first track of an ordinary disc starts at 0:02:00.
struct CdAddress
{
    static constexpr int kFramesPerSecond = 75;

    int InSeconds() const { return minute * 60 + second; }
    int InFrames() const { return InSeconds() * kFramesPerSecond + frame; }
    bool operator==(const CdAddress&) const = default;

    int minute = 0;
    int second = 0;
    int frame = 0;
};

/// A disc's table of contents: an entry for each track, counted from 0, and then one for the lead-out.
class CCdToc
{
public:
    /// The longest answer to READ TOC: a header, 99 tracks and the lead-out.
    static constexpr std::size_t kMaxSize = 804;

    /// Reads the answer to READ TOC (format 0, MSF). Nothing unless its track numbers are in order, within 1 to 99,
    /// and all their entries are there.
    static std::optional<CCdToc> Parse(ByteView answer);

    int GetFirstTrack() const { return m_nFirstTrack; }
    /// 0 only for a table that was not read from a disc.
    int GetTrackCount() const { return static_cast<int>(m_arrEntries.size()) - 1; }
    CdAddress GetStart(int entry) const { return m_arrEntries.at(entry).start; }
    CdAddress GetLeadOut() const { return m_arrEntries.back().start; }
    /// False for the lead-out, whichever kind of track it follows.
    bool IsDataTrack(int entry) const { return entry < GetTrackCount() && m_arrEntries.at(entry).isData; }

private:
    struct Entry
    {
        CdAddress start;
        bool isData;
    };

    int m_nFirstTrack = 0;
    std::vector<Entry> m_arrEntries = std::vector<Entry>(1);
};
