/*
 * Gets the tag text of a file by running a separate program on it and collecting what that program
 * writes to a pipe. ReadTagText checks the file, starts the program, polls the pipe in short
 * slices, then kills and reaps the child and records how it ended. The folder of the program is
 * shared by all readers under a mutex and is looked up once, when a reader is constructed.
 */
#include "disc/TagReaderProcess.h"

#include "platform/FileDescriptor.h"
#include "platform/Folders.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <mutex>
#include <utility>

namespace
{
using Clock = std::chrono::steady_clock;

/// How often a reading looks whether it is to stop.
constexpr std::chrono::milliseconds kStopCheckPeriod{20};

int MillisecondsUntil(Clock::time_point deadline)
{
    // Rounded up, so that 0 means the deadline has passed: with 0.4 ms left the result is 1, and
    // the reading goes on.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return std::max(0, static_cast<int>(left.count()));
}

/// Readers are made on the workers of a scan.
std::mutex programFolderMutex;
std::filesystem::path programFolder;

std::filesystem::path GetReaderFolder()
{
    const std::scoped_lock lock(programFolderMutex);
    return programFolder.empty() ? GetExecutableFolder() : programFolder;
}
} // namespace

CTagReaderProcess::CTagReaderProcess() : m_program(GetReaderFolder() / kTagReaderProgram) {}

std::filesystem::path CTagReaderProcess::SetProgramFolder(std::filesystem::path folder)
{
    const std::scoped_lock lock(programFolderMutex);
    return std::exchange(programFolder, std::move(folder));
}

std::string CTagReaderProcess::ReadTagText(const std::string& path, const std::function<bool()>& stopRequested)
{
    m_end = EEnd::NotStarted;
    // The library opens the file as a stream, which would wait for ever on a pipe.
    struct stat status;
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    int ends[2];
    // Close-on-exec keeps both ends out of programs that other threads start meanwhile. A stray
    // copy of the writing end would hold back the end of file that finishes the loop below.
    if (pipe2(ends, O_CLOEXEC) != 0)
        return {};
    const CFileDescriptor output(ends[0]);
    pid_t process = 0;
    {
        // Our copy of the writing end closes with this block. Kept open, it would prevent the end
        // of file when the child exits.
        const CFileDescriptor writingEnd(ends[1]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, writingEnd.Get(), kTagReaderOutput);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclosefrom_np(&actions, kTagReaderOutput + 1);
        std::string program = m_program;
        std::string argument = path;
        char* const arguments[] = {program.data(), argument.data(), nullptr};
        const bool started = posix_spawn(&process, program.c_str(), &actions, nullptr, arguments, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        if (!started)
            return {};
    }

    std::string answer;
    const Clock::time_point deadline = Clock::now() + kTimeLimit;
    bool timedOut = false;
    bool stopped = false;
    for (;;)
    {
        if (stopRequested && stopRequested())
        {
            stopped = true;
            break;
        }
        const int left = MillisecondsUntil(deadline);
        if (left == 0)
        {
            timedOut = true;
            break;
        }
        pollfd request{output.Get(), POLLIN, 0};
        const int ready = TEMP_FAILURE_RETRY(poll(&request, 1, std::min<int>(left, kStopCheckPeriod.count())));
        if (ready < 0)
        {
            timedOut = true;
            break;
        }
        if (ready == 0)
            continue;
        char buffer[512];
        const ssize_t got = TEMP_FAILURE_RETRY(read(output.Get(), buffer, sizeof buffer));
        if (got <= 0)
            break;
        answer.append(buffer, got);
        // An overlong answer ends the loop without a flag, so its size is tested again before the
        // text is returned.
        if (answer.size() > kAnswerLimit)
            break;
    }
    // After a stop, a timeout or an overlong answer the child may still run, and waitpid would
    // block until it ended by itself.
    kill(process, SIGKILL);
    int exit = 0;
    TEMP_FAILURE_RETRY(waitpid(process, &exit, 0));

    // The flags come before the exit status, because a child killed above would otherwise count as
    // crashed.
    if (stopped)
        m_end = EEnd::Stopped;
    else if (timedOut)
        m_end = EEnd::TimedOut;
    else if (!WIFEXITED(exit) || WEXITSTATUS(exit) != 0)
        m_end = EEnd::Crashed;
    else
        m_end = EEnd::Answered;
    if (m_end != EEnd::Answered || answer.size() > kAnswerLimit)
        return {};
    return answer;
}
