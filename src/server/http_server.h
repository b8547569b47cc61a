#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <chrono>

class Router;

// How long the server waits on a client and how many it serves at once.
struct ServerLimits {
    // The whole header block must arrive within this, so a client that drips bytes cannot
    // hold a connection for long.
    std::chrono::milliseconds header_timeout{30000};
    // Each piece of a body or an answer must move within this; a stalled transfer is dropped.
    std::chrono::milliseconds transfer_timeout{60000};
    int max_connections = 768;
};

// The HTTP server: an acceptor on host:port whose connections are shared out among a small
// pool of threads, each connection served by one of them. Safe to stop from any thread.
class HttpServer final {
public:
    HttpServer(const Router& app, std::string host, unsigned short port, ServerLimits limits = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds and listens. Throws boost::system::system_error when it cannot.
    void listen();
    // Serves until stopped; returns at once if a stop was requested already.
    void serve();
    // Asks the server to stop serving; returns without waiting. Callable from any thread.
    void request_stop();

    // The port it listens on, once listen() has returned (useful with port 0).
    unsigned short port() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The body of the server thread: binds, listens and serves on the calling thread until the
// server stops. When it cannot bind, writes why to standard error and returns.
void run_server(HttpServer& server);
