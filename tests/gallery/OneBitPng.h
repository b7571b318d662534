/*
 * Builds a whole PNG file in memory: the signature, then an IHDR, an IDAT and an IEND chunk, each
 * appended to one growing vector with its length and checksum.
 */
#pragma once

#include "platform/Bytes.h"
#include "platform/Geometry.h"

#include <string_view>
#include <vector>

#include <zlib.h>

namespace one_bit_png
{
inline void AppendBigEndian(Bytes& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

inline void AppendChunk(Bytes& png, std::string_view type, const Bytes& data)
{
    // The length counts the data alone, while the checksum covers the type as well, so the two are
    // joined before it is taken.
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    Bytes typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    AppendBigEndian(png, crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
}

/// A black one-bit picture, which deflate packs into a few bytes however large it is.
inline Bytes MakeOneBitPng(CSize size)
{
    Bytes png;
    for (const int byte : {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A})
        png.push_back(static_cast<std::uint8_t>(byte));
    Bytes header;
    AppendBigEndian(header, size.cx);
    AppendBigEndian(header, size.cy);
    for (const int byte : {1, 0, 0, 0, 0})
        header.push_back(static_cast<std::uint8_t>(byte));
    AppendChunk(png, "IHDR", header);

    // A row is a filter byte, zero for none, and its pixels rounded up to whole bytes: 2400 pixels
    // take 1 + 300 bytes.
    const std::vector<Bytef> rows(static_cast<std::size_t>(size.cy) * (1 + (size.cx + 7) / 8));
    uLongf packedSize = compressBound(rows.size());
    std::vector<Bytef> packed(packedSize);
    // packedSize goes in as the room there is and comes back as the bytes used, so only that much
    // is put in the chunk.
    compress2(packed.data(), &packedSize, rows.data(), rows.size(), 9);
    AppendChunk(png, "IDAT", Bytes(packed.begin(), packed.begin() + packedSize));
    AppendChunk(png, "IEND", {});
    return png;
}
} // namespace one_bit_png

using one_bit_png::MakeOneBitPng;
