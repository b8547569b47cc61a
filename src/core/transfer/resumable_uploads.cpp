#include "core/platform/crypto.h"
#include "core/platform/file.h"
#include "core/transfer/resumable_uploads.h"

#include <algorithm>
#include <set>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/clock.h"
#include "core/store/replace_file.h"
#include "core/transfer/transfer_files.h"
#include "core/transfer/transfer_tree.h"
#include "core/platform/utf8_path.h"

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

// Files of the folder that belong to no upload may belong to another running copy that is
// just creating one; they go once they are this old.
constexpr double ORPHAN_SECONDS = 600;

const char* refusal_text(ResumableRefusal reason)
{
    switch (reason) {
    case ResumableRefusal::unknown: return "no such upload";
    case ResumableRefusal::busy: return "the upload is being written to";
    case ResumableRefusal::wrong_offset: return "the offset does not match the upload";
    case ResumableRefusal::too_long: return "more bytes than the upload's length";
    case ResumableRefusal::too_many: return "too many unfinished uploads";
    case ResumableRefusal::no_space: return "not enough free disk space";
    }
    return "refused";
}

bool is_upload_id(std::string_view text)
{
    const auto hex_digit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return text.size() == 32 && std::all_of(text.begin(), text.end(), hex_digit);
}

// 128 random bits: an id that nobody on the network can guess.
std::string random_upload_id() { return hex(random_bytes(16)); }

std::optional<json> read_json_file(const fs::path& path)
{
    const auto text = read_replaced_file(path);
    if (!text)
        return std::nullopt;
    json value = json::parse(*text, nullptr, false);
    if (value.is_discarded() || !value.is_object())
        return std::nullopt;
    return value;
}

}  // namespace

ResumableRefused::ResumableRefused(ResumableRefusal reason) : std::runtime_error(refusal_text(reason)), reason_(reason)
{
}

struct ResumableUploads::Upload {
    std::string id;
    std::string filename;
    // A file of a folder: its pick, the top folder the phone named, and the folders it goes
    // into, the top one as given here.
    std::string pick;
    std::string asked_top;
    std::vector<std::string> folders;
    std::uint64_t length = 0;
    std::uint64_t offset = 0;
    double last_progress = 0;
    std::optional<std::string> stored_name;
    bool writing = false;  // a writer, or storing, holds it
    bool ended = false;    // terminated while held: its files go when it is let go

    ResumableState snapshot() const { return {length, offset, last_progress + EXPIRY_SECONDS, stored_name}; }
};

ResumableUploads::ResumableUploads(DataFolders folders, FreeSpace free_space)
    : folders_(std::move(folders)), free_space_(std::move(free_space))
{
    load();
}

fs::path ResumableUploads::bytes_path(const std::string& id) const { return folders_.resumable() / (id + ".part"); }

fs::path ResumableUploads::state_path(const std::string& id) const { return folders_.resumable() / (id + ".json"); }

std::uint64_t ResumableUploads::room() const { return upload_room(free_space_, folders_.received()); }

std::string ResumableUploads::top_folder_for(const FolderPlace& place) const
{
    const std::string& asked = place.folders.front();
    std::set<std::string> taken;
    for (const auto& [id, upload] : uploads_) {
        if (upload->folders.empty())
            continue;
        if (upload->pick == place.pick && upload->asked_top == asked)
            return upload->folders.front();
        taken.insert(upload->folders.front());
    }
    // Free on the disk and not promised to another pick whose first file is still coming.
    const auto free = [&](const fs::path& candidate) {
        return !taken.contains(utf8_of(candidate.filename())) && !exists_at(candidate);
    };
    return utf8_of(free_target_path(folders_.received(), asked, free).filename());
}

std::string ResumableUploads::create(std::string_view filename, std::uint64_t length,
                                     const std::optional<FolderPlace>& place)
{
    if (length > room())
        throw ResumableRefused(ResumableRefusal::no_space);
    std::lock_guard lock(mutex_);
    remove_expired();
    const auto unfinished = std::count_if(uploads_.begin(), uploads_.end(),
                                          [](const auto& entry) { return !entry.second->stored_name; });
    if (static_cast<std::size_t>(unfinished) >= MAX_UNFINISHED)
        throw ResumableRefused(ResumableRefusal::too_many);

    fs::create_directories(folders_.resumable());
    auto upload = std::make_shared<Upload>();
    upload->filename = filename;
    upload->length = length;
    upload->last_progress = now_seconds();
    if (place) {
        upload->pick = place->pick;
        upload->asked_top = place->folders.front();
        upload->folders = place->folders;
        upload->folders.front() = top_folder_for(*place);
    }
    for (;;) {
        upload->id = random_upload_id();
        if (auto file = platform::File::create_new(bytes_path(upload->id))) {
            file->close();
            break;
        }
    }
    try {
        save_state(*upload);
    } catch (...) {
        remove_files(upload->id);
        throw;
    }
    uploads_.emplace(upload->id, upload);
    return upload->id;
}

