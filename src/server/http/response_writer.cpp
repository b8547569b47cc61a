#include "server/http/response_writer.h"

#include <ctime>
#include <utility>

#include <boost/beast/http/write.hpp>

namespace beast = boost::beast;

ResponseWriter::ResponseWriter(beast::tcp_stream& stream, ConnectionActivity& activity, bool kernel_send)
    : stream_(stream), activity_(activity), kernel_send_(kernel_send)
{
}

void ResponseWriter::write(Response&& response, Framing framing, Done done)
{
    const std::uint64_t size = response.body_size();
    activity_.enter(ConnectionPhase::transfer, ConnectionActivity::Clock::now());
    stream_.expires_at(activity_.deadline());
    if (!framing.head && !response.file && !response.source) {
        text_.emplace(std::move(response.header), std::move(response.body));
        prepare(*text_, size, framing);
        return http::async_write(stream_, *text_, [this, done = std::move(done)](beast::error_code ec, std::size_t) {
            finish(!ec, done);
        });
    }
    header_.emplace(std::move(response.header));
    prepare(*header_, size, framing);
    if (response.file && !framing.head) {
        body_ = std::make_shared<BodySender>(stream_, std::move(*response.file), kernel_send_, activity_,
                                             std::move(response.transfer));
    } else if (response.source && !framing.head) {
        body_ = std::make_shared<BodySender>(stream_, std::move(response.source), activity_,
                                             std::move(response.transfer));
    }
    http::async_write(stream_, *header_, [this, done = std::move(done)](beast::error_code ec, std::size_t) mutable {
        on_header_sent(ec, std::move(done));
    });
}

template <typename Message>
void ResponseWriter::prepare(Message& message, std::uint64_t body_size, Framing framing)
{
    message.version(framing.version);
    message.keep_alive(framing.keep_alive);
    // 204 and 304 answers have no body and must not claim a length (RFC 9110, 8.6).
    const auto status = message.result();
    if (status != http::status::no_content && status != http::status::not_modified)
        message.content_length(body_size);
    // The Date header also lets the phone page allow for a phone whose clock differs.
    message.set(http::field::date, http_date(std::time(nullptr)));
    // No address of this PC, which may carry a pairing token, goes to another site. Not
    // "no-referrer": browsers then send "Origin: null" with the page's own posts, which the
    // check of other sites' posts must refuse.
    message.set("Referrer-Policy", "same-origin");
}

void ResponseWriter::on_header_sent(beast::error_code ec, Done done)
{
    if (ec || !body_)
        return finish(!ec, done);
    // The sender calls back once; the writer lets go of it then, while the sender's own
    // waits may hold it a little longer.
    body_->send([this, done = std::move(done)](bool whole) { finish(whole, done); });
}

void ResponseWriter::finish(bool sent_whole, const Done& done)
{
    text_.reset();
    header_.reset();
    body_.reset();
    done(sent_whole);
}
