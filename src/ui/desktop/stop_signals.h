#pragma once

#include <functional>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>

// Turns the system's request to stop (SIGINT, SIGTERM) into the window's own way out, so that
// a logout or a `kill` tells the phones and ends transfers as closing the window does. Until
// it is destroyed, those signals no longer end the process by themselves.
class StopSignals final {
public:
    // `on_signal` runs once, on a thread of its own, at the first of those signals.
    explicit StopSignals(std::function<void()> on_signal);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    boost::asio::io_context loop_{1};
    boost::asio::signal_set signals_;
    std::thread thread_;
};
