/*
 * Builds the binary and text answers that the disc tests feed to their parsers, in the layouts of
 * drives and servers. Both binary makers start with a big-endian length that leaves out its own
 * two bytes, then add entries of fixed size: eight bytes for a track, 18 for a CD-Text pack. The
 * text samples hold irregularities, such as extra spaces and values split over lines, whose
 * outcome the tests spell out, so a changed character here can break a test elsewhere.
 */
#pragma once

#include "disc/CdToc.h"

#include <string>

// Answers of drives and servers for the tests and the fuzz targets.

struct SampleTrack
{
    CdAddress start;
    /// ADR and control: 0x10 audio, 0x14 data, 0x02 more when copying is permitted.
    std::uint8_t flags = 0x10;
};

/// The answer to READ TOC for a disc; the last entry is the lead-out.
inline Bytes MakeTocAnswer(const std::vector<SampleTrack>& entries, int firstTrack = 1)
{
    Bytes answer;
    const auto append = [&](std::initializer_list<int> bytes) {
        for (const int byte : bytes)
            answer.push_back(byte);
    };
    const int count = entries.size();
    const int length = 2 + 8 * count;
    // Three entries from track 1 give a length of 26 and a last track of 2, as the lead-out is an
    // entry but no track. The list needs at least the lead-out, or the last track comes out two
    // below the first.
    append({length >> 8, length & 0xFF, firstTrack, firstTrack + count - 2});
    for (int i = 0; i < count; ++i)
    {
        const CdAddress start = entries[i].start;
        const int track = i == count - 1 ? 0xAA : firstTrack + i;
        append({0, entries[i].flags, track, 0, 0, start.minute, start.second, start.frame});
    }
    return answer;
}

struct SamplePack
{
    std::uint8_t type;
    // The track that the first character of the pack belongs to; 0 stands for the album.
    std::uint8_t track;
    /// Up to 12 characters, with '|' for the NUL that ends a text.
    std::string text;
    std::uint8_t block = 0;
};

/// The answer to READ TOC format 5, with the packs numbered in order.
inline Bytes MakeCdTextAnswer(const std::vector<SamplePack>& packs)
{
    // Starts as zeros, so the reserved header bytes, unused text bytes and the two CRC bytes that
    // end a pack stay 0. Six packs make 112 bytes and a stored length of 110.
    Bytes answer(4 + 18 * packs.size());
    answer[0] = (answer.size() - 2) >> 8;
    answer[1] = (answer.size() - 2) & 0xFF;
    for (std::size_t i = 0; i < packs.size(); ++i)
    {
        const std::span pack = std::span(answer).subspan(4 + 18 * i, 18);
        pack[0] = packs[i].type;
        pack[1] = packs[i].track;
        pack[2] = i;
        // Block 1 gives 0x10. The low four bits, the character position, stay 0 even when a pack
        // continues a text.
        pack[3] = packs[i].block << 4;
        for (std::size_t k = 0; k < packs[i].text.size(); ++k)
            pack[4 + k] = packs[i].text[k] == '|' ? 0 : packs[i].text[k];
    }
    return answer;
}

/// An album of three tracks, the second of them by a guest.
inline Bytes MakeSampleCdText()
{
    // Texts run on from pack to pack: the title of track 2 starts after the NUL in the second pack
    // and ends in the third, which gives "The Long Way Home". The performer pack holds the album's
    // text first, then those of tracks 1 to 3, the last one empty.
    return MakeCdTextAnswer({{0x80, 0, "Night Ferry|"},
                             {0x80, 1, "One|The Long"},
                             {0x80, 2, " Way Home|3|"},
                             {0x81, 0, "Ada|Ada|Bo||"},
                             {0x82, 0, "Writer|Pen||"},
                             {0x8F, 0, "size info"}});
}

inline const std::string kHttpOk = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n";

inline const std::string kSampleMatches = "211 Found inexact matches\r\n"
                                          "rock f2025603 Ada / Night Ferry\r\n"
                                          "misc 0200b201 Live\r\n";

inline const std::string kSampleSites = "210 OK, site information follows\r\n"
                                        "one.example cddbp 8880 - N000.00 W000.00 Not over HTTP\r\n"
                                        "two.example  HTTP  8080 /cgi S033.52 W070.40  Santiago,  Chile\r\n";

// Goes straight to ParseXmcd, so it has no HTTP header and no closing dot line. It ends with a
// line break, which lets a test append more lines.
inline const std::string kSampleRecord = "210 rock f2025603 CD database entry follows\r\n"
                                         "# xmcd CD database file\r\n"
                                         "#\r\n"
                                         "# Track frame offsets:\r\n"
                                         "#\t150\r\n"
                                         "#\t15000\r\n"
                                         "#\r\n"
                                         "# Disc length: 600 seconds\r\n"
                                         "# 12 is no offset\r\n"
                                         "# Revision: 7\r\n"
                                         "# Submitted via: Ripper 2.1 beta build\r\n"
                                         "DISCID=e1025603,f2025603\r\n"
                                         "DTITLE=Ada / Night \r\n"
                                         "DTITLE=Ferry / Live\r\n"
                                         "DYEAR=1998\r\n"
                                         "DGENRE=Folk\r\n"
                                         "DGENRE= Rock\r\n"
                                         "TTITLE0=E=mc2\r\n"
                                         "TTITLE1=The Long\r\n"
                                         "TTITLE1= Way Home\r\n"
                                         "a line without meaning\r\n"
                                         "EXTD=First\\nSecond\r\n"
                                         "EXTT0=\r\n"
                                         "EXTT1=Encore\r\n"
                                         "PLAYORDER=2,\r\n"
                                         "PLAYORDER=1\r\n";

/// A server's answer with the whole record of a disc of three tracks, "One", "Two" and "Three", from 1998.
inline std::string MakeRecordReply(const std::string& artist, const std::string& title)
{
    // The artist goes in as it is, so one with a spaced slash would be split there when read. The
    // closing dot line is needed, since a 210 answer is not over without it.
    return kHttpOk +
           "210 rock f2025603 CD database entry follows\r\n# xmcd\r\n# Track frame offsets:\r\n#\t150\r\n"
           "#\t15074\r\n#\t44926\r\n# Disc length: 1267 seconds\r\n# Revision: 1\r\n"
           "# Submitted via: Ripper 2.1\r\nDISCID=f2025603\r\nDTITLE=" +
           artist + " / " + title +
           "\r\nDYEAR=1998\r\nDGENRE=Folk\r\nTTITLE0=One\r\nTTITLE1=Two\r\nTTITLE2=Three\r\nEXTD=\r\n"
           "EXTT0=\r\nEXTT1=\r\nEXTT2=\r\nPLAYORDER=\r\n.\r\n";
}
