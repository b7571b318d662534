/*
 * Finds the MP3 files below a folder and reports a title and a playing time for one after the
 * other until it is done or stopped. ScanMp3Files first collects the paths and hands out names
 * made from them, then walks the same list for tags and times, so track events come in the order
 * of the names. Callbacks may be left unset.
 */
#include "disc/Mp3Scan.h"

#include "disc/Mp3Header.h"
#include "disc/TagReaderProcess.h"
#include "gallery/ImageFinder.h"
#include "platform/Strings.h"

#include <optional>

namespace
{
void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // The search resumes behind the replacement, so inserted text is not matched again.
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

} // namespace

std::string MakeMp3DisplayName(std::string_view path)
{
    // The last four characters are taken for the ".mp3" that the scan looks for; a shorter path
    // becomes empty.
    path.remove_suffix(std::min<std::size_t>(path.size(), 4));
    if (const std::size_t slash = path.find_last_of('/'); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);

    std::string name = Utf8ToAnsi(path);
    UnderscoresToBlanks(name);
    name = std::string(Trim(name));
    TightenDashes(name, {"   ", "  ", " - ", " -", "- "});
    name = ToLower(name);
    // Only a letter at the start or after a blank is raised: "01_-_my_song.mp3" ends up as "01-my
    // Song".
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
    // False means that no file was found; a stop in the loop below still returns true.
    if (paths.empty())
        return false;
    if (events.names)
        events.names(names);

    CTagReaderProcess tags;
    CMp3Header header;
    for (std::size_t i = 0; i < paths.size(); ++i)
    {
        if (stopRequested())
            break;
        std::string text = tags.ReadTagText(paths[i], stopRequested);
        // A stop during the read is caught before the text is used, so that file gets no track
        // event.
        if (tags.GetLastEnd() == CTagReaderProcess::EEnd::Stopped)
            break;
        if (!text.empty())
            text = CleanMp3TagText(text);
        tell(" " + (text.empty() ? names[i] : text));
        const std::string time = header.GetDuration(paths[i]);
        // The track event gets the text even when it is empty; only the status falls back on the
        // file's name.
        if (events.track)
            events.track(text, time);
    }
    return true;
}
