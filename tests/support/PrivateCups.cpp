/*
 * Runs a print server of its own in a temporary folder and catches what is printed to it as files.
 * The constructor writes the configuration and a backend script, starts cupsd, waits for its
 * socket, adds the queues with lpadmin and then points libcups at the socket. A job passes from
 * the server through the script into the `out` folder, where FindJobs and WaitForJobs look for it
 * by name. The destructor stops the server, restores the previous one and deletes the folder.
 */
#include "tests/support/PrivateCups.h"

#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
constexpr char kCupsd[] = "/usr/sbin/cupsd";
constexpr char kLpadmin[] = "/usr/sbin/lpadmin";
constexpr char kCupsDaemons[] = "/usr/lib/cups/daemon";
/// Lays each page of a PDF job on the paper that the job or the queue asks for, as a printer does.
constexpr char kPageFilter[] = "/usr/lib/cups/filter/pdftopdf";
// The limit for the server's start as well as for the arrival of jobs.
constexpr auto kPatience = std::chrono::seconds(20);
constexpr auto kPollInterval = std::chrono::milliseconds(50);

/// What the server's tools say goes to `log`, away from the test's own output.
int Spawn(const std::vector<std::string>& arguments, const std::filesystem::path& log)
{
    // `argv` points into the strings of `arguments`, which outlive the call. The first has to be a
    // full path, as posix_spawn does not search PATH.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Appending lets the server and the lpadmin runs share one log. Standard error is copied from
    // standard output, so the file has to be opened first.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The caller has to wait for the process that this number names; -1 means that none was
    // started.
    return started ? pid : -1;
}

