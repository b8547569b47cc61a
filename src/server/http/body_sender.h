#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include "core/platform/file.h"
#include "server/http/body_source.h"
#include "server/http/connection_activity.h"
#include "server/http/http_response.h"
#include "core/transfer/transfer_events.h"

// Sends an answer's body: a stretch of an open file, inside the kernel where the platform can
// (sendfile), else by reading pieces and writing them to the socket; or a body made as it goes,
// a piece at a time. A large body goes out a turn at a time, so other connections of the same
// event loop are served meanwhile.
// Held by shared_ptr: every wait it starts holds it as well, so that a wait that ends after the
// answer is over (its timer, say) still finds it whole.
class BodySender final : public std::enable_shared_from_this<BodySender> {
public:
    // Called once: true when every byte went out, false when the connection or the file failed.
    using Done = std::function<void(bool sent_whole)>;

    // Made before the answer's header is written: with the kernel send, the header then waits
    // for the file's first bytes instead of leaving in a frame of its own.
    // `report`, when given, hears of the body's progress and whether it went out whole.
    // `stream` and `activity` are the connection's, which `done` keeps alive.
    BodySender(boost::beast::tcp_stream& stream, FileSlice slice, bool kernel_send, ConnectionActivity& activity,
               std::unique_ptr<TransferReport> report = nullptr);
    BodySender(boost::beast::tcp_stream& stream, std::unique_ptr<BodySource> source, ConnectionActivity& activity,
               std::unique_ptr<TransferReport> report = nullptr);
    BodySender(const BodySender&) = delete;
    BodySender& operator=(const BodySender&) = delete;

    // Sends the body. `done` may keep the connection alive: it travels with every wait.
    void send(Done done);

private:
    void send_piece(Done done);
    void send_by_kernel(Done done);
    void send_by_read_and_write(Done done);
    std::size_t read_piece();
    void wait_until_writable(Done done);
    void finish(const Done& done, bool sent_whole);
    void moved(std::size_t bytes);

    boost::beast::tcp_stream& stream_;
    std::optional<platform::File> file_;  // or source_
    std::unique_ptr<BodySource> source_;
    std::uint64_t offset_ = 0;  // in the file
    std::uint64_t length_ = 0;  // still to send
    bool kernel_send_;
    bool corked_ = false;
    ConnectionActivity& activity_;  // how much must go out by when
    std::unique_ptr<TransferReport> report_;
    boost::asio::steady_timer writable_timer_;
    bool waiting_to_write_ = false;
    std::unique_ptr<char[]> piece_;
};
