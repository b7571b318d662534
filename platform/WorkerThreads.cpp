/*
 * Holds threads that are still running in one list under a mutex. Both ways of joining first move
 * threads out of that list, so no join happens while the mutex is held.
 */
#include "platform/WorkerThreads.h"

void CWorkerThreads::Adopt(std::thread worker, std::function<bool()> finished)
{
    std::vector<Worker> done;
    {
        std::lock_guard lock(m_mutex);
        std::vector<Worker> running;
        // `finished` runs under the lock, so one that called back into this object would deadlock.
        for (Worker& adopted : m_arrWorkers)
            (adopted.finished() ? done : running).push_back(std::move(adopted));
        m_arrWorkers = std::move(running);
        if (worker.joinable())
            m_arrWorkers.push_back({std::move(worker), std::move(finished)});
    }
    // A finished worker has at most its last few instructions to run.
    for (Worker& adopted : done)
        adopted.thread.join();
}

void CWorkerThreads::JoinAll()
{
    std::vector<Worker> workers;
    {
        std::lock_guard lock(m_mutex);
        workers.swap(m_arrWorkers);
    }
    for (Worker& worker : workers)
        if (worker.thread.joinable())
            worker.thread.join();
}

std::size_t CWorkerThreads::GetCount() const
{
    std::lock_guard lock(m_mutex);
    return m_arrWorkers.size();
}
