#include "server/http/body_sender.h"

#include <algorithm>

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include "server/http/kernel_file_send.h"

namespace net = boost::asio;
namespace beast = boost::beast;
using tcp = net::ip::tcp;

namespace {
// File reads and socket writes of this size keep the cost per byte low.
constexpr std::size_t IO_PIECE = 256 * 1024;
// What the kernel sends of a file in one turn before other connections of the thread get theirs.
constexpr std::size_t KERNEL_SEND_TURN = 2 * 1024 * 1024;
}  // namespace

BodySender::BodySender(beast::tcp_stream& stream, FileSlice slice, bool kernel_send, ConnectionActivity& activity,
                       std::unique_ptr<TransferReport> report)
    : stream_(stream),
      file_(std::move(slice.file)),
      offset_(slice.offset),
      length_(slice.length),
      kernel_send_(kernel_send),
      activity_(activity),
      report_(std::move(report)),
      writable_timer_(stream.get_executor())
{
    corked_ = kernel_send_;
    if (corked_)
        hold_partial_frames(stream_.socket().native_handle(), true);
}

BodySender::BodySender(beast::tcp_stream& stream, std::unique_ptr<BodySource> source, ConnectionActivity& activity,
                       std::unique_ptr<TransferReport> report)
    : stream_(stream),
      source_(std::move(source)),
      length_(source_->size()),
      kernel_send_(false),
      activity_(activity),
      report_(std::move(report)),
      writable_timer_(stream.get_executor())
{
}

void BodySender::send(Done done)
{
    // The body may end before this returns, and whoever holds the sender may let go of it then.
    const auto self = shared_from_this();
    if (report_)
        report_->begin();
    send_piece(std::move(done));
}

void BodySender::moved(std::size_t bytes)
{
    activity_.moved(bytes, ConnectionActivity::Clock::now());
    if (report_)
        report_->progress(report_->done_bytes() + bytes);
}

void BodySender::send_piece(Done done)
{
    if (length_ == 0)
        return finish(done, true);
    if (kernel_send_)
        return send_by_kernel(std::move(done));
    send_by_read_and_write(std::move(done));
}

void BodySender::send_by_kernel(Done done)
{
    const auto result = kernel_send_file(stream_.socket().native_handle(), *file_, offset_,
                                         std::min<std::uint64_t>(length_, KERNEL_SEND_TURN));
    switch (result.status) {
    case KernelSendStatus::sent:
        offset_ += result.bytes;
        length_ -= result.bytes;
        moved(result.bytes);
        if (length_ == 0)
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

void BodySender::send_by_read_and_write(Done done)
{
    if (!piece_)
        piece_ = std::make_unique_for_overwrite<char[]>(IO_PIECE);
    const std::size_t got = read_piece();
    if (got == 0)
        return finish(done, false);  // the file shrank or failed: the answer cannot be completed
    stream_.expires_at(activity_.deadline());
    net::async_write(stream_, net::buffer(piece_.get(), got),
                     [self = shared_from_this(), done = std::move(done)](beast::error_code ec,
                                                                         std::size_t written) mutable {
                         if (ec)
                             return self->finish(done, false);
                         self->offset_ += written;
                         self->length_ -= written;
                         self->moved(written);
                         self->send_piece(std::move(done));
                     });
}

// The next piece of the body into piece_; 0 when it cannot be had.
std::size_t BodySender::read_piece()
{
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(length_, IO_PIECE));
    try {
        if (source_)
            return source_->read(piece_.get(), wanted);
        return file_->read_at(offset_, piece_.get(), wanted);
    } catch (...) {
        return 0;
    }
}

// The stream's own timeout covers only its own operations, so this wait has its own timer.
// The timer's handler may run after the write wait's in the same turn, once the answer is
// over: it holds the sender, which says then that it waits no more, and `done`, which holds
// the connection whose socket it would cancel.
void BodySender::wait_until_writable(Done done)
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

void BodySender::finish(const Done& done, bool sent_whole)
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
