#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// A few threads that run what they are given in turn, as many at a time as there are threads. The threads start with
/// the first work and end with the pool, which waits for the work that runs and drops the rest.
class CWorkerPool
{
public:
    explicit CWorkerPool(int threads) : m_nThreads(threads) {}
    ~CWorkerPool();
    CWorkerPool(const CWorkerPool&) = delete;
    CWorkerPool& operator=(const CWorkerPool&) = delete;

    void Run(std::function<void()> work);
    /// Forgets the work that has not started.
    void DropWaiting();

private:
    void Serve();

    const int m_nThreads;
    std::mutex m_mutex;
    std::condition_variable m_workArrived;
    std::deque<std::function<void()>> m_waiting;
    std::vector<std::thread> m_threads;
    bool m_bEnding = false;
};
