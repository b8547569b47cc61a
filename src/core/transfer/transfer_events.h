#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// A phone's upload or download, or a copy the window makes into the shared folder for the phone.
enum class TransferDirection { upload, download, share };

enum class TransferEventKind { started, progress, finished, failed, cancelled };

// Why a transfer failed, in terms a person can be told.
enum class TransferFailure {
    none,
    connection_lost,  // the phone went away or stopped sending
    disk_full,        // the PC has no room for the file
    refused,          // the request was turned down (a malformed body, say)
    storage_error,    // the file could not be written or read
    incomplete,       // a resumable upload's request ended before its file did
};

// What one transfer is: fixed when it starts, except the upload's names, which a multipart
// body reveals as it arrives.
struct TransferInfo {
    TransferDirection direction = TransferDirection::upload;
    std::string file_name;        // an upload: the phone's name for its first file; else the file's name
    std::size_t file_count = 1;   // an upload: the files seen in the body so far
    std::string folder;           // a download: "shared" or "received"
    std::string client_address;   // the phone's IP address
    std::string device_name;      // the paired device, when known ("iPhone · Safari")
    std::optional<std::uint64_t> total_bytes;  // where the transfer ends, when known
    std::uint64_t start_bytes = 0;             // where it began: a resumed upload or a byte range
    bool whole_file = true;       // a download: the whole file, not a range of it
    bool resumable = false;       // an upload that the phone can continue after a break
};

struct TransferEvent {
    TransferEventKind kind = TransferEventKind::started;
    std::uint64_t id = 0;             // the transfer's, unique in this run
    std::string resume_key;           // a resumable upload's id, the same for every piece of it
    TransferInfo info;
    std::uint64_t done_bytes = 0;     // how far it is, counted like total_bytes
    TransferFailure failure = TransferFailure::none;
    std::vector<std::string> saved_names;  // a finished upload: its names in the received folder
    std::chrono::steady_clock::time_point at;
};

// Where server threads report transfers for whoever shows them. Posting takes a short lock and
// never waits for the reader. The queue holds at most `capacity` progress events; past that
// new progress events are dropped, but started and ended events are always kept.
class TransferEvents final {
public:
    static constexpr std::size_t DEFAULT_CAPACITY = 1024;

    explicit TransferEvents(std::size_t capacity = DEFAULT_CAPACITY) : capacity_(capacity) {}
    TransferEvents(const TransferEvents&) = delete;
    TransferEvents& operator=(const TransferEvents&) = delete;

    // A number for a new transfer.
    std::uint64_t next_id();
    void post(TransferEvent event);
    // Every event posted since the last call, oldest first.
    std::vector<TransferEvent> take();
    // Progress events dropped so far because the queue was full.
    std::uint64_t dropped() const;

private:
    const std::size_t capacity_;
    mutable std::mutex mutex_;
    std::deque<TransferEvent> queue_;
    std::size_t progress_queued_ = 0;
    std::uint64_t dropped_ = 0;
    std::uint64_t last_id_ = 0;
};

// One transfer as it goes: posts its start, its progress at most every PROGRESS_INTERVAL, and
// one end. A report that was begun and goes without an end posts a failure: the connection
// went. Used by one thread at a time.
class TransferReport final {
public:
    static constexpr std::chrono::milliseconds PROGRESS_INTERVAL{100};

    TransferReport(TransferEvents& events, TransferInfo info, std::string resume_key = {});
    ~TransferReport();
    TransferReport(const TransferReport&) = delete;
    TransferReport& operator=(const TransferReport&) = delete;

    // Posts the start; later calls do nothing.
    void begin();
    // Where the transfer stands; posted when the last post is old enough.
    void progress(std::uint64_t done_bytes);
    // What an upload's body has shown of its files so far.
    void name_files(std::string first_name, std::size_t count);
    // A finished upload's stored names.
    void saved_as(std::string name) { saved_names_.push_back(std::move(name)); }
    bool has_saved() const { return !saved_names_.empty(); }
    void finish();
    void fail(TransferFailure failure);
    void cancel();

    bool ended() const { return ended_; }
    std::uint64_t id() const { return id_; }
    std::uint64_t done_bytes() const { return done_; }

private:
    void post(TransferEventKind kind, TransferFailure failure = TransferFailure::none);
    void end(TransferEventKind kind, TransferFailure failure);

    TransferEvents& events_;
    std::uint64_t id_;
    std::string resume_key_;
    TransferInfo info_;
    std::uint64_t done_;
    std::vector<std::string> saved_names_;
    std::chrono::steady_clock::time_point last_post_{};
    bool begun_ = false;
    bool ended_ = false;
};
