#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

// How often each address may post, as a bucket of posts per address that fills again at a
// steady rate: a phone sends a few texts in a row, a flood is told to wait. Safe to use from
// several threads.
class PostRate final {
public:
    using Clock = std::chrono::steady_clock;

    // `per_second` posts a second, `burst` of them at once after a pause.
    PostRate(double per_second, double burst) : per_second_(per_second), burst_(burst) {}

    // Whether `address` may post at `now`; its post is counted when it may.
    bool allow(const std::string& address, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double posts;  // left to spend
        Clock::time_point filled;
    };

    const double per_second_;
    const double burst_;
    std::mutex lock_;
    std::map<std::string, Bucket> buckets_;
};
