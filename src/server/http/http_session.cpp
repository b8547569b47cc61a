#include "server/http/http_session.h"

#include <utility>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/bind_handler.hpp>

#include "server/uploads/transfer_failure.h"

namespace net = boost::asio;
namespace beast = boost::beast;
using tcp = net::ip::tcp;

namespace {

constexpr std::size_t MAX_HEADER_BYTES = 16 * 1024;
constexpr std::size_t HEADER_READ_PIECE = 4096;
constexpr std::size_t LINGER_MAX_BYTES = 64 * 1024 * 1024;
constexpr std::size_t DRAIN_PIECE = 64 * 1024;

bool is_parse_error(const beast::error_code& ec)
{
    return ec.category() == http::make_error_code(http::error::bad_target).category() &&
           ec != http::error::end_of_stream && ec != http::error::partial_message;
}

using Clock = ConnectionActivity::Clock;

}  // namespace

HttpSession::HttpSession(tcp::socket&& socket, const Router& router, std::shared_ptr<ConnectionActivity> activity,
                         const std::string& own_host_name, const ServerLimits& limits, WorkerPool& workers,
                         const std::atomic<bool>& stopping)
    : stream_(std::move(socket)),
      router_(router),
      workers_(workers),
      stopping_(stopping),
      activity_(std::move(activity)),
      own_host_name_(own_host_name),
      writer_(stream_, *activity_, limits.kernel_send)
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

// --- reading a request's header ----------------------------------------------------------

void HttpSession::read_header()
{
    header_ = std::make_unique<RequestBody::HeaderParser>();
    header_->header_limit(MAX_HEADER_BYTES);
    // Each kind of route sets its own body limit once the route is known.
    header_->body_limit(boost::none);
    screening_ = {};
    // A kept-alive connection is idle until its next request starts arriving.
    if (!std::exchange(first_request_, false))
        activity_->enter(buffer_.size() > 0 ? ConnectionPhase::header : ConnectionPhase::idle, Clock::now());
    parse_header();
}

// Header bytes are read in pieces so that each piece extends the time the header may take.
void HttpSession::parse_header()
{
    if (buffer_.size() > 0) {
        beast::error_code ec;
        buffer_.consume(header_->put(buffer_.data(), ec));
        if (!ec && header_->is_header_done())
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
        activity_->enter(ConnectionPhase::header, Clock::now());
    activity_->moved(bytes, Clock::now());
    parse_header();
}

// --- screening it, and reading its body ---------------------------------------------------

void HttpSession::on_header()
{
    const auto& header = header_->get();
    framing_ = {header.version(), header.method() == http::verb::head, header.keep_alive()};
    body_unread_ = header_->chunked() || header_->content_length().value_or(0) > 0;
    const auto body_length = announced_length(*header_);

    screening_ = screen_request(header, body_length, router_, own_host_name_, router_.device_access(), client_address_);
    if (stopping_.load(std::memory_order_relaxed))
        return send(HttpError(http::status::service_unavailable, "The program on the PC is stopping.")
                        .with_code("stopping")
                        .response(screening_.errors()),
                    false);
    if (screening_.refusal)
        return refuse(screening_.refusal, body_length);
    Request request;
    request.header = header;
    request.params = std::move(screening_.params);
    request.client_address = client_address_;
    request.transfer_events = router_.transfer_events();
    if (screening_.device)
        request.device_name = screening_.device->name;
    try {
        body_.emplace(std::move(header_), *screening_.route, std::move(request),
                      RequestBody::Connection{stream_, buffer_, *activity_});
    } catch (...) {
        return refuse(std::current_exception(), body_length);
    }
    body_->read([self = shared_from_this()](RequestBody::Outcome outcome, beast::error_code ec) {
        self->on_body(outcome, ec);
    });
}

void HttpSession::on_body(RequestBody::Outcome outcome, beast::error_code ec)
{
    switch (outcome) {
    case RequestBody::Outcome::complete:
        body_unread_ = body_->left_unread();
        return send(body_->answer(), true);
    case RequestBody::Outcome::malformed:
        return refuse(http::status::bad_request, false);
    case RequestBody::Outcome::refused:
        // Or a disk that failed: a form upload keeps nothing, a resumable one what was stored.
        return send(body_->failure_answer(), false);
    case RequestBody::Outcome::read_failed:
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

// --- answering ---------------------------------------------------------------------------

void HttpSession::refuse(http::status status, bool connection_usable)
{
    send(HttpError(status).response(screening_.errors()), connection_usable);
}

// A request turned away from its header. An upload turned away for want of room is worth
// telling the person at the PC, who can make room; other refusals are the client's business.
void HttpSession::refuse(const std::exception_ptr& refusal, std::optional<std::uint64_t> body_length)
{
    auto* events = router_.transfer_events();
    if (events && failure_of(refusal) == TransferFailure::disk_full) {
        TransferReport(*events, upload_info(body_length, client_address_, screening_.device ? screening_.device->name : std::string())).fail(TransferFailure::disk_full);
    }
    send(error_response(refusal, screening_.errors()), true);
}

void HttpSession::send(Response&& response, bool may_continue)
{
    // Temporary files the handler did not move into place go as soon as the answer is known.
    body_.reset();
    if (response.made_by_worker)
        return send_from_worker(std::move(response.made_by_worker), may_continue);
    framing_.keep_alive = framing_.keep_alive && may_continue && !body_unread_;
    writer_.write(std::move(response), framing_, [self = shared_from_this()](bool whole) { self->on_sent(whole); });
}

// The connection waits, reading nothing, while a worker makes its answer; the job holds it.
void HttpSession::send_from_worker(std::function<Response()> make, bool may_continue)
{
    workers_.post([self = shared_from_this(), make = std::move(make), may_continue, errors = screening_.errors()] {
        Response made;
        try {
            made = make();
        } catch (...) {
            made = error_response(std::current_exception(), errors);
        }
        net::post(self->stream_.get_executor(), [self, may_continue, made = std::move(made)]() mutable {
            self->send(std::move(made), may_continue);
        });
    });
}

void HttpSession::on_sent(bool whole)
{
    if (!whole || !framing_.keep_alive)
        return close();
    read_header();
}

// --- closing -----------------------------------------------------------------------------

void HttpSession::close()
{
    body_.reset();
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    activity_->enter(ConnectionPhase::closing, Clock::now());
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
