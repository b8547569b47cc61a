#include "ui/models/transfer_rows.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "core/transfer/file_info.h"
#include "core/store/paired_devices.h"
#include "core/platform/platform.h"
#include "ui/qt_text.h"
#include "ui/window_numbers.h"

namespace {

using Kind = TransferEventKind;

bool is_end(Kind kind) { return kind == Kind::finished || kind == Kind::failed || kind == Kind::cancelled; }

QString files_label(const TransferInfo& info)
{
    if (info.file_name.empty())
        return TransferRows::tr("files");
    if (info.file_count > 1)
        return TransferRows::tr("%1 and %n more", nullptr, static_cast<int>(info.file_count - 1))
            .arg(qt_text(info.file_name));
    return qt_text(info.file_name);
}

QString clock_label(std::chrono::system_clock::time_point at)
{
    const std::tm local = platform::local_time(std::chrono::system_clock::to_time_t(at));
    char text[16];
    std::strftime(text, sizeof text, "%H:%M", &local);
    return text;
}

QString time_left_label(double seconds)
{
    const auto whole = static_cast<long long>(std::ceil(seconds));
    if (whole < 60)
        return TransferRows::tr("%n s left", nullptr, static_cast<int>(std::max(whole, 1LL)));
    const long long minutes = (whole + 59) / 60;
    if (minutes < 60)
        return TransferRows::tr("%n min left", nullptr, static_cast<int>(minutes));
    return TransferRows::tr("%1 h %2 min left").arg(minutes / 60).arg(minutes % 60);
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

QString failure_text(const TransferRow& row)
{
    const bool upload = row.info.direction == TransferDirection::upload;
    switch (row.failure) {
    case TransferFailure::none:
        return {};
    case TransferFailure::connection_lost:
        return upload ? TransferRows::tr("the phone went away before the file was complete")
                      : TransferRows::tr("the phone went away");
    case TransferFailure::disk_full:
        return TransferRows::tr("the PC's disk is full");
    case TransferFailure::refused:
        return TransferRows::tr("the phone sent something the PC could not read");
    case TransferFailure::storage_error:
        if (row.info.direction == TransferDirection::share)
            return TransferRows::tr("the file could not be copied");
        return upload ? TransferRows::tr("the file could not be written on the PC")
                      : TransferRows::tr("the file could not be read on the PC");
    case TransferFailure::incomplete:
        return TransferRows::tr("the phone sent only part of it");
    }
    return {};
}

namespace {

// A copy into the shared folder: "Preparing beach.mov for the phone · 42 %" while it runs.
QString copy_row_text(const TransferRow& row, const QString& what, const QString& at)
{
    switch (row.state) {
    case Kind::started:
    case Kind::progress:
        return TransferRows::tr("Preparing %1 for the phone").arg(what) + " · " +
               (row.percent() ? TransferRows::tr("%1 %").arg(*row.percent()) : window_size_text(row.done_bytes));
    case Kind::finished:
        return TransferRows::tr("%1 is ready for the phone since %2").arg(what, at);
    case Kind::failed:
        return TransferRows::tr("✗ Copy of %1 failed: %2").arg(what, failure_text(row));
    case Kind::cancelled:
        return TransferRows::tr("Copy of %1 cancelled").arg(what);
    }
    return what;
}

}  // namespace

QString transfer_row_text(const TransferRow& row)
{
    const bool upload = row.info.direction == TransferDirection::upload;
    const QString what = files_label(row.info);
    if (row.info.direction == TransferDirection::share)
        return copy_row_text(row, what, clock_label(row.ended_wall));
    const QString who = qt_text(sender_label(row.info.device_name, row.info.client_address));
    const QString at = clock_label(row.ended_wall);
    switch (row.state) {
    case Kind::started:
    case Kind::progress: {
        QString text = (upload ? TransferRows::tr("↑ %1 from %2") : TransferRows::tr("↓ %1 to %2")).arg(what, who);
        if (const auto percent = row.percent())
            text += " · " + TransferRows::tr("%1 %").arg(*percent);
        else
            text += " · " + window_size_text(row.done_bytes);
        if (row.bytes_per_second > 0) {
            const auto rate = static_cast<std::uintmax_t>(row.bytes_per_second);
            text += " · " + TransferRows::tr("%1/s").arg(window_size_text(rate));
            if (row.info.total_bytes && *row.info.total_bytes > row.done_bytes)
                text += " · " + time_left_label(static_cast<double>(*row.info.total_bytes - row.done_bytes) /
                                                row.bytes_per_second);
        }
        return text;
    }
    case Kind::finished:
        if (upload)
            return TransferRows::tr("✓ %1 received from %2 at %3").arg(what, who, at);
        if (!row.info.whole_file)
            return TransferRows::tr("Part of %1 sent to %2 at %3").arg(what, who, at);
        return TransferRows::tr("%1 downloaded by %2 at %3").arg(what, who, at);
    case Kind::failed:
        if (row.info.resumable &&
            (row.failure == TransferFailure::connection_lost || row.failure == TransferFailure::incomplete))
            return TransferRows::tr("Paused: %1 from %2 at %3 %; it goes on when the phone sends the rest")
                .arg(what, who, QString::number(row.percent().value_or(0)));
        return (upload ? TransferRows::tr("✗ %1 from %2 failed: %3") : TransferRows::tr("✗ %1 to %2 failed: %3"))
            .arg(what, who, failure_text(row));
    case Kind::cancelled:
        return (upload ? TransferRows::tr("%1 from %2 was cancelled on the phone")
                       : TransferRows::tr("%1 to %2 was cancelled on the phone"))
            .arg(what, who);
    }
    return what;
}
