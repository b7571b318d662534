#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// Workers whose window has gone while they were still in a call that cannot be interrupted, such as a command to a
/// drive. They end on their own; the program joins them before it exits, never while the user waits for a window.
class CWorkerThreads
{
public:
    CWorkerThreads() = default;
    CWorkerThreads(const CWorkerThreads&) = delete;
    CWorkerThreads& operator=(const CWorkerThreads&) = delete;
    ~CWorkerThreads() { JoinAll(); }

    /// Takes over a worker; `finished` tells, without waiting, whether it has nothing left to do. Workers that have
    /// finished meanwhile are joined.
    void Adopt(std::thread worker, std::function<bool()> finished);
    /// Waits for every worker taken over.
    void JoinAll();
    std::size_t GetCount() const;

private:
    struct Worker
    {
        std::thread thread;
        std::function<bool()> finished;
    };

    mutable std::mutex m_mutex;
    std::vector<Worker> m_arrWorkers;
};
