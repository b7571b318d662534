/*
 * Carries a TCP conversation over a non-blocking socket, cutting each wait into short steps so
 * that a stop request is noticed between them. Create has to come before Connect, and Connect
 * before Send and Receive. The operations take their limit from GetWaitLimit, so one deadline
 * shortens the time-out for all of them as it draws near. Look-up and socket are both limited to
 * IPv4.
 */
#include "platform/CddbSocket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <future>
#include <thread>

using namespace std::chrono_literals;

namespace
{
constexpr auto kStopCheckPeriod = 50ms;
constexpr std::size_t kChunkSize = 4096;
constexpr int kMaxPort = 0xFFFF;

/// Repeats `waitOnce`, which waits for at most the period it is given, until it returns true.
template <typename Wait>
bool WaitInSteps(std::chrono::milliseconds timeOut, const std::stop_token& stop, Wait waitOnce)
{
    // The time is checked after the wait, so even a time-out of 0 gets one try unless a stop was
    // requested. The wait can overrun by part of a step: 120 ms ends after the third step, at
    // about 150 ms.
    const auto deadline = std::chrono::steady_clock::now() + timeOut;
    while (!stop.stop_requested())
    {
        if (waitOnce(kStopCheckPeriod))
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            break;
    }
    return false;
}

std::optional<sockaddr_in> LookUp(const std::string& host)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return std::nullopt;
    // Only the first address found is used. It is copied because freeaddrinfo releases the whole
    // list.
    const sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    return address;
}

// A look-up cannot be interrupted and takes half a minute without a name server, so it gets a thread that can be left
// behind.
std::optional<sockaddr_in> Resolve(const std::string& host, std::chrono::milliseconds timeOut,
                                   const std::stop_token& stop)
{
    // The task has its own copy of the host name, since its thread may outlive the caller. The
    // future of a packaged_task, unlike one from std::async, does not block when it is destroyed,
    // so giving up returns without waiting for the look-up.
    std::packaged_task<std::optional<sockaddr_in>()> task([host] { return LookUp(host); });
    auto address = task.get_future();
    std::thread(std::move(task)).detach();
    const auto isReady = [&](auto period) { return address.wait_for(period) == std::future_status::ready; };
    return WaitInSteps(timeOut, stop, isReady) ? address.get() : std::nullopt;
}
} // namespace

bool CCddbSocket::Create()
{
    m_socket = CFileDescriptor(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    return m_socket.IsOpen();
}

bool CCddbSocket::Connect(const std::string& host, int port)
{
    if (port < 1 || port > kMaxPort)
        return false;
    std::optional<sockaddr_in> address = Resolve(host, GetWaitLimit(), m_stop);
    if (!address)
        return false;
    address->sin_port = htons(port);
    if (connect(m_socket.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0)
        return true;
    // POLLOUT only tells that the attempt has ended, well or badly; SO_ERROR below tells which.
    if (errno != EINPROGRESS || !WaitFor(POLLOUT))
        return false;

    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(m_socket.Get(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool CCddbSocket::Send(std::string_view text)
{
    while (!text.empty() && WaitFor(POLLOUT))
    {
        // Without the flag, a server that has hung up would end the program with SIGPIPE.
        const ssize_t sent = send(m_socket.Get(), text.data(), text.size(), MSG_NOSIGNAL);
        // The system may take only part of the text; the rest goes out in further rounds, each
        // with a new wait limit.
        if (sent >= 0)
            text.remove_prefix(sent);
        else if (errno != EAGAIN)
            break;
    }
    return text.empty();
}

std::optional<std::string> CCddbSocket::Receive()
{
    while (WaitFor(POLLIN))
    {
        char buffer[kChunkSize];
        const ssize_t received = recv(m_socket.Get(), buffer, sizeof buffer, 0);
        if (received >= 0)
            return std::string(buffer, received);
        if (errno != EAGAIN)
            break;
    }
    return std::nullopt;
}

bool CCddbSocket::WaitFor(short event) const
{
    // WaitInSteps polls at least once, so without this check, data that had already arrived would
    // still be accepted after the deadline.
    if (std::chrono::steady_clock::now() >= m_deadline)
        return false;
    pollfd watched = {m_socket.Get(), event, 0};
    // An error or hang-up also makes poll return more than 0; the send or recv that follows then
    // reports it.
    return WaitInSteps(GetWaitLimit(), m_stop, [&](auto period) { return poll(&watched, 1, period.count()) > 0; });
}

std::chrono::milliseconds CCddbSocket::GetWaitLimit() const
{
    const auto now = std::chrono::steady_clock::now();
    if (m_deadline <= now)
        return 0ms;
    if (m_deadline == Deadline::max())
        return m_timeOut;
    // Rounded up, so that a remaining 0.4 ms counts as 1 ms and not as nothing.
    return std::min(m_timeOut, std::chrono::ceil<std::chrono::milliseconds>(m_deadline - now));
}