ResumableState ResumableUploads::state(const std::string& id)
{
    std::unique_lock lock(mutex_);
    auto upload = find(id);
    if (!upload)
        throw ResumableRefused(ResumableRefusal::unknown);
    // Bytes all there but not stored: a store that failed earlier, or an empty upload.
    if (upload->offset == upload->length && !upload->stored_name && !upload->writing) {
        upload->writing = true;
        lock.unlock();
        try {
            store(*upload);
        } catch (...) {
            release(*upload);
            throw;
        }
        release(*upload);
        lock.lock();
    }
    return upload->snapshot();
}

ResumableUploads::Writer ResumableUploads::write_from(const std::string& id, std::uint64_t offset)
{
    std::lock_guard lock(mutex_);
    auto upload = find(id);
    if (!upload)
        throw ResumableRefused(ResumableRefusal::unknown);
    if (upload->writing)
        throw ResumableRefused(ResumableRefusal::busy);
    if (offset != upload->offset || upload->stored_name)
        throw ResumableRefused(ResumableRefusal::wrong_offset);
    platform::File file = platform::File::open_append(bytes_path(id));
    upload->writing = true;
    return Writer(*this, upload, std::move(file), upload->offset, upload->length);
}

bool ResumableUploads::terminate(const std::string& id)
{
    std::lock_guard lock(mutex_);
    auto upload = find(id);
    if (!upload)
        return false;
    uploads_.erase(id);
    if (upload->writing)
        upload->ended = true;
    else
        remove_files(id);
    return true;
}

void ResumableUploads::load()
{
    std::error_code ec;
    std::set<std::string> known;
    for (const auto& entry : fs::directory_iterator(folders_.resumable(), ec)) {
        const std::string id = entry.path().stem().string();
        if (entry.path().extension() != ".json" || !is_upload_id(id))
            continue;
        const auto saved = read_json_file(entry.path());
        auto upload = std::make_shared<Upload>();
        upload->id = id;
        try {
            if (!saved)
                continue;
            upload->filename = saved->at("filename").get<std::string>();
            upload->length = saved->at("length").get<std::uint64_t>();
            if (saved->contains("folders")) {
                upload->pick = saved->at("pick").get<std::string>();
                upload->asked_top = saved->at("asked_top").get<std::string>();
                upload->folders = saved->at("folders").get<std::vector<std::string>>();
                if (upload->folders.empty())
                    continue;
            }
            if (saved->contains("stored_name"))
                upload->stored_name = saved->at("stored_name").get<std::string>();
            const auto state_stat = platform::stat_path(entry.path());
            upload->last_progress = state_stat ? state_stat->mtime : 0;
            if (upload->stored_name) {
                upload->offset = upload->length;
            } else {
                const auto bytes = platform::stat_path(bytes_path(id));
                if (!bytes || !bytes->regular || bytes->size > upload->length)
                    continue;
                upload->offset = bytes->size;
                upload->last_progress = std::max(upload->last_progress, bytes->mtime);
            }
        } catch (const std::exception&) {
            continue;  // unreadable state: the files go as orphans
        }
        known.insert(id);
        uploads_.emplace(id, std::move(upload));
    }
    const double now = now_seconds();
    for (const auto& entry : fs::directory_iterator(folders_.resumable(), ec)) {
        if (known.contains(entry.path().stem().string()))
            continue;
        try {
            const auto stat = platform::stat_path(entry.path());
            if (stat && stat->regular && now - stat->mtime > ORPHAN_SECONDS)
                fs::remove(entry.path());
        } catch (const fs::filesystem_error&) {
            // Left for the next start.
        }
    }
    remove_expired();
}

void ResumableUploads::save_state(const Upload& upload) const
{
    json state{{"filename", upload.filename}, {"length", upload.length}};
    if (!upload.folders.empty()) {
        state["pick"] = upload.pick;
        state["asked_top"] = upload.asked_top;
        state["folders"] = upload.folders;
    }
    if (upload.stored_name)
        state["stored_name"] = *upload.stored_name;
    replace_file(state_path(upload.id), state.dump());
}

void ResumableUploads::remove_files(const std::string& id) const
{
    std::error_code ignored;
    fs::remove(bytes_path(id), ignored);
    fs::remove(state_path(id), ignored);
}

