/*
 * Hands queued work to threads that sleep on a condition variable. One mutex guards the queue, the
 * thread list's creation and the ending flag.
 */
#include "platform/WorkerPool.h"

CWorkerPool::~CWorkerPool()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_bEnding = true;
        m_waiting.clear();
    }
    m_workArrived.notify_all();
    // Joined after the lock is released, since each thread needs the mutex to see the flag.
    for (std::thread& thread : m_threads)
        thread.join();
}

void CWorkerPool::Run(std::function<void()> work)
{
    {
        const std::scoped_lock lock(m_mutex);
        if (m_bEnding)
            return;
        m_waiting.push_back(std::move(work));
        if (m_threads.empty())
            for (int i = 0; i < m_nThreads; ++i)
                m_threads.emplace_back([this] { Serve(); });
    }
    m_workArrived.notify_one();
}

void CWorkerPool::DropWaiting()
{
    const std::scoped_lock lock(m_mutex);
    m_waiting.clear();
}

void CWorkerPool::Serve()
{
    for (;;)
    {
        std::function<void()> work;
        {
            std::unique_lock lock(m_mutex);
            // The condition is tested again after each wake-up, because another thread may have
            // taken the work.
            m_workArrived.wait(lock, [this] { return m_bEnding || !m_waiting.empty(); });
            if (m_bEnding)
                return;
            work = std::move(m_waiting.front());
            m_waiting.pop_front();
        }
        // Run without the lock, so other threads can fetch work meanwhile.
        work();
    }
}
