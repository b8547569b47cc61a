#include "server/http/kernel_file_send.h"

#ifdef __linux__
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/sendfile.h>
#include <sys/socket.h>

#include <cerrno>

void hold_partial_frames(std::intptr_t socket, bool hold)
{
    const int value = hold ? 1 : 0;
    ::setsockopt(static_cast<int>(socket), IPPROTO_TCP, TCP_CORK, &value, sizeof value);
}

KernelSendResult kernel_send_file(std::intptr_t socket, const platform::File& file, std::uint64_t offset,
                                  std::size_t size)
{
    off_t from = static_cast<off_t>(offset);
    for (;;) {
        const ssize_t sent = ::sendfile(static_cast<int>(socket), static_cast<int>(file.native_handle()), &from, size);
        if (sent > 0)
            return {KernelSendStatus::sent, static_cast<std::size_t>(sent)};
        if (sent == 0)
            return {KernelSendStatus::failed};  // the file is shorter than it was
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return {KernelSendStatus::would_block};
        if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
            return {KernelSendStatus::unsupported};
        return {KernelSendStatus::failed};
    }
}

#else

void hold_partial_frames(std::intptr_t, bool) {}

KernelSendResult kernel_send_file(std::intptr_t, const platform::File&, std::uint64_t, std::size_t)
{
    return {KernelSendStatus::unsupported};
}

#endif
