#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/buffer_body.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>

#include "server/uploads/body_consumer.h"
#include "server/http/connection_activity.h"

// Reads a streamed request body from the connection into a BodyConsumer. A body of known
// length is read straight into the consumer's room with large socket reads; a chunked one
// goes through the HTTP parser.
class UploadBody final {
public:
    enum class Outcome {
        complete,     // the body was read whole and the consumer took it
        malformed,    // not a valid multipart body: answer 400
        refused,      // the consumer refused it or could not store it: `failure()` says why
        read_failed,  // the connection failed; `error` says how
    };
    // Called once, when the body is over one way or another.
    using Done = std::function<void(Outcome outcome, boost::beast::error_code error)>;

    // Takes over the request whose header `header` has read; `buffer` may hold the start of
    // the body already. `header`, `consumer` and `activity` must outlive this.
    UploadBody(boost::beast::tcp_stream& stream, boost::beast::flat_buffer& buffer,
               boost::beast::http::request_parser<boost::beast::http::empty_body>& header, BodyConsumer& consumer,
               ConnectionActivity& activity);
    UploadBody(const UploadBody&) = delete;
    UploadBody& operator=(const UploadBody&) = delete;

    // Reads the body. `done` may keep the connection alive: it travels with every read.
    void read(Done done);

    // Once complete: the request's header.
    boost::beast::http::request_header<> release_header();
    // Once refused: what the consumer threw, an HttpError or a failure to store the bytes.
    const std::exception_ptr& failure() const { return failure_; }

private:
    void read_known_length(Done done);
    void read_chunked(Done done);
    void on_chunked_piece(Done done, boost::beast::error_code ec);
    // Hands bytes read into the consumer's room on; false (and `done` called) when the
    // consumer did not take them.
    bool pass_to_consumer(const Done& done, std::size_t bytes, bool body_complete);

    boost::beast::tcp_stream& stream_;
    boost::beast::flat_buffer& buffer_;
    ConnectionActivity& activity_;  // how much must arrive by when
    BodyConsumer& consumer_;
    boost::beast::http::request_parser<boost::beast::http::empty_body>& header_;
    // A chunked body is read through a parser of its own, made from the header's.
    std::optional<boost::beast::http::request_parser<boost::beast::http::buffer_body>> chunked_;
    std::exception_ptr failure_;
    std::uint64_t left_ = 0;       // body bytes not yet passed to the consumer
    std::size_t pending_ = 0;      // bytes read into the consumer's room, not yet passed on
    std::size_t chunked_room_ = 0; // room the parser was given for a chunked body
};
