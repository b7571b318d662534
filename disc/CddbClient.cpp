/*
 * Asks CDDB servers for mirrors, matches and records, with a fresh socket for each request.
 * GetSites, Command and Read go through Request, which connects, sends one GET line and gathers
 * the answer; the static parsers then take the body from its status line on and need no network
 * themselves. A request changes nothing in the object, which holds just the stop token and the
 * time limits.
 */
#include "disc/CddbClient.h"

#include "disc/CddbAnswer.h"
#include "disc/CddbText.h"
#include "disc/DiscId.h"
#include "disc/XmcdReader.h"
#include "platform/CddbSocket.h"
#include "platform/Strings.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

namespace
{
constexpr std::string_view kClientAndLevel = "Orvelle+" ORVELLE_VERSION "&proto=5";
constexpr std::size_t kStatusLength = 3;
constexpr int kExactMatchStatus = 200;
constexpr int kOneAttempt = 1;
constexpr int kTwoAttempts = 2;
constexpr std::size_t kUserEntrySize = 16384;

// A blank, '+' or '&' in a name would break up the hello parameter, so each byte other than an
// ASCII letter or digit becomes an underscore: "my-pc.lan" turns into "my_pc_lan".
std::string ToHelloWord(std::string_view name)
{
    const auto isForeign = [](char c) {
        return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
    };
    std::string word(name.empty() ? "Unknown" : name);
    std::ranges::replace_if(word, isForeign, '_');
    return word;
}

/// The items of those lines that are well-formed.
template <typename Item>
std::vector<Item> ParseLines(std::string_view lines)
{
    std::vector<Item> items;
    // A malformed line is dropped without spoiling the rest, and so is a lone ".", which neither
    // item type accepts.
    while (!lines.empty())
        if (std::optional<Item> item = Item::Parse(TakeLine(lines)))
            items.push_back(std::move(*item));
    return items;
}
} // namespace

std::optional<std::vector<CCddbSite>> CCddbClient::GetSites(const CCddbSite& server) const
{
    std::string body;
    // Nothing means that the request failed or the status was no list; a list without a usable
    // line gives an empty vector.
    return Request(server, "sites", kOneAttempt, body) == ECddbResult::Done ? ParseSites(body) : std::nullopt;
}

std::optional<std::vector<CCddbSite>> CCddbClient::GetSitesFrom(std::string_view host, std::string_view path,
                                                                int port) const
{
    CCddbSite server;
    server.m_strHost = host;
    server.m_strPath = path;
    server.m_nPort = port;
    return GetSites(server);
}

ECddbResult CCddbClient::Command(const CCddbSite& server, std::string_view query,
                                 std::vector<CCddbMatch>& matches) const
{
    std::string body;
    const ECddbResult result = Request(server, query, kTwoAttempts, body);
    matches = result == ECddbResult::Done ? ParseQuery(body) : std::vector<CCddbMatch>();
    return result;
}

std::optional<CCddbRecord> CCddbClient::Read(const CCddbSite& server, const CCddbMatch& match) const
{
    const std::string command = "cddb+read+" + match.m_strCategory + '+' + FormatDiscId(match.m_nDiscId);
    std::string body;
    // The category is checked before Request runs, so a match filled in by hand cannot put blanks
    // or line ends into the request line.
    if (!match.HasValidCategory() || Request(server, command, kOneAttempt, body) != ECddbResult::Done)
        return std::nullopt;

    // A record that serves several pressings lists all their ids.
    std::optional<CCddbRecord> record = ParseXmcd(body);
    if (record)
        record->m_nDiscId = match.m_nDiscId;
    return record;
}

int CCddbClient::GetStatusCode(std::string_view text)
{
    text = text.substr(0, kStatusLength);
    return text.size() == kStatusLength && IsNumber(text) ? ParseInt(text) : -1;
}

std::optional<std::vector<CCddbSite>> CCddbClient::ParseSites(std::string_view body)
{
    if (!IsListStatus(GetStatusCode(TakeLine(body))))
        return std::nullopt;
    return ParseLines<CCddbSite>(body);
}

std::vector<CCddbMatch> CCddbClient::ParseQuery(std::string_view body)
{
    const std::string_view statusLine = TakeLine(body);
    const int status = GetStatusCode(statusLine);
    // An exact match stands on the status line itself, behind the code and a blank, as in "200
    // rock 940aac0d Artist / Title". A list status has its matches on the lines below, and any
    // other status yields none.
    if (status == kExactMatchStatus)
        return ParseLines<CCddbMatch>(Mid(statusLine, kStatusLength + 1));
    return IsListStatus(status) ? ParseLines<CCddbMatch>(body) : std::vector<CCddbMatch>();
}

std::optional<CCddbRecord> CCddbClient::ParseXmcd(std::string_view body)
{
    if (!IsListStatus(GetStatusCode(TakeLine(body))))
        return std::nullopt;
    return CXmcdReader::Read(body);
}

std::string CCddbClient::GetHelloString(std::string_view user, std::string_view host)
{
    return "hello=" + ToHelloWord(user) + '+' + ToHelloWord(host) + '+' + std::string(kClientAndLevel);
}

std::string CCddbClient::GetUserName()
{
    std::vector<char> buffer(kUserEntrySize);
    passwd entry;
    passwd* found = nullptr;
    // The strings of entry live in buffer, so the name is copied into the returned string before
    // buffer goes. Without a matching entry, or on an error, found is null.
    getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found);
    return found ? found->pw_name : "";
}

std::string CCddbClient::GetHostName()
{
    char name[HOST_NAME_MAX + 1];
    return gethostname(name, sizeof name) == 0 ? name : "";
}

ECddbResult CCddbClient::Request(const CCddbSite& server, std::string_view command, int connectAttempts,
                                 std::string& body) const
{
    const std::string line =
        "GET " + server.m_strPath + "?cmd=" + std::string(command) + '&' + GetHelloString() + " HTTP/1.0\r\n\r\n";
    // The deadline is fixed here, so connecting, sending and receiving share it.
    CCddbSocket socket(m_timeOut, m_stop, std::chrono::steady_clock::now() + m_deadline);
    ECddbResult result = Connect(socket, server, connectAttempts);
    if (result == ECddbResult::Done)
        result = socket.Send(line) ? ReceiveUntil(socket, body) : ECddbResult::SendFailed;
    // A stop outranks every other outcome, even a complete answer.
    return m_stop.stop_requested() ? ECddbResult::Stopped : result;
}

ECddbResult CCddbClient::Connect(CCddbSocket& socket, const CCddbSite& server, int attempts)
{
    if (!socket.Create())
        return ECddbResult::NoSocket;
    // Each further try needs a newly created socket. With two attempts the first failure counts
    // down to 1 and tries again, the second reaches 0 and gives up. The count must start at 1 or
    // more, since 0 would be stepped past.
    while (!socket.Connect(server.m_strHost, server.m_nPort))
        if (--attempts == 0 || !socket.Create())
            return ECddbResult::CannotConnect;
    return ECddbResult::Done;
}

ECddbResult CCddbClient::ReceiveUntil(CCddbSocket& socket, std::string& body)
{
    CCddbAnswer answer;
    while (!answer.GetResult())
    {
        const std::optional<std::string> piece = socket.Receive();
        if (!piece)
            return ECddbResult::NoAnswer;
        // An empty piece marks the end of the stream; the loop condition then looks at what the
        // answer makes of it.
        if (piece->empty())
            answer.Close();
        else
            answer.Append(*piece);
    }
    body = answer.GetBody();
    return *answer.GetResult();
}
