#pragma once

#include <memory>
#include <string>

#include "server/http/server_limits.h"

class Router;

// The HTTP server: an acceptor on host:port whose connections are shared out among a small
// pool of threads, each connection served by one of them (an HttpSession). A client past its
// own connection limit is turned away; when the server is full, a new connection takes the
// place of the one that shows the least progress. Safe to stop from any thread.
class HttpServer final {
public:
    HttpServer(const Router& router, std::string host, unsigned short port, ServerLimits limits = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds and listens. Throws boost::system::system_error when it cannot, and may then be
    // called again.
    void listen();
    // Serves until stopped; returns at once if a stop was requested already.
    void serve();
    // The first step of stopping: from now on every request is answered 503 with the code
    // "stopping", and the transfers under way are cut, so that a phone that asks again hears
    // that the program stops rather than guessing at its network. Returns how many transfers
    // it cut. Callable from any thread; request_stop ends serving.
    int begin_stopping();
    // Asks the server to stop serving; returns without waiting. Callable from any thread.
    void request_stop();

    // The port it listens on, once listen() has returned (useful with port 0).
    unsigned short port() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

