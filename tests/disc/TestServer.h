#pragma once

#include "disc/CddbSite.h"
#include "platform/FileDescriptor.h"

#include <functional>
#include <thread>
#include <vector>

/// What the test server does with one connection once it has the request.
struct ServerReply
{
    enum class EThen
    {
        Close,
        StayOpen,
        Reset,
        SendForever,
    };

    std::string text;
    EThen then = EThen::Close;
    std::size_t writeSize = std::string::npos;
    std::function<void()> onRequest = [] {};
};

/// A server on 127.0.0.1 that gives each connection the next reply of its script.
class CTestServer
{
public:
    explicit CTestServer(std::vector<ServerReply> script);
    ~CTestServer() { Finish(); }

    const CCddbSite& GetSite() const { return m_site; }
    /// Stops listening and returns the requests that were received.
    const std::vector<std::string>& Finish();

private:
    void Serve(const CFileDescriptor& connection, const ServerReply& reply);

    CFileDescriptor m_listener;
    CCddbSite m_site;
    std::vector<std::string> m_arrRequests;
    std::thread m_thread;
};

/// Binds a socket to a free port of 127.0.0.1. Until it listens, connections to the site are refused.
CCddbSite BindToLoopback(CFileDescriptor& socket);
