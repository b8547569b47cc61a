#include "ui/transfer_rows.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "core/file_info.h"
#include "core/paired_devices.h"
#include "core/platform.h"

namespace {

using Kind = TransferEventKind;

bool is_end(Kind kind) { return kind == Kind::finished || kind == Kind::failed || kind == Kind::cancelled; }

std::string files_label(const TransferInfo& info)
{
    if (info.file_name.empty())
        return "files";
    if (info.file_count > 1)
        return info.file_name + " and " + std::to_string(info.file_count - 1) + " more";
    return info.file_name;
}

std::string clock_label(std::chrono::system_clock::time_point at)
{
    const std::tm local = platform::local_time(std::chrono::system_clock::to_time_t(at));
    char text[16];
    std::strftime(text, sizeof text, "%H:%M", &local);
    return text;
}

std::string time_left_label(double seconds)
{
    const auto whole = static_cast<long long>(std::ceil(seconds));
    if (whole < 60)
        return std::to_string(std::max(whole, 1LL)) + " s left";
    const long long minutes = (whole + 59) / 60;
    if (minutes < 60)
        return std::to_string(minutes) + " min left";
    return std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min left";
}

}  // namespace

std::optional<int> TransferRow::percent() const
{
    if (!info.total_bytes)
        return std::nullopt;
    if (*info.total_bytes == 0)
        return 100;
    const auto done = std::min(done_bytes, *info.total_bytes);
    return static_cast<int>(done * 100 / *info.total_bytes);
}

TransferRow* TransferRows::find(const TransferEvent& event)
{
    const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const TransferRow& candidate) {
        return candidate.id == event.id || (!event.resume_key.empty() && candidate.resume_key == event.resume_key);
    });
    return row == rows_.end() ? nullptr : &*row;
}

const TransferRow* TransferRows::apply(const TransferEvent& event)
{
    TransferRow* row = find(event);
    if (!row) {
        // An end whose start was never seen (a cancelled upload that showed nothing) has no row.
        if (event.kind != Kind::started)
            return nullptr;
        row = &rows_.emplace_back();
    }
    if (event.kind == Kind::started) {
        // A resumed upload goes on in its row, with a fresh measure of speed.
        row->bytes_per_second = 0;
        row->failure = TransferFailure::none;
    } else if (event.at > row->updated_at && event.done_bytes >= row->done_bytes && row->running()) {
        const double seconds = std::chrono::duration<double>(event.at - row->updated_at).count();
        const double rate = static_cast<double>(event.done_bytes - row->done_bytes) / seconds;
        row->bytes_per_second = row->bytes_per_second == 0 ? rate : 0.7 * row->bytes_per_second + 0.3 * rate;
    }
    row->id = event.id;
    if (!event.resume_key.empty())
        row->resume_key = event.resume_key;
    // A cancellation knows nothing of the file; the row keeps what it had.
    if (event.kind != Kind::cancelled) {
        row->info = event.info;
        row->done_bytes = event.done_bytes;
    }
    row->state = event.kind;
    row->failure = event.failure;
    row->updated_at = event.at;
    if (is_end(event.kind)) {
        row->ended_at = event.at;
        row->ended_wall = std::chrono::system_clock::now();
    }
    return row;
}

void TransferRows::forget_old(TransferRow::Clock::time_point now)
{
    std::erase_if(rows_, [now](const TransferRow& row) {
        if (row.running())
            return false;
        const auto kept = row.state == Kind::finished ? FINISHED_KEPT : FAILED_KEPT;
        return now - row.ended_at > kept;
    });
}

bool TransferRows::any_running() const
{
    return std::any_of(rows_.begin(), rows_.end(), [](const TransferRow& row) { return row.running(); });
}

std::optional<int> TransferRows::overall_percent() const
{
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    bool any = false;
    for (const auto& row : rows_) {
        if (!row.running() || !row.info.total_bytes)
            continue;
        any = true;
        done += std::min(row.done_bytes, *row.info.total_bytes);
        total += *row.info.total_bytes;
    }
    if (!any)
        return std::nullopt;
    return total == 0 ? 100 : static_cast<int>(done * 100 / total);
}

std::string failure_text(const TransferRow& row)
{
    const bool upload = row.info.direction == TransferDirection::upload;
    switch (row.failure) {
    case TransferFailure::none:
        return {};
    case TransferFailure::connection_lost:
        return upload ? "the phone went away before the file was complete" : "the phone went away";
    case TransferFailure::disk_full:
        return "the PC's disk is full";
    case TransferFailure::refused:
        return "the phone sent something the PC could not read";
    case TransferFailure::storage_error:
        return upload ? "the file could not be written on the PC" : "the file could not be read on the PC";
    case TransferFailure::incomplete:
        return "the phone sent only part of it";
    }
    return {};
}

std::string transfer_row_text(const TransferRow& row)
{
    const bool upload = row.info.direction == TransferDirection::upload;
    const std::string what = files_label(row.info);
    const std::string who = sender_label(row.info.device_name, row.info.client_address);
    const std::string at = clock_label(row.ended_wall);
    switch (row.state) {
    case Kind::started:
    case Kind::progress: {
        std::string text = (upload ? "↑ " + what + " from " : "↓ " + what + " to ") + who;
        if (const auto percent = row.percent())
            text += " · " + std::to_string(*percent) + " %";
        else
            text += " · " + file_size_label(row.done_bytes);
        if (row.bytes_per_second > 0) {
            text += " · " + file_size_label(static_cast<std::uintmax_t>(row.bytes_per_second)) + "/s";
            if (row.info.total_bytes && *row.info.total_bytes > row.done_bytes)
                text += " · " + time_left_label(static_cast<double>(*row.info.total_bytes - row.done_bytes) /
                                                row.bytes_per_second);
        }
        return text;
    }
    case Kind::finished:
        if (upload)
            return "✓ " + what + " received from " + who + " at " + at;
        if (!row.info.whole_file)
            return "Part of " + what + " sent to " + who + " at " + at;
        return what + " downloaded by " + who + " at " + at;
    case Kind::failed:
        if (row.info.resumable &&
            (row.failure == TransferFailure::connection_lost || row.failure == TransferFailure::incomplete))
            return "Paused: " + what + " from " + who + " at " + std::to_string(row.percent().value_or(0)) +
                   " %; it goes on when the phone sends the rest";
        return "✗ " + what + (upload ? " from " : " to ") + who + " failed: " + failure_text(row);
    case Kind::cancelled:
        return what + (upload ? " from " : " to ") + who + " was cancelled on the phone";
    }
    return what;
}
