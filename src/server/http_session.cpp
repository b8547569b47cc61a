#include "server/http_session.h"

#include <chrono>
#include <ctime>
#include <string_view>
#include <utility>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include "core/platform.h"
#include "core/text.h"
#include "server/multipart_reader.h"
#include "server/multipart_upload.h"
#include "server/request_guard.h"
#include "server/stream_upload.h"
#include "server/transfer_failure.h"

namespace net = boost::asio;
namespace beast = boost::beast;
using tcp = net::ip::tcp;
using namespace std::chrono_literals;

namespace {

constexpr std::size_t MAX_HEADER_BYTES = 16 * 1024;
constexpr std::size_t HEADER_READ_PIECE = 4096;
constexpr std::size_t LINGER_MAX_BYTES = 64 * 1024 * 1024;
constexpr std::size_t DRAIN_PIECE = 64 * 1024;

const std::string_view CONTINUE_100 = "HTTP/1.1 100 Continue\r\n\r\n";

bool is_parse_error(const beast::error_code& ec)
{
    return ec.category() == http::make_error_code(http::error::bad_target).category() &&
           ec != http::error::end_of_stream && ec != http::error::partial_message;
}

// An HTTP/1.1 request names its host exactly once (RFC 9112, section 3.2).
bool host_field_well_formed(const http::request_header<>& request)
{
    const auto hosts = request.count(http::field::host);
    return hosts == 1 || (hosts == 0 && request.version() < 11);
}

// Methods that may change something, which other web sites must not send in a user's name.
bool changes_state(http::verb method)
{
    return method != http::verb::get && method != http::verb::head && method != http::verb::options;
}

auto now() { return ConnectionActivity::Clock::now(); }

}  // namespace

HttpSession::HttpSession(tcp::socket&& socket, const Router& router, std::shared_ptr<ConnectionActivity> activity,
                         const std::string& own_host_name, const ServerLimits& limits)
    : stream_(std::move(socket)),
      router_(router),
      activity_(std::move(activity)),
      own_host_name_(own_host_name),
      limits_(limits)
{
    // The parser reads only as much as the buffer has room for: give it room for large reads.
    buffer_.reserve(64 * 1024);
    beast::error_code ec;
    const auto peer = stream_.socket().remote_endpoint(ec);
    if (!ec)
        client_address_ = peer.address().to_string();
}

void HttpSession::start(ConnectionRegistry::Slot slot)
{
    slot_.emplace(std::move(slot));
    net::dispatch(stream_.get_executor(), beast::bind_front_handler(&HttpSession::read_header, shared_from_this()));
}

void HttpSession::evict()
{
    net::post(stream_.get_executor(), [self = shared_from_this()] { self->stream_.close(); });
}

// --- reading a request -------------------------------------------------------------------

void HttpSession::read_header()
{
    header_parser_.emplace();
    match_ = {};
    header_parser_->header_limit(MAX_HEADER_BYTES);
    // Each kind of route sets its own body limit once the route is known.
    header_parser_->body_limit(boost::none);
    // A kept-alive connection is idle until its next request starts arriving.
    if (!std::exchange(first_request_, false))
        activity_->enter(buffer_.size() > 0 ? ConnectionPhase::header : ConnectionPhase::idle, now());
    parse_header();
}

// Header bytes are read in pieces so that each piece extends the time the header may take.
void HttpSession::parse_header()
{
    if (buffer_.size() > 0) {
        beast::error_code ec;
        buffer_.consume(header_parser_->put(buffer_.data(), ec));
        if (!ec && header_parser_->is_header_done())
            return on_header();
        if (ec && ec != http::error::need_more)
            return on_read_error(ec);
    }
    stream_.expires_at(activity_->deadline());
    stream_.async_read_some(buffer_.prepare(HEADER_READ_PIECE),
                            beast::bind_front_handler(&HttpSession::on_header_bytes, shared_from_this()));
}

void HttpSession::on_header_bytes(beast::error_code ec, std::size_t bytes)
{
    if (ec)
        return on_read_error(ec);
    buffer_.commit(bytes);
    if (activity_->phase() == ConnectionPhase::idle)
        activity_->enter(ConnectionPhase::header, now());
    activity_->moved(bytes, now());
    parse_header();
}

