#pragma once

#include "disc/CddbResult.h"

#include <optional>
#include <string>
#include <string_view>

/// Follows a server's HTTP answer as its pieces arrive, to tell when it is over and to pick the CDDB text out of it.
class CCddbAnswer
{
public:
    static constexpr std::size_t kMaxSize = 1 << 20;

    void Append(std::string_view piece);
    /// To be called when the server has closed the connection; there is a result afterwards.
    void Close();

    /// Nothing while more is to come.
    std::optional<ECddbResult> GetResult() const { return m_result; }
    /// The CDDB status line and the lines after it, without the terminator.
    const std::string& GetBody() const { return m_strBody; }

private:
    enum class EExpecting
    {
        HttpStatus,
        Header,
        CddbStatus,
        ListLine,
    };

    void EndLine();
    void ReadHttpStatus(std::string_view line);
    void ReadCddbStatus(std::string_view line);
    void ReadListLine(std::string_view line);

    EExpecting m_expecting = EExpecting::HttpStatus;
    std::optional<ECddbResult> m_result;
    std::size_t m_nSize = 0;
    std::string m_strLine;
    std::string m_strBody;
};
