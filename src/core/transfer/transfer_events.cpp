#include "core/transfer/transfer_events.h"

#include <utility>

std::uint64_t TransferEvents::next_id()
{
    std::lock_guard lock(mutex_);
    return ++last_id_;
}

void TransferEvents::post(TransferEvent event)
{
    const bool is_progress = event.kind == TransferEventKind::progress;
    std::lock_guard lock(mutex_);
    if (is_progress) {
        if (progress_queued_ >= capacity_) {
            ++dropped_;
            return;
        }
        ++progress_queued_;
    }
    queue_.push_back(std::move(event));
}

std::vector<TransferEvent> TransferEvents::take()
{
    std::deque<TransferEvent> taken;
    {
        std::lock_guard lock(mutex_);
        taken.swap(queue_);
        progress_queued_ = 0;
    }
    return {std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end())};
}

std::uint64_t TransferEvents::dropped() const
{
    std::lock_guard lock(mutex_);
    return dropped_;
}

TransferReport::TransferReport(TransferEvents& events, TransferInfo info, std::string resume_key)
    : events_(events),
      id_(events.next_id()),
      resume_key_(std::move(resume_key)),
      info_(std::move(info)),
      done_(info_.start_bytes)
{
}

TransferReport::~TransferReport()
{
    if (begun_ && !ended_)
        end(TransferEventKind::failed, TransferFailure::connection_lost);
}

void TransferReport::begin()
{
    if (begun_)
        return;
    begun_ = true;
    post(TransferEventKind::started);
}

void TransferReport::progress(std::uint64_t done_bytes)
{
    done_ = done_bytes;
    if (!begun_ || ended_)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_post_ < PROGRESS_INTERVAL)
        return;
    post(TransferEventKind::progress);
}

void TransferReport::name_files(std::string first_name, std::size_t count)
{
    info_.file_name = std::move(first_name);
    info_.file_count = count;
}

void TransferReport::finish() { end(TransferEventKind::finished, TransferFailure::none); }

void TransferReport::fail(TransferFailure failure) { end(TransferEventKind::failed, failure); }

void TransferReport::cancel() { end(TransferEventKind::cancelled, TransferFailure::none); }

void TransferReport::end(TransferEventKind kind, TransferFailure failure)
{
    if (ended_)
        return;
    begin();
    ended_ = true;
    post(kind, failure);
}

void TransferReport::post(TransferEventKind kind, TransferFailure failure)
{
    TransferEvent event;
    event.kind = kind;
    event.id = id_;
    event.resume_key = resume_key_;
    event.info = info_;
    event.done_bytes = done_;
    event.failure = failure;
    if (kind == TransferEventKind::finished)
        event.saved_names = saved_names_;
    event.at = std::chrono::steady_clock::now();
    last_post_ = event.at;
    events_.post(std::move(event));
}
