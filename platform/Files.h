#pragma once

#include "platform/Bytes.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

inline constexpr std::uint64_t kMaxReadSize = std::uint64_t(1) << 30;

/// The bytes of a regular file. Nothing for a folder, a pipe or a device, for a file that cannot be read, and for one
/// larger than `maxSize`, which is refused before anything is read. `failure` then tells why, in words for the user.
std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path, std::uint64_t maxSize = kMaxReadSize,
                                   std::string* failure = nullptr);

/// Writes to an open file until every byte is out.
bool WriteAll(int descriptor, ByteView bytes);

/// Replaces a file so that a failure or a power cut leaves either the old bytes or the new ones: they go to a
/// temporary file in the same folder, which is flushed and renamed; temporary files that an earlier write left behind
/// when it was cut short are removed. A symbolic link is written through, the old file's
/// permissions are kept, and a file that is write-protected or not a regular file is refused. `failure` then tells why,
/// in words for the user.
bool WriteFileAtomically(const std::filesystem::path& path, ByteView bytes, std::string* failure = nullptr);

/// True only when it is certain that nothing of that name exists, as opposed to something that cannot be reached.
bool IsFileMissing(const std::filesystem::path& path);

/// Whether a file of that name exists and can be opened for reading.
bool OpensForReading(const std::filesystem::path& path);
