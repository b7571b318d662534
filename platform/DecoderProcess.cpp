/*
 * Decodes a picture in a separate program, so that a crash there does not bring this one down.
 * DecodeInOwnProcess passes the bytes as the child's standard input and reads back a size, then
 * the pixels, through a pipe. CDecoderProcess starts the child, holds all reads to one deadline,
 * and waits for or kills the child in its destructor. Running children are listed under a mutex,
 * along with the flag by which EndAllDecoders stops new ones from starting.
 */
#include "platform/FileDescriptor.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/ImageCodecs.h"
#include "platform/decoder/Protocol.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace
{
using Clock = std::chrono::steady_clock;

// The decoder limits its own processor time. This is for one that is stuck without using any.
constexpr std::chrono::milliseconds kTimeLimit{20'000};
/// A decoder that has given its answer ends at once; this is how long that is waited for.
constexpr std::chrono::seconds kExitTime{2};

// The workers that run decoders may still do so while the program ends, so what they use is never destroyed.

DecoderExitObserver& GetExitObserver()
{
    static auto* observer = new DecoderExitObserver;
    return *observer;
}

// Read once for each run, as its CDecoderProcess is built; a change does not affect runs already
// under way.
std::atomic<std::chrono::milliseconds> timeLimit{kTimeLimit};

// One for each thread: it has to be set on the thread that calls DecodeInOwnProcess.
thread_local DecodeAbandonedCheck abandonedCheck;
/// How often a decoder is asked whether its picture is still wanted.
constexpr int kAbandonedCheckMilliseconds = 100;

/// The decoders that run now, so that the program can end them when it ends.
struct CRunningDecoders
{
    std::mutex mutex;
    std::set<pid_t> processes;
    std::filesystem::path folder;
    // Never cleared once set, so every later Start fails.
    bool ending = false;
};

CRunningDecoders& GetRunningDecoders()
{
    static auto* decoders = new CRunningDecoders;
    return *decoders;
}

/// One run of the decoder, which does not outlive this object.
class CDecoderProcess
{
public:
    CDecoderProcess(ByteView bytes, int format, std::int64_t pixelLimit)
    {
        // The input is complete before the child starts, so neither side can block the other, as
        // could happen with a second pipe that fills up.
        const CFileDescriptor input(memfd_create("picture", MFD_CLOEXEC));
        int ends[2];
        // On failure the process number stays 0, which makes Read fail and leaves the destructor
        // nothing to do.
        if (!WriteAll(input.Get(), bytes) || pipe2(ends, O_CLOEXEC) != 0)
            return;
        m_output = CFileDescriptor(ends[0]);
        // This copy closes when the constructor returns. Were it kept open, the pipe would never
        // report its end after the decoder dies.
        const CFileDescriptor writingEnd(ends[1]);
        Start(format, pixelLimit, input.Get(), writingEnd.Get());
    }

    ~CDecoderProcess()
    {
        if (m_nProcess == 0)
            return;
        {
            // Until it is waited for, its number cannot be given to another process.
            CRunningDecoders& running = GetRunningDecoders();
            const std::scoped_lock lock(running.mutex);
            // Has to precede the waiting below, or EndAllDecoders could signal a number already
            // given to another process.
            running.processes.erase(m_nProcess);
        }
        int status = 0;
        // Only a decoder that answered in full or closed its output gets time to exit, and only
        // its status reaches the observer. One that ran out of time or was abandoned is killed
        // unreported.
        if ((m_bAnswered || m_bOutputEnded) && WaitForExit(status))
        {
            if (GetExitObserver())
                GetExitObserver()(status);
            return;
        }
        kill(m_nProcess, SIGKILL);
        // The killed child must still be waited for, or it would remain as a zombie.
        TEMP_FAILURE_RETRY(waitpid(m_nProcess, nullptr, 0));
    }

    /// Everything that was asked for has been read.
    void SetAnswered() { m_bAnswered = true; }

    /// False when the decoder ends or the time is up before the buffer is full.
    bool Read(std::span<std::byte> buffer)
    {
        // A pipe delivers in pieces, so reading goes on until the buffer is full. All calls share
        // the deadline set at construction.
        while (m_nProcess != 0 && !buffer.empty() && WaitForOutput())
        {
            const ssize_t got = TEMP_FAILURE_RETRY(read(m_output.Get(), buffer.data(), buffer.size()));
            // Zero means that every writing end is closed; a read error is treated the same way.
            if (got <= 0)
            {
                m_bOutputEnded = true;
                break;
            }
            buffer = buffer.subspan(got);
        }
        return buffer.empty();
    }

private:
    void Start(int format, std::int64_t pixelLimit, int input, int output)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child performs these actions in the order they are added. Duplicated descriptors
        // lose the close-on-exec mark and so reach the new program, while the last action closes
        // everything numbered above the output.
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output, kDecoderOutput);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclosefrom_np(&actions, kDecoderOutput + 1);

        CRunningDecoders& running = GetRunningDecoders();
        // Held from the check of the ending flag until the process is listed. Otherwise
        // EndAllDecoders could run in between and miss a decoder that has just started.
        const std::scoped_lock lock(running.mutex);
        const std::filesystem::path folder = running.folder.empty() ? GetExecutableFolder() : running.folder;
        std::string program = folder / GetDecoderProgram(format);
        std::string formatArgument = std::to_string(format);
        std::string limitArgument = std::to_string(pixelLimit);
        char* const arguments[] = {program.data(), formatArgument.data(), limitArgument.data(), nullptr};
        if (running.ending || posix_spawn(&m_nProcess, program.c_str(), &actions, nullptr, arguments, environ) != 0)
            m_nProcess = 0;
        else
            running.processes.insert(m_nProcess);
        posix_spawn_file_actions_destroy(&actions);
    }

    int GetMillisecondsLeft() const
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - Clock::now());
        // Never negative, because poll takes a negative time-out as an endless wait.
        return std::max(0, static_cast<int>(left.count()));
    }

    bool WaitForOutput() const
    {
        pollfd request{m_output.Get(), POLLIN, 0};
        for (;;)
        {
            const int left = GetMillisecondsLeft();
            // With a check set and 250 ms left, the waits are 100, 100 and 50 ms, with the check
            // called after the first two. Without one the slice is all the time left, so the test
            // below returns before it could call an empty function.
            const int slice = abandonedCheck ? std::min(left, kAbandonedCheckMilliseconds) : left;
            const int ready = TEMP_FAILURE_RETRY(poll(&request, 1, slice));
            if (ready != 0)
                return ready > 0;
            if (left <= slice || abandonedCheck())
                return false;
        }
    }

    bool WaitForExit(int& status) const
    {
        const Clock::time_point deadline = Clock::now() + kExitTime;
        while (Clock::now() < deadline)
        {
            const pid_t ended = TEMP_FAILURE_RETRY(waitpid(m_nProcess, &status, WNOHANG));
            if (ended == m_nProcess)
                return true;
            if (ended < 0)
                return false;
            // With no descriptors to watch, this just sleeps for a millisecond between the tries.
            poll(nullptr, 0, 1);
        }
        return false;
    }

    pid_t m_nProcess = 0;
    bool m_bAnswered = false;
    bool m_bOutputEnded = false;
    CFileDescriptor m_output;
    // Set before the constructor's body runs, so writing the input and starting the program count
    // towards the limit.
    Clock::time_point m_deadline = Clock::now() + timeLimit.load();
};
} // namespace