void HttpSession::on_header()
{
    const auto& request = header_parser_->get();
    head_ = request.method() == http::verb::head;
    version_ = request.version();
    keep_alive_ = request.keep_alive();
    body_unread_ = header_parser_->chunked() || header_parser_->content_length().value_or(0) > 0;

    if (!host_field_well_formed(request))
        return refuse(http::status::bad_request, true);
    const auto encoding = request[http::field::content_encoding];
    if (!encoding.empty() && !iequals(encoding, "identity"))
        return refuse(http::status::unsupported_media_type, true);

    match_ = router_.match(request.method(), request.target());
    if (!match_.route)
        return refuse(match_.refusal, true);
    // Other web sites: no rebound host names, no cross-site requests that change anything.
    const auto host = request[http::field::host];
    if (!host_allowed(host, own_host_name_) ||
        (changes_state(request.method()) && !origin_allowed(request[http::field::origin], host)))
        return refuse(http::status::forbidden, true);
    // A route may turn the request down from its header, before the client sends the body.
    if (!admit_body())
        return;

    if (body_unread_ && iequals(request[http::field::expect], "100-continue")) {
        stream_.expires_at(activity_->deadline());
        return net::async_write(stream_, net::buffer(CONTINUE_100.data(), CONTINUE_100.size()),
                                [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                    if (ec)
                                        return self->close();
                                    self->read_body();
                                });
    }
    read_body();
}

bool HttpSession::admit_body()
{
    const Route& route = *match_.route;
    try {
        if (route.body == BodyKind::multipart && route.admit)
            route.admit(header_parser_->get());
        if (route.body == BodyKind::stream) {
            const Request request = request_of(header_parser_->get().base(), {}, match_.params);
            consumer_ = std::make_unique<StreamUpload>(route.open_sink(request), route.errors);
        }
        return true;
    } catch (...) {
        report_refused_upload(std::current_exception());
        send(error_response(std::current_exception(), route.errors), true);
    }
    return false;
}

// An upload turned away for want of room is worth telling the person at the PC, who can make
// room; other refusals are the client's business.
void HttpSession::report_refused_upload(const std::exception_ptr& refusal)
{
    auto* events = router_.transfer_events();
    if (events && failure_of(refusal) == TransferFailure::disk_full)
        TransferReport(*events, upload_info()).fail(TransferFailure::disk_full);
}

// An upload as the request's header describes it; its names come with its body.
TransferInfo HttpSession::upload_info() const
{
    TransferInfo info;
    info.direction = TransferDirection::upload;
    info.client_address = client_address_;
    if (const auto length = header_parser_->content_length(); length && !header_parser_->chunked())
        info.total_bytes = *length;
    return info;
}

void HttpSession::read_body()
{
    switch (match_.route->body) {
    case BodyKind::small:
        return read_small_body();
    case BodyKind::multipart:
        return read_multipart();
    case BodyKind::stream:
        return read_stream();
    }
}

void HttpSession::read_small_body()
{
    // The parser checks an announced length against its limit only while reading the header.
    const std::size_t limit = match_.route->max_small_body;
    if (header_parser_->content_length().value_or(0) > limit)
        return refuse(http::status::payload_too_large, true);
    body_parser_.emplace(std::move(*header_parser_));
    body_parser_->body_limit(limit);
    activity_->enter(ConnectionPhase::small_body, now());
    read_small_body_piece();
}

// Like the header, the body earns its time with the bytes that arrive.
void HttpSession::read_small_body_piece()
{
    if (body_parser_->is_done())
        return on_small_body();
    stream_.expires_at(activity_->deadline());
    http::async_read_some(stream_, buffer_, *body_parser_,
                          [self = shared_from_this()](beast::error_code ec, std::size_t bytes) {
                              if (ec)
                                  return self->on_read_error(ec);
                              self->activity_->moved(bytes, now());
                              self->read_small_body_piece();
                          });
}

void HttpSession::on_small_body()
{
    body_unread_ = false;
    auto message = body_parser_->release();
    Request request = request_of(std::move(message.base()), std::move(message.body()), std::move(match_.params));
    respond(request);
}

void HttpSession::read_multipart()
{
    const auto content_type = header_parser_->get()[http::field::content_type];
    auto boundary = multipart_boundary(content_type);
    if (!boundary) {
        // Another kind of body carries no files at all; the handler says what is missing.
        if (content_type.starts_with("multipart/"))
            return refuse(http::status::bad_request, true);
        auto message = header_parser_->release();
        Request request = request_of(std::move(message.base()), {}, std::move(match_.params));
        return respond(request);
    }
    std::unique_ptr<TransferReport> report;
    if (auto* events = router_.transfer_events())
        report = std::make_unique<TransferReport>(*events, upload_info());
    consumer_ = std::make_unique<MultipartUpload>(std::move(*boundary), *match_.route, std::move(report));
    read_upload();
}

void HttpSession::read_stream()
{
    if (body_unread_)
        return read_upload();
    auto message = header_parser_->release();
    send(consumer_->answer(request_of(std::move(message.base()), {}, std::move(match_.params))), true);
}

