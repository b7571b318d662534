/*
 * Works out how long an MP3 file plays without decoding its sound. Both GetDuration variants skip
 * a leading ID3v2 tag and pass what follows to ReadAudio, which searches for the first valid frame
 * header and then for a Xing header behind it. With a Xing header the time comes from the number
 * of frames, otherwise from the size and the bit rate. SetHeader stores the bits that the getters
 * decode, so it has to come before them.
 */
#include "disc/Mp3Header.h"

#include "platform/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace
{
constexpr std::size_t kId3v2HeaderSize = 10;
constexpr std::uint8_t kId3v2FooterFlag = 0x10;
/// No file of a disc has more frames; a walk that claims more is going round in circles.
constexpr std::int64_t kMaxFrames = 100'000'000;

/// The size of the ID3v2 tag that a file starts with, header and footer included; 0 without one.
std::int64_t GetId3v2Size(ByteView start)
{
    if (start.size() < kId3v2HeaderSize || AsText(start.first(3)) != "ID3" || start[3] == 0xFF || start[4] == 0xFF)
        return 0;
    std::int64_t size = 0;
    for (std::size_t i = 6; i < kId3v2HeaderSize; ++i)
    {
        // The size is stored as four bytes of seven bits each, so a set top bit means that this is
        // no tag. The bytes 00 00 02 01 give 2 * 128 + 1 = 257, and the ten bytes of the header
        // make it 267.
        if (start[i] & 0x80)
            return 0;
        size = (size << 7) | start[i];
    }
    return static_cast<std::int64_t>(kId3v2HeaderSize) + size + ((start[5] & kId3v2FooterFlag) ? 10 : 0);
}

std::string FormatSeconds(std::int64_t seconds)
{
    if (seconds <= 0)
        return {};
    // The extra zero keeps the seconds at two digits: 65 gives "1:05".
    const std::int64_t rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

bool ReadAt(int file, std::int64_t offset, std::span<std::uint8_t> bytes)
{
    std::size_t size = 0;
    while (size < bytes.size())
    {
        // pread may deliver less than it was asked for, so the loop goes on until the span is
        // full; reaching the end of the file before that is a failure.
        const ssize_t got = TEMP_FAILURE_RETRY(pread(file, bytes.data() + size, bytes.size() - size, offset + size));
        if (got <= 0)
            return false;
        size += got;
    }
    return true;
}
} // namespace

std::string CMp3Header::GetDuration(const std::filesystem::path& path)
{
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const CFileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status;
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};

    std::uint8_t tagHeader[kId3v2HeaderSize] = {};
    const std::int64_t tagSize = ReadAt(file.Get(), 0, tagHeader) ? GetId3v2Size(tagHeader) : 0;
    // A tag that claims to be as long as the file or longer leaves no audio.
    const std::int64_t audioSize = status.st_size - tagSize;
    if (audioSize <= 0)
        return {};
    // ReadAt fails unless it can fill the whole span, so the buffer must not be larger than what
    // is left of the file.
    Bytes start(std::min<std::uint64_t>(audioSize, kReadLimit));
    if (!ReadAt(file.Get(), tagSize, start))
        return {};
    return ReadAudio(start, audioSize, [&](std::int64_t offset, std::span<std::uint8_t, 4> bytes) {
        return ReadAt(file.Get(), tagSize + offset, bytes);
    });
}

std::string CMp3Header::GetDuration(ByteView start, std::int64_t fileSize)
{
    const std::int64_t tagSize = GetId3v2Size(start);
    if (tagSize >= std::ssize(start) || tagSize >= fileSize)
        return {};
    const ByteView audio = start.subspan(static_cast<std::size_t>(tagSize));
    return ReadAudio(audio, fileSize - tagSize, [&](std::int64_t offset, std::span<std::uint8_t, 4> bytes) {
        if (offset < 0 || offset + 4 > std::ssize(audio))
            return false;
        std::copy_n(audio.begin() + offset, 4, bytes.begin());
        return true;
    });
}

std::string CMp3Header::ReadAudio(ByteView start, std::int64_t audioSize, const FrameSource& source)
{
    // One reader serves a whole disc, so nothing of the previous file may stay.
    m_nHeader = 0;
    m_nFrameCount = -1;
    m_bXing = 0;
    m_nFileSize = audioSize;

    std::size_t position = 0;
    for (;; ++position)
    {
        if (position + 4 > kSearchLimit || position + 4 > start.size())
            return {};
        SetHeader(start.subspan(position, 4));
        if (IsValid())
            break;
    }

    // In an MPEG-1 stereo frame this is 4 + 32 = 36 bytes past the start of the frame.
    const std::size_t xing = position + 4 + GetSideInfoSize();
    if (xing + 12 <= start.size())
        ReadXing(start.subspan(xing, 12));

    if (m_bXing)
    {
        // A Xing header that does not count its frames leaves the counting to us.
        const std::int64_t frames = m_nFrameCount > 0 ? m_nFrameCount : CountFrames(position, source);
        // 10000 frames of 1152 samples at 44100 Hz last 261 seconds, "4:21". The rate cannot be 0
        // here, since the search ended on a valid header.
        return FormatSeconds(frames * GetSamplesPerFrame() / GetSampleRate());
    }
    const int bitrate = GetBitrate();
    if (bitrate <= 0)
        return {};
    // 4,000,000 bytes are 32000 kbit, which last 250 seconds at 128 kbit/s.
    return FormatSeconds((m_nFileSize * 8 / 1000) / bitrate);
}

