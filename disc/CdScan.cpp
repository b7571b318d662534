/*
 * Runs one scan on a worker thread: it reads the table of contents, then gathers records for an
 * audio disc or file names and tags for a disc of data tracks. The worker puts each finding into
 * m_state as it comes, and the window takes copies. Both sides hold m_mutex just while they touch
 * the state, not during drive or network work. A stop request is noticed between steps, and Run
 * sets the finished flag after everything else.
 */
#include "disc/CdScan.h"

#include "disc/CdPlayerFile.h"
#include "disc/CdRom.h"
#include "disc/CddbClient.h"
#include "disc/Mp3Scan.h"
#include "platform/CatchAll.h"
#include "platform/Strings.h"

#include <fstream>
#include <system_error>

namespace
{
/// A mounts file is a few kilobytes; this bounds what is read of one that is not.
constexpr std::size_t kMountsLimit = 1 << 20;

/// The fields of the mounts file escape blanks, tabs, new lines and backslashes as three octal digits.
std::string UnescapeMountField(std::string_view field)
{
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i)
    {
        const auto isOctal = [&](std::size_t at) { return at < field.size() && field[at] >= '0' && field[at] <= '7'; };
        // A backslash without three octal digits after it, for instance at the end of the field,
        // is kept as it stands.
        if (field[i] == '\\' && isOctal(i + 1) && isOctal(i + 2) && isOctal(i + 3))
        {
            // The sequence \040 gives 0 * 64 + 4 * 8 + 0 = 32, a blank.
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        }
        else
            text += field[i];
    }
    return text;
}

/// /proc files tell no size, so they are read up to a limit rather than whole.
std::optional<std::string> ReadBoundedText(const std::filesystem::path& path, std::size_t limit)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string text(limit, '\0');
    file.read(text.data(), static_cast<std::streamsize>(limit));
    // A file shorter than the limit makes the read fail at its end, yet gcount still tells how
    // many bytes arrived, so the stream state is not checked.
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

// Follows symbolic links, so that two names of one device compare equal. A path that cannot be
// resolved is used as given instead of throwing.
std::filesystem::path Resolved(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::canonical(path, error);
    return error ? path : canonical;
}

// AskFreedb filters out success and stopping first. Failures without a wording of their own, such
// as BadAnswer or AnswerTooLong, get the general text.
std::string FreedbErrorText(ECddbResult result)
{
    switch (result)
    {
    case ECddbResult::NoSocket:
        return "Kestrow Orvelle requires an internet connection to search the Freedb database.";
    case ECddbResult::CannotConnect:
        return "Kestrow Orvelle could not connect to the Freedb server.\r\n\r\nPlease make sure your computer is "
               "connected to the internet and\r\nthat there is no firewall software blocking the program.";
    case ECddbResult::NoAnswer:
        return "Error: The Freedb server did not respond in time. (Timeout)";
    default:
        return "An unexpected error occurred while connected to the Freedb server.";
    }
}
} // namespace

void CCdScan::Run(const CdScanOptions& options)
{
    CatchAllSteps(EError::ReadCdThread, [&](int&) { Scan(options); });
    // One lock covers the final result and the flag, so no snapshot shows a finished scan whose
    // result the worker has yet to settle.
    std::lock_guard lock(m_mutex);
    // A worker that failed half-way leaves the window nothing more to wait for.
    if (m_state.result == ECdScanResult::Running && m_state.mp3Names.empty())
        m_state.result = IsStopped() ? ECdScanResult::Done : ECdScanResult::DriveNotReady;
    m_state.finished = true;
}

CCdScan::Snapshot CCdScan::Take() const
{
    std::lock_guard lock(m_mutex);
    // The copy is complete before the lock is released, so the caller can use it while the worker
    // goes on writing.
    return m_state;
}

bool CCdScan::IsFinished() const
{
    std::lock_guard lock(m_mutex);
    return m_state.finished;
}

