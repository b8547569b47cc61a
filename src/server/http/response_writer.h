#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/http/connection_activity.h"
#include "server/http/body_sender.h"
#include "server/http/http_response.h"

// Writes a connection's answers, one at a time: the message with a body from memory, or its
// header and then a body from a file or made as it goes, through BodySender. It owns what it
// writes until it is out.
class ResponseWriter final {
public:
    // How an answer is framed for the request it answers.
    struct Framing {
        unsigned version = 11;
        bool head = false;        // a HEAD request: the header only
        bool keep_alive = false;  // the connection goes on after this answer
    };
    // Called once: true when the whole answer went out.
    using Done = std::function<void(bool sent_whole)>;

    // `stream` and `activity` are the connection's, which must outlive the writer.
    ResponseWriter(boost::beast::tcp_stream& stream, ConnectionActivity& activity, bool kernel_send);
    ResponseWriter(const ResponseWriter&) = delete;
    ResponseWriter& operator=(const ResponseWriter&) = delete;

    // Writes `response`. `done` must keep the connection, and with it this writer, alive: it
    // travels with every write.
    void write(Response&& response, Framing framing, Done done);

private:
    template <typename Message>
    void prepare(Message& message, std::uint64_t body_size, Framing framing);
    void on_header_sent(boost::beast::error_code ec, Done done);
    void finish(bool sent_whole, const Done& done);

    boost::beast::tcp_stream& stream_;
    ConnectionActivity& activity_;
    const bool kernel_send_;
    std::optional<boost::beast::http::response<boost::beast::http::string_body>> text_;
    std::optional<boost::beast::http::response<boost::beast::http::empty_body>> header_;
    std::shared_ptr<BodySender> body_;
};
