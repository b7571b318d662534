/*
 * Reads an HTTP answer character by character, so pieces may be cut anywhere, even inside a line.
 * Each completed line goes to the reader for the current stage: HTTP status, headers, CDDB status,
 * then list lines. The first result set is final, and Append ignores what follows it.
 */
#include "disc/CddbAnswer.h"

#include "disc/CddbClient.h"
#include "disc/CddbText.h"

namespace
{
constexpr int kFirstHttpSuccess = 200;
constexpr int kLastHttpSuccess = 299;
constexpr std::string_view kTerminator = ".";
} // namespace

void CCddbAnswer::Append(std::string_view piece)
{
    for (const char c : piece)
    {
        if (m_result)
            return;
        if (++m_nSize > kMaxSize)
            m_result = ECddbResult::AnswerTooLong;
        else if (c == '\n')
            EndLine();
        else
            m_strLine += c;
    }
}

void CCddbAnswer::Close()
{
    // Relies on the order of the stages: a connection closed before the headers ended has brought
    // no CDDB text.
    if (!m_result && m_expecting < EExpecting::CddbStatus)
        m_result = ECddbResult::NoAnswer;
    // The last line may lack its line end, so closing completes it.
    if (!m_result)
        EndLine();
    // A list is whole only with its terminator; the connection may have been cut anywhere before it.
    if (!m_result && m_expecting == EExpecting::ListLine)
        m_result = ECddbResult::NoAnswer;
    m_result = m_result.value_or(ECddbResult::Done);
}

void CCddbAnswer::EndLine()
{
    std::string_view text = m_strLine;
    const std::string_view line = TakeLine(text);
    switch (m_expecting)
    {
    case EExpecting::HttpStatus:
        ReadHttpStatus(line);
        break;
    case EExpecting::Header:
        // The blank line that ends the HTTP headers.
        if (line.empty())
            m_expecting = EExpecting::CddbStatus;
        break;
    case EExpecting::CddbStatus:
        ReadCddbStatus(line);
        break;
    case EExpecting::ListLine:
        ReadListLine(line);
        break;
    }
    m_strLine.clear();
}

void CCddbAnswer::ReadHttpStatus(std::string_view line)
{
    const bool isHttp = TakeWord(line).starts_with("HTTP/");
    const int status = CCddbClient::GetStatusCode(line);
    if (!isHttp || status < kFirstHttpSuccess || status > kLastHttpSuccess)
        m_result = ECddbResult::BadAnswer;
    m_expecting = EExpecting::Header;
}

void CCddbAnswer::ReadCddbStatus(std::string_view line)
{
    const int status = CCddbClient::GetStatusCode(line);
    if (status < 0)
        m_result = ECddbResult::BadAnswer;
    else if (!IsListStatus(status))
        m_result = ECddbResult::Done;
    // The status line opens the body, and list lines are added after it, each with a new line in
    // front.
    m_strBody = line;
    m_expecting = EExpecting::ListLine;
}

void CCddbAnswer::ReadListLine(std::string_view line)
{
    if (line == kTerminator)
        m_result = ECddbResult::Done;
    else
        m_strBody.append("\n").append(line);
}
