#include "support/http_client.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include "support/socket_waits.h"

namespace net = boost::asio;
namespace http = boost::beast::http;
using tcp = net::ip::tcp;

namespace {

tcp::socket connect(net::io_context& ioc, unsigned short port)
{
    tcp::socket socket(ioc);
    socket.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
    set_receive_timeout(socket, std::chrono::seconds(5));
    return socket;
}

HttpReply read_reply(tcp::socket& socket)
{
    boost::beast::flat_buffer buffer;
    for (;;) {
        http::response_parser<http::string_body> parser;
        parser.body_limit(64 * 1024 * 1024);
        http::read(socket, buffer, parser);
        // An interim "100 Continue" comes before the answer.
        if (parser.get().result() != http::status::continue_)
            return parser.release();
    }
}

}  // namespace

HttpReply http_request(unsigned short port, http::verb method, const std::string& target, const std::string& body,
                       const HeaderList& headers)
{
    net::io_context ioc;
    tcp::socket socket = connect(ioc, port);
    http::request<http::string_body> request{method, target, 11};
    request.set(http::field::host, "127.0.0.1");
    request.body() = body;
    request.prepare_payload();
    for (const auto& [name, value] : headers)
        request.set(name, value);
    http::write(socket, request);
    if (method == http::verb::head) {
        boost::beast::flat_buffer buffer;
        http::response_parser<http::string_body> parser;
        parser.skip(true);
        http::read(socket, buffer, parser);
        return parser.release();
    }
    return read_reply(socket);
}

HttpReply raw_request(unsigned short port, const std::string& bytes)
{
    net::io_context ioc;
    tcp::socket socket = connect(ioc, port);
    // A server may answer and stop reading before the whole request is sent; read the answer then.
    boost::system::error_code ignored;
    net::write(socket, net::buffer(bytes), ignored);
    return read_reply(socket);
}

std::string multipart_body(const std::vector<std::vector<std::string>>& parts)
{
    std::string body;
    for (const auto& part : parts) {
        body += "--XyZbOuNdArY\r\nContent-Disposition: form-data; name=\"" + part.at(0) + "\"";
        if (!part.at(1).empty())
            body += "; filename=\"" + part.at(1) + "\"\r\nContent-Type: application/octet-stream";
        body += "\r\n\r\n" + part.at(2) + "\r\n";
    }
    return body + "--XyZbOuNdArY--\r\n";
}
