#include "server/file_body_sender.h"

#include <algorithm>

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include "server/kernel_file_send.h"

namespace net = boost::asio;
namespace beast = boost::beast;
using tcp = net::ip::tcp;

namespace {
// File reads and socket writes of this size keep the cost per byte low.
constexpr std::size_t IO_PIECE = 256 * 1024;
// What the kernel sends of a file in one turn before other connections of the thread get theirs.
constexpr std::size_t KERNEL_SEND_TURN = 2 * 1024 * 1024;
}  // namespace

FileBodySender::FileBodySender(beast::tcp_stream& stream, FileSlice slice, bool kernel_send,
                               ConnectionActivity& activity, std::unique_ptr<TransferReport> report)
    : stream_(stream),
      slice_(std::move(slice)),
      kernel_send_(kernel_send),
      activity_(activity),
      report_(std::move(report)),
      writable_timer_(stream.get_executor())
{
    corked_ = kernel_send_;
    if (corked_)
        hold_partial_frames(stream_.socket().native_handle(), true);
}

void FileBodySender::send(Done done)
{
    // The body may end before this returns, and whoever holds the sender may let go of it then.
    const auto self = shared_from_this();
    if (report_)
        report_->begin();
    send_piece(std::move(done));
}

void FileBodySender::moved(std::size_t bytes)
{
    activity_.moved(bytes, ConnectionActivity::Clock::now());
    if (report_)
        report_->progress(report_->done_bytes() + bytes);
}

void FileBodySender::send_piece(Done done)
{
    if (slice_.length == 0)
        return finish(done, true);
    if (kernel_send_)
        return send_by_kernel(std::move(done));
    send_by_read_and_write(std::move(done));
}

void FileBodySender::send_by_kernel(Done done)
{
    const auto result = kernel_send_file(stream_.socket().native_handle(), slice_.file, slice_.offset,
                                         std::min<std::uint64_t>(slice_.length, KERNEL_SEND_TURN));
    switch (result.status) {
    case KernelSendStatus::sent:
        slice_.offset += result.bytes;
        slice_.length -= result.bytes;
        moved(result.bytes);
        if (slice_.length == 0)
            return finish(done, true);
        return net::post(stream_.get_executor(), [self = shared_from_this(), done = std::move(done)]() mutable {
            self->send_piece(std::move(done));
        });
    case KernelSendStatus::would_block:
        return wait_until_writable(std::move(done));
    case KernelSendStatus::unsupported:
        kernel_send_ = false;
        return send_piece(std::move(done));
    case KernelSendStatus::failed:
        return finish(done, false);
    }
}

void FileBodySender::send_by_read_and_write(Done done)
{
    if (!piece_)
        piece_ = std::make_unique_for_overwrite<char[]>(IO_PIECE);
    std::size_t got = 0;
    try {
        got = slice_.file.read_at(slice_.offset, piece_.get(), std::min<std::uint64_t>(slice_.length, IO_PIECE));
    } catch (...) {
    }
    if (got == 0)
        return finish(done, false);  // the file shrank or failed: the answer cannot be completed
    stream_.expires_at(activity_.deadline());
    net::async_write(stream_, net::buffer(piece_.get(), got),
                     [self = shared_from_this(), done = std::move(done)](beast::error_code ec,
                                                                         std::size_t written) mutable {
                         if (ec)
                             return self->finish(done, false);
                         self->slice_.offset += written;
                         self->slice_.length -= written;
                         self->moved(written);
                         self->send_piece(std::move(done));
                     });
}

// The stream's own timeout covers only its own operations, so this wait has its own timer.
// The timer's handler may run after the write wait's in the same turn, once the answer is
// over: it holds the sender, which says then that it waits no more, and `done`, which holds
// the connection whose socket it would cancel.
void FileBodySender::wait_until_writable(Done done)
{
    waiting_to_write_ = true;
    writable_timer_.expires_at(activity_.deadline());
    writable_timer_.async_wait([self = shared_from_this(), keep = done](beast::error_code ec) {
        if (!ec && self->waiting_to_write_)
            self->stream_.socket().cancel();
    });
    stream_.socket().async_wait(tcp::socket::wait_write,
                                [self = shared_from_this(), done = std::move(done)](beast::error_code ec) mutable {
                                    self->waiting_to_write_ = false;
                                    self->writable_timer_.cancel();
                                    if (ec)
                                        return self->finish(done, false);
                                    self->send_piece(std::move(done));
                                });
}

void FileBodySender::finish(const Done& done, bool sent_whole)
{
    // What the socket held back goes out now; after a failure the connection closes anyway.
    if (sent_whole && std::exchange(corked_, false))
        hold_partial_frames(stream_.socket().native_handle(), false);
    // The report ends here, not whenever the last wait lets go of the sender.
    if (report_ && sent_whole)
        report_->finish();
    else if (report_)
        report_->fail(TransferFailure::connection_lost);
    done(sent_whole);
}
