#include "disc/Mp3TagReader.h"

#include "platform/Strings.h"

#include <id3/tag.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace
{
constexpr std::size_t kTagTextSize = 1024;

bool IsSurrogate(char32_t unit, char32_t first)
{
    return unit >= first && unit < first + 0x400;
}

std::string Utf16ToAnsi(const std::vector<unicode_t>& units)
{
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i)
    {
        char32_t point = units[i];
        if (IsSurrogate(point, 0xD800) && i + 1 < units.size() && IsSurrogate(units[i + 1], 0xDC00))
            point = 0x10000 + ((point - 0xD800) << 10) + (units[++i] - 0xDC00);
        text += CodePointToAnsi(point);
    }
    return text;
}

std::optional<std::string> ReadFrameText(const ID3_Tag& tag, ID3_FrameID id)
{
    const ID3_Frame* frame = tag.Find(id);
    const ID3_Field* field = frame ? frame->GetField(ID3FN_TEXT) : nullptr;
    if (!field)
        return std::nullopt;

    std::string text;
    const ID3_TextEnc encoding = field->GetEncoding();
    if (encoding == ID3TE_UTF16 || encoding == ID3TE_UTF16BE)
    {
        // The library keeps the text as big-endian bytes whatever the file held, and counts its size in bytes.
        const auto* bytes = reinterpret_cast<const unsigned char*>(field->GetRawUnicodeText());
        const std::size_t count = bytes ? std::min(field->Size() / 2, kTagTextSize) : 0;
        std::vector<unicode_t> units;
        for (std::size_t i = 0; i < count; ++i)
            units.push_back(static_cast<unicode_t>(bytes[2 * i] << 8 | bytes[2 * i + 1]));
        // A byte order mark left in place tells the order of what follows.
        if (!units.empty() && units.front() == 0xFFFE)
            for (unicode_t& unit : units)
                unit = static_cast<unicode_t>(unit << 8 | unit >> 8);
        if (!units.empty() && units.front() == 0xFEFF)
            units.erase(units.begin());
        // A frame may hold several texts separated by NUL; the first is the one shown.
        units.erase(std::ranges::find(units, unicode_t{0}), units.end());
        text = Utf16ToAnsi(units);
    }
    else
    {
        char buffer[kTagTextSize] = {};
        const std::size_t size = std::min(field->Get(buffer, sizeof buffer - 1), sizeof buffer - 1);
        text.assign(buffer, std::find(buffer, buffer + size, '\0'));
        if (encoding == ID3TE_UTF8)
            text = Utf8ToAnsi(text);
    }
    if (text.empty())
        return std::nullopt;
    return text;
}

bool IsRegularFile(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}
} // namespace

CMp3TagReader::CMp3TagReader() : m_tag(std::make_unique<ID3_Tag>()) {}

CMp3TagReader::~CMp3TagReader() = default;

std::string CMp3TagReader::ReadTagText(const std::string& path)
{
    m_tag->Clear();
    // The library opens the file as a stream, which would wait for ever on a pipe.
    if (!IsRegularFile(path))
        return {};
    m_tag->Link(path.c_str(), ID3TT_ALL);

    std::string text;
    if (const std::optional<std::string> artist = ReadFrameText(*m_tag, ID3FID_LEADARTIST))
        text = *artist;
    if (const std::optional<std::string> title = ReadFrameText(*m_tag, ID3FID_TITLE))
    {
        if (!text.empty())
            text += '-';
        text += *title;
    }
    m_tag->Clear();
    return text;
}
