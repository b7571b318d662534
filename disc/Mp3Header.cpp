#include "disc/Mp3Header.h"

#include "platform/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <limits>

std::string CMp3Header::GetDuration(const std::filesystem::path& path)
{
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const CFileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status;
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};

    Bytes start(std::min<std::uint64_t>(status.st_size, kReadLimit));
    std::size_t size = 0;
    while (size < start.size())
    {
        const ssize_t got = TEMP_FAILURE_RETRY(read(file.Get(), start.data() + size, start.size() - size));
        if (got <= 0)
            break;
        size += got;
    }
    start.resize(size);
    return GetDuration(start, status.st_size);
}

std::string CMp3Header::GetDuration(ByteView start, std::int64_t fileSize)
{
    // One reader serves a whole disc, so nothing of the previous file may stay.
    m_nHeader = 0;
    m_nFrameCount = -1;
    m_bXing = 0;
    m_nFileSize = fileSize;

    std::size_t position = 0;
    for (;; ++position)
    {
        if (position + 4 > kSearchLimit || position + 4 > start.size())
            return {};
        SetHeader(start.subspan(position, 4));
        if (IsValid())
            break;
    }

    const std::size_t xing = position + 4 + GetSideInfoSize();
    if (xing + 12 <= start.size())
        ReadXing(start.subspan(xing, 12));

    const int bitrate = GetBitrate();
    if (bitrate <= 0)
        return {};
    const std::int64_t seconds = (m_nFileSize * 8 / 1000) / bitrate;
    if (seconds <= 0)
        return {};
    const std::int64_t rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

void CMp3Header::SetHeader(ByteView bytes)
{
    m_nHeader = 0;
    for (std::size_t i = 0; i < 4 && i < bytes.size(); ++i)
        m_nHeader = (m_nHeader << 8) | bytes[i];
}

bool CMp3Header::IsValid() const
{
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
        const double samplesPerFrameByEight = GetLayer() == kLayer1 ? 12 : 144;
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
