#include "server/http/request_body.h"

#include <string_view>
#include <utility>

#include <boost/asio/write.hpp>
#include <boost/beast/http/read.hpp>

#include "core/text.h"
#include "server/uploads/multipart_reader.h"
#include "server/uploads/multipart_upload.h"
#include "server/uploads/stream_upload.h"

namespace net = boost::asio;
namespace beast = boost::beast;

namespace {

const std::string_view CONTINUE_100 = "HTTP/1.1 100 Continue\r\n\r\n";

using Clock = ConnectionActivity::Clock;

}  // namespace

std::optional<std::uint64_t> announced_length(const RequestBody::HeaderParser& parser)
{
    const auto length = parser.content_length();
    if (parser.chunked() || !length)
        return std::nullopt;
    return *length;
}

TransferInfo upload_info(std::optional<std::uint64_t> body_length, const std::string& client_address,
                         const std::string& device_name)
{
    TransferInfo info;
    info.direction = TransferDirection::upload;
    info.client_address = client_address;
    info.device_name = device_name;
    info.total_bytes = body_length;
    return info;
}

RequestBody::Whole::Whole(HeaderParser&& header, std::size_t limit) : parser(std::move(header))
{
    parser.body_limit(limit);
}

RequestBody::RequestBody(std::unique_ptr<HeaderParser> header, const Route& route, Request request,
                         Connection connection)
    : route_(route),
      request_(std::move(request)),
      connection_(connection),
      has_body_(header->chunked() || header->content_length().value_or(0) > 0),
      expects_continue_(has_body_ && iequals(request_.header[http::field::expect], "100-continue"))
{
    switch (route.body) {
    case BodyKind::small:
        body_.emplace<Whole>(std::move(*header), route.max_small_body);
        return;
    case BodyKind::stream:
        body_.emplace<Streamed>(std::move(header), std::make_unique<StreamUpload>(route.open_sink(request_), route.errors));
        return;
    case BodyKind::multipart: {
        auto boundary = multipart_boundary(request_.header[http::field::content_type]);
        if (!boundary) {
            expects_continue_ = false;
            body_.emplace<Unread>(std::move(header));
            return;
        }
        std::unique_ptr<TransferReport> report;
        if (request_.transfer_events)
            report = std::make_unique<TransferReport>(*request_.transfer_events,
                                                      upload_info(announced_length(*header), request_.client_address, request_.device_name));
        body_.emplace<Streamed>(std::move(header),
                                std::make_unique<MultipartUpload>(std::move(*boundary), route, std::move(report)));
        return;
    }
    }
}

void RequestBody::read(Done done)
{
    if (!expects_continue_)
        return read_body(std::move(done));
    auto& stream = connection_.stream;
    stream.expires_at(connection_.activity.deadline());
    net::async_write(stream, net::buffer(CONTINUE_100.data(), CONTINUE_100.size()),
                     [this, done = std::move(done)](beast::error_code ec, std::size_t) mutable {
                         if (ec)
                             return done(Outcome::read_failed, ec);
                         read_body(std::move(done));
                     });
}

void RequestBody::read_body(Done done)
{
    if (std::holds_alternative<Whole>(body_)) {
        connection_.activity.enter(ConnectionPhase::small_body, Clock::now());
        return read_whole(std::move(done));
    }
    // A resumable upload's request may carry no bytes at all, which its sink must not see.
    auto* streamed = std::get_if<Streamed>(&body_);
    if (!streamed || (route_.body == BodyKind::stream && !has_body_))
        return done(Outcome::complete, {});
    connection_.activity.enter(ConnectionPhase::transfer, Clock::now());
    streamed->reader.emplace(connection_.stream, connection_.buffer, *streamed->header, *streamed->consumer,
                             connection_.activity);
    streamed->reader->read(std::move(done));
}

// Like the header, the body earns its time with the bytes that arrive.
void RequestBody::read_whole(Done done)
{
    auto& parser = std::get<Whole>(body_).parser;
    if (parser.is_done())
        return done(Outcome::complete, {});
    connection_.stream.expires_at(connection_.activity.deadline());
    http::async_read_some(connection_.stream, connection_.buffer, parser,
                          [this, done = std::move(done)](beast::error_code ec, std::size_t bytes) mutable {
                              if (ec)
                                  return done(Outcome::read_failed, ec);
                              connection_.activity.moved(bytes, Clock::now());
                              read_whole(std::move(done));
                          });
}

Response RequestBody::answer()
{
    if (auto* whole = std::get_if<Whole>(&body_)) {
        auto message = whole->parser.release();
        request_.header = std::move(message.base());
        request_.body = std::move(message.body());
        return Router::call(route_, request_);
    }
    if (auto* unread = std::get_if<Unread>(&body_)) {
        request_.header = std::move(unread->header->release().base());
        return Router::call(route_, request_);
    }
    auto& streamed = std::get<Streamed>(body_);
    request_.header = streamed.reader ? streamed.reader->release_header() : std::move(streamed.header->release().base());
    return streamed.consumer->answer(std::move(request_));
}

Response RequestBody::failure_answer() const
{
    if (route_.failed)
        return route_.failed(request_.header, failure());
    return error_response(failure(), route_.errors);
}

std::exception_ptr RequestBody::failure() const
{
    const auto* streamed = std::get_if<Streamed>(&body_);
    return streamed && streamed->reader ? streamed->reader->failure() : nullptr;
}
