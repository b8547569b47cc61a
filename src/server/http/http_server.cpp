#include "server/http/http_server.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include "server/http/connection_registry.h"
#include "server/http/http_session.h"
#include "server/http/request_guard.h"
#include "server/http/router.h"

namespace net = boost::asio;
using tcp = net::ip::tcp;
using namespace std::chrono_literals;

// Each thread runs its own event loop and serves the connections given to it, so that a
// connection's work never moves between threads.
struct HttpServer::Impl {
    Impl(const Router& router, std::string host, unsigned short port, ServerLimits limits)
        : router(router), host(std::move(host)), port(port), limits(limits)
    {
#ifndef _WIN32
        // sendfile to a client that went away raises SIGPIPE, which would end the process.
        std::signal(SIGPIPE, SIG_IGN);
#endif
    }

    static std::vector<std::unique_ptr<net::io_context>> make_loops()
    {
        std::vector<std::unique_ptr<net::io_context>> made;
        for (unsigned i = std::clamp(std::thread::hardware_concurrency(), 2u, 8u); i > 0; --i)
            made.push_back(std::make_unique<net::io_context>(1));
        return made;
    }

    void accept()
    {
        auto& loop = *loops[next_loop++ % loops.size()];
        acceptor.async_accept(loop, [this](boost::system::error_code ec, tcp::socket socket) {
            if (ec == net::error::operation_aborted)
                return;
            if (ec) {
                // Out of descriptors, say: wait a little instead of spinning.
                retry.expires_after(100ms);
                retry.async_wait([this](boost::system::error_code wait_ec) {
                    if (!wait_ec)
                        accept();
                });
                return;
            }
            admit(std::move(socket));
            accept();
        });
    }

    // Past a client's own limit, or with the server full and no connection to give way, the
    // socket closes as the session goes.
    void admit(tcp::socket socket)
    {
        boost::system::error_code ec;
        socket.set_option(tcp::no_delay(true), ec);
        const auto now = ConnectionActivity::Clock::now();
        auto activity = std::make_shared<ConnectionActivity>(limits, now);
        auto session =
            std::make_shared<HttpSession>(std::move(socket), router, activity, host_name, limits, workers, stopping);
        auto slot = registry.admit(session->client_address(), std::move(activity),
                                   [weak = std::weak_ptr(session)] {
                                       if (const auto evicted = weak.lock())
                                           evicted->evict();
                                   },
                                   now);
        if (slot)
            session->start(std::move(*slot));
    }

    const Router& router;
    std::string host;
    unsigned short port;
    const ServerLimits limits;
    ConnectionRegistry registry{limits};
    std::atomic<bool> stopping{false};
    const std::string host_name = own_host_name();
    // The first loop also runs the acceptor.
    std::vector<std::unique_ptr<net::io_context>> loops = make_loops();
    std::size_t next_loop = 0;
    tcp::acceptor acceptor{*loops.front()};
    net::steady_timer retry{*loops.front()};
    // After the loops, so that it goes first: the answers it makes are posted to them. Two,
    // so that pictures being decoded never take every core.
    WorkerPool workers{2};
};

HttpServer::HttpServer(const Router& router, std::string host, unsigned short port, ServerLimits limits)
    : impl_(std::make_unique<Impl>(router, std::move(host), port, limits))
{
}

HttpServer::~HttpServer() = default;

void HttpServer::listen()
{
    auto& acceptor = impl_->acceptor;
    const tcp::endpoint endpoint(net::ip::make_address(impl_->host), impl_->port);
    try {
        acceptor.open(endpoint.protocol());
#ifndef _WIN32
        // Lets a restart bind while old connections linger; on Windows it would let others share the port.
        acceptor.set_option(net::socket_base::reuse_address(true));
#endif
        acceptor.bind(endpoint);
        acceptor.listen(net::socket_base::max_listen_connections);
    } catch (...) {
        // Closed again, so that a later call can try afresh.
        boost::system::error_code ignored;
        acceptor.close(ignored);
        throw;
    }
}

void HttpServer::serve()
{
    impl_->accept();
    std::vector<net::executor_work_guard<net::io_context::executor_type>> keep_running;
    for (auto& loop : impl_->loops)
        keep_running.push_back(net::make_work_guard(*loop));
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < impl_->loops.size(); ++i)
        helpers.emplace_back([&loop = *impl_->loops[i]] { loop.run(); });
    impl_->loops.front()->run();
    for (auto& helper : helpers)
        helper.join();
}

int HttpServer::begin_stopping()
{
    impl_->stopping = true;
    return impl_->registry.cut_transfers();
}

void HttpServer::request_stop()
{
    for (auto& loop : impl_->loops)
        loop->stop();
}

unsigned short HttpServer::port() const { return impl_->acceptor.local_endpoint().port(); }

