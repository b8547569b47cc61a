#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

// A loopback HTTP server for client tests: answers each path with a fixed raw response, or
// keeps the connection open without a word when the response is SILENT. Records requests.
class CannedHttpServer final {
public:
    static inline const std::string SILENT = "<silent>";

    explicit CannedHttpServer(std::map<std::string, std::string> responses);
    ~CannedHttpServer();

    unsigned short port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    std::vector<std::string> requests();

    // A complete response with the given status line and body.
    static std::string response(const std::string& status, const std::string& body,
                                const std::string& extra_headers = {});

private:
    void serve();
    void answer(boost::asio::ip::tcp::socket& socket);

    std::map<std::string, std::string> responses_;
    boost::asio::io_context ioc_;
    boost::asio::ip::tcp::acceptor acceptor_;
    unsigned short port_;
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::vector<std::shared_ptr<boost::asio::ip::tcp::socket>> held_;
    std::vector<std::thread> connections_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};
