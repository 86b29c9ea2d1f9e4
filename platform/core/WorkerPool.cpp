/*
 * Runs queued work on a fixed set of threads, started in the order it was queued; the destructor
 * waits until the queue is empty.
 */
#include "core/WorkerPool.h"

#include <algorithm>

namespace core {

WorkerPool& WorkerPool::shared() {
    // hardware_concurrency may be 0 when the count is unknown, which gives 2 threads; 16 gives 4.
    static WorkerPool pool(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 4));
    return pool;
}

WorkerPool::WorkerPool(std::size_t threadCount) {
    threads_.reserve(threadCount);
    for (std::size_t i = 0; i < threadCount; ++i) threads_.emplace_back([this] { workLoop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, or a worker just about to wait could miss the wake-up and join would
        // hang.
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& thread : threads_) thread.join();
}

void WorkerPool::run(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void WorkerPool::workLoop() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and nothing left to do
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        work();
    }
}

}  // namespace core
