#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "core/transfer/transfer_events.h"

// One transfer as the window shows it.
struct TransferRow {
    using Clock = std::chrono::steady_clock;

    std::uint64_t id = 0;
    std::string resume_key;
    TransferInfo info;
    std::uint64_t done_bytes = 0;
    TransferEventKind state = TransferEventKind::started;  // started or progress while it runs
    TransferFailure failure = TransferFailure::none;
    Clock::time_point updated_at;
    Clock::time_point ended_at;
    double bytes_per_second = 0;  // smoothed over the last few updates
    std::chrono::system_clock::time_point ended_wall;  // for "at 14:02"

    bool running() const { return state == TransferEventKind::started || state == TransferEventKind::progress; }
    // How far it is, 0 to 100; nullopt when the end is unknown.
    std::optional<int> percent() const;
};

// The transfers the window shows, built from the server's events: those under way, and
// those that ended a short while ago. Pieces of one resumable upload share a row.
class TransferRows final {
    Q_DECLARE_TR_FUNCTIONS(TransferRows)

public:
    // How long a row stays once its transfer ended.
    static constexpr std::chrono::seconds FINISHED_KEPT{20};
    static constexpr std::chrono::seconds FAILED_KEPT{60};

    // Applies one event; the row it changed, if any.
    const TransferRow* apply(const TransferEvent& event);
    // Drops ended rows older than they are kept.
    void forget_old(TransferRow::Clock::time_point now);

    const std::vector<TransferRow>& rows() const { return rows_; }
    bool any_running() const;
    // Percent of all bytes of the running transfers whose size is known; nullopt without any.
    std::optional<int> overall_percent() const;

private:
    TransferRow* find(const TransferEvent& event);

    std::vector<TransferRow> rows_;
};

// The plain words for a failure, in the window's language.
QString failure_text(const TransferRow& row);

// A row's line: "↑ photo.jpg from 192.168.1.23 · 42 % · 3.1 MB/s · 12 s left" while it runs,
// then what came of it, such as "photo.jpg downloaded by 192.168.1.23 at 14:02"; for a copy
// into the shared folder, "Preparing beach.mov for the phone · 42 %".
QString transfer_row_text(const TransferRow& row);
