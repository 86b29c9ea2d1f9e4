#pragma once

#include "core/RunLoop.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace core {

// A few background threads for work that must not hold up the main thread
// (disk, decoding, scripts). Results come back on the main thread.
class WorkerPool {
public:
    static WorkerPool& shared();

    explicit WorkerPool(std::size_t threadCount);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void run(std::function<void()> work);

    // Runs work on a worker and hands its result to done on the main thread.
    template <typename Result>
    void run(std::function<Result()> work, std::function<void(Result)> done) {
        run([work = std::move(work), done = std::move(done)]() mutable {
            auto result = std::make_shared<Result>(work());
            dispatchMain([done = std::move(done), result] { done(std::move(*result)); });
        });
    }

private:
    void workLoop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace core