void HttpSession::read_upload()
{
    activity_->enter(ConnectionPhase::transfer, now());
    upload_.emplace(stream_, buffer_, *header_parser_, *consumer_, *activity_);
    upload_->read([self = shared_from_this()](UploadBody::Outcome outcome, beast::error_code ec) {
        self->on_upload(outcome, ec);
    });
}

void HttpSession::on_upload(UploadBody::Outcome outcome, beast::error_code ec)
{
    switch (outcome) {
    case UploadBody::Outcome::complete: {
        body_unread_ = false;
        Request request = request_of(upload_->release_header(), {}, std::move(match_.params));
        return send(consumer_->answer(std::move(request)), true);
    }
    case UploadBody::Outcome::malformed:
        return refuse(http::status::bad_request, false);
    case UploadBody::Outcome::refused:
        // Or a disk that failed: a form upload keeps nothing, a resumable one what was stored.
        return send(error_response(upload_->failure(), match_.route->errors), false);
    case UploadBody::Outcome::read_failed:
        return on_read_error(ec);
    }
}

void HttpSession::on_read_error(beast::error_code ec)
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

Request HttpSession::request_of(http::request_header<> header, std::string body,
                                std::vector<std::string> params) const
{
    Request request{std::move(header), std::move(body), std::move(params), {}, client_address_};
    request.transfer_events = router_.transfer_events();
    return request;
}

// --- answering ---------------------------------------------------------------------------

void HttpSession::respond(const Request& request) { send(Router::call(*match_.route, request), true); }

void HttpSession::refuse(http::status status, bool connection_usable)
{
    // Before a route is known, the API's format.
    const ErrorFormat format = match_.route ? match_.route->errors : ErrorFormat::json;
    send(HttpError(status).response(format), connection_usable);
}

void HttpSession::send(Response&& response, bool may_continue)
{
    // Temporary files the handler did not move into place go as soon as the answer is known.
    upload_.reset();
    consumer_.reset();
    keep_alive_ = keep_alive_ && may_continue && !body_unread_;
    const std::uint64_t size = response.body_size();
    activity_->enter(ConnectionPhase::transfer, now());
    stream_.expires_at(activity_->deadline());
    if (!head_ && !response.file) {
        text_out_.emplace(std::move(response.header), std::move(response.body));
        prepare(*text_out_, size);
        return http::async_write(stream_, *text_out_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            self->on_sent(!ec);
        });
    }
    header_out_.emplace(std::move(response.header));
    prepare(*header_out_, size);
    if (response.file && !head_) {
        file_sender_ = std::make_shared<FileBodySender>(stream_, std::move(*response.file), limits_.kernel_send,
                                                        *activity_, std::move(response.transfer));
    }
    http::async_write(stream_, *header_out_,
                      [self = shared_from_this()](beast::error_code ec, std::size_t) { self->on_header_sent(ec); });
}

template <typename Message>
void HttpSession::prepare(Message& message, std::uint64_t body_size)
{
    message.version(version_);
    message.keep_alive(keep_alive_);
    // 204 and 304 answers have no body and must not claim a length (RFC 9110, 8.6).
    const auto status = message.result();
    if (status != http::status::no_content && status != http::status::not_modified)
        message.content_length(body_size);
    // The Date header also lets the phone page allow for a phone whose clock differs.
    message.set(http::field::date, http_date(std::time(nullptr)));
}

void HttpSession::on_header_sent(beast::error_code ec)
{
    if (ec)
        return close();
    if (!file_sender_)
        return on_sent(true);
    file_sender_->send([self = shared_from_this()](bool whole) { self->on_sent(whole); });
}

void HttpSession::on_sent(bool whole)
{
    text_out_.reset();
    header_out_.reset();
    file_sender_.reset();
    if (!whole || !keep_alive_)
        return close();
    read_header();
}

// --- closing -----------------------------------------------------------------------------

void HttpSession::close()
{
    upload_.reset();
    consumer_.reset();
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    activity_->enter(ConnectionPhase::closing, now());
    stream_.expires_at(activity_->deadline());
    drain({}, 0);
}

void HttpSession::drain(beast::error_code ec, std::size_t bytes)
{
    drained_ += bytes;
    if (ec || drained_ > LINGER_MAX_BYTES) {
        stream_.close();
        return;
    }
    if (!drain_buffer_)
        drain_buffer_ = std::make_unique_for_overwrite<char[]>(DRAIN_PIECE);
    stream_.async_read_some(net::buffer(drain_buffer_.get(), DRAIN_PIECE),
                            beast::bind_front_handler(&HttpSession::drain, shared_from_this()));
}
