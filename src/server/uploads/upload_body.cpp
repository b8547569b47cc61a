#include "server/uploads/upload_body.h"

#include <algorithm>
#include <span>
#include <utility>

#include <boost/beast/http/read.hpp>

#include "server/uploads/multipart_reader.h"

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

UploadBody::UploadBody(beast::tcp_stream& stream, beast::flat_buffer& buffer,
                       http::request_parser<http::empty_body>& header, BodyConsumer& consumer,
                       ConnectionActivity& activity)
    : stream_(stream), buffer_(buffer), activity_(activity), consumer_(consumer), header_(header)
{
    if (header.chunked()) {
        chunked_.emplace(std::move(header));
        chunked_->body_limit(boost::none);
        return;
    }
    left_ = header.content_length().value_or(0);
    // Reading the header may have taken the start of the body with it.
    const std::size_t early = std::min<std::uint64_t>(buffer_.size(), left_);
    net::buffer_copy(net::buffer(consumer_.prepare().data(), early), buffer_.data());
    buffer_.consume(early);
    pending_ = early;
    activity_.moved(early, ConnectionActivity::Clock::now());
}

void UploadBody::read(Done done)
{
    if (chunked_)
        return read_chunked(std::move(done));
    read_known_length(std::move(done));
}

http::request_header<> UploadBody::release_header()
{
    return chunked_ ? std::move(chunked_->release().base()) : std::move(header_.release().base());
}

// Passes what arrived on once half a buffer is there or the body is complete.
void UploadBody::read_known_length(Done done)
{
    const std::size_t wanted = std::min<std::uint64_t>(consumer_.prepare().size(), left_);
    if (pending_ == wanted || pending_ >= BodyConsumer::BATCH_BYTES) {
        left_ -= pending_;
        if (!pass_to_consumer(done, std::exchange(pending_, 0), left_ == 0))
            return;
        if (left_ == 0)
            return done(Outcome::complete, {});
        return read_known_length(std::move(done));
    }
    const std::span<char> room = consumer_.prepare().subspan(pending_, wanted - pending_);
    stream_.expires_at(activity_.deadline());
    stream_.async_read_some(net::buffer(room.data(), room.size()),
                            [this, done = std::move(done)](beast::error_code ec, std::size_t bytes) mutable {
                                if (ec) {
                                    // What arrived before the failure still goes to the
                                    // consumer, which may keep it: a resumable upload does.
                                    if (pending_ > 0)
                                        pass_to_consumer([](Outcome, beast::error_code) {}, std::exchange(pending_, 0),
                                                         false);
                                    return done(Outcome::read_failed, ec);
                                }
                                pending_ += bytes;
                                activity_.moved(bytes, ConnectionActivity::Clock::now());
                                read_known_length(std::move(done));
                            });
}

// Chunked bodies, which phones do not send, go through the parser in whatever pieces arrive.
void UploadBody::read_chunked(Done done)
{
    const std::span<char> room = consumer_.prepare();
    auto& body = chunked_->get().body();
    body.data = room.data();
    body.size = room.size();
    chunked_room_ = room.size();
    stream_.expires_at(activity_.deadline());
    http::async_read_some(stream_, buffer_, *chunked_,
                          [this, done = std::move(done)](beast::error_code ec, std::size_t bytes) mutable {
                              activity_.moved(bytes, ConnectionActivity::Clock::now());
                              on_chunked_piece(std::move(done), ec);
                          });
}

void UploadBody::on_chunked_piece(Done done, beast::error_code ec)
{
    if (ec == http::error::need_buffer)
        ec = {};
    if (ec)
        return done(Outcome::read_failed, ec);
    const std::size_t received = chunked_room_ - chunked_->get().body().size;
    if (!pass_to_consumer(done, received, chunked_->is_done()))
        return;
    if (!chunked_->is_done())
        return read_chunked(std::move(done));
    done(Outcome::complete, {});
}

bool UploadBody::pass_to_consumer(const Done& done, std::size_t bytes, bool body_complete)
{
    try {
        consumer_.commit(bytes);
        if (body_complete)
            consumer_.finish();
        return true;
    } catch (const MultipartError&) {
        done(Outcome::malformed, {});
    } catch (...) {
        failure_ = std::current_exception();
        done(Outcome::refused, {});
    }
    return false;
}
