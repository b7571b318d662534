/*
 * Checks the Freedb client against a local server that replies from a script: whole, in small
 * pieces, cut off, endlessly or not at all. Query() sends a command through a new client and
 * leaves the matches in the fixture, while records and site lists are mostly read through
 * m_client. The tests tell an answer without matches from a bad answer, a missing one, an overlong
 * one and a server that cannot be reached. Where a test calls Finish(), it also checks which
 * requests the server received.
 */
#include "disc/CddbClient.h"

#include "platform/CddbSocket.h"
#include "tests/disc/DiscSamples.h"
#include "tests/disc/TestServer.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using enum ServerReply::EThen;

namespace
{
constexpr std::string_view kQuery = "cddb+query+0200b201+1+150+180";
// Longer than a test may run, so a client that waits for more than it needs is found out.
constexpr auto kPatient = 1h;
constexpr auto kImpatient = 200ms;
// The second attempt may come before the busy server has made room; the system sends its SYN again after a second.
constexpr auto kBeyondASynRetry = 2s;

const CCddbMatch kFerry = {"rock", 0xF2025603, "Ada", "Night Ferry"};
// A text without a slash between artist and title is all title, hence the empty artist.
const CCddbMatch kLive = {"misc", 0x0200B201, "", "Live"};

std::string MakeRequest(std::string_view command, const std::string& path = "/~cddb/cddb.cgi")
{
    return "GET " + path + "?cmd=" + std::string(command) + '&' + CCddbClient::GetHelloString() + " HTTP/1.0\r\n\r\n";
}

class CddbClientTest : public testing::Test
{
protected:
    ECddbResult Query(const CCddbSite& site, std::chrono::milliseconds timeOut = kPatient)
    {
        // The list starts with a stale match, so a comparison also shows that Command() clears it.
        m_arrMatches = {kLive};
        return CCddbClient(m_stop.get_token(), timeOut).Command(site, kQuery, m_arrMatches);
    }

    std::stop_source m_stop;
    // Takes its token from m_stop, which therefore has to be declared first.
    const CCddbClient m_client{m_stop.get_token(), kPatient};
    std::vector<CCddbMatch> m_arrMatches;
};
} // namespace

TEST_F(CddbClientTest, GreetsWithNamesThatFitAUrl)
{
    // A plus sign parts the fields and & ends the argument, so the space, the &, the dash, the dot
    // and the byte outside ASCII become underscores.
    EXPECT_EQ(CCddbClient::GetHelloString("Ann Lee&\xE9", "pc-1.home"),
              "hello=Ann_Lee__+pc_1_home+Orvelle+" ORVELLE_VERSION "&proto=5");
    EXPECT_THAT(CCddbClient::GetHelloString("", ""), testing::StartsWith("hello=Unknown+Unknown+"));
}

TEST_F(CddbClientTest, FindsTheMatchesOfAQuery)
{
    const std::string exact = kHttpOk + "200 rock f2025603 Ada / Night Ferry";
    // A 200 answer is whole after one line, while 210 and 211 open a list that ends at a line with
    // a dot; the client must return there although the connection stays open. In "hard rock
    // 0200b201" the second word is not a disc id, so that line is skipped.
    const std::pair<ServerReply, std::vector<CCddbMatch>> cases[] = {
        {{exact + "\r\n", StayOpen}, {kFerry}},
        {{exact + "\r\n", StayOpen, 1}, {kFerry}},
        {{exact, Close}, {kFerry}},
        {{kHttpOk + kSampleMatches + ".\r\n", StayOpen, 3}, {kFerry, kLive}},
        {{kHttpOk + kSampleMatches + ".", Close}, {kFerry, kLive}},
        {{"HTTP/1.0 200 OK\n\n210 Exact\nhard rock 0200b201 A / B\nmisc 0200b201 Live\n.\n", StayOpen}, {kLive}},
        {{kHttpOk + "202 No match for disc ID 0200b201.\r\n", StayOpen}, {}},
        {{kHttpOk + "403 dead beef entry is corrupt\r\n", StayOpen}, {}},
        {{kHttpOk + "200\r\n", StayOpen}, {}},
    };
    for (const auto& [reply, matches] : cases)
    {
        SCOPED_TRACE(reply.text);
        CTestServer server({reply});
        EXPECT_EQ(Query(server.GetSite()), ECddbResult::Done);
        EXPECT_EQ(m_arrMatches, matches);
        EXPECT_THAT(server.Finish(), ElementsAre(MakeRequest(kQuery)));
    }
}

