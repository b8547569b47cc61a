#include <gtest/gtest.h>

#include "ui/models/transfer_rows.h"

using Kind = TransferEventKind;
using namespace std::chrono_literals;

namespace {

const auto T0 = std::chrono::steady_clock::time_point{} + 1000s;

TransferEvent event(Kind kind, std::uint64_t id, std::uint64_t done, std::chrono::milliseconds after,
                    TransferFailure failure = TransferFailure::none)
{
    TransferEvent e;
    e.kind = kind;
    e.id = id;
    e.info.file_name = "clip.mp4";
    e.info.client_address = "192.168.1.23";
    e.info.total_bytes = 100u << 20;
    e.done_bytes = done;
    e.failure = failure;
    e.at = T0 + after;
    return e;
}

}  // namespace

TEST(TransferRows, ARunningUploadShowsPercentSpeedAndTimeLeft)
{
    TransferRows rows;
    rows.apply(event(Kind::started, 1, 0, 0ms));
    const TransferRow* row = rows.apply(event(Kind::progress, 1, 10u << 20, 1000ms));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(transfer_row_text(*row).toStdString(), "↑ clip.mp4 from 192.168.1.23 · 10 % · 10.0 MB/s · 9 s left");
    EXPECT_EQ(rows.overall_percent(), 10);

    // A second transfer of unknown size counts in neither the percent nor the total.
    TransferEvent chunked = event(Kind::started, 2, 0, 1000ms);
    chunked.info.total_bytes.reset();
    chunked.info.file_count = 3;
    row = rows.apply(chunked);
    EXPECT_EQ(transfer_row_text(*row).toStdString(), "↑ clip.mp4 and 2 more from 192.168.1.23 · 0 B");
    EXPECT_EQ(rows.overall_percent(), 10);
}

TEST(TransferRows, EndsReadInPlainWords)
{
    struct Case {
        TransferDirection direction;
        Kind kind;
        TransferFailure failure;
        bool resumable;
        bool whole;
        std::string starts;
        // The phone names its files: a name that looks like a placeholder stays as it is.
        std::string name = "clip.mp4";
    };
    const Case cases[] = {
        {TransferDirection::upload, Kind::finished, TransferFailure::none, false, true, "✓ clip.mp4 received from 192.168.1.23 at "},
        {TransferDirection::download, Kind::finished, TransferFailure::none, false, true, "clip.mp4 downloaded by 192.168.1.23 at "},
        {TransferDirection::download, Kind::finished, TransferFailure::none, false, false, "Part of clip.mp4 sent to 192.168.1.23 at "},
        {TransferDirection::upload, Kind::failed, TransferFailure::disk_full, false, true, "✗ clip.mp4 from 192.168.1.23 failed: the PC's disk is full"},
        {TransferDirection::upload, Kind::failed, TransferFailure::connection_lost, false, true,
         "✗ clip.mp4 from 192.168.1.23 failed: the phone went away before the file was complete"},
        {TransferDirection::download, Kind::failed, TransferFailure::connection_lost, false, true,
         "✗ clip.mp4 to 192.168.1.23 failed: the phone went away"},
        {TransferDirection::upload, Kind::failed, TransferFailure::connection_lost, true, true,
         "Paused: clip.mp4 from 192.168.1.23 at 50 %; it goes on when the phone sends the rest"},
        {TransferDirection::upload, Kind::failed, TransferFailure::disk_full, true, true,
         "✗ clip.mp4 from 192.168.1.23 failed: the PC's disk is full"},
        {TransferDirection::upload, Kind::failed, TransferFailure::connection_lost, true, true,
         "Paused: %2 draft %3.mp4 from 192.168.1.23 at 50 %;", "%2 draft %3.mp4"},
    };
    for (const auto& c : cases) {
        TransferRows rows;
        TransferEvent start = event(Kind::started, 1, 0, 0ms);
        start.info.direction = c.direction;
        start.info.resumable = c.resumable;
        start.info.whole_file = c.whole;
        start.info.file_name = c.name;
        rows.apply(start);
        TransferEvent end = start;
        end.kind = c.kind;
        end.failure = c.failure;
        end.done_bytes = 50u << 20;
        end.at = T0 + 2s;
        const TransferRow* row = rows.apply(end);
        EXPECT_TRUE(transfer_row_text(*row).toStdString().starts_with(c.starts)) << transfer_row_text(*row).toStdString();
        EXPECT_FALSE(rows.any_running());
        EXPECT_EQ(rows.overall_percent(), std::nullopt);
    }
}

TEST(TransferRows, PiecesOfOneResumableUploadShareARowAndEndedRowsGoInTime)
{
    TransferRows rows;
    TransferEvent first = event(Kind::started, 1, 0, 0ms);
    first.resume_key = "abc";
    first.info.resumable = true;
    rows.apply(first);
    TransferEvent paused = first;
    paused.kind = Kind::failed;
    paused.failure = TransferFailure::connection_lost;
    paused.done_bytes = 30u << 20;
    rows.apply(paused);
    TransferEvent resumed = first;
    resumed.id = 7;
    resumed.done_bytes = 30u << 20;
    resumed.info.start_bytes = 30u << 20;
    rows.apply(resumed);
    ASSERT_EQ(rows.rows().size(), 1u);
    EXPECT_TRUE(rows.any_running());
    EXPECT_EQ(rows.overall_percent(), 30);

    // The phone gives up: the row says so and goes after a while.
    TransferEvent cancelled;
    cancelled.kind = Kind::cancelled;
    cancelled.id = 9;
    cancelled.resume_key = "abc";
    cancelled.at = T0 + 5s;
    const TransferRow* row = rows.apply(cancelled);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(transfer_row_text(*row).toStdString(), "clip.mp4 from 192.168.1.23 was cancelled on the phone");
    // An end for something never shown makes no row.
    cancelled.id = 10;
    cancelled.resume_key = "other";
    EXPECT_EQ(rows.apply(cancelled), nullptr);

    rows.forget_old(T0 + 5s + TransferRows::FAILED_KEPT);
    EXPECT_EQ(rows.rows().size(), 1u);
    rows.forget_old(T0 + 6s + TransferRows::FAILED_KEPT);
    EXPECT_TRUE(rows.rows().empty());
}
