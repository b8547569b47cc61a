#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A few threads that run jobs in the order given, for work that must not hold up the thread
// that asks for it (decoding a picture, say).
class WorkerPool final {
public:
    explicit WorkerPool(std::size_t threads);
    // Jobs not yet begun are dropped; the ones under way are waited for.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Runs `job` on one of the threads once the jobs given before it have begun. A job that
    // throws ends quietly: it is its own business to report.
    void post(std::function<void()> job);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;  // under mutex_
    bool stopping_ = false;                   // under mutex_
    std::vector<std::thread> threads_;
};