TEST_F(CddbClientTest, TakesNoListThatTheServerCutOffBeforeItsEnd)
{
    // A shortened list could pass for a complete one, so without its end none of it is kept.
    for (const std::string& cut :
         {kHttpOk + kSampleMatches, kHttpOk + kSampleMatches + "rock 0200b2", kHttpOk + "211 Found inexact matches"})
    {
        SCOPED_TRACE(cut);
        CTestServer server({{cut, Close}});
        EXPECT_EQ(Query(server.GetSite()), ECddbResult::NoAnswer);
        EXPECT_THAT(m_arrMatches, IsEmpty());
    }
    CTestServer server({{kHttpOk + kSampleSites, Close}});
    EXPECT_FALSE(m_client.GetSites(server.GetSite()));
}

TEST_F(CddbClientTest, TellsABadAnswerFromNoMatch)
{
    // The HTTP status is judged before the body, so the 202 under a 404 does not count. A
    // connection that closes within the headers gives no answer, but one that closes after them
    // with too little text gives a bad one. The endless replies run into a limit on size, not on
    // time.
    const std::pair<ServerReply, ECddbResult> cases[] = {
        {{"HTTP/1.1 404 Not Found\r\n\r\n202 No match\r\n", StayOpen}, ECddbResult::BadAnswer},
        {{"HTTP/1.1 302 Found\r\nLocation: /login\r\n\r\n", Close}, ECddbResult::BadAnswer},
        {{kHttpOk + "<html>Please sign in</html>\r\n", StayOpen}, ECddbResult::BadAnswer},
        {{kHttpOk + "20", Close}, ECddbResult::BadAnswer},
        {{kHttpOk, Close}, ECddbResult::BadAnswer},
        {{"FTP 220 ready\r\n", StayOpen}, ECddbResult::BadAnswer},
        {{"", Close}, ECddbResult::NoAnswer},
        {{"HTTP/1.1 200 OK\r\nServer: x\r\n", Close}, ECddbResult::NoAnswer},
        {{kHttpOk + kSampleMatches, Reset}, ECddbResult::NoAnswer},
        {{kHttpOk + kSampleMatches, SendForever}, ECddbResult::AnswerTooLong},
        {{"", SendForever}, ECddbResult::AnswerTooLong},
    };
    for (const auto& [reply, result] : cases)
    {
        SCOPED_TRACE(reply.text);
        const CTestServer server({reply});
        EXPECT_EQ(Query(server.GetSite()), result);
        EXPECT_THAT(m_arrMatches, IsEmpty());
    }
}

TEST_F(CddbClientTest, GivesUpOnAServerThatNeverFinishes)
{
    for (const std::string& start : {std::string(), kHttpOk, kHttpOk + "211 Found inexact matches\r\n"})
    {
        SCOPED_TRACE(start);
        const CTestServer server({{start, Trickle}});
        std::vector<CCddbMatch> matches;
        // The server keeps sending a little, so the wait for new data does not run out; the third
        // argument limits the answer as a whole.
        EXPECT_EQ(CCddbClient(m_stop.get_token(), kPatient, kImpatient).Command(server.GetSite(), kQuery, matches),
                  ECddbResult::NoAnswer);
        EXPECT_THAT(matches, IsEmpty());
    }
}

TEST_F(CddbClientTest, GivesUpOnASilentServer)
{
    for (const std::string& text : {std::string(), kHttpOk + kSampleMatches})
    {
        const CTestServer server({{text, StayOpen}});
        EXPECT_EQ(Query(server.GetSite(), 1s), ECddbResult::NoAnswer);
        EXPECT_THAT(m_arrMatches, IsEmpty());
    }
}

TEST_F(CddbClientTest, StopsWhileWaitingForAnAnswer)
{
    // The callback runs once the request has arrived, so the stop hits the wait for the answer.
    const CTestServer server({{.text = "", .then = StayOpen, .onRequest = [&] { m_stop.request_stop(); }}});
    EXPECT_EQ(Query(server.GetSite()), ECddbResult::Stopped);
}

TEST_F(CddbClientTest, ReportsAServerThatCannotBeReached)
{
    CFileDescriptor socket;
    const CCddbSite refusing = BindToLoopback(socket);
    EXPECT_EQ(Query(refusing), ECddbResult::CannotConnect);
    EXPECT_FALSE(m_client.Read(refusing, kFerry));
    EXPECT_FALSE(m_client.GetSites(refusing));
    EXPECT_EQ(Query(CCddbSite()), ECddbResult::CannotConnect) << "no host";

    const CTestServer server({{kHttpOk + "202 No match\r\n"}});
    CCddbSite wrapped = server.GetSite();
    // Cut to 16 bits, the port would be that of the running server again, as 40000 + 65536 =
    // 105536 becomes 40000. The client has to refuse it instead.
    wrapped.m_nPort += 0x10000;
    EXPECT_EQ(Query(wrapped), ECddbResult::CannotConnect);
}