// Waits for the tool to end and is true only if it exited with 0. The check of `pid` comes first
// because waitpid with -1 would wait for any child, the server included.
bool Run(const std::vector<std::string>& arguments, const std::filesystem::path& log)
{
    const int pid = Spawn(arguments, log);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Tests the condition at least once, so one that already holds costs no sleep. The steady clock
// keeps the limit independent of changes to the system time.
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

// An empty answer means that the server can be run; otherwise it is the reason to give for
// skipping.
std::string CPrivateCups::WhyUnavailable()
{
    if (!std::filesystem::exists(kCupsd) || !std::filesystem::exists(kLpadmin))
        return "cupsd and lpadmin are not installed (cups-daemon, cups-client)";
    if (geteuid() != 0)
        return "a private cupsd runs its queues only for root";
    return {};
}

std::string CPrivateCups::WhyNoPaperQueues()
{
    if (std::string why = WhyUnavailable(); !why.empty())
        return why;
    if (!std::filesystem::exists(kPageFilter))
        return "the PDF page filter is not installed (cups-filters-core-drivers)";
    return {};
}

namespace
{
/// A printer description for a queue of one paper by default, which also takes the other.
std::string MakePrinterDescription(const std::string& paper)
{
    std::ostringstream ppd;
    ppd << "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
           "*LanguageEncoding: ISOLatin1\n*PCFileName: \"CAPTURE.PPD\"\n*Manufacturer: \"Test\"\n"
           "*Product: \"(Capture)\"\n*ModelName: \"Capture\"\n*ShortNickName: \"Capture\"\n"
           "*NickName: \"Capture\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: True\n"
           "*DefaultColorSpace: RGB\n*FileSystem: False\n*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n"
           "*TTRasterizer: Type42\n*cupsFilter2: \"application/vnd.cups-pdf application/pdf 0 -\"\n";
    // Writes the default and both choices of one option; the arguments are its values for Letter
    // and for A4.
    const auto option = [&](const char* keyword, const char* letter, const char* a4) {
        ppd << "*Default" << keyword << ": " << paper << "\n*" << keyword << " Letter/US Letter: \"" << letter
            << "\"\n*" << keyword << " A4/A4: \"" << a4 << "\"\n";
    };
    for (const char* keyword : {"PageSize", "PageRegion"})
    {
        ppd << "*OpenUI *" << keyword << ": PickOne\n*OrderDependency: 10 AnySetup *" << keyword << "\n";
        option(keyword, "<</PageSize[612 792]>>setpagedevice", "<</PageSize[595 842]>>setpagedevice");
        ppd << "*CloseUI: *" << keyword << "\n";
    }
    // Sizes are in points. The printable area leaves a margin of 18 on each side: 612 - 18 = 594
    // and 792 - 18 = 774 for Letter.
    option("ImageableArea", "18 18 594 774", "18 18 577 824");
    option("PaperDimension", "612 792", "595 842");
    return ppd.str();
}
} // namespace

// Returns early if the folder cannot be made or the server does not come up; libcups then keeps
// its previous server.
CPrivateCups::CPrivateCups(std::initializer_list<CQueue> queues)
{
    // mkdtemp replaces the X's in place, so this has to be a writable array.
    char pattern[] = "/tmp/orvelle-cups-XXXXXX";
    if (!mkdtemp(pattern))
        return;
    m_folder = pattern;
    namespace fs = std::filesystem;
    // mkdtemp gives access to the owner alone, but cupsd runs filters and backends as an
    // unprivileged user, who must get into the folder.
    fs::permissions(m_folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    for (const char* folder : {"spool", "tmp", "cache", "state", "out", "bin/backend", "bin/filter"})
        fs::create_directories(m_folder / folder);
    // The backend writes here as that unprivileged user.
    fs::permissions(m_folder / "out", fs::perms::all);
    // ServerBin points to the private `bin`, so the system's helper programs have to be reachable
    // from there.
    fs::create_directory_symlink(kCupsDaemons, m_folder / "bin/daemon");

    // The queues' device: each job's file, as it reaches the printer, goes to the output folder with its options,
    // named by the queue and the job's number.
    const fs::path backend = m_folder / "bin/backend/capture";
    // Without arguments, CUPS is asking the backend for its devices. For a job, $1 is its number,
    // $5 its options and $6 its file, or standard input if there is none. The options are written
    // first and the document is renamed from .part to .pdf last, so a .pdf that can be seen is
    // complete and has its options.
    std::ofstream(backend) << "#!/bin/sh\n"
                              "if [ $# -eq 0 ]; then echo 'direct capture \"Unknown\" \"Capture\"'; exit 0; fi\n"
                              "out=\""
                           << (m_folder / "out").string()
                           << "/$PRINTER-$(printf %08d \"$1\")\"\n"
                              "printf '%s' \"$5\" > \"$out.options\" && cat \"${6:--}\" > \"$out.part\" && "
                              "mv \"$out.part\" \"$out.pdf\"\n";
    if (fs::exists(kPageFilter))
        fs::create_symlink(kPageFilter, m_folder / "bin/filter/pdftopdf");
    // CUPS runs a backend that others may not execute as root; these permissions have it run as
    // the unprivileged user.
    fs::permissions(backend, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);

    const std::string socket = (m_folder / "cups.sock").string();
    std::ofstream(m_folder / "cups-files.conf")
        << "ServerRoot " << m_folder.string() << "\nServerBin " << (m_folder / "bin").string() << "\nRequestRoot "
        << (m_folder / "spool").string() << "\nTempDir " << (m_folder / "tmp").string() << "\nCacheDir "
        << (m_folder / "cache").string() << "\nStateDir " << (m_folder / "state").string() << "\nErrorLog "
        << (m_folder / "error_log").string() << "\nAccessLog " << (m_folder / "access_log").string() << "\nPageLog "
        << (m_folder / "page_log").string() << "\n";
    // The policy lets any operation through without a password, which lpadmin needs to add queues
    // unattended.
    std::ofstream(m_folder / "cupsd.conf") << "Listen " << socket
                                           << "\nLogLevel warn\nBrowsing No\n<Policy default>\n<Limit All>\nOrder "
                                              "deny,allow\n</Limit>\n</Policy>\n";

    const fs::path log = m_folder / "tools.log";
    // -f keeps cupsd in the foreground, so the number stays that of the server and the destructor
    // can signal it.
    m_nPid = Spawn(
        {kCupsd, "-f", "-c", (m_folder / "cupsd.conf").string(), "-s", (m_folder / "cups-files.conf").string()}, log);
    // lpadmin cannot connect before the socket exists.
    if (m_nPid <= 0 || !WaitFor([&] { return fs::exists(socket); }))
        return;
    for (const CQueue& queue : queues)
    {
        if (queue.defaultPaper.empty())
        {
            // A queue without a paper is raw: its jobs reach the backend unfiltered. -E has to
            // follow -p to enable the queue and accept jobs; before it, it would ask for
            // encryption.
            Run({kLpadmin, "-h", socket, "-p", queue.name, "-v", "capture:/", "-m", "raw", "-E"}, log);
            continue;
        }
        const fs::path description = m_folder / (queue.name + ".ppd");
        std::ofstream(description) << MakePrinterDescription(queue.defaultPaper);
        Run({kLpadmin, "-h", socket, "-p", queue.name, "-v", "capture:/", "-P", description.string(), "-E"}, log);
    }
    if (queues.size() > 0)
        Run({kLpadmin, "-h", socket, "-d", queues.begin()->name}, log);

    // The old server has to be read before it is replaced. cupsSetServer holds for the calling
    // thread, while the variable also reaches child processes.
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
        // Waits until the server has ended, so that it no longer writes to the folder when that is
        // deleted.
        waitpid(m_nPid, &status, 0);
        setenv("CUPS_SERVER", m_strPreviousServer.c_str(), 1);
        cupsSetServer(m_strPreviousServer.c_str());
    }
    // With an error code, a failed deletion does not throw out of the destructor.
    std::error_code ignored;
    if (!m_folder.empty())
        std::filesystem::remove_all(m_folder, ignored);
}

// Gives the finished jobs of one queue in the order of their numbers, or none if the folder cannot
// be read.
std::vector<std::filesystem::path> CPrivateCups::FindJobs(const std::string& queue) const
{
    std::vector<std::filesystem::path> jobs;
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder / "out", failure))
    {
        const std::string name = entry.path().filename().string();
        // A name is the queue, a dash, 8 digits and ".pdf". The length keeps out queues that
        // merely start alike: for "a", the file "a-b-00000001.pdf" is 2 characters too long.
        if (name.starts_with(queue + "-") && entry.path().extension() == ".pdf" &&
            name.size() == queue.size() + 1 + 8 + 4)
            jobs.push_back(entry.path());
    }
    // A directory is listed in no particular order; the zeros in front of the numbers make the
    // order of names that of the jobs.
    std::sort(jobs.begin(), jobs.end());
    return jobs;
}

// May return fewer than `count` jobs when the time runs out, or more if others have arrived, so
// the caller has to check the size.
std::vector<std::filesystem::path> CPrivateCups::WaitForJobs(const std::string& queue, std::size_t count) const
{
    WaitFor([&] { return FindJobs(queue).size() >= count; });
    return FindJobs(queue);
}

// Reads the file that the backend wrote beside the job's .pdf; if it is missing, the result is
// empty.
std::string CPrivateCups::ReadJobOptions(const std::filesystem::path& job)
{
    std::ifstream file(std::filesystem::path(job).replace_extension(".options"));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
