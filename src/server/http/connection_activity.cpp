#include "server/http/connection_activity.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// After the last answer, unread input is drained for a moment so that the client reads the
// answer instead of a connection reset.
constexpr auto CLOSING_LINGER = 2s;

}  // namespace

ConnectionActivity::ConnectionActivity(const ServerLimits& limits, Clock::time_point now)
    : limits_(limits), since_(now.time_since_epoch().count()), window_start_(now.time_since_epoch().count())
{
}

void ConnectionActivity::enter(ConnectionPhase phase, Clock::time_point now)
{
    const auto at = now.time_since_epoch().count();
    bytes_.store(0, std::memory_order_relaxed);
    since_.store(at, std::memory_order_relaxed);
    window_start_.store(at, std::memory_order_relaxed);
    phase_.store(phase, std::memory_order_relaxed);
}

void ConnectionActivity::moved(std::uint64_t bytes, Clock::time_point now)
{
    const std::uint64_t total = bytes_.load(std::memory_order_relaxed) + bytes;
    // A transfer that made its quota starts a fresh window.
    if (phase() == ConnectionPhase::transfer && total >= limits_.min_transfer_bytes) {
        window_start_.store(now.time_since_epoch().count(), std::memory_order_relaxed);
        bytes_.store(0, std::memory_order_relaxed);
        return;
    }
    bytes_.store(total, std::memory_order_relaxed);
}

ConnectionActivity::Clock::time_point ConnectionActivity::deadline() const
{
    const auto bytes = bytes_.load(std::memory_order_relaxed);
    switch (phase()) {
    case ConnectionPhase::header:
    case ConnectionPhase::small_body: {
        const auto earned = limits_.header_timeout +
                            limits_.header_extension * static_cast<long long>(bytes / std::max<std::size_t>(limits_.header_extension_bytes, 1));
        return since() + std::min<Clock::duration>(earned, limits_.header_max);
    }
    case ConnectionPhase::idle:
        return since() + limits_.idle_timeout;
    case ConnectionPhase::transfer:
        return Clock::time_point(Clock::duration(window_start_.load(std::memory_order_relaxed))) + limits_.transfer_window;
    case ConnectionPhase::closing:
        break;
    }
    return since() + CLOSING_LINGER;
}

bool ConnectionActivity::moving(Clock::time_point now) const
{
    if (phase() != ConnectionPhase::transfer)
        return false;
    const auto window_start = Clock::time_point(Clock::duration(window_start_.load(std::memory_order_relaxed)));
    // It made its quota within the last window: data comes in bursts, and a burst may be due.
    if (window_start != since() && now - window_start < limits_.transfer_window)
        return true;
    const double elapsed = std::chrono::duration<double>(now - window_start).count();
    const double window = std::chrono::duration<double>(limits_.transfer_window).count();
    // In its first window: the share of the quota that the elapsed part asks for, less a
    // tenth of the quota, so that a transfer just begun is not behind before its first bytes.
    const double quota = static_cast<double>(limits_.min_transfer_bytes);
    return static_cast<double>(bytes_.load(std::memory_order_relaxed)) + quota / 10 >= quota * elapsed / window;
}