void CCdScan::Scan(const CdScanOptions& options)
{
    CCdRom drives(options.system);
    // The drive number indexes this object's own list. Without Init the list is empty and ReadToc
    // finds no drive.
    drives.Init();
    CDiscInfo cdText;
    const std::optional<CCdToc> toc = drives.ReadToc(options.drive, options.cdText ? &cdText : nullptr);
    // A table without tracks must end here, or the comparison of data tracks below would take 0 of
    // 0 for a data disc.
    if (!toc || toc->GetFirstTrack() == 0 || toc->GetTrackCount() == 0)
    {
        SetResult(ECdScanResult::DriveNotReady);
        return;
    }
    {
        // The table is published before any source is asked, so the window can have the tracks
        // while slow queries run.
        std::lock_guard lock(m_mutex);
        m_state.toc = toc;
    }

    int dataTracks = 0;
    for (int k = 0; k < toc->GetTrackCount(); ++k)
        dataTracks += toc->IsDataTrack(k) ? 1 : 0;
    // A single audio track is enough for the audio path: a disc with 11 audio tracks and 1 data
    // track is looked up like any other.
    if (dataTracks == toc->GetTrackCount())
    {
        if (options.mp3)
            ScanMp3Disc(options, drives.GetDriveLetter(options.drive));
        else
            SetResult(ECdScanResult::NoMusicTracks);
        return;
    }
    ScanAudioDisc(options, *toc, cdText);
}

void CCdScan::ScanAudioDisc(const CdScanOptions& options, const CCdToc& toc, const CDiscInfo& cdText)
{
    // The order of the sources is the order of the matches: Freedb, CD-TEXT, then the CD player's
    // database. A Freedb failure leaves its error text in the state but does not keep the others
    // from being asked.
    if (options.freedb)
        AskFreedb(options, toc);
    // The result is still Running here, and Run turns it into Done for a stopped scan.
    if (IsStopped())
        return;

    if (options.cdText)
    {
        SetStatus(" Scanning CD-TEXT ");
        if (!cdText.m_strPerformer.empty() || !cdText.m_strTitle.empty() || !cdText.m_arrTracks.empty())
        {
            CCddbRecord record;
            record.m_strArtist = cdText.m_strPerformer;
            record.m_strTitle = cdText.m_strTitle;
            // Slot 0 belongs to no track, so titles start at 1. Both bounds matter: on a disc of
            // 10 tracks, 13 slots give 10 titles and 8 slots give 7.
            for (int k = 1; k <= toc.GetTrackCount() && k < std::ssize(cdText.m_arrTracks); ++k)
                record.m_arrTrackTitles.push_back(cdText.m_arrTracks[k].m_strTitle);
            record.m_strComment = kCdTextSource;
            std::lock_guard lock(m_mutex);
            m_state.matches.push_back(std::move(record));
        }
    }

    if (options.cdPlayer && !options.cdPlayerPath.empty())
    {
        SetStatus(" Scanning CDPlayer File ");
        if (std::optional<CCddbRecord> record = FindInCdPlayerFile(options.cdPlayerPath, toc))
        {
            std::lock_guard lock(m_mutex);
            m_state.matches.push_back(std::move(*record));
        }
    }
    SetResult(ECdScanResult::Done);
}

void CCdScan::AskFreedb(const CdScanOptions& options, const CCdToc& toc)
{
    // The worker's own copy: a retry on the fallback server changes nothing that the settings hold.
    CCddbSite site = options.site;
    SetStatus(" Connecting to " + site.m_strHost + ' ');
    const std::string query = CCdRom::BuildCddbQuery(toc);
    if (IsStopped())
        return;
    SetStatus(" Searching " + site.m_strHost + ' ');
    const CCddbClient client(m_stop.get_token(), options.timeOut);
    std::vector<CCddbMatch> found;
    ECddbResult result = client.Command(site, query, found);
    // Just a failed connection leads to the fallback. A server that was reached but answered badly
    // is not replaced, and an identical site is not tried twice.
    if (result == ECddbResult::CannotConnect && !(site == options.fallbackSite))
    {
        // Host, port and path are replaced and anything else in the site stays as set. The records
        // below are read through the same variable, so they come from the server that gave the
        // list.
        site.m_strHost = options.fallbackSite.m_strHost;
        site.m_nPort = options.fallbackSite.m_nPort;
        site.m_strPath = options.fallbackSite.m_strPath;
        result = client.Command(site, query, found);
    }
    // Checked before the failures, so that stopping a scan does not show up as a Freedb error.
    if (result == ECddbResult::Stopped || IsStopped())
        return;
    if (result != ECddbResult::Done)
    {
        SetError(FreedbErrorText(result));
        return;
    }

    if (!found.empty())
        SetStatus(" Retrieving Freedb records");
    // Records are collected here and published together at the end. If the third of five cannot be
    // read, or the scan is stopped there, none of them reaches the matches.
    std::vector<CCddbRecord> records;
    for (const CCddbMatch& match : found)
    {
        if (IsStopped())
            return;
        std::optional<CCddbRecord> record = client.Read(site, match);
        if (!record)
        {
            // A read cut short by a stop request is no error to report.
            if (!IsStopped())
                SetError("Error: Could not read the Freedb record.");
            return;
        }
        record->m_strComment = kFreedbSource;
        records.push_back(std::move(*record));
    }
    std::lock_guard lock(m_mutex);
    for (CCddbRecord& record : records)
        m_state.matches.push_back(std::move(record));
}

