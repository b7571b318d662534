#pragma once

#include "disc/CddbSite.h"
#include "platform/FileDescriptor.h"

#include <atomic>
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
        /// Sends a byte now and then, for ever.
        Trickle,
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
    enum class EStart
    {
        Open,
        /// The first attempt to connect gets no reply at all. The server opens once that attempt has given up.
        Busy,
    };

    explicit CTestServer(std::vector<ServerReply> script, EStart start = EStart::Open);
    ~CTestServer() { Finish(); }

    const CCddbSite& GetSite() const { return m_site; }
    /// Stops listening and returns the requests that were received.
    const std::vector<std::string>& Finish();

private:
    void WaitOutFirstAttempt() const;
    void Serve(const CFileDescriptor& connection, const ServerReply& reply);

    CFileDescriptor m_listener;
    /// While it waits to be taken, the queue of the busy server is full.
    CFileDescriptor m_queueFiller;
    std::atomic<bool> m_bFinishing = false;
    CCddbSite m_site;
    std::vector<std::string> m_arrRequests;
    std::thread m_thread;
};

/// Binds a socket to a free port of 127.0.0.1. Until it listens, connections to the site are refused.
CCddbSite BindToLoopback(CFileDescriptor& socket);
