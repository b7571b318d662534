#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ID3_Tag;

/// Reads the artist and title of MP3 files. One reader is meant to serve a whole disc.
class CMp3TagReader
{
public:
    CMp3TagReader();
    ~CMp3TagReader();
    CMp3TagReader(const CMp3TagReader&) = delete;
    CMp3TagReader& operator=(const CMp3TagReader&) = delete;

    /// "Artist-Title", or the one of them the file has, in Windows-1252; empty without either. Texts stored in UTF-16
    /// count as absent.
    std::string ReadTagText(const std::string& path);

private:
    std::unique_ptr<ID3_Tag> m_tag;
};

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