std::unique_ptr<CRaster> DecodeInOwnProcess(ByteView bytes, int format, std::int64_t pixelLimit)
{
    const std::int64_t allowed = std::min(pixelLimit, GetPixelLimit(bytes.size(), format));
    CDecoderProcess decoder(bytes, format, allowed);
    CSize size;
    // The size travels as raw bytes, so both programs must agree on the layout of CSize.
    if (!decoder.Read(std::as_writable_bytes(std::span(&size, 1))))
        return nullptr;
    // A size of zero by zero is a complete answer that brings no picture, so the decoder is left
    // to exit by itself.
    if (size == CSize{})
    {
        decoder.SetAnswered();
        return nullptr;
    }
    auto raster = CRaster::Create(size, allowed);
    // Returning without SetAnswered matters when there is no raster: the decoder may be blocked on
    // a full pipe, and the destructor then kills it without waiting for an exit.
    if (!raster || !decoder.Read(std::as_writable_bytes(raster->GetPixels())))
        return nullptr;
    decoder.SetAnswered();
    raster->DetectTransparency();
    return raster;
}

DecoderExitObserver SetDecoderExitObserver(DecoderExitObserver observer)
{
    return std::exchange(GetExitObserver(), std::move(observer));
}

// Only sends the signal. The pipes then end, the readers fail, and each CDecoderProcess still
// waits for its own child.
void EndAllDecoders()
{
    CRunningDecoders& running = GetRunningDecoders();
    const std::scoped_lock lock(running.mutex);
    running.ending = true;
    for (const pid_t process : running.processes)
        kill(process, SIGKILL);
}

std::filesystem::path SetDecoderFolder(std::filesystem::path folder)
{
    CRunningDecoders& running = GetRunningDecoders();
    const std::scoped_lock lock(running.mutex);
    // An empty folder stands for the executable's own. The previous value is returned, so a caller
    // can put it back.
    return std::exchange(running.folder, std::move(folder));
}

std::chrono::milliseconds SetDecoderTimeLimit(std::chrono::milliseconds limit)
{
    return timeLimit.exchange(limit);
}

DecodeAbandonedCheck SetDecodeAbandonedCheck(DecodeAbandonedCheck check)
{
    return std::exchange(abandonedCheck, std::move(check));
}
