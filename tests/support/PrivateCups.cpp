#include "tests/support/PrivateCups.h"

#include <cups/cups.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
constexpr char kCupsd[] = "/usr/sbin/cupsd";
constexpr char kLpadmin[] = "/usr/sbin/lpadmin";
constexpr char kCupsDaemons[] = "/usr/lib/cups/daemon";
constexpr auto kPatience = std::chrono::seconds(20);
constexpr auto kPollInterval = std::chrono::milliseconds(50);

int Spawn(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    return posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

bool Run(const std::vector<std::string>& arguments)
{
    const int pid = Spawn(arguments);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <typename Condition>
bool WaitFor(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}
} // namespace

std::string CPrivateCups::WhyUnavailable()
{
    if (!std::filesystem::exists(kCupsd) || !std::filesystem::exists(kLpadmin))
        return "cupsd and lpadmin are not installed (cups-daemon, cups-client)";
    if (geteuid() != 0)
        return "a private cupsd runs its queues only for root";
    return {};
}

CPrivateCups::CPrivateCups(const std::vector<std::string>& queues)
{
    char pattern[] = "/tmp/orvelle-cups-XXXXXX";
    if (!mkdtemp(pattern))
        return;
    m_folder = pattern;
    namespace fs = std::filesystem;
    fs::permissions(m_folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    for (const char* folder : {"spool", "tmp", "cache", "state", "out", "bin/backend", "bin/filter"})
        fs::create_directories(m_folder / folder);
    fs::permissions(m_folder / "out", fs::perms::all);
    fs::create_directory_symlink(kCupsDaemons, m_folder / "bin/daemon");

    // The queues' device: the job's file, as the program sent it, goes to the output folder.
    const fs::path backend = m_folder / "bin/backend/capture";
    std::ofstream(backend) << "#!/bin/sh\n"
                              "if [ $# -eq 0 ]; then echo 'direct capture \"Unknown\" \"Capture\"'; exit 0; fi\n"
                              "cat \"${6:--}\" > \""
                           << (m_folder / "out").string() << "/$PRINTER.part\" && mv \"" << (m_folder / "out").string()
                           << "/$PRINTER.part\" \"" << (m_folder / "out").string() << "/$PRINTER.pdf\"\n";
    fs::permissions(backend, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);

    const std::string socket = (m_folder / "cups.sock").string();
    std::ofstream(m_folder / "cups-files.conf")
        << "ServerRoot " << m_folder.string() << "\nServerBin " << (m_folder / "bin").string() << "\nRequestRoot "
        << (m_folder / "spool").string() << "\nTempDir " << (m_folder / "tmp").string() << "\nCacheDir "
        << (m_folder / "cache").string() << "\nStateDir " << (m_folder / "state").string() << "\nErrorLog "
        << (m_folder / "error_log").string() << "\nAccessLog " << (m_folder / "access_log").string() << "\nPageLog "
        << (m_folder / "page_log").string() << "\n";
    std::ofstream(m_folder / "cupsd.conf") << "Listen " << socket
                                           << "\nLogLevel warn\nBrowsing No\n<Policy default>\n<Limit All>\nOrder "
                                              "deny,allow\n</Limit>\n</Policy>\n";

    m_nPid =
        Spawn({kCupsd, "-f", "-c", (m_folder / "cupsd.conf").string(), "-s", (m_folder / "cups-files.conf").string()});
    if (m_nPid <= 0 || !WaitFor([&] { return fs::exists(socket); }))
        return;
    for (const std::string& queue : queues)
        Run({kLpadmin, "-h", socket, "-p", queue, "-v", "capture:/", "-m", "raw", "-E"});
    if (!queues.empty())
        Run({kLpadmin, "-h", socket, "-d", queues.front()});

    m_strPreviousServer = cupsServer();
    setenv("CUPS_SERVER", socket.c_str(), 1);
    cupsSetServer(socket.c_str());
}

CPrivateCups::~CPrivateCups()
{
    if (m_nPid > 0)
    {
        kill(m_nPid, SIGTERM);
        int status = 0;
        waitpid(m_nPid, &status, 0);
        setenv("CUPS_SERVER", m_strPreviousServer.c_str(), 1);
        cupsSetServer(m_strPreviousServer.c_str());
    }
    std::error_code ignored;
    if (!m_folder.empty())
        std::filesystem::remove_all(m_folder, ignored);
}

bool CPrivateCups::WaitForJob(const std::string& queue) const
{
    return WaitFor([&] { return std::filesystem::exists(GetOutput(queue)); });
}
