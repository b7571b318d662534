#include "disc/Mp3Scan.h"

#include "disc/Mp3Header.h"
#include "gallery/ImageFinder.h"
#include "platform/Strings.h"

#include <id3/tag.h>
#include <sys/stat.h>

#include <optional>

namespace
{
constexpr std::size_t kTagTextSize = 1024;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void UnderscoresToBlanks(std::string& text)
{
    for (char& c : text)
        if (c == '_')
            c = ' ';
}

void TightenDashes(std::string& text, std::initializer_list<std::string_view> pieces)
{
    for (const std::string_view piece : pieces)
        ReplaceAll(text, piece, "-");
}

std::optional<std::string> ReadFrameText(const ID3_Tag& tag, ID3_FrameID id)
{
    const ID3_Frame* frame = tag.Find(id);
    const ID3_Field* field = frame ? frame->GetField(ID3FN_TEXT) : nullptr;
    if (!field)
        return std::nullopt;
    const ID3_TextEnc encoding = field->GetEncoding();
    if (encoding != ID3TE_ISO8859_1 && encoding != ID3TE_UTF8)
        return std::nullopt;

    char buffer[kTagTextSize] = {};
    const std::size_t size = std::min(field->Get(buffer, sizeof buffer - 1), sizeof buffer - 1);
    // A frame may hold several texts separated by NUL; the first is the one shown.
    std::string text(buffer, std::find(buffer, buffer + size, '\0'));
    if (encoding == ID3TE_UTF8)
        text = Utf8ToAnsi(text);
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

std::string MakeMp3DisplayName(std::string_view path)
{
    path.remove_suffix(std::min<std::size_t>(path.size(), 4));
    if (const std::size_t slash = path.find_last_of('/'); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);

    std::string name = Utf8ToAnsi(path);
    UnderscoresToBlanks(name);
    name = std::string(Trim(name));
    TightenDashes(name, {"   ", "  ", " - ", " -", "- "});
    name = ToLower(name);
    for (std::size_t i = 0; i < name.size(); ++i)
        if ((i == 0 || name[i - 1] == ' ') && name[i] >= 'a' && name[i] <= 'z')
            name[i] = static_cast<char>(name[i] - 'a' + 'A');
    return name;
}

std::string CleanMp3TagText(std::string_view text)
{
    std::string clean(text);
    UnderscoresToBlanks(clean);
    clean = std::string(Trim(clean));
    TightenDashes(clean, {"  ", " - ", " -", "- "});
    return clean;
}

bool ScanMp3Files(const std::string& root, const CMp3ScanEvents& events)
{
    const auto stopRequested = [&] { return events.stop && events.stop(); };
    const auto tell = [&](const std::string& status) {
        if (events.status)
            events.status(status);
    };

    CImageFinder finder;
    finder.SetStopRequest(stopRequested);
    finder.m_bRecurse = true;
    finder.ClearFolders();
    finder.Scan(root, "");
    finder.ClearFiles();
    finder.FindInFolders("*.mp3");

    std::vector<std::string> paths;
    std::vector<std::string> names;
    for (const FoundFile& file : finder.m_arrFiles)
    {
        paths.push_back(file.path);
        names.push_back(MakeMp3DisplayName(file.path));
        tell(" " + names.back());
    }
    if (paths.empty())
        return false;
    if (events.names)
        events.names(names);

    CMp3TagReader tags;
    CMp3Header header;
    for (std::size_t i = 0; i < paths.size(); ++i)
    {
        if (stopRequested())
            break;
        std::string text = tags.ReadTagText(paths[i]);
        if (!text.empty())
            text = CleanMp3TagText(text);
        tell(" " + (text.empty() ? names[i] : text));
        const std::string time = header.GetDuration(paths[i]);
        if (events.track)
            events.track(text, time);
    }
    return true;
}
