#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

// How long the server waits on a client, how many it serves at once, and how it sends files.
// The figures leave a phone on weak Wi-Fi far inside them: its request header arrives in one
// or two packets within a second, and even a poor link moves tens of KiB a second. A client
// that drips bytes to hold connections open is far outside them.
struct ServerLimits {
    // A request header must arrive within header_timeout, extended by header_extension for
    // each header_extension_bytes that have arrived, but never beyond header_max. A small body
    // (settings, a text) gets the same from its start.
    std::chrono::milliseconds header_timeout{20000};
    std::chrono::milliseconds header_extension{1000};
    std::size_t header_extension_bytes = 500;
    std::chrono::milliseconds header_max{30000};
    // A kept-alive connection waiting for its next request. Browsers open a new one at once.
    std::chrono::milliseconds idle_timeout{15000};
    // Upload and download bodies must move min_transfer_bytes in every transfer_window: 1 KiB/s
    // on average, with a minute for a phone that pauses while it changes access points.
    std::uint64_t min_transfer_bytes = 60 * 1024;
    std::chrono::milliseconds transfer_window{60000};
    // A phone's browser opens 6 to 8 connections; 32 leaves room for several tabs and the
    // resumable uploads. Past it, a client's further connections are closed at once.
    int max_connections_per_address = 32;
    // When all are taken, a new connection closes the one that shows the least progress.
    int max_connections = 768;
    // Files go out inside the kernel where the platform can; off, they are read and written
    // in pieces, as on platforms without it.
    bool kernel_send = true;
};