void CCdScan::ScanMp3Disc(const CdScanOptions& options, const std::string& device)
{
    std::optional<std::filesystem::path> root;
    if (const std::optional<std::string> mounts = ReadBoundedText(options.system.m_mountsFile, kMountsLimit))
        root = FindMountPoint(*mounts, device);
    if (!root)
    {
        // The error goes in before the result, so a snapshot that shows this result already has
        // the text.
        SetError("The data disc in the drive is not mounted, so its MP3 files cannot be read.\r\n\r\nPlease open "
                 "the disc in the file manager and try again.");
        SetResult(ECdScanResult::NoMusicTracks);
        return;
    }

    CMp3ScanEvents events;
    events.stop = [this] { return IsStopped(); };
    events.status = [this](const std::string& status) { SetStatus(status); };
    events.names = [this](std::vector<std::string> names) {
        std::lock_guard lock(m_mutex);
        // Once there are names, Run leaves the result at Running, even if the worker fails later.
        m_state.mp3Names = std::move(names);
    };
    events.track = [this](const std::string& title, const std::string& time) {
        // Title and time are added under one lock, so the two lists have equal length in each
        // snapshot.
        std::lock_guard lock(m_mutex);
        m_state.mp3Titles.push_back(title);
        m_state.mp3Times.push_back(time);
    };
    if (!ScanMp3Files(root->string(), events))
        SetResult(ECdScanResult::NoMusicTracks);
    // Otherwise the window ends the scan once it has shown every file.
}

void CCdScan::SetStatus(std::string status)
{
    std::lock_guard lock(m_mutex);
    m_state.status = std::move(status);
}

void CCdScan::SetError(std::string error)
{
    std::lock_guard lock(m_mutex);
    m_state.error = std::move(error);
}

void CCdScan::SetResult(ECdScanResult result)
{
    std::lock_guard lock(m_mutex);
    m_state.result = result;
}

// Takes the first line whose source is the device. For /dev/sr0 the line "/dev/sr0
// /media/My\040Disc iso9660 ro 0 0" gives "/media/My Disc".
std::optional<std::filesystem::path> CCdScan::FindMountPoint(std::string_view mounts,
                                                             const std::filesystem::path& device)
{
    if (device.empty())
        return std::nullopt;
    const std::filesystem::path wanted = Resolved(device);
    while (!mounts.empty())
    {
        const std::size_t end = mounts.find('\n');
        const std::string_view line = mounts.substr(0, end);
        // A last line without a line end empties the view, which ends the loop. The view is moved
        // on before the checks, so a skipped line cannot be read again.
        mounts = end == std::string_view::npos ? std::string_view() : mounts.substr(end + 1);

        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos)
            continue;
        const std::string_view rest = line.substr(blank + 1);
        const std::string_view mountField = rest.substr(0, rest.find(' '));
        if (mountField.empty())
            continue;
        const std::string source = UnescapeMountField(line.substr(0, blank));
        // Sources without a leading slash, such as proc or tmpfs, are no device paths and would
        // otherwise be resolved against the current directory.
        if (!source.starts_with('/') || Resolved(source) != wanted)
            continue;
        return std::filesystem::path(UnescapeMountField(mountField));
    }
    return std::nullopt;
}