std::int64_t CMp3Header::CountFrames(std::int64_t first, const FrameSource& source) const
{
    // A second reader decodes the headers on the way, so the first header stays for comparison.
    // Its Xing flag is unset, which makes GetBitrate use the tables.
    CMp3Header frame;
    std::int64_t frames = 0;
    std::array<std::uint8_t, 4> bytes{};
    for (std::int64_t offset = first; frames < kMaxFrames && offset + 4 <= m_nFileSize && source(offset, bytes);
         ++frames)
    {
        frame.SetHeader(bytes);
        // Every frame of a stream shares the first one's version, layer and sample rate.
        if (!frame.IsValid() || ((frame.m_nHeader ^ m_nHeader) & kStreamBits) != 0)
            break;
        offset += frame.GetFrameSize();
    }
    return frames;
}

int CMp3Header::GetSamplesPerFrame() const
{
    if (GetLayer() == kLayer1)
        return 384;
    return GetLayer() == kLayer3 && GetVersion() != kMpeg1 ? 576 : 1152;
}

std::int64_t CMp3Header::GetFrameSize() const
{
    const int sampleRate = GetSampleRate();
    if (sampleRate <= 0)
        return 1;
    const std::int64_t padding = (m_nHeader >> 9) & 1;
    const std::int64_t bits = std::int64_t(GetBitrate()) * 1000;
    if (GetLayer() == kLayer1)
        return (12 * bits / sampleRate + padding) * 4;
    // For Layer III at 128 kbit/s and 44100 Hz, 144 * 128000 / 44100 gives 417 bytes, or 418 with
    // padding. The lower bound of 1 keeps CountFrames moving.
    return std::max<std::int64_t>(GetSamplesPerFrame() / 8 * bits / sampleRate + padding, 1);
}

void CMp3Header::SetHeader(ByteView bytes)
{
    // With fewer than four bytes the top bits stay 0, so IsValid fails.
    m_nHeader = 0;
    for (std::size_t i = 0; i < 4 && i < bytes.size(); ++i)
        m_nHeader = (m_nHeader << 8) | bytes[i];
}

bool CMp3Header::IsValid() const
{
    // Besides checking the eleven sync bits, this turns down reserved values and the bit rate
    // indices 0 and 15, which have no rate in the tables.
    return (m_nHeader & 0xFFE00000) == 0xFFE00000 && GetVersion() != 1 && GetLayer() != 0 && GetBitrateIndex() != 0 &&
           GetBitrateIndex() != 15 && GetSampleRateIndex() != 3 && GetEmphasis() != 2;
}

int CMp3Header::GetBitrate() const
{
    if (!IsValid())
        return 0;
    if (m_bXing)
    {
        if (m_nFrameCount == 0)
            return 0;
        // The average rate follows from the bytes per frame: 4,000,000 bytes in 10000 frames at
        // 44100 Hz give 44100 * 400 / 144000, cut to 122 kbit/s.
        const double samplesPerFrameByEight = GetSamplesPerFrame() / 8.0;
        const double bitrate =
            GetSampleRate() * (static_cast<double>(m_nFileSize) / m_nFrameCount) / (samplesPerFrameByEight * 1000);
        // A hostile frame count must not make a number beyond an int.
        return static_cast<int>(
            std::clamp<double>(bitrate, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }

    static constexpr int kMpeg1Rates[3][16] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
    };
    static constexpr int kMpeg2Rates[2][16] = {
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
    };
    const int layerRow = kLayer1 - GetLayer();
    if (GetVersion() == kMpeg1)
        return kMpeg1Rates[layerRow][GetBitrateIndex()];
    return kMpeg2Rates[std::min(layerRow, 1)][GetBitrateIndex()];
}

int CMp3Header::GetSampleRate() const
{
    if (!IsValid())
        return 0;
    static constexpr int kRates[4][3] = {
        {11025, 12000, 8000},
        {0, 0, 0},
        {22050, 24000, 16000},
        {44100, 48000, 32000},
    };
    return kRates[GetVersion()][GetSampleRateIndex()];
}

void CMp3Header::ReadXing(ByteView bytes)
{
    m_bXing = 0;
    m_nFrameCount = -1;
    if (bytes.size() < 12 || AsText(bytes.first(4)) != "Xing")
        return;
    m_bXing = 1;
    // The lowest flag bit tells whether a frame count follows.
    if (bytes[7] & 1)
    {
        const std::uint32_t count =
            (std::uint32_t(bytes[8]) << 24) | (std::uint32_t(bytes[9]) << 16) | (bytes[10] << 8) | bytes[11];
        // A count beyond an int is nonsense; it is treated as missing.
        m_nFrameCount = count > std::uint32_t(std::numeric_limits<int>::max()) ? -1 : static_cast<int>(count);
    }
}

std::size_t CMp3Header::GetSideInfoSize() const
{
    if (GetVersion() == kMpeg1)
        return IsMono() ? 17 : 32;
    return IsMono() ? 9 : 17;
}
