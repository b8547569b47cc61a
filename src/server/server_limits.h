#pragma once

#include <chrono>

// How long the server waits on a client, how many it serves at once, and how it sends files.
struct ServerLimits {
    // The whole header block must arrive within this, so a client that drips bytes cannot
    // hold a connection for long.
    std::chrono::milliseconds header_timeout{30000};
    // Each piece of a body or an answer must move within this; a stalled transfer is dropped.
    std::chrono::milliseconds transfer_timeout{60000};
    int max_connections = 768;
    // Files go out inside the kernel where the platform can; off, they are read and written
    // in pieces, as on platforms without it.
    bool kernel_send = true;
};
