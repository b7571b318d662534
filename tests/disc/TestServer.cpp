/*
 * Runs a scripted server on a loopback port for client tests. The constructor binds and listens,
 * then starts a thread that accepts one connection per reply and passes it to Serve; a busy start
 * first holds the queue full until the client's first attempt is over. Finish raises a flag, shuts
 * the listener down and joins the thread. The list of requests has no lock, so it may be read only
 * after that join.
 */
#include "tests/disc/TestServer.h"

#include "platform/Strings.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

using namespace std::chrono_literals;

namespace
{
// Serves both as the pause between looks at the socket table and as the gap between trickled
// bytes.
constexpr auto kWatchPeriod = 5ms;

/// The inodes of the sockets that are waiting for an answer to their SYN from that port of 127.0.0.1.
std::set<std::string> FindConnectAttempts(int port)
{
    constexpr std::string_view kSynSent = "02";
    char server[16];
    std::snprintf(server, sizeof server, "0100007F:%04X", port);

    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    std::set<std::string> inodes;
    while (std::getline(table, line))
    {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, user, timeOut, inode;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> user >> timeOut >> inode;
        if (remote == server && state == kSynSent)
            inodes.insert(inode);
    }
    return inodes;
}

// Reads byte by byte up to the blank line that ends the headers, so nothing behind it is consumed.
// If the client closes first, what has come so far is returned.
std::string ReadRequest(int connection)
{
    std::string request;
    for (char c; !request.ends_with("\r\n\r\n") && recv(connection, &c, 1, 0) == 1;)
        request += c;
    return request;
}

bool Write(int connection, std::string_view text)
{
    // Without MSG_NOSIGNAL, a client that has closed would end the whole test process with
    // SIGPIPE.
    return send(connection, text.data(), text.size(), MSG_NOSIGNAL) == std::ssize(text);
}
} // namespace

CCddbSite BindToLoopback(CFileDescriptor& socket)
{
    socket = CFileDescriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // Port 0 lets the kernel pick a free one, which getsockname then reads back.
    sockaddr_in address = {AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &size), 0);

    CCddbSite site;
    site.m_strHost = "127.0.0.1";
    site.m_nPort = ntohs(address.sin_port);
    return site;
}

// BindToLoopback fills m_listener while m_site is being initialised, so m_listener must stay
// declared before m_site.
CTestServer::CTestServer(std::vector<ServerReply> script, EStart start) : m_site(BindToLoopback(m_listener))
{
    if (start == EStart::Busy)
    {
        // Once the queue of a listener is full, further connections get no reply at all.
        EXPECT_EQ(listen(m_listener.Get(), 0), 0);
        m_queueFiller = CFileDescriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_in address = {AF_INET, htons(m_site.m_nPort), {htonl(INADDR_LOOPBACK)}, {}};
        EXPECT_EQ(connect(m_queueFiller.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        pollfd waiting = {m_listener.Get(), POLLIN, 0};
        // Waits until the filler has arrived in the queue; otherwise the client's first attempt
        // could take its place.
        EXPECT_EQ(poll(&waiting, 1, -1), 1);
    }
    else
        EXPECT_EQ(listen(m_listener.Get(), SOMAXCONN), 0);

    m_thread = std::thread([this, start, script = std::move(script)] {
        if (start == EStart::Busy)
        {
            WaitOutFirstAttempt();
            // Taking the filler out frees the queue, and it is closed at the end of this block.
            const CFileDescriptor filler(accept(m_listener.Get(), nullptr, nullptr));
        }
        // After the shutdown in Finish, accept fails at once, so the replies left over are passed
        // by.
        for (const ServerReply& reply : script)
            if (const CFileDescriptor connection(accept(m_listener.Get(), nullptr, nullptr)); connection.IsOpen())
                Serve(connection, reply);
    });
}

const std::vector<std::string>& CTestServer::Finish()
{
    // Set before the join, since the loops on the thread watch it. A second call, as from the
    // destructor, finds nothing to join.
    m_bFinishing = true;
    // This also ends the wait for a connection that never came.
    shutdown(m_listener.Get(), SHUT_RDWR);
    if (m_thread.joinable())
        m_thread.join();
    return m_arrRequests;
}

// Waits for an attempt to appear, then for those same sockets to stop waiting. Going by inode
// keeps a retry on a new socket from prolonging the wait.
void CTestServer::WaitOutFirstAttempt() const
{
    std::set<std::string> first;
    while (first.empty() && !m_bFinishing)
    {
        first = FindConnectAttempts(m_site.m_nPort);
        std::this_thread::sleep_for(kWatchPeriod);
    }
    const auto isWaiting = [&](const std::string& inode) { return first.contains(inode); };
    while (std::ranges::any_of(FindConnectAttempts(m_site.m_nPort), isWaiting) && !m_bFinishing)
        std::this_thread::sleep_for(kWatchPeriod);
}

void CTestServer::Serve(const CFileDescriptor& connection, const ServerReply& reply)
{
    const int socket = connection.Get();
    m_arrRequests.push_back(ReadRequest(socket));
    reply.onRequest();

    const int on = 1;
    // Keeps the kernel from holding small pieces back to join them, which would undo the effect of
    // writeSize.
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    for (std::string_view rest = reply.text; !rest.empty(); rest = Mid(rest, reply.writeSize))
        Write(socket, rest.substr(0, reply.writeSize));

    // This second read holds the connection until the client closes it or sends another blank
    // line. Finish shuts down only the listener, so it does not end this wait.
    if (reply.then == ServerReply::EThen::StayOpen)
        ReadRequest(socket);
    else if (reply.then == ServerReply::EThen::Reset)
    {
        // Lingering for zero seconds turns the close that follows Serve into a reset.
        const linger atOnce = {1, 0};
        setsockopt(socket, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    }
    else if (reply.then == ServerReply::EThen::Trickle)
    {
        while (!m_bFinishing && Write(socket, "x"))
            std::this_thread::sleep_for(kWatchPeriod);
    }
    else if (reply.then == ServerReply::EThen::SendForever)
    {
        const std::string filler(4096, 'x');
        // Ends only when a send fails, as it does once the client has closed; the flag is not
        // looked at here.
        while (Write(socket, filler))
        {
        }
    }
}
