#include "server/http/background_server.h"

#include <iostream>

#include <boost/asio/error.hpp>
#include <boost/system/system_error.hpp>

BackgroundServer::BackgroundServer(const Router& router, std::string host, unsigned short port, ServerLimits limits)
    : server_(router, std::move(host), port, limits), port_(port)
{
}

BackgroundServer::~BackgroundServer()
{
    server_.request_stop();
    if (thread_.joinable())
        thread_.join();
}

ListenState BackgroundServer::try_start()
{
    if (state_ == ListenState::serving)
        return state_;
    try {
        server_.listen();
        std::promise<void> served;
        served_ = served.get_future();
        thread_ = std::thread([this, served = std::move(served)]() mutable {
            server_.serve();
            served.set_value();
        });
        state_ = ListenState::serving;
        last_error_.clear();
    } catch (const boost::system::system_error& e) {
        state_ = e.code() == boost::asio::error::address_in_use ? ListenState::port_in_use : ListenState::cannot_listen;
        const std::string error = e.code().message();
        if (error != last_error_) {
            last_error_ = error;
            std::cerr << "The HTTP server cannot listen on port " << port_ << ": " << error << "\n";
        }
    }
    return state_;
}

int BackgroundServer::begin_stopping() { return thread_.joinable() ? server_.begin_stopping() : 0; }

void BackgroundServer::request_stop() { server_.request_stop(); }

bool BackgroundServer::join_for(std::chrono::milliseconds bound)
{
    if (!thread_.joinable())
        return true;
    if (served_.wait_for(bound) != std::future_status::ready)
        return false;
    thread_.join();
    return true;
}
