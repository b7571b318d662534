#pragma once

#include "platform/Bytes.h"

#include <initializer_list>

/// Appends each value in as many bytes as a `T` has, the lowest first.
template <typename T>
void AppendLittleEndian(Bytes& bytes, std::initializer_list<std::int64_t> values)
{
    for (const std::int64_t value : values)
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

/// The number at an offset; bytes beyond the end count as 0.
template <typename T>
T ReadLittleEndian(ByteView bytes, std::size_t offset)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(T) && offset + i < bytes.size(); ++i)
        value |= std::uint64_t{bytes[offset + i]} << 8 * i;
    return static_cast<T>(value);
}
