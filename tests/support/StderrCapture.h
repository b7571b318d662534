/*
 * Swaps the process's standard error descriptor for a temporary file, which also catches what C
 * libraries write. Take or the destructor, whichever runs first, puts the saved descriptor back.
 */
#pragma once

#include <cstdio>
#include <string>
#include <unistd.h>

/// What is written to the standard error while it lives, the toolkit's warnings among it.
class CStderrCapture
{
public:
    CStderrCapture() : m_file(std::tmpfile())
    {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        dup2(fileno(m_file), STDERR_FILENO);
    }
    ~CStderrCapture()
    {
        Restore();
        std::fclose(m_file);
    }
    CStderrCapture(const CStderrCapture&) = delete;
    CStderrCapture& operator=(const CStderrCapture&) = delete;

    std::string Take()
    {
        Restore();
        std::string text;
        std::rewind(m_file);
        for (int c = std::fgetc(m_file); c != EOF; c = std::fgetc(m_file))
            text += static_cast<char>(c);
        return text;
    }

private:
    void Restore()
    {
        // A negative value means already restored, so the destructor does nothing here after Take.
        if (m_saved < 0)
            return;
        // Text still buffered must go to the file before the descriptor changes back.
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }

    std::FILE* m_file;
    int m_saved = -1;
};
