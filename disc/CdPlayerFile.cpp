#include "disc/CdPlayerFile.h"

#include "disc/CddbText.h"
#include "platform/Files.h"
#include "platform/Strings.h"

#include <cstdio>

std::string MakeCdPlayerKey(const CCdToc& toc)
{
    const int count = toc.GetTrackCount();
    std::uint32_t key = 0;
    for (int k = 0; k < count; ++k)
    {
        const CdAddress start = toc.GetStart(k);
        key += (std::uint32_t(start.minute) << 16) + (std::uint32_t(start.second) << 8) + std::uint32_t(start.frame);
    }
    // Short discs would share keys too often, so their length is mixed in.
    if (count > 0 && count < 3)
    {
        key += toc.GetLeadOut().InFrames() - toc.GetStart(0).InFrames();
        if (count == 2)
            key += toc.GetStart(0).frame;
    }
    char text[16];
    std::snprintf(text, sizeof text, "[%X]", key);
    return text;
}

std::optional<CCddbRecord> FindInCdPlayerText(std::string_view text, const CCdToc& toc)
{
    // A table that was not read from a disc would make the key of no disc at all.
    if (toc.GetTrackCount() == 0)
        return std::nullopt;
    // Keys are hexadecimal, which a hand-edited file may write in either case.
    const std::string key = ToLower(MakeCdPlayerKey(toc));
    std::optional<CCddbRecord> record;
    int track = 0;

    while (!text.empty())
    {
        const std::string_view line = TrimRight(TakeLine(text));

        if (!record)
        {
            if (line.starts_with('[') && ToLower(line.substr(0, key.size())) == key)
                record.emplace();
            continue;
        }
        if (line.starts_with('['))
            break;
        if (line.starts_with("artist="))
            record->m_strArtist = Trim(line.substr(7));
        if (line.starts_with("title="))
            record->m_strTitle = Trim(line.substr(6));
        const std::string number = std::to_string(track) + "=";
        if (line.starts_with(number))
        {
            record->m_arrTrackTitles.emplace_back(Trim(line.substr(number.size())));
            ++track;
        }
    }

    if (record)
        record->m_strComment = kCdPlayerSource;
    return record;
}

std::optional<CCddbRecord> FindInCdPlayerFile(const std::filesystem::path& path, const CCdToc& toc)
{
    const std::optional<Bytes> bytes = ReadWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return FindInCdPlayerText(AsText(*bytes), toc);
}
