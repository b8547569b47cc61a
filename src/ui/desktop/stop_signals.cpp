#include "ui/desktop/stop_signals.h"

#include <csignal>

StopSignals::StopSignals(std::function<void()> on_signal) : signals_(loop_, SIGINT, SIGTERM)
{
    signals_.async_wait([on_signal = std::move(on_signal)](const boost::system::error_code& ec, int) {
        if (!ec)
            on_signal();
    });
    thread_ = std::thread([this] { loop_.run(); });
}

StopSignals::~StopSignals()
{
    loop_.stop();
    thread_.join();
}
