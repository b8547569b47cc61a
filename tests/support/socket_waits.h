#pragma once

#include <chrono>

#include <boost/asio/ip/tcp.hpp>

// Bounded waits on a blocking socket, which Asio's blocking calls do not offer.

// Blocking reads on `socket` fail once they have waited `timeout` for data.
void set_receive_timeout(boost::asio::ip::tcp::socket& socket, std::chrono::milliseconds timeout);

// Whether `socket` has data, its end or an error to read within `within`.
bool readable_within(boost::asio::ip::tcp::socket& socket, std::chrono::milliseconds within);
