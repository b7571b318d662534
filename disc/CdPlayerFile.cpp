#include "disc/CdPlayerFile.h"

#include "platform/Files.h"

#include <cstdio>

namespace
{
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view TrimLeft(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view TrimRight(std::string_view text)
{
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string ToUpperAscii(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}
} // namespace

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
    const std::string key = MakeCdPlayerKey(toc);
    std::optional<CCddbRecord> record;
    int track = 0;

    std::size_t start = 0;
    while (start < text.size())
    {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = TrimRight(text.substr(start, end - start));
        start = end + 1;

        if (!record)
        {
            if (line.starts_with('[') && ToUpperAscii(line.substr(0, key.size())) == key)
                record.emplace();
            continue;
        }
        if (line.starts_with('['))
            break;
        if (line.starts_with("artist="))
            record->m_strArtist = TrimLeft(line.substr(7));
        if (line.starts_with("title="))
            record->m_strTitle = TrimLeft(line.substr(6));
        const std::string number = std::to_string(track) + "=";
        if (line.starts_with(number))
        {
            record->m_arrTrackTitles.emplace_back(TrimLeft(line.substr(number.size())));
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
