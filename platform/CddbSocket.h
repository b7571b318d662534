#pragma once

#include "platform/FileDescriptor.h"

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

/// The client's end of a TCP connection. An operation fails when it has had to wait for the length of the time-out,
/// and as soon as a stop is requested.
class CCddbSocket
{
public:
    using Deadline = std::chrono::steady_clock::time_point;

    /// Past the deadline every operation fails, however busy the other end keeps it.
    CCddbSocket(std::chrono::milliseconds timeOut, std::stop_token stop, Deadline deadline = Deadline::max())
        : m_timeOut(timeOut), m_stop(std::move(stop)), m_deadline(deadline)
    {
    }

    /// Makes a new socket in place of any open one.
    bool Create();
    /// The host is a name or a dotted address.
    bool Connect(const std::string& host, int port);
    /// True when all of the text went out.
    bool Send(std::string_view text);
    /// The next bytes that arrive: empty once the other end has closed in order, nothing on failure.
    std::optional<std::string> Receive();

private:
    bool WaitFor(short event) const;
    /// The time-out, cut short by the deadline.
    std::chrono::milliseconds GetWaitLimit() const;

    std::chrono::milliseconds m_timeOut;
    std::stop_token m_stop;
    Deadline m_deadline;
    CFileDescriptor m_socket;
};
