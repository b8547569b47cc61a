#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/body_consumer.h"
#include "server/connection_activity.h"
#include "server/connection_registry.h"
#include "server/file_body_sender.h"
#include "server/router.h"
#include "server/server_limits.h"
#include "server/upload_body.h"

// One client connection: reads each request's header and applies the guards, reads a small
// body or streams an upload's body through UploadBody, runs the route, writes the answer (a
// file body through FileBodySender), and at the end closes, draining what the client still
// sends so that it reads the answer instead of a reset. Requests on one connection are served
// one after the other; everything runs on the connection's own event loop.
class HttpSession final : public std::enable_shared_from_this<HttpSession> {
public:
    // `activity` is this connection's, shared with the registry that admits it.
    HttpSession(boost::asio::ip::tcp::socket&& socket, const Router& router,
                std::shared_ptr<ConnectionActivity> activity, const std::string& own_host_name,
                const ServerLimits& limits);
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
    bool admit_body();
    void report_refused_upload(const std::exception_ptr& refusal);
    TransferInfo upload_info() const;
    void read_body();
    void read_small_body();
    void read_small_body_piece();
    void on_small_body();
    void read_multipart();
    void read_stream();
    void read_upload();
    void on_upload(UploadBody::Outcome outcome, boost::beast::error_code ec);
    void on_read_error(boost::beast::error_code ec);

    Request request_of(boost::beast::http::request_header<> header, std::string body,
                       std::vector<std::string> params) const;
    void respond(const Request& request);
    // Answers before the request was read whole. The connection goes on only when it is
    // usable and no body is left unread.
    void refuse(boost::beast::http::status status, bool connection_usable);
    void send(Response&& response, bool may_continue);
    template <typename Message>
    void prepare(Message& message, std::uint64_t body_size);
    void on_header_sent(boost::beast::error_code ec);
    void on_sent(bool whole);

    void close();
    void drain(boost::beast::error_code ec, std::size_t bytes);

    boost::beast::tcp_stream stream_;
    const Router& router_;
    const std::shared_ptr<ConnectionActivity> activity_;
    std::optional<ConnectionRegistry::Slot> slot_;
    const std::string& own_host_name_;
    const ServerLimits& limits_;
    std::string client_address_;
    boost::beast::flat_buffer buffer_;

    // The request being read.
    std::optional<boost::beast::http::request_parser<boost::beast::http::empty_body>> header_parser_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> body_parser_;
    std::unique_ptr<BodyConsumer> consumer_;  // where a streamed body goes
    std::optional<UploadBody> upload_;
    RouteMatch match_;
    unsigned version_ = 11;
    bool head_ = false;
    bool keep_alive_ = false;
    bool body_unread_ = false;
    bool first_request_ = true;

    // The answer being written.
    std::optional<boost::beast::http::response<boost::beast::http::string_body>> text_out_;
    std::optional<boost::beast::http::response<boost::beast::http::empty_body>> header_out_;
    std::shared_ptr<FileBodySender> file_sender_;

    std::unique_ptr<char[]> drain_buffer_;
    std::size_t drained_ = 0;
};