std::shared_ptr<ResumableUploads::Upload> ResumableUploads::find(const std::string& id)
{
    const auto it = uploads_.find(id);
    if (it == uploads_.end())
        return nullptr;
    const auto& upload = it->second;
    if (!upload->writing && now_seconds() - upload->last_progress > EXPIRY_SECONDS) {
        remove_files(id);
        uploads_.erase(it);
        return nullptr;
    }
    return upload;
}

void ResumableUploads::remove_expired()
{
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        const std::string id = it->first;
        ++it;
        find(id);
    }
}

void ResumableUploads::store(Upload& upload)
{
    // The bytes reach the disk before the file takes its name, also those that an earlier run
    // wrote and may have left in the system's cache.
    {
        platform::File bytes = platform::File::open_write(bytes_path(upload.id));
        disk_flush::flush_file(bytes);
    }
    std::string name;
    try {
        if (upload.folders.empty()) {
            name = save_upload_file(UploadedFile{upload.filename, bytes_path(upload.id)}, folders_.received());
        } else {
            const fs::path folder = make_tree_folders(folders_.received(), upload.folders);
            name = save_upload_file(UploadedFile{upload.filename, bytes_path(upload.id)}, folder);
        }
    } catch (...) {
        // A save that fails once the bytes have left takes them with it: with nothing left to
        // resume, the upload is forgotten, so that the client hears 404 and starts again.
        std::error_code ec;
        if (!fs::exists(bytes_path(upload.id), ec) && !ec) {
            std::lock_guard lock(mutex_);
            uploads_.erase(upload.id);
            upload.ended = true;
        }
        throw;
    }
    for (auto it = upload.folders.rbegin(); it != upload.folders.rend(); ++it)
        name = *it + "/" + name;
    {
        std::lock_guard lock(mutex_);
        upload.stored_name = name;
        upload.offset = upload.length;
        upload.last_progress = now_seconds();
    }
    try {
        save_state(upload);
    } catch (const std::exception&) {
        // The file is safe in the received folder; only a HEAD after a restart would miss it.
    }
}

void ResumableUploads::release(Upload& upload)
{
    std::lock_guard lock(mutex_);
    upload.writing = false;
    if (upload.ended) {
        remove_files(upload.id);
        return;
    }
    if (upload.stored_name)
        return;
    // A write cut off half-way may have stored part of its piece: the file says how much.
    try {
        if (const auto bytes = platform::stat_path(bytes_path(upload.id)))
            upload.offset = std::min<std::uint64_t>(bytes->size, upload.length);
    } catch (const fs::filesystem_error&) {
        // The count kept while writing stands.
    }
}

// --- Writer --------------------------------------------------------------------------------

ResumableUploads::Writer::Writer(ResumableUploads& store, std::shared_ptr<Upload> upload, platform::File file,
                                 std::uint64_t offset, std::uint64_t length)
    : store_(&store),
      upload_(std::move(upload)),
      file_(std::move(file)),
      offset_(offset),
      length_(length),
      write_behind_(offset)
{
}

ResumableUploads::Writer::Writer(Writer&& other) noexcept
    : store_(other.store_),
      upload_(std::move(other.upload_)),
      file_(std::move(other.file_)),
      offset_(other.offset_),
      length_(other.length_),
      write_behind_(other.write_behind_)
{
    other.file_.reset();
}

ResumableUploads::Writer::~Writer() { let_go(); }

void ResumableUploads::Writer::write(std::string_view bytes)
{
    if (bytes.size() > length_ - offset_)
        throw ResumableRefused(ResumableRefusal::too_long);
    file_->write(bytes.data(), bytes.size());
    offset_ += bytes.size();
    write_behind_.wrote(*file_, offset_);
    std::lock_guard lock(store_->mutex_);
    upload_->offset = offset_;
    upload_->last_progress = now_seconds();
}

// Both are fixed when the upload is made, so they are read without the lock.
const std::string& ResumableUploads::Writer::id() const { return upload_->id; }

const std::string& ResumableUploads::Writer::filename() const { return upload_->filename; }

ResumableState ResumableUploads::Writer::finish()
{
    file_->close();
    file_.reset();
    bool ended = false;
    {
        std::lock_guard lock(store_->mutex_);
        ended = upload_->ended;
    }
    if (offset_ == length_ && !ended)
        store_->store(*upload_);
    ResumableState state;
    {
        std::lock_guard lock(store_->mutex_);
        state = upload_->snapshot();
    }
    let_go();
    return state;
}

void ResumableUploads::Writer::let_go() noexcept
{
    if (!upload_)
        return;
    file_.reset();
    store_->release(*upload_);
    upload_.reset();
}
