#include "server/http_server.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <iostream>
#include <optional>
#include <thread>
#include <vector>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include "server/router.h"

namespace net = boost::asio;
namespace beast = boost::beast;
using tcp = net::ip::tcp;

namespace {

constexpr std::size_t MAX_HEADER_BYTES = 16 * 1024;
constexpr std::size_t MAX_BODY_BYTES = 64 * 1024;
// Covers a whole request, so a client that drips bytes cannot hold a connection for long.
constexpr auto REQUEST_TIMEOUT = std::chrono::seconds(30);
constexpr auto WRITE_TIMEOUT = std::chrono::seconds(60);
// After the last answer, unread input is drained for a moment so the client reads the answer
// instead of a connection reset.
constexpr auto LINGER_TIMEOUT = std::chrono::seconds(2);
constexpr std::size_t LINGER_MAX_BYTES = 4 * 1024 * 1024;

class Session final : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket&& socket, const Router& app) : stream_(std::move(socket)), app_(app) {}

    void start()
    {
        net::dispatch(stream_.get_executor(), beast::bind_front_handler(&Session::read_request, shared_from_this()));
    }

private:
    void read_request()
    {
        parser_.emplace();
        parser_->header_limit(MAX_HEADER_BYTES);
        parser_->body_limit(MAX_BODY_BYTES);
        stream_.expires_after(REQUEST_TIMEOUT);
        http::async_read(stream_, buffer_, *parser_, beast::bind_front_handler(&Session::on_read, shared_from_this()));
    }

    void on_read(beast::error_code ec, std::size_t)
    {
        if (ec == http::error::header_limit)
            return refuse(http::status::request_header_fields_too_large);
        if (ec == http::error::body_limit)
            return refuse(http::status::payload_too_large);
        if (ec && ec.category() == http::make_error_code(http::error::bad_target).category() &&
            ec != http::error::end_of_stream && ec != http::error::partial_message)
            return refuse(http::status::bad_request);
        if (ec)
            return close();
        send(app_.dispatch(parser_->release()));
    }

    // Answers a request that could not be read whole; the connection cannot go on after it.
    void refuse(http::status status)
    {
        send(Response(json_response(status, reason_detail(status), 11, false)));
    }

    void send(Response&& response)
    {
        const bool keep_alive = response.keep_alive();
        stream_.expires_after(WRITE_TIMEOUT);
        beast::async_write(stream_, std::move(response),
                           beast::bind_front_handler(&Session::on_write, shared_from_this(), keep_alive));
    }

    void on_write(bool keep_alive, beast::error_code ec, std::size_t)
    {
        if (ec || !keep_alive)
            return close();
        read_request();
    }

    void close()
    {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        stream_.expires_after(LINGER_TIMEOUT);
        drain(beast::error_code{}, 0);
    }

    void drain(beast::error_code ec, std::size_t bytes)
    {
        drained_ += bytes;
        if (ec || drained_ > LINGER_MAX_BYTES) {
            stream_.close();
            return;
        }
        stream_.async_read_some(net::buffer(scratch_),
                                beast::bind_front_handler(&Session::drain, shared_from_this()));
    }

    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    const Router& app_;
    std::array<char, 16 * 1024> scratch_{};
    std::size_t drained_ = 0;
};

}  // namespace

struct HttpServer::Impl {
    Impl(const Router& app, std::string host, unsigned short port) : app(app), host(std::move(host)), port(port) {}

    void accept()
    {
        acceptor.async_accept(net::make_strand(ioc), [this](beast::error_code ec, tcp::socket socket) {
            if (!ec)
                std::make_shared<Session>(std::move(socket), app)->start();
            if (ec != net::error::operation_aborted)
                accept();
        });
    }

    const Router& app;
    std::string host;
    unsigned short port;
    net::io_context ioc;
    tcp::acceptor acceptor{ioc};
};

HttpServer::HttpServer(const Router& app, std::string host, unsigned short port)
    : impl_(std::make_unique<Impl>(app, std::move(host), port))
{
}

HttpServer::~HttpServer() = default;

void HttpServer::listen()
{
    auto& acceptor = impl_->acceptor;
    const tcp::endpoint endpoint(net::ip::make_address(impl_->host), impl_->port);
    acceptor.open(endpoint.protocol());
#ifndef _WIN32
    // Lets a restart bind while old connections linger; on Windows it would let others share the port.
    acceptor.set_option(net::socket_base::reuse_address(true));
#endif
    acceptor.bind(endpoint);
    acceptor.listen(net::socket_base::max_listen_connections);
}

void HttpServer::serve()
{
    impl_->accept();
    // Several threads, so a long transfer never holds up the other connections.
    const unsigned extra = std::clamp(std::thread::hardware_concurrency(), 2u, 8u) - 1;
    std::vector<std::thread> helpers;
    for (unsigned i = 0; i < extra; ++i)
        helpers.emplace_back([this] { impl_->ioc.run(); });
    impl_->ioc.run();
    for (auto& helper : helpers)
        helper.join();
}

void HttpServer::request_stop() { impl_->ioc.stop(); }

unsigned short HttpServer::port() const { return impl_->acceptor.local_endpoint().port(); }

void run_server(HttpServer& server)
{
    try {
        server.listen();
    } catch (const std::exception& e) {
        std::cerr << "The HTTP server cannot listen: " << e.what() << "\n";
        return;
    }
    server.serve();
}
