#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// A print server of the test's own, on a socket in a temporary folder, whose queues hand each job's file to the
/// test unchanged. While it lives the program's print calls go to it.
class CPrivateCups
{
public:
    /// Says why it cannot run here, or nothing.
    static std::string WhyUnavailable();

    /// The first queue becomes the default one.
    explicit CPrivateCups(const std::vector<std::string>& queues);
    ~CPrivateCups();
    CPrivateCups(const CPrivateCups&) = delete;
    CPrivateCups& operator=(const CPrivateCups&) = delete;

    bool IsRunning() const { return m_nPid > 0; }
    /// Where the next job of a queue lands.
    std::filesystem::path GetOutput(const std::string& queue) const { return m_folder / "out" / (queue + ".pdf"); }
    /// Waits for a job to be written out; false when none came.
    bool WaitForJob(const std::string& queue) const;

private:
    std::filesystem::path m_folder;
    std::string m_strPreviousServer;
    int m_nPid = -1;
};
