#include "server/http_server.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/buffer_body.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include "core/platform.h"
#include "server/kernel_file_send.h"
#include "server/multipart_reader.h"
#include "server/request_guard.h"
#include "server/router.h"
#include "server/upload_spool.h"

namespace net = boost::asio;
namespace beast = boost::beast;
using tcp = net::ip::tcp;
using namespace std::chrono_literals;

namespace {

constexpr std::size_t MAX_HEADER_BYTES = 16 * 1024;
// After the last answer, unread input is drained for a moment so that the client reads the
// answer instead of a connection reset.
constexpr auto LINGER_TIMEOUT = 2s;
constexpr std::size_t LINGER_MAX_BYTES = 64 * 1024 * 1024;
// Socket reads and file reads of this size keep the cost per byte low.
constexpr std::size_t IO_PIECE = 256 * 1024;
// What the kernel sends of a file in one turn before other connections of the thread get theirs.
constexpr std::size_t KERNEL_SEND_TURN = 2 * 1024 * 1024;

const std::string_view CONTINUE_100 = "HTTP/1.1 100 Continue\r\n\r\n";

// The Date header (RFC 9110 IMF-fixdate), which also lets the phone page allow for a phone
// whose clock differs from the PC's.
std::string http_date()
{
    static constexpr const char* DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::tm utc = platform::utc_time(std::time(nullptr));
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", DAYS[utc.tm_wday], utc.tm_mday,
                  MONTHS[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

bool is_parse_error(const beast::error_code& ec)
{
    return ec.category() == http::make_error_code(http::error::bad_target).category() &&
           ec != http::error::end_of_stream && ec != http::error::partial_message;
}

class Session final : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket&& socket, const Router& app, std::atomic<int>& connections, const std::string& own_host_name,
            const ServerLimits& limits)
        : stream_(std::move(socket)),
          app_(app),
          connections_(connections),
          own_host_name_(own_host_name),
          limits_(limits),
          send_timer_(stream_.get_executor())
    {
        // The parser reads only as much as the buffer has room for: give it room for large reads.
        buffer_.reserve(64 * 1024);
    }

    ~Session() { --connections_; }

    void start()
    {
        net::dispatch(stream_.get_executor(), beast::bind_front_handler(&Session::read_header, shared_from_this()));
    }

private:
    // --- reading a request ---------------------------------------------------------------

    void read_header()
    {
        header_parser_.emplace();
        header_parser_->header_limit(MAX_HEADER_BYTES);
        // Each kind of route sets its own body limit once the route is known.
        header_parser_->body_limit(boost::none);
        stream_.expires_after(limits_.header_timeout);
        http::async_read_header(stream_, buffer_, *header_parser_,
                                beast::bind_front_handler(&Session::on_header, shared_from_this()));
    }

    void on_header(beast::error_code ec, std::size_t)
    {
        if (ec)
            return on_read_error(ec);
        const auto& request = header_parser_->get();
        head_ = request.method() == http::verb::head;
        version_ = request.version();
        keep_alive_ = request.keep_alive();
        body_unread_ = header_parser_->chunked() || header_parser_->content_length().value_or(0) > 0;

        const auto encoding = request[http::field::content_encoding];
        if (!encoding.empty() && !beast::iequals(encoding, "identity"))
            return refuse(http::status::unsupported_media_type, true);

        match_ = app_.match(request.method(), request.target());
        if (!match_.route)
            return refuse(match_.refusal, true);
        // Other web sites: no rebound host names, no cross-site posts.
        const auto host = request[http::field::host];
        if (!host_allowed(host, own_host_name_) ||
            (request.method() == http::verb::post && !origin_allowed(request[http::field::origin], host)))
            return refuse(http::status::forbidden, true);

        if (body_unread_ && beast::iequals(request[http::field::expect], "100-continue")) {
            stream_.expires_after(limits_.transfer_timeout);
            return net::async_write(stream_, net::buffer(CONTINUE_100.data(), CONTINUE_100.size()),
                                    [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                        if (ec)
                                            return self->close();
                                        self->read_body();
                                    });
        }
        read_body();
    }

    void read_body()
    {
        if (match_.route->body == BodyKind::multipart)
            return start_upload();
        // The parser checks a announced length against its limit only while reading the header.
        if (header_parser_->content_length().value_or(0) > MAX_SMALL_BODY)
            return refuse(http::status::payload_too_large, true);
        body_parser_.emplace(std::move(*header_parser_));
        body_parser_->body_limit(MAX_SMALL_BODY);
        stream_.expires_after(limits_.transfer_timeout);
        http::async_read(stream_, buffer_, *body_parser_,
                         beast::bind_front_handler(&Session::on_small_body, shared_from_this()));
    }

    void on_small_body(beast::error_code ec, std::size_t)
    {
        if (ec)
            return on_read_error(ec);
        body_unread_ = false;
        auto message = body_parser_->release();
        Request request{std::move(message.base()), std::move(message.body()), std::move(match_.params), {}};
        respond(request);
    }

    void start_upload()
    {
        const auto content_type = header_parser_->get()[http::field::content_type];
        auto boundary = multipart_boundary(content_type);
        if (!boundary) {
            // Another kind of body carries no files at all; the handler says what is missing.
            if (content_type.starts_with("multipart/"))
                return refuse(http::status::bad_request, true);
            auto message = header_parser_->release();
            Request request{std::move(message.base()), {}, std::move(match_.params), {}};
            return respond(request);
        }
        spool_.emplace(match_.route->upload_field);
        reader_.emplace(std::move(*boundary), *spool_);
        if (header_parser_->chunked()) {
            upload_parser_.emplace(std::move(*header_parser_));
            upload_parser_->body_limit(boost::none);
            return read_chunked_upload();
        }
        upload_left_ = header_parser_->content_length().value_or(0);
        // Reading the header may have taken the start of the body with it.
        const std::size_t early = std::min<std::uint64_t>(buffer_.size(), upload_left_);
        net::buffer_copy(net::buffer(reader_->prepare().data(), early), buffer_.data());
        buffer_.consume(early);
        upload_pending_ = early;
        continue_upload();
    }

    // A body of known length is read straight into the multipart reader's buffer, with large
    // socket reads, and handed on once half a buffer has arrived or the body is complete.
    void continue_upload()
    {
        const std::size_t wanted = std::min<std::uint64_t>(reader_->prepare().size(), upload_left_);
        if (upload_pending_ == wanted || upload_pending_ >= MultipartReader::BUFFER_BYTES / 2) {
            upload_left_ -= upload_pending_;
            if (!pass_to_reader(std::exchange(upload_pending_, 0), upload_left_ == 0))
                return;
            if (upload_left_ == 0)
                return respond_to_upload(std::move(header_parser_->release().base()));
            return continue_upload();
        }
        const std::span<char> room = reader_->prepare().subspan(upload_pending_, wanted - upload_pending_);
        stream_.expires_after(limits_.transfer_timeout);
        stream_.async_read_some(net::buffer(room.data(), room.size()),
                                [self = shared_from_this()](beast::error_code ec, std::size_t bytes) {
                                    if (ec)
                                        return self->on_read_error(ec);
                                    self->upload_pending_ += bytes;
                                    self->continue_upload();
                                });
    }

    // Chunked bodies, which phones do not send, go through the parser in whatever pieces arrive.
    void read_chunked_upload()
    {
        const std::span<char> room = reader_->prepare();
        auto& body = upload_parser_->get().body();
        body.data = room.data();
        body.size = room.size();
        chunked_room_ = room.size();
        stream_.expires_after(limits_.transfer_timeout);
        http::async_read_some(stream_, buffer_, *upload_parser_,
                              beast::bind_front_handler(&Session::on_chunked_upload_piece, shared_from_this()));
    }

    void on_chunked_upload_piece(beast::error_code ec, std::size_t)
    {
        if (ec == http::error::need_buffer)
            ec = {};
        if (ec)
            return on_read_error(ec);
        const std::size_t received = chunked_room_ - upload_parser_->get().body().size;
        if (!pass_to_reader(received, upload_parser_->is_done()))
            return;
        if (!upload_parser_->is_done())
            return read_chunked_upload();
        respond_to_upload(std::move(upload_parser_->release().base()));
    }

    // Hands bytes read into the reader's room on. False when the upload has been answered
    // already because the body is malformed or cannot be stored.
    bool pass_to_reader(std::size_t bytes, bool body_complete)
    {
        try {
            reader_->commit(bytes);
            if (body_complete)
                reader_->finish();
            return true;
        } catch (const MultipartError&) {
            refuse(http::status::bad_request, false);
        } catch (...) {
            // A full disk, say: nothing of the upload is kept.
            send(internal_error_response(), false);
        }
        return false;
    }

    void respond_to_upload(http::request_header<>&& header)
    {
        body_unread_ = false;
        Request request{std::move(header), {}, std::move(match_.params), spool_->parts()};
        respond(request);
    }

    void on_read_error(beast::error_code ec)
    {
        if (ec == http::error::header_limit)
            return refuse(http::status::request_header_fields_too_large, false);
        if (ec == http::error::body_limit)
            return refuse(http::status::payload_too_large, false);
        if (is_parse_error(ec))
            return refuse(http::status::bad_request, false);
        // Timeouts, resets and a client that went away: nothing to answer.
        close();
    }

    // --- answering -----------------------------------------------------------------------

    void respond(const Request& request) { send(Router::call(*match_.route, request), true); }

    // Answers before the request was read whole. The connection goes on only when it is
    // usable and no body is left unread.
    void refuse(http::status status, bool connection_usable)
    {
        send(reason_response(status), connection_usable);
    }

    void send(Response&& response, bool may_continue)
    {
        drop_upload();
        keep_alive_ = keep_alive_ && may_continue && !body_unread_;
        const std::uint64_t size = response.body_size();
        stream_.expires_after(limits_.transfer_timeout);
        if (!head_ && !response.file) {
            text_out_.emplace(std::move(response.header), std::move(response.body));
            prepare(*text_out_, size);
            return http::async_write(stream_, *text_out_,
                                     beast::bind_front_handler(&Session::on_sent, shared_from_this()));
        }
        header_out_.emplace(std::move(response.header));
        prepare(*header_out_, size);
        file_ = std::move(response.file);
        // The header waits for the file's first bytes instead of leaving in a frame of its own.
        corked_ = file_ && !head_ && kernel_send_;
        if (corked_)
            hold_partial_frames(stream_.socket().native_handle(), true);
        http::async_write(stream_, *header_out_,
                          beast::bind_front_handler(&Session::on_header_sent, shared_from_this()));
    }

    template <typename Message>
    void prepare(Message& message, std::uint64_t size)
    {
        message.version(version_);
        message.keep_alive(keep_alive_);
        message.content_length(size);
        message.set(http::field::date, http_date());
    }

    void on_header_sent(beast::error_code ec, std::size_t)
    {
        if (ec)
            return close();
        if (head_ || !file_)
            return on_sent({}, 0);
        send_file_piece();
    }

    void send_file_piece()
    {
        if (file_->length == 0)
            return on_sent({}, 0);
        if (kernel_send_)
            return send_file_by_kernel();
        std::size_t got = 0;
        try {
            got = file_->file.read_at(file_->offset, piece(), std::min<std::uint64_t>(file_->length, IO_PIECE));
        } catch (...) {
        }
        if (got == 0)
            return close();  // the file shrank or failed: the answer cannot be completed
        stream_.expires_after(limits_.transfer_timeout);
        net::async_write(stream_, net::buffer(piece(), got),
                         [self = shared_from_this()](beast::error_code ec, std::size_t written) {
                             if (ec)
                                 return self->close();
                             self->file_->offset += written;
                             self->file_->length -= written;
                             self->send_file_piece();
                         });
    }

    void send_file_by_kernel()
    {
        const auto result = kernel_send_file(stream_.socket().native_handle(), file_->file, file_->offset,
                                             std::min<std::uint64_t>(file_->length, KERNEL_SEND_TURN));
        switch (result.status) {
        case KernelSendStatus::sent:
            file_->offset += result.bytes;
            file_->length -= result.bytes;
            if (file_->length == 0)
                return on_sent({}, 0);
            return net::post(stream_.get_executor(),
                             beast::bind_front_handler(&Session::send_file_piece, shared_from_this()));
        case KernelSendStatus::would_block:
            return wait_until_writable();
        case KernelSendStatus::unsupported:
            kernel_send_ = false;
            return send_file_piece();
        case KernelSendStatus::failed:
            return close();
        }
    }

    // The stream's own timeout covers only its own operations, so this wait has its own timer.
    void wait_until_writable()
    {
        waiting_to_send_ = true;
        send_timer_.expires_after(limits_.transfer_timeout);
        send_timer_.async_wait([self = shared_from_this()](beast::error_code ec) {
            if (!ec && self->waiting_to_send_)
                self->stream_.socket().cancel();
        });
        stream_.socket().async_wait(tcp::socket::wait_write, [self = shared_from_this()](beast::error_code ec) {
            self->waiting_to_send_ = false;
            self->send_timer_.cancel();
            if (ec)
                return self->close();
            self->send_file_piece();
        });
    }

    void on_sent(beast::error_code ec, std::size_t)
    {
        if (std::exchange(corked_, false))
            hold_partial_frames(stream_.socket().native_handle(), false);
        text_out_.reset();
        header_out_.reset();
        file_.reset();
        if (ec || !keep_alive_)
            return close();
        read_header();
    }

    // --- closing -------------------------------------------------------------------------

    // Temporary files the handler did not move into place go as soon as the request is over.
    void drop_upload()
    {
        reader_.reset();
        spool_.reset();
    }

    void close()
    {
        drop_upload();
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        stream_.expires_after(LINGER_TIMEOUT);
        drain({}, 0);
    }

    void drain(beast::error_code ec, std::size_t bytes)
    {
        drained_ += bytes;
        if (ec || drained_ > LINGER_MAX_BYTES) {
            stream_.close();
            return;
        }
        stream_.async_read_some(net::buffer(piece(), IO_PIECE),
                                beast::bind_front_handler(&Session::drain, shared_from_this()));
    }

    char* piece()
    {
        if (!piece_)
            piece_ = std::make_unique<char[]>(IO_PIECE);
        return piece_.get();
    }

    beast::tcp_stream stream_;
    const Router& app_;
    std::atomic<int>& connections_;
    const std::string& own_host_name_;
    const ServerLimits& limits_;
    beast::flat_buffer buffer_;

    std::optional<http::request_parser<http::empty_body>> header_parser_;
    std::optional<http::request_parser<http::string_body>> body_parser_;
    std::optional<http::request_parser<http::buffer_body>> upload_parser_;
    std::optional<UploadSpool> spool_;
    std::optional<MultipartReader> reader_;
    std::uint64_t upload_left_ = 0;     // body bytes not yet passed to the reader
    std::size_t upload_pending_ = 0;    // bytes read into the reader's room, not yet passed on
    std::size_t chunked_room_ = 0;      // room the parser was given for a chunked body
    RouteMatch match_;
    unsigned version_ = 11;
    bool head_ = false;
    bool keep_alive_ = false;
    bool body_unread_ = false;

    std::optional<http::response<http::string_body>> text_out_;
    std::optional<http::response<http::empty_body>> header_out_;
    std::optional<FileSlice> file_;
    bool kernel_send_ = true;
    bool corked_ = false;
    bool waiting_to_send_ = false;
    net::steady_timer send_timer_;
    std::unique_ptr<char[]> piece_;
    std::size_t drained_ = 0;
};

}  // namespace

