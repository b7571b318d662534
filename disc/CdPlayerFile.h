#pragma once

#include "disc/CdToc.h"
#include "disc/CddbRecord.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The source tag of a record found in the CD player's database.
inline constexpr char kCdPlayerSource[] = "CDPlayer.ini";

/// The name of a disc's section in the CD player's database: its key in upper-case hexadecimal in brackets.
std::string MakeCdPlayerKey(const CCdToc& toc);

/// The disc's record in the text of the CD player's database: artist, title and track titles, with the source tag as
/// comment. Nothing when the disc has no section.
std::optional<CCddbRecord> FindInCdPlayerText(std::string_view text, const CCdToc& toc);

/// The same for the database file; nothing also when it cannot be read.
std::optional<CCddbRecord> FindInCdPlayerFile(const std::filesystem::path& path, const CCdToc& toc);
