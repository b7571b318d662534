/*
 * Decodes the CD-TEXT packs that ReadToc fetched into album and track titles. The reader walks the
 * packs once, gluing text pieces together until a NUL ends each text, and files titles and
 * performers by track number, with 0 for the album. ParseCdText then merges both maps into the
 * disc info.
 */
#include "disc/CdRom.h"

#include "platform/CatchAll.h"

#include <map>

namespace
{
constexpr std::size_t kHeaderSize = 4;
constexpr int kMaxPacks = 255;
constexpr std::size_t kMaxTextLength = 255;

constexpr std::size_t kTypeOffset = 0;
constexpr std::size_t kTrackOffset = 1;
constexpr std::size_t kSequenceOffset = 2;
constexpr std::size_t kBlockOffset = 3;
constexpr std::size_t kTextOffset = 4;
constexpr std::size_t kTextSize = 12;
constexpr std::size_t kPackSize = 18;

// The types from the title to the message hold texts; those in between name songwriter, composer and arranger.
constexpr std::uint8_t kTitleType = 0x80;
constexpr std::uint8_t kPerformerType = 0x81;
constexpr std::uint8_t kMessageType = 0x85;

// Blocks other than 0 repeat the texts in other languages.
constexpr std::uint8_t kBlockBits = 0x70;

constexpr int kAlbumTrack = 0;

/// Joins the 12-byte pieces of the packs into texts.
class CPackReader
{
public:
    explicit CPackReader(ByteView answer)
    {
        std::size_t offset = kHeaderSize;
        for (int index = 0; index < kMaxPacks && offset + kPackSize <= answer.size(); ++index, offset += kPackSize)
        {
            const ByteView pack = answer.subspan(offset, kPackSize);
            // The packs number themselves from 0. At the first gap reading stops, and the texts
            // completed so far are kept.
            if (pack[kSequenceOffset] != index)
                break;
            ReadPack(pack);
        }
    }

    // By track number.
    std::map<int, std::string> m_titles;
    std::map<int, std::string> m_performers;

private:
    void ReadPack(ByteView pack)
    {
        const std::uint8_t type = pack[kTypeOffset];
        if (type < kTitleType || type > kMessageType || (pack[kBlockOffset] & kBlockBits) != 0)
            return;

        // The pack names the track of its first text, and each NUL moves on to the next. A title
        // pack for track 1 holding "One", NUL, "Two", NUL, "Thre" files tracks 1 and 2 and keeps
        // "Thre" for the next pack to finish.
        int track = pack[kTrackOffset];
        for (const char c : AsText(pack.subspan(kTextOffset, kTextSize)))
        {
            if (c == '\0')
                EndText(type, track++);
            else if (m_strText.size() < kMaxTextLength)
                m_strText += c;
        }
    }

    void EndText(std::uint8_t type, int track)
    {
        if (type == kTitleType)
            m_titles[track] = m_strText;
        else if (type == kPerformerType)
            m_performers[track] = m_strText;
        m_strText.clear();
    }

    std::string m_strText;
};
} // namespace

bool CCdRom::ParseCdText(ByteView answer, CDiscInfo& info)
{
    return CatchAll(EError::ParseCdText, false, [&] {
        CPackReader texts(answer);
        info.Reset();
        if (texts.m_titles.empty() && texts.m_performers.empty())
            return false;

        // Indexing creates entry 0 if it is missing, so the map is not empty when rbegin is used
        // below, even if the disc names performers alone.
        info.m_strTitle = texts.m_titles[kAlbumTrack];
        info.m_strPerformer = texts.m_performers[kAlbumTrack];
        const int lastTrack = texts.m_titles.rbegin()->first;
        for (int track = 1; track <= lastTrack; ++track)
        {
            const std::string& performer = texts.m_performers[track];
            const bool isGuest = !performer.empty() && performer != info.m_strPerformer;
            // Slot 0 stays unused so that the index is the track number. A track by "B" on an
            // album by "A" becomes "B / Song", while one by "A" stays "Song".
            info.m_arrTracks.resize(track + 1);
            info.m_arrTracks[track].m_strTitle = (isGuest ? performer + " / " : "") + texts.m_titles[track];
        }
        return true;
    });
}