TEST_F(CddbClientTest, QueriesOverASecondConnectionWhenTheFirstGetsNoReply)
{
    CTestServer server({{kHttpOk + "200 rock f2025603 Ada / Night Ferry\r\n", StayOpen}}, CTestServer::EStart::Busy);
    EXPECT_EQ(Query(server.GetSite(), kBeyondASynRetry), ECddbResult::Done);
    EXPECT_THAT(m_arrMatches, ElementsAre(kFerry));
    // The attempt that gets no reply sends no query, so the server sees a single request.
    EXPECT_THAT(server.Finish(), ElementsAre(MakeRequest(kQuery)));
}

TEST_F(CddbClientTest, GivesUpOrStopsWhileConnecting)
{
    // Once the queue of a listener is full, further connections get no reply at all.
    CFileDescriptor listener;
    const CCddbSite site = BindToLoopback(listener);
    // With a backlog of 0, one waiting connection fills the queue. poll() returns when that
    // connection has arrived, so the clients below find the queue full.
    ASSERT_EQ(listen(listener.Get(), 0), 0);
    CCddbSocket queued(kPatient, {});
    ASSERT_TRUE(queued.Create() && queued.Connect(site.m_strHost, site.m_nPort));
    pollfd waiting = {listener.Get(), POLLIN, 0};
    ASSERT_EQ(poll(&waiting, 1, -1), 1);

    // Has its own list because Query() writes m_arrMatches on the other thread. When the test
    // ends, the jthread's destructor requests the stop and joins, which ends a wait that could
    // last an hour.
    const std::jthread patient([&](std::stop_token stop) {
        std::vector<CCddbMatch> matches;
        EXPECT_EQ(CCddbClient(stop, kPatient).Command(site, kQuery, matches), ECddbResult::Stopped);
    });
    EXPECT_EQ(Query(site, kImpatient), ECddbResult::CannotConnect);
}

TEST_F(CddbClientTest, ReadsARecord)
{
    CTestServer server({{kHttpOk + kSampleRecord + ".\r\n", StayOpen, 7}, {kHttpOk + kSampleRecord + ".", Close}});
    for (const CCddbMatch& match : {kFerry, kLive})
    {
        const CCddbRecord record = m_client.Read(server.GetSite(), match).value();
        // Both replies carry the same record, so the id has to come from the match and not from
        // the text.
        EXPECT_EQ(record.m_nDiscId, match.m_nDiscId);
        EXPECT_THAT(record.m_arrTrackTitles, ElementsAre("E=mc2", "The Long Way Home"));
        EXPECT_THAT(record.m_arrPlayOrder, ElementsAre(2, 1));
    }
    EXPECT_THAT(server.Finish(),
                ElementsAre(MakeRequest("cddb+read+rock+f2025603"), MakeRequest("cddb+read+misc+0200b201")));
}

TEST_F(CddbClientTest, FailsToReadAMissingOrBrokenOffRecord)
{
    const CTestServer server({{kHttpOk + "401 rock f2025603 No such CD entry\r\n", StayOpen},
                              {kHttpOk + kSampleRecord.substr(0, kSampleRecord.find("Way Home")), Close},
                              {kHttpOk + kSampleRecord, Close}});
    EXPECT_FALSE(m_client.Read(server.GetSite(), kFerry));
    EXPECT_FALSE(m_client.Read(server.GetSite(), kFerry));
    // Whole as it looks, it lacks the line that ends it.
    EXPECT_FALSE(m_client.Read(server.GetSite(), kFerry));
}

TEST_F(CddbClientTest, NeverSendsAMalformedCategory)
{
    CTestServer server({{kHttpOk + kSampleRecord}});
    // The category becomes part of the request line, which a space or line break would end early.
    // Read() fails without sending a request.
    EXPECT_FALSE(m_client.Read(server.GetSite(), {"rock HTTP/1.0\r\nX:", 1, "", ""}));
    EXPECT_THAT(server.Finish(), IsEmpty());
}

TEST_F(CddbClientTest, FetchesTheSitesFromAnotherHost)
{
    // An empty list is still an answer and gives a value without sites; the refusal gives no
    // value.
    CTestServer server({{kHttpOk + kSampleSites + ".\r\n", StayOpen},
                        {kHttpOk + "210 None\r\n.\r\n", StayOpen},
                        {kHttpOk + "401 No site information available\r\n", StayOpen}});
    const auto fetch = [&] { return m_client.GetSitesFrom("127.0.0.1", "/list", server.GetSite().m_nPort); };
    // Positions are kept in minutes of arc: 33 degrees 52 minutes make 33 * 60 + 52 = 2032.
    EXPECT_THAT(fetch().value(), ElementsAre(CCddbSite{"two.example", 8080, "/cgi", false, 33 * 60 + 52, false,
                                                       70 * 60 + 40, "Santiago,  Chile"}));
    EXPECT_THAT(fetch().value(), IsEmpty());
    EXPECT_FALSE(fetch());
    EXPECT_EQ(server.Finish().at(0), MakeRequest("sites", "/list"));
}
