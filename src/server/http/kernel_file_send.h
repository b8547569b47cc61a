#pragma once

#include <cstddef>
#include <cstdint>

#include "core/platform/file.h"
#include "core/platform/platform.h"

// Sending a stretch of a file to a socket inside the kernel, without copying it through the
// program: sendfile on Linux.

enum class KernelSendStatus {
    sent,         // `bytes` went out
    would_block,  // the socket's buffer is full: wait until it is writable
    unsupported,  // not here or not for this file: send it some other way
    failed,       // the connection or the file failed, or the file ended early
};

struct KernelSendResult {
    KernelSendStatus status;
    std::size_t bytes = 0;
};

// While held, the socket sends only full frames, so that a header and the file after it leave
// in as few frames as possible (TCP_CORK on Linux); letting go sends what is left at once.
void hold_partial_frames(std::intptr_t socket, bool hold);

// Sends up to `size` bytes of `file` from `offset` to the non-blocking socket `socket`.
KernelSendResult kernel_send_file(std::intptr_t socket, const platform::File& file, std::uint64_t offset,
                                  std::size_t size);
