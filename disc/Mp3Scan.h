#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// What an MP3 scan tells its owner, on the scanning thread.
struct CMp3ScanEvents
{
    /// True when the owner wants the scan to end.
    std::function<bool()> stop;
    std::function<void(const std::string& status)> status;
    /// Once, with the display name of every file found, before any tag is read.
    std::function<void(std::vector<std::string> names)> names;
    /// Once per file, in the order of the names: its tag text (possibly empty) and playing time (possibly empty).
    std::function<void(const std::string& tagText, const std::string& time)> track;
};

/// Finds the MP3 files in the folder tree of a data disc and reads their tags and playing times. False when there is
/// none.
bool ScanMp3Files(const std::string& root, const CMp3ScanEvents& events);

/// A track name made of a file's path: the file name without its extension, "_" as blanks, dashes without the blanks
/// around them, and each word capitalised, in Windows-1252.
std::string MakeMp3DisplayName(std::string_view path);

/// A tag text with "_" as blanks, trimmed, and dashes without the blanks around them.
std::string CleanMp3TagText(std::string_view text);
