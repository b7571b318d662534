#include "tests/disc/TestServer.h"

#include "platform/Strings.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace
{
std::string ReadRequest(int connection)
{
    std::string request;
    for (char c; !request.ends_with("\r\n\r\n") && recv(connection, &c, 1, 0) == 1;)
        request += c;
    return request;
}

bool Write(int connection, std::string_view text)
{
    return send(connection, text.data(), text.size(), MSG_NOSIGNAL) == std::ssize(text);
}
} // namespace

CCddbSite BindToLoopback(CFileDescriptor& socket)
{
    socket = CFileDescriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address = {AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &size), 0);

    CCddbSite site;
    site.m_strHost = "127.0.0.1";
    site.m_nPort = ntohs(address.sin_port);
    return site;
}

CTestServer::CTestServer(std::vector<ServerReply> script) : m_site(BindToLoopback(m_listener))
{
    EXPECT_EQ(listen(m_listener.Get(), SOMAXCONN), 0);
    m_thread = std::thread([this, script = std::move(script)] {
        for (const ServerReply& reply : script)
            if (const CFileDescriptor connection(accept(m_listener.Get(), nullptr, nullptr)); connection.IsOpen())
                Serve(connection, reply);
    });
}

const std::vector<std::string>& CTestServer::Finish()
{
    // This also ends the wait for a connection that never came.
    shutdown(m_listener.Get(), SHUT_RDWR);
    if (m_thread.joinable())
        m_thread.join();
    return m_arrRequests;
}

void CTestServer::Serve(const CFileDescriptor& connection, const ServerReply& reply)
{
    const int socket = connection.Get();
    m_arrRequests.push_back(ReadRequest(socket));
    reply.onRequest();

    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    for (std::string_view rest = reply.text; !rest.empty(); rest = Mid(rest, reply.writeSize))
        Write(socket, rest.substr(0, reply.writeSize));

    if (reply.then == ServerReply::EThen::StayOpen)
        ReadRequest(socket);
    else if (reply.then == ServerReply::EThen::Reset)
    {
        const linger atOnce = {1, 0};
        setsockopt(socket, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    }
    else if (reply.then == ServerReply::EThen::SendForever)
    {
        const std::string filler(4096, 'x');
        while (Write(socket, filler))
        {
        }
    }
}
