#pragma once

#include "platform/Bytes.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

/// Reads the playing time of an MP3 file from its first MPEG audio frame header and, for a file of variable bit
/// rate, from the Xing header that follows it.
class CMp3Header
{
public:
    /// The frame header is looked for only this far into the file, so that a file of something else is given up soon.
    static constexpr std::size_t kSearchLimit = 100000;
    /// How much of a file the reader needs: the search, and after the last header it may find the side information and
    /// the Xing header.
    static constexpr std::size_t kReadLimit = kSearchLimit + 32 + 12;

    virtual ~CMp3Header() = default;

    /// "m:ss"; empty when the file cannot be read, holds no frame header or its time is not positive. An ID3v2 tag at
    /// the start is skipped by its own size.
    std::string GetDuration(const std::filesystem::path& path);
    /// The same for the first bytes of a file (its tag and up to `kReadLimit` more) and its whole size.
    std::string GetDuration(ByteView start, std::int64_t fileSize);

    /// Takes four bytes, most significant first.
    void SetHeader(ByteView bytes);
    bool IsValid() const;
    /// In kbit/s; negative for a Xing header without a frame count, 0 for a header that is not valid.
    int GetBitrate() const;
    /// In Hz; 0 for a header that is not valid.
    int GetSampleRate() const;
    /// Takes the 12 bytes where a Xing header would start.
    void ReadXing(ByteView bytes);
    int GetFrameCount() const { return m_nFrameCount; }

    std::uint32_t m_nHeader = 0;
    int m_nFrameCount = -1;
    std::uint8_t m_bXing = 0;
    /// 64 bits, so that a file beyond 2 GiB still gets a time.
    std::int64_t m_nFileSize = 0;

private:
    /// Gives the four bytes at an offset from the start of the audio data; false past the end.
    using FrameSource = std::function<bool(std::int64_t offset, std::span<std::uint8_t, 4> bytes)>;
    /// Version, layer and sample rate.
    static constexpr std::uint32_t kStreamBits = 0x001E0C00;

    std::string ReadAudio(ByteView start, std::int64_t audioSize, const FrameSource& source);
    /// Walks the frame headers from the first one on.
    std::int64_t CountFrames(std::int64_t first, const FrameSource& source) const;
    int GetSamplesPerFrame() const;
    /// In bytes, from the header's bit rate.
    std::int64_t GetFrameSize() const;

    enum EVersion
    {
        kMpeg25 = 0,
        kMpeg2 = 2,
        kMpeg1 = 3,
    };
    enum ELayer
    {
        kLayer3 = 1,
        kLayer2 = 2,
        kLayer1 = 3,
    };

    int GetVersion() const { return (m_nHeader >> 19) & 3; }
    int GetLayer() const { return (m_nHeader >> 17) & 3; }
    int GetBitrateIndex() const { return (m_nHeader >> 12) & 15; }
    int GetSampleRateIndex() const { return (m_nHeader >> 10) & 3; }
    bool IsMono() const { return ((m_nHeader >> 6) & 3) == 3; }
    int GetEmphasis() const { return m_nHeader & 3; }
    /// Bytes between the frame header and where a Xing header starts.
    std::size_t GetSideInfoSize() const;
};
