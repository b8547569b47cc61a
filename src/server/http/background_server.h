#pragma once

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "link/listen_state.h"
#include "server/http/http_server.h"

class Router;

// The HTTP server on threads of its own, started as soon as its port can be bound. A port
// held by another program is tried again on every call of try_start, so the server comes up
// once that program lets go. Used from one thread.
class BackgroundServer final {
public:
    BackgroundServer(const Router& router, std::string host, unsigned short port, ServerLimits limits = {});
    // Stops the server and waits for its threads.
    ~BackgroundServer();
    BackgroundServer(const BackgroundServer&) = delete;
    BackgroundServer& operator=(const BackgroundServer&) = delete;

    // Binds and starts serving unless it serves already. The reason of a failure goes to
    // standard error the first time it occurs in a row.
    ListenState try_start();
    // Turns every request away as stopping and cuts the transfers under way (see
    // HttpServer::begin_stopping); returns how many it cut. Callable from any thread.
    int begin_stopping();
    // Asks the server to stop; returns without waiting. Callable from any thread.
    void request_stop();
    // Waits at most `bound` for the server's threads to end after request_stop; true when
    // they did (or never started). After false, the server must outlive them.
    bool join_for(std::chrono::milliseconds bound);

private:
    HttpServer server_;
    unsigned short port_;
    std::thread thread_;
    std::future<void> served_;
    ListenState state_ = ListenState::cannot_listen;
    std::string last_error_;
};
