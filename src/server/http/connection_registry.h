#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>

#include "server/http/connection_activity.h"
#include "server/http/server_limits.h"

// How an open connection looks when the server must choose one to close.
struct ConnectionView {
    ConnectionPhase phase;
    ConnectionActivity::Clock::time_point since;
    bool moving;  // a transfer keeping up the minimum rate
};

// Which of `open` to close so that a new connection can be served: the one that shows the
// least progress. First one already closing; then the oldest still waiting for or reading a
// request header or small body, or idle between requests; then the oldest transfer that falls
// behind the minimum rate. A transfer that keeps it up is never chosen. nullopt: none may go.
std::optional<std::size_t> connection_to_evict(std::span<const ConnectionView> open);

// The server's open connections, counted in all and per client address. Thread-safe.
class ConnectionRegistry final {
public:
    // A connection's place, given up when destroyed.
    class Slot final {
    public:
        Slot(Slot&& other) noexcept : registry_(std::exchange(other.registry_, nullptr)), id_(other.id_) {}
        Slot& operator=(Slot&& other) noexcept;
        ~Slot() { give_up(); }

    private:
        friend class ConnectionRegistry;
        Slot(ConnectionRegistry* registry, std::uint64_t id) : registry_(registry), id_(id) {}
        void give_up() noexcept;
        ConnectionRegistry* registry_;
        std::uint64_t id_;
    };

    explicit ConnectionRegistry(const ServerLimits& limits) : limits_(limits) {}

    // Admits a connection from `address` whose progress `activity` shows. A client already at
    // its limit is turned away (nullopt). When the server is full, the connection that
    // connection_to_evict names is dropped from the count and its `evict` called, after the
    // lock is released; when none may go, the new one is turned away.
    std::optional<Slot> admit(const std::string& address, std::shared_ptr<const ConnectionActivity> activity,
                              std::function<void()> evict, ConnectionActivity::Clock::time_point now);

    int open() const;
    // Calls `evict` of every connection moving an upload or an answer, after the lock is
    // released; their places go when they end. Returns how many.
    int cut_transfers();

private:
    struct Entry {
        std::string address;
        std::shared_ptr<const ConnectionActivity> activity;
        std::function<void()> evict;
    };

    void release(std::uint64_t id);
    // Removes the entry; the lock must be held.
    void forget(std::unordered_map<std::uint64_t, Entry>::iterator entry);

    const ServerLimits& limits_;
    mutable std::mutex mutex_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::unordered_map<std::string, int> per_address_;
    std::uint64_t next_id_ = 0;
};
