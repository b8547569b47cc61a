#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/data_folders.h"
#include "core/platform/disk_flush.h"
#include "core/platform/file.h"
#include "core/platform/free_space.h"
#include "core/platform/platform.h"

// Why the store turns a request down.
enum class ResumableRefusal {
    unknown,       // no such upload: never made, ended or expired
    busy,          // bytes are being written to it already
    wrong_offset,  // the client's offset is not the stored one
    too_long,      // more bytes than the upload announced
    too_many,      // the limit of unfinished uploads is reached
    no_space,      // the announced size does not fit on the disk
};

class ResumableRefused final : public std::runtime_error {
public:
    explicit ResumableRefused(ResumableRefusal reason);
    ResumableRefusal reason() const { return reason_; }

private:
    ResumableRefusal reason_;
};

struct ResumableState {
    std::uint64_t length = 0;
    std::uint64_t offset = 0;
    double expires = 0;                      // seconds since the Unix epoch
    // Once whole: its name in the received folder, or its path there, parts separated by
    // '/', when it came in a folder ("Holiday/Day 1/b.jpg").
    std::optional<std::string> stored_name;
};

// Where a file of a folder that the phone sends goes: the folders it was in, and the pick
// it came with. The files of one pick share a top folder in the received folder; another
// pick of a folder of the same name gets a new one ("Holiday_1").
struct FolderPlace {
    std::string pick;                  // the same for every file of one pick
    std::vector<std::string> folders;  // portable names, the top folder first; not empty
};

// Uploads that arrive in any number of pieces, over any number of connections and runs of
// the program. Their bytes wait beside their state in the resumable folder, out of both
// lists; when the last byte is there the file is stored in the received folder as any
// upload is. Safe to use from several threads.
class ResumableUploads final {
public:
    static constexpr std::size_t MAX_UNFINISHED = 64;
    static constexpr double EXPIRY_SECONDS = 24 * 60 * 60;

    class Writer;

    // Picks up the uploads an earlier run left unfinished and removes expired ones.
    explicit ResumableUploads(DataFolders folders, FreeSpace free_space = disk_free_space);
    ResumableUploads(const ResumableUploads&) = delete;
    ResumableUploads& operator=(const ResumableUploads&) = delete;

    // The largest upload the received folder's disk can take now.
    std::uint64_t room() const;
    // Starts an upload of `length` bytes for `filename` (UTF-8), into the folders of `place`
    // when given; returns its id, 32 hex digits. Throws ResumableRefused (too_many, no_space)
    // or filesystem_error.
    std::string create(std::string_view filename, std::uint64_t length, const std::optional<FolderPlace>& place = {});
    // Where an upload stands. An upload whose bytes are all there is stored first, so a
    // state with the full offset always names a stored file. Throws ResumableRefused(unknown),
    // or filesystem_error when storing fails.
    ResumableState state(const std::string& id);
    // Takes the bytes that follow `offset`, one writer per upload at a time. Throws
    // ResumableRefused (unknown, busy, wrong_offset) or filesystem_error.
    Writer write_from(const std::string& id, std::uint64_t offset);
    // Ends an upload and removes its bytes (once a running writer lets go); false when there
    // is no such upload.
    bool terminate(const std::string& id);

private:
    struct Upload;

    std::filesystem::path bytes_path(const std::string& id) const;
    std::filesystem::path state_path(const std::string& id) const;
    void load();
    void save_state(const Upload& upload) const;
    void remove_files(const std::string& id) const;
    // The upload of `id` when it is live; an expired one is removed. Needs mutex_.
    std::shared_ptr<Upload> find(const std::string& id);
    void remove_expired();
    // The received folder's top folder for the files of `place`: the one its pick has, else
    // a free name. Needs mutex_.
    std::string top_folder_for(const FolderPlace& place) const;
    // Stores a whole upload in the received folder; the caller holds its writing flag. Throws
    // what the save throws; when the bytes have left by then, the upload is forgotten.
    void store(Upload& upload);
    void release(Upload& upload);

    DataFolders folders_;
    FreeSpace free_space_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Upload>> uploads_;
};

// The right to append to one upload, held while one request's bytes arrive.
class ResumableUploads::Writer final {
public:
    Writer(Writer&& other) noexcept;
    Writer& operator=(Writer&&) = delete;
    ~Writer();

    // Appends `bytes`. Throws ResumableRefused(too_long), writing nothing, when they would go
    // past the announced length; filesystem_error when the disk fails (what was written
    // before stays).
    void write(std::string_view bytes);
    std::uint64_t offset() const { return offset_; }
    std::uint64_t length() const { return length_; }
    // The upload's id and the client's name for its file.
    const std::string& id() const;
    const std::string& filename() const;
    // The request is over: stores the file when the last byte has arrived, and lets go.
    // The state after.
    ResumableState finish();

private:
    friend class ResumableUploads;
    Writer(ResumableUploads& store, std::shared_ptr<Upload> upload, platform::File file, std::uint64_t offset,
           std::uint64_t length);
    void let_go() noexcept;

    ResumableUploads* store_;
    std::shared_ptr<Upload> upload_;
    std::optional<platform::File> file_;
    std::uint64_t offset_;
    std::uint64_t length_;
    disk_flush::WriteBehind write_behind_;
};
