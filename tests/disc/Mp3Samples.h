#pragma once

#include "platform/Bytes.h"

#include <string>
#include <utility>
#include <vector>

// MP3 files for the tests and the fuzz target, made byte by byte.

struct SampleFrame
{
    /// 0 MPEG 2.5, 2 MPEG 2, 3 MPEG 1.
    int version = 3;
    /// 1 Layer III, 2 Layer II, 3 Layer I.
    int layer = 1;
    int bitrateIndex = 9;
    int sampleRateIndex = 0;
    bool mono = false;
    int emphasis = 0;
};

inline Bytes Concat(std::initializer_list<Bytes> pieces)
{
    Bytes all;
    for (const Bytes& piece : pieces)
        all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

inline Bytes MakeFrameHeader(const SampleFrame& frame)
{
    const std::uint32_t header = 0xFFE00000u | std::uint32_t(frame.version) << 19 | std::uint32_t(frame.layer) << 17 |
                                 1u << 16 | std::uint32_t(frame.bitrateIndex) << 12 |
                                 std::uint32_t(frame.sampleRateIndex) << 10 | (frame.mono ? 3u : 0u) << 6 |
                                 std::uint32_t(frame.emphasis);
    return {std::uint8_t(header >> 24), std::uint8_t(header >> 16), std::uint8_t(header >> 8), std::uint8_t(header)};
}

inline void AppendBigEndian(Bytes& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(std::uint8_t(value >> shift));
}

/// Where a Xing header starts after the frame header.
inline std::size_t XingOffset(const SampleFrame& frame)
{
    if (frame.version == 3)
        return frame.mono ? 17 : 32;
    return frame.mono ? 9 : 17;
}

/// A frame header followed by a Xing header; a frame count of -1 leaves the frames field out.
inline Bytes MakeXingFrame(const SampleFrame& frame, long long frameCount)
{
    Bytes bytes = MakeFrameHeader(frame);
    bytes.resize(bytes.size() + XingOffset(frame));
    for (const char c : std::string("Xing"))
        bytes.push_back(c);
    AppendBigEndian(bytes, frameCount >= 0 ? 1 : 0);
    AppendBigEndian(bytes, frameCount >= 0 ? std::uint32_t(frameCount) : 0);
    bytes.resize(bytes.size() + 100);
    return bytes;
}

/// The UTF-16 code units of a UTF-8 text, without checks.
inline std::u16string Utf8ToUtf16(const std::string& text)
{
    std::u16string units;
    for (std::size_t i = 0; i < text.size();)
    {
        const unsigned char lead = text[i];
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (text[i + k] & 0x3F);
        i += length;
        if (point >= 0x10000)
        {
            units.push_back(char16_t(0xD800 + ((point - 0x10000) >> 10)));
            units.push_back(char16_t(0xDC00 + ((point - 0x10000) & 0x3FF)));
        }
        else
            units.push_back(char16_t(point));
    }
    return units;
}

/// An ID3v2.3 tag of text frames ("TPE1", "TIT2", ...), each with its text encoding byte: 0 Latin-1, 1 UTF-16 with a
/// byte order mark, little-endian, for a text given in UTF-8.
inline Bytes MakeId3v2Tag(const std::vector<std::pair<std::string, std::string>>& frames, std::uint8_t encoding = 0)
{
    Bytes body;
    for (const auto& [id, text] : frames)
    {
        body.insert(body.end(), id.begin(), id.end());
        Bytes content{encoding};
        if (encoding == 1)
        {
            content.push_back(0xFF);
            content.push_back(0xFE);
            for (const char16_t unit : Utf8ToUtf16(text))
            {
                content.push_back(unit & 0xFF);
                content.push_back(unit >> 8);
            }
        }
        else
            content.insert(content.end(), text.begin(), text.end());
        AppendBigEndian(body, content.size());
        body.push_back(0);
        body.push_back(0);
        body.insert(body.end(), content.begin(), content.end());
    }
    body.resize(body.size() + 16);

    Bytes tag{'I', 'D', '3', 3, 0, 0};
    const std::uint32_t size = body.size();
    for (int shift = 21; shift >= 0; shift -= 7)
        tag.push_back((size >> shift) & 0x7F);
    tag.insert(tag.end(), body.begin(), body.end());
    return tag;
}

/// The 128 bytes of an ID3v1 tag at the end of a file.
inline Bytes MakeId3v1Tag(const std::string& title, const std::string& artist)
{
    Bytes tag{'T', 'A', 'G'};
    const auto field = [&](const std::string& text, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            tag.push_back(i < text.size() ? text[i] : 0);
    };
    field(title, 30);
    field(artist, 30);
    field("", 30 + 4 + 30);
    tag.push_back(255);
    return tag;
}

/// A file of constant bit rate: one frame header and then silence, `size` bytes in all.
inline Bytes MakeConstantRateMp3(const SampleFrame& frame, std::size_t size)
{
    Bytes bytes = MakeFrameHeader(frame);
    bytes.resize(size);
    return bytes;
}