// Each thread runs its own event loop and serves the connections given to it, so that a
// connection's work never moves between threads.
struct HttpServer::Impl {
    Impl(const Router& app, std::string host, unsigned short port, ServerLimits limits)
        : app(app), host(std::move(host)), port(port), limits(limits)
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
        acceptor.async_accept(loop, [this](beast::error_code ec, tcp::socket socket) {
            if (ec == net::error::operation_aborted)
                return;
            if (ec) {
                // Out of descriptors, say: wait a little instead of spinning.
                retry.expires_after(100ms);
                retry.async_wait([this](beast::error_code wait_ec) {
                    if (!wait_ec)
                        accept();
                });
                return;
            }
            if (connections.load() >= limits.max_connections) {
                beast::error_code ignored;
                socket.close(ignored);
            } else {
                ++connections;
                socket.set_option(tcp::no_delay(true), ec);
                std::make_shared<Session>(std::move(socket), app, connections, host_name, limits)->start();
            }
            accept();
        });
    }

    const Router& app;
    std::string host;
    unsigned short port;
    const ServerLimits limits;
    std::atomic<int> connections{0};
    const std::string host_name = own_host_name();
    // The first loop also runs the acceptor.
    std::vector<std::unique_ptr<net::io_context>> loops = make_loops();
    std::size_t next_loop = 0;
    tcp::acceptor acceptor{*loops.front()};
    net::steady_timer retry{*loops.front()};
};

HttpServer::HttpServer(const Router& app, std::string host, unsigned short port, ServerLimits limits)
    : impl_(std::make_unique<Impl>(app, std::move(host), port, limits))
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

void HttpServer::request_stop()
{
    for (auto& loop : impl_->loops)
        loop->stop();
}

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
