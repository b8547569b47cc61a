#include "support/socket_waits.h"

#ifdef _WIN32
#include <winsock2.h>
#else
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#endif

void set_receive_timeout(boost::asio::ip::tcp::socket& socket, std::chrono::milliseconds timeout)
{
#ifdef _WIN32
    // Windows takes the timeout in milliseconds.
    const DWORD milliseconds = static_cast<DWORD>(timeout.count());
    setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&milliseconds),
               sizeof milliseconds);
#else
    timeval value{static_cast<time_t>(timeout.count() / 1000), static_cast<suseconds_t>(timeout.count() % 1000 * 1000)};
    setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &value, sizeof value);
#endif
}

bool readable_within(boost::asio::ip::tcp::socket& socket, std::chrono::milliseconds within)
{
#ifdef _WIN32
    WSAPOLLFD readable{socket.native_handle(), POLLRDNORM, 0};
    return WSAPoll(&readable, 1, static_cast<INT>(within.count())) != 0;
#else
    pollfd readable{socket.native_handle(), POLLIN, 0};
    return poll(&readable, 1, static_cast<int>(within.count())) != 0;
#endif
}
