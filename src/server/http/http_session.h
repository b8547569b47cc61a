#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include "core/worker_pool.h"
#include "server/http/connection_activity.h"
#include "server/http/connection_registry.h"
#include "server/http/request_body.h"
#include "server/http/request_screen.h"
#include "server/http/response_writer.h"
#include "server/http/router.h"
#include "server/http/server_limits.h"

// One client connection, serving its requests one after the other: it reads each request's
// header, screens it, reads its body (RequestBody), has the route answer, writes the answer
// (ResponseWriter) and goes on to the next. At the end it closes, draining what the client
// still sends so that it reads the answer instead of a reset. Everything runs on the
// connection's own event loop, but for an answer that a route has made by a worker.
class HttpSession final : public std::enable_shared_from_this<HttpSession> {
public:
    // `activity` is this connection's, shared with the registry that admits it. `workers`
    // make the answers that routes leave to them. Once `stopping` is set, every request is
    // turned away with the code "stopping".
    HttpSession(boost::asio::ip::tcp::socket&& socket, const Router& router,
                std::shared_ptr<ConnectionActivity> activity, const std::string& own_host_name,
                const ServerLimits& limits, WorkerPool& workers, const std::atomic<bool>& stopping);
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    // The client's IP address as text; empty when the connection is gone already.
    const std::string& client_address() const { return client_address_; }

    // Serves the connection, holding `slot` until it ends.
    void start(ConnectionRegistry::Slot slot);
    // Closes the connection at once, to make room for another. Callable from any thread.
    void evict();

private:
    void read_header();
    void parse_header();
    void on_header_bytes(boost::beast::error_code ec, std::size_t bytes);
    void on_header();
    void on_body(RequestBody::Outcome outcome, boost::beast::error_code ec);
    void on_read_error(boost::beast::error_code ec);

    // Answers before the request was read whole. The connection goes on only when it is
    // usable and no body is left unread.
    void refuse(boost::beast::http::status status, bool connection_usable);
    void refuse(const std::exception_ptr& refusal, std::optional<std::uint64_t> body_length);
    void send(Response&& response, bool may_continue);
    void send_from_worker(std::function<Response()> make, bool may_continue);
    void on_sent(bool whole);

    void close();
    void drain(boost::beast::error_code ec, std::size_t bytes);

    boost::beast::tcp_stream stream_;
    const Router& router_;
    WorkerPool& workers_;
    const std::atomic<bool>& stopping_;
    const std::shared_ptr<ConnectionActivity> activity_;
    std::optional<ConnectionRegistry::Slot> slot_;
    const std::string& own_host_name_;
    std::string client_address_;
    boost::beast::flat_buffer buffer_;
    bool first_request_ = true;

    // The request at hand.
    std::unique_ptr<RequestBody::HeaderParser> header_;
    Screening screening_;
    std::optional<RequestBody> body_;
    bool body_unread_ = false;

    ResponseWriter writer_;
    ResponseWriter::Framing framing_;

    std::unique_ptr<char[]> drain_buffer_;
    std::size_t drained_ = 0;
};
