#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/uploads/body_consumer.h"
#include "server/http/connection_activity.h"
#include "server/http/router.h"
#include "server/uploads/upload_body.h"

// The body length that the header `parser` read announces; none when chunked or absent.
std::optional<std::uint64_t> announced_length(
    const boost::beast::http::request_parser<boost::beast::http::empty_body>& parser);

// An upload as its request's header describes it, with the body's announced length (none when
// chunked); its names come with its body.
TransferInfo upload_info(std::optional<std::uint64_t> body_length, const std::string& client_address,
                         const std::string& device_name = {});

// The body of one request, read the way its route takes it: whole into memory, streamed into
// an upload, or not at all. Each way owns the parser that reads it, made from the one that
// read the header, and the route's answer comes from what it read.
class RequestBody final {
public:
    using HeaderParser = boost::beast::http::request_parser<boost::beast::http::empty_body>;
    using Outcome = UploadBody::Outcome;
    using Done = UploadBody::Done;

    // The connection the body arrives on; it must outlive the body.
    struct Connection {
        boost::beast::tcp_stream& stream;
        boost::beast::flat_buffer& buffer;  // may hold the body's first bytes already
        ConnectionActivity& activity;
    };

    // Takes over the request whose header `header` read, for `route`, which screened it.
    // `request` is the request as its header gives it. Throws what the route throws when
    // it opens a streamed body's sink.
    RequestBody(std::unique_ptr<HeaderParser> header, const Route& route, Request request, Connection connection);
    RequestBody(const RequestBody&) = delete;
    RequestBody& operator=(const RequestBody&) = delete;

    // Reads the body, after a 100 Continue for a client that waits for one. `done` must keep
    // the connection, and with it this body, alive: it travels with every read.
    void read(Done done);

    // Once complete: the route's answer to the request.
    Response answer();
    // Once complete: whether the client sent bytes that the route did not want.
    bool left_unread() const { return std::holds_alternative<Unread>(body_) && has_body_; }
    // Once refused: what the upload threw, an HttpError or a failure to store the bytes.
    std::exception_ptr failure() const;
    // Once refused: the answer to it, the route's own where it has one.
    Response failure_answer() const;

private:
    // Read whole into memory, within the route's limit.
    struct Whole {
        Whole(HeaderParser&& header, std::size_t limit);
        boost::beast::http::request_parser<boost::beast::http::string_body> parser;
    };
    // Passed as it arrives into the upload that takes it.
    struct Streamed {
        std::unique_ptr<HeaderParser> header;
        std::unique_ptr<BodyConsumer> consumer;
        std::optional<UploadBody> reader;
    };
    // A body the route does not read: a form upload's route sent something other than a form.
    struct Unread {
        std::unique_ptr<HeaderParser> header;
    };

    void read_body(Done done);
    void read_whole(Done done);

    const Route& route_;
    Request request_;
    Connection connection_;
    bool has_body_;
    bool expects_continue_;
    std::variant<std::monostate, Whole, Streamed, Unread> body_;
};
