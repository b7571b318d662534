#pragma once

#include "disc/CdToc.h"
#include "disc/CddbRecord.h"
#include "disc/CddbSite.h"
#include "platform/CdSystem.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

/// How a scan of the disc in a drive ended.
enum class ECdScanResult
{
    Running = 0,
    Done = 1,
    NoMusicTracks = 2,
    DriveNotReady = 3,
};

/// What one scan of a drive asks of the sources; a copy of the settings, taken when the scan starts.
struct CdScanOptions
{
    int drive = 0;
    bool freedb = true;
    bool cdText = true;
    bool cdPlayer = true;
    bool mp3 = true;
    std::filesystem::path cdPlayerPath;
    CCddbSite site;
    /// Asked when `site` cannot be connected to.
    CCddbSite fallbackSite;
    std::chrono::milliseconds timeOut{20000};
    CCdSystem system;
};

/// The state of one scan, shared by the worker that fills it and the window that shows it. Each scan has its own,
/// so a worker that outlives its window can neither write into the next scan nor into freed memory.
class CCdScan
{
public:
    /// What the window sees of the scan at one moment.
    struct Snapshot
    {
        std::string status;
        std::string error;
        ECdScanResult result = ECdScanResult::Running;
        /// Set last by the worker, also when it failed or was stopped.
        bool finished = false;
        std::optional<CCdToc> toc;
        std::vector<CCddbRecord> matches;
        /// The MP3 files of a data disc: a name each, then the tag text and time of each file read so far.
        std::vector<std::string> mp3Names;
        std::vector<std::string> mp3Titles;
        std::vector<std::string> mp3Times;
    };

    CCdScan() = default;
    CCdScan(const CCdScan&) = delete;
    CCdScan& operator=(const CCdScan&) = delete;

    /// Reads the drive and asks the sources; returns once the scan has finished or been stopped.
    void Run(const CdScanOptions& options);
    void RequestStop() { m_stop.request_stop(); }
    std::stop_token GetStopToken() const { return m_stop.get_token(); }

    Snapshot Take() const;
    bool IsFinished() const;

    /// Where the file system of a device is mounted, from the text of a mounts file; nothing when it is not.
    static std::optional<std::filesystem::path> FindMountPoint(std::string_view mounts,
                                                               const std::filesystem::path& device);

    static constexpr char kFreedbSource[] = "Freedb";
    static constexpr char kCdTextSource[] = "CD-TEXT";

private:
    void Scan(const CdScanOptions& options);
    void ScanAudioDisc(const CdScanOptions& options, const CCdToc& toc, const struct CDiscInfo& cdText);
    void AskFreedb(const CdScanOptions& options, const CCdToc& toc);
    void ScanMp3Disc(const CdScanOptions& options, const std::string& device);
    void SetStatus(std::string status);
    void SetError(std::string error);
    void SetResult(ECdScanResult result);
    bool IsStopped() const { return m_stop.stop_requested(); }

    std::stop_source m_stop;
    mutable std::mutex m_mutex;
    Snapshot m_state;
};
