/*
 * Checks the raw answer to READ TOC and turns it into a table of track starts with the lead-out
 * last. The whole size is verified before any entry is read, so the loop needs no checks of its
 * own.
 */
#include "disc/CdToc.h"

#include <algorithm>

namespace
{
constexpr int kMaxTrack = 99;
constexpr std::uint8_t kDataTrackBit = 0x04;

// The header: a big-endian count of the bytes that follow it, the first track, the last track.
constexpr std::size_t kLengthSize = 2;
constexpr std::size_t kFirstTrackOffset = 2;
constexpr std::size_t kLastTrackOffset = 3;
constexpr std::size_t kHeaderSize = 4;

constexpr std::size_t kControlOffset = 1;
constexpr std::size_t kMinuteOffset = 5;
constexpr std::size_t kSecondOffset = 6;
constexpr std::size_t kFrameOffset = 7;
constexpr std::size_t kEntrySize = 8;
} // namespace

std::optional<CCdToc> CCdToc::Parse(ByteView answer)
{
    if (answer.size() < kHeaderSize)
        return std::nullopt;
    const int first = answer[kFirstTrackOffset];
    const int last = answer[kLastTrackOffset];
    if (first < 1 || first > last || last > kMaxTrack)
        return std::nullopt;

    const std::size_t trackCount = last - first + 1;
    // The extra entry is the lead-out. Tracks 1 to 12 need 4 + 13 * 8 = 108 bytes, for which the
    // header states 106, as it does not count its own two length bytes.
    const std::size_t neededSize = kHeaderSize + (trackCount + 1) * kEntrySize;
    const std::size_t statedSize = kLengthSize + (answer[0] << 8 | answer[1]);
    // Both the stated and the received size must suffice; surplus bytes are ignored.
    if (std::min(statedSize, answer.size()) < neededSize)
        return std::nullopt;

    CCdToc toc;
    toc.m_nFirstTrack = first;
    // Removes the lead-out that a new table starts with, as the loop adds the real one.
    toc.m_arrEntries.clear();
    for (std::size_t offset = kHeaderSize; offset < neededSize; offset += kEntrySize)
    {
        const ByteView entry = answer.subspan(offset, kEntrySize);
        const CdAddress start = {entry[kMinuteOffset], entry[kSecondOffset], entry[kFrameOffset]};
        toc.m_arrEntries.push_back({start, (entry[kControlOffset] & kDataTrackBit) != 0});
    }
    return toc;
}
