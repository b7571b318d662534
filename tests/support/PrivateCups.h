#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

/// A print server of the test's own, on a socket in a temporary folder, whose queues write each job's file out for
/// the test. While it lives the program's print calls go to it.
class CPrivateCups
{
public:
    struct CQueue
    {
        std::string name;
        /// The paper ("A4", "Letter") of a queue that lays each page on its paper as a printer does, the paper that
        /// a job naming none prints on. Empty for a queue that hands the job's file on unchanged.
        std::string defaultPaper = {};
    };

    /// Says why it cannot run here, or nothing.
    static std::string WhyUnavailable();
    /// Says why queues with a paper cannot run here, or nothing.
    static std::string WhyNoPaperQueues();

    /// The first queue becomes the default one.
    explicit CPrivateCups(std::initializer_list<CQueue> queues);
    ~CPrivateCups();
    CPrivateCups(const CPrivateCups&) = delete;
    CPrivateCups& operator=(const CPrivateCups&) = delete;

    bool IsRunning() const { return m_nPid > 0; }
    /// Waits until a queue has written out `count` jobs and gives their files in the order the jobs came; fewer
    /// when no more came.
    std::vector<std::filesystem::path> WaitForJobs(const std::string& queue, std::size_t count) const;
    /// The options that the server handed the printer with a job written out.
    static std::string ReadJobOptions(const std::filesystem::path& job);

private:
    std::vector<std::filesystem::path> FindJobs(const std::string& queue) const;

    std::filesystem::path m_folder;
    std::string m_strPreviousServer;
    int m_nPid = -1;
};
