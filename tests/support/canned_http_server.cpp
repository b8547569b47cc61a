#include "support/canned_http_server.h"

#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

namespace net = boost::asio;
using tcp = net::ip::tcp;

CannedHttpServer::CannedHttpServer(std::map<std::string, std::string> responses)
    : responses_(std::move(responses)), acceptor_(ioc_, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0))
{
    port_ = acceptor_.local_endpoint().port();
    thread_ = std::thread([this] { serve(); });
}

CannedHttpServer::~CannedHttpServer()
{
    // A blocking accept is not woken by closing the acceptor: wake it with one last client.
    stopping_ = true;
    boost::system::error_code ignored;
    {
        tcp::socket wake(ioc_);
        wake.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port_), ignored);
    }
    thread_.join();
    acceptor_.close(ignored);
    {
        std::lock_guard lock(mutex_);
        for (auto& socket : held_)
            socket->close(ignored);
    }
    for (auto& connection : connections_)
        connection.join();
}

std::vector<std::string> CannedHttpServer::requests()
{
    std::lock_guard lock(mutex_);
    return requests_;
}

std::string CannedHttpServer::response(const std::string& status, const std::string& body,
                                       const std::string& extra_headers)
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extra_headers + "\r\n" + body;
}

void CannedHttpServer::serve()
{
    for (;;) {
        auto socket = std::make_shared<tcp::socket>(ioc_);
        boost::system::error_code ec;
        acceptor_.accept(*socket, ec);
        if (ec || stopping_)
            return;
        {
            std::lock_guard lock(mutex_);
            held_.push_back(socket);
        }
        // Each connection on its own thread: a client may open one and leave it idle.
        connections_.emplace_back([this, socket] { answer(*socket); });
    }
}

void CannedHttpServer::answer(tcp::socket& socket)
{
    boost::system::error_code ec;
    {
        net::streambuf buffer;
        net::read_until(socket, buffer, "\r\n\r\n", ec);
        if (ec)
            return;
        const std::string head(net::buffers_begin(buffer.data()), net::buffers_end(buffer.data()));
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(head);
        }
        const auto path_start = head.find(' ') + 1;
        const std::string path = head.substr(path_start, head.find(' ', path_start) - path_start);
        const auto found = responses_.find(path);
        const std::string reply = found == responses_.end() ? response("404 Not Found", "") : found->second;
        if (reply == SILENT)
            return;  // held open, without a word, until the server goes
        net::write(socket, net::buffer(reply), ec);
        socket.shutdown(tcp::socket::shutdown_both, ec);
        socket.close(ec);
    }
}
