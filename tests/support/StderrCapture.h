#pragma once

#include <cstdio>
#include <string>
#include <unistd.h>

/// Keeps what the process writes on its standard error while it lives, the toolkit's warnings among it, and gives it
/// to the test instead of the terminal.
class CStderrCapture
{
public:
    CStderrCapture()
    {
        std::fflush(stderr);
        m_nSaved = dup(STDERR_FILENO);
        if (std::FILE* file = std::tmpfile())
        {
            m_pFile = file;
            dup2(fileno(file), STDERR_FILENO);
        }
    }
    ~CStderrCapture()
    {
        Restore();
        if (m_pFile)
            std::fclose(m_pFile);
    }
    CStderrCapture(const CStderrCapture&) = delete;
    CStderrCapture& operator=(const CStderrCapture&) = delete;

    /// Ends the capture and gives what was written.
    std::string Finish()
    {
        Restore();
        if (!m_pFile)
            return "(standard error could not be captured)";
        std::string text;
        std::rewind(m_pFile);
        char buffer[4096];
        while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, m_pFile))
            text.append(buffer, count);
        return text;
    }

private:
    void Restore()
    {
        if (m_nSaved < 0)
            return;
        std::fflush(stderr);
        dup2(m_nSaved, STDERR_FILENO);
        close(m_nSaved);
        m_nSaved = -1;
    }

    std::FILE* m_pFile = nullptr;
    int m_nSaved = -1;
};
