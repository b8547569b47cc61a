#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "server/http/server_limits.h"

enum class ConnectionPhase : std::uint8_t {
    header,      // reading a request header
    idle,        // kept alive, waiting for the next request
    small_body,  // reading a settings or text body
    transfer,    // an upload body or an answer moving
    closing,     // answered; draining what the client still sends
};

// What one connection is doing and how far it got: its deadlines, and what the server weighs
// when it must close one connection to admit another. Written only by the connection's own
// thread; read from the accepting thread too.
class ConnectionActivity final {
public:
    using Clock = std::chrono::steady_clock;

    // Starts in `header`, as a new connection does.
    ConnectionActivity(const ServerLimits& limits, Clock::time_point now);

    // Begins `phase`; nothing has moved in it yet.
    void enter(ConnectionPhase phase, Clock::time_point now);
    // `bytes` of the phase's data moved.
    void moved(std::uint64_t bytes, Clock::time_point now);

    ConnectionPhase phase() const { return phase_.load(std::memory_order_relaxed); }
    Clock::time_point since() const { return Clock::time_point(Clock::duration(since_.load(std::memory_order_relaxed))); }
    // When the connection is cut unless it moves on: for a header or small body the time the
    // bytes so far have earned; for a transfer the end of its window without the minimum
    // amount; for an idle or closing connection a fixed time after it began.
    Clock::time_point deadline() const;
    // Whether a transfer keeps up the minimum rate: it made its quota within the last window,
    // or it is on pace in its first, allowing a tenth of the quota.
    bool moving(Clock::time_point now) const;

private:
    const ServerLimits& limits_;
    std::atomic<ConnectionPhase> phase_{ConnectionPhase::header};
    std::atomic<Clock::rep> since_;
    std::atomic<Clock::rep> window_start_;
    std::atomic<std::uint64_t> bytes_{0};  // in the phase, or in a transfer's present window
};
