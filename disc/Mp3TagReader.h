#pragma once

#include <memory>
#include <string>

class ID3_Tag;

/// Reads the artist and title of MP3 files with id3lib. One reader is meant to serve a whole disc. The library is not
/// safe on malformed tags, so the program runs this only in a confined process of its own (CTagReaderProcess).
class CMp3TagReader
{
public:
    CMp3TagReader();
    ~CMp3TagReader();
    CMp3TagReader(const CMp3TagReader&) = delete;
    CMp3TagReader& operator=(const CMp3TagReader&) = delete;

    /// "Artist-Title", or the one of them the file has, in Windows-1252; empty without either. Texts stored in UTF-8
    /// or UTF-16 are converted, with '?' for a character that the code page lacks.
    std::string ReadTagText(const std::string& path);

private:
    std::unique_ptr<ID3_Tag> m_tag;
};
