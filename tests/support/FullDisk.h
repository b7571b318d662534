#pragma once

#include <sys/resource.h>

#include <csignal>

/// While it lives, every write beyond the first few bytes of a file fails, even for root.
class CFullDisk
{
public:
    CFullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        const rlimit tiny{16, m_saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }

    ~CFullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved;
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};
