#pragma once

#include "disc/CddbMatch.h"
#include "disc/CddbRecord.h"
#include "disc/CddbResult.h"
#include "disc/CddbSite.h"

#include <chrono>
#include <stop_token>

class CCddbSocket;

/// Speaks the CDDB protocol over HTTP. Every request blocks its thread until it is answered, the server has been silent
/// for the length of the time-out, the request has lasted its deadline, or a stop is requested.
class CCddbClient
{
public:
    static constexpr std::chrono::seconds kTimeOut{20};
    /// A server that sends a byte now and then is never silent for long, so a request has a limit of its own too.
    static constexpr std::chrono::seconds kDeadline{60};

    explicit CCddbClient(std::stop_token stop = {}, std::chrono::milliseconds timeOut = kTimeOut,
                         std::chrono::milliseconds deadline = kDeadline)
        : m_stop(std::move(stop)), m_timeOut(timeOut), m_deadline(deadline)
    {
    }

    /// The mirrors that a server knows of.
    std::optional<std::vector<CCddbSite>> GetSites(const CCddbSite& server) const;
    std::optional<std::vector<CCddbSite>> GetSitesFrom(std::string_view host, std::string_view path, int port) const;
    /// Sends the text of CCdRom::BuildCddbQuery. An unknown disc is `Done` without matches.
    ECddbResult Command(const CCddbSite& server, std::string_view query, std::vector<CCddbMatch>& matches) const;
    std::optional<CCddbRecord> Read(const CCddbSite& server, const CCddbMatch& match) const;

    /// The number in the first three characters; -1 unless there are three digits.
    static int GetStatusCode(std::string_view text);
    // These take an answer from its CDDB status line on.
    static std::optional<std::vector<CCddbSite>> ParseSites(std::string_view body);
    static std::vector<CCddbMatch> ParseQuery(std::string_view body);
    static std::optional<CCddbRecord> ParseXmcd(std::string_view body);

    static std::string GetHelloString(std::string_view user = GetUserName(), std::string_view host = GetHostName());

private:
    static std::string GetUserName();
    static std::string GetHostName();

    ECddbResult Request(const CCddbSite& server, std::string_view command, int connectAttempts,
                        std::string& body) const;
    static ECddbResult Connect(CCddbSocket& socket, const CCddbSite& server, int attempts);
    static ECddbResult ReceiveUntil(CCddbSocket& socket, std::string& body);

    std::stop_token m_stop;
    std::chrono::milliseconds m_timeOut;
    std::chrono::milliseconds m_deadline;
};
