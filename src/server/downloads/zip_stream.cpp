#include "server/downloads/zip_stream.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <zlib.h>

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t MAX16 = 0xFFFF;
constexpr std::uint32_t MAX32 = 0xFFFFFFFF;
constexpr std::uint16_t FLAG_DESCRIPTOR = 0x0008;  // CRC and sizes follow the data
constexpr std::uint16_t FLAG_UTF8 = 0x0800;
constexpr std::uint16_t ZIP64_EXTRA = 0x0001;
// Made on Unix (3) by a writer of version 4.5, which the zip64 records need.
constexpr std::uint16_t MADE_BY = (3 << 8) | 45;

void put16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

void put64(std::string& out, std::uint64_t value)
{
    put32(out, static_cast<std::uint32_t>(value));
    put32(out, static_cast<std::uint32_t>(value >> 32));
}

bool is_folder(const ZipEntry& entry) { return entry.name.ends_with('/'); }

// Too large for the 32-bit fields: the sizes go into a zip64 extra field.
bool is_big(const ZipEntry& entry) { return entry.size >= MAX32; }

std::uint16_t flags_of(const ZipEntry& entry) { return is_folder(entry) ? FLAG_UTF8 : FLAG_UTF8 | FLAG_DESCRIPTOR; }

// The MS-DOS date and time of the zip format, in local time as archivers show it; the format
// starts in 1980.
std::pair<std::uint16_t, std::uint16_t> dos_date_time(std::time_t mtime)
{
    const std::tm t = platform::local_time(mtime);
    if (t.tm_year < 80)
        return {(1 << 5) | 1, 0};
    const auto date = static_cast<std::uint16_t>(((t.tm_year - 80) << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday);
    const auto time = static_cast<std::uint16_t>((t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2));
    return {date, time};
}

std::string local_header(const ZipEntry& entry)
{
    const bool big = is_big(entry);
    const auto [date, time] = dos_date_time(entry.mtime);
    std::string out;
    put32(out, 0x04034b50);
    put16(out, big ? 45 : 20);
    put16(out, flags_of(entry));
    put16(out, 0);  // stored
    put16(out, time);
    put16(out, date);
    // The CRC comes in the descriptor. The sizes are known, and given here too, for readers
    // that read the zip as it comes rather than from its directory.
    put32(out, 0);
    put32(out, big ? MAX32 : static_cast<std::uint32_t>(entry.size));
    put32(out, big ? MAX32 : static_cast<std::uint32_t>(entry.size));
    put16(out, static_cast<std::uint32_t>(entry.name.size()));
    put16(out, big ? 20 : 0);
    out += entry.name;
    if (big) {
        put16(out, ZIP64_EXTRA);
        put16(out, 16);
        put64(out, entry.size);
        put64(out, entry.size);
    }
    return out;
}

std::string descriptor(const ZipEntry& entry, std::uint32_t crc)
{
    std::string out;
    put32(out, 0x08074b50);
    put32(out, crc);
    if (is_big(entry)) {
        put64(out, entry.size);
        put64(out, entry.size);
    } else {
        put32(out, static_cast<std::uint32_t>(entry.size));
        put32(out, static_cast<std::uint32_t>(entry.size));
    }
    return out;
}

std::size_t descriptor_size(const ZipEntry& entry)
{
    if (is_folder(entry))
        return 0;
    return is_big(entry) ? 24 : 16;
}

std::string central_header(const ZipEntry& entry, std::uint32_t crc, std::uint64_t offset)
{
    const bool big = is_big(entry);
    const bool beyond_4g = offset >= MAX32;
    const auto [date, time] = dos_date_time(entry.mtime);
    const std::uint32_t extra = big || beyond_4g ? 4 + (big ? 16 : 0) + (beyond_4g ? 8 : 0) : 0;
    std::string out;
    put32(out, 0x02014b50);
    put16(out, MADE_BY);
    put16(out, big || beyond_4g ? 45 : 20);
    put16(out, flags_of(entry));
    put16(out, 0);
    put16(out, time);
    put16(out, date);
    put32(out, crc);
    put32(out, big ? MAX32 : static_cast<std::uint32_t>(entry.size));
    put32(out, big ? MAX32 : static_cast<std::uint32_t>(entry.size));
    put16(out, static_cast<std::uint32_t>(entry.name.size()));
    put16(out, extra);
    put16(out, 0);  // comment
    put16(out, 0);  // disk
    put16(out, 0);  // internal attributes
    // Unix permissions above, and the MS-DOS folder attribute below for archivers on Windows.
    put32(out, is_folder(entry) ? (040755u << 16) | 0x10 : 0100644u << 16);
    put32(out, beyond_4g ? MAX32 : static_cast<std::uint32_t>(offset));
    out += entry.name;
    if (extra != 0) {
        put16(out, ZIP64_EXTRA);
        put16(out, extra - 4);
        if (big) {
            put64(out, entry.size);
            put64(out, entry.size);
        }
        if (beyond_4g)
            put64(out, offset);
    }
    return out;
}

bool needs_zip64_end(std::uint64_t count, std::uint64_t central_offset, std::uint64_t central_size)
{
    return count >= MAX16 || central_offset >= MAX32 || central_size >= MAX32;
}

std::string end_records(std::uint64_t count, std::uint64_t central_offset, std::uint64_t central_size)
{
    std::string out;
    if (needs_zip64_end(count, central_offset, central_size)) {
        put32(out, 0x06064b50);
        put64(out, 44);  // the record's size after this field
        put16(out, MADE_BY);
        put16(out, 45);
        put32(out, 0);
        put32(out, 0);
        put64(out, count);
        put64(out, count);
        put64(out, central_size);
        put64(out, central_offset);
        // The locator, which says where the record above starts.
        put32(out, 0x07064b50);
        put32(out, 0);
        put64(out, central_offset + central_size);
        put32(out, 1);
    }
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<std::uint32_t>(std::min<std::uint64_t>(count, MAX16)));
    put16(out, static_cast<std::uint32_t>(std::min<std::uint64_t>(count, MAX16)));
    put32(out, static_cast<std::uint32_t>(std::min<std::uint64_t>(central_size, MAX32)));
    put32(out, static_cast<std::uint32_t>(std::min<std::uint64_t>(central_offset, MAX32)));
    put16(out, 0);
    return out;
}

[[noreturn]] void changed(const fs::path& path)
{
    throw fs::filesystem_error("file changed while it was zipped", path,
                               std::make_error_code(std::errc::resource_unavailable_try_again));
}

}  // namespace

ZipStream::ZipStream(std::vector<ZipEntry> entries)
    : entries_(std::move(entries)), crcs_(entries_.size(), 0), offsets_(entries_.size(), 0)
{
    // The headers are made here as they will be sent, only to be measured: the length is then
    // exact by construction.
    std::uint64_t at = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const ZipEntry& entry = entries_[i];
        offsets_[i] = at;
        at += local_header(entry).size() + (is_folder(entry) ? 0 : entry.size) + descriptor_size(entry);
    }
    central_offset_ = at;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        central_size_ += central_header(entries_[i], 0, offsets_[i]).size();
    size_ = central_offset_ + central_size_ + end_records(entries_.size(), central_offset_, central_size_).size();
    if (entries_.empty()) {
        phase_ = Phase::end;
        pending_ = end_records(0, central_offset_, central_size_);
    } else {
        pending_ = local_header(entries_[0]);
    }
}

std::size_t ZipStream::read(char* buffer, std::size_t capacity)
{
    std::size_t filled = 0;
    while (filled < capacity && phase_ != Phase::done) {
        if (pending_at_ < pending_.size()) {
            const std::size_t n = std::min(capacity - filled, pending_.size() - pending_at_);
            std::memcpy(buffer + filled, pending_.data() + pending_at_, n);
            pending_at_ += n;
            filled += n;
        } else if (phase_ == Phase::data && data_left_ > 0) {
            filled += read_data(buffer + filled, capacity - filled);
        } else {
            next();
        }
    }
    return filled;
}

// What comes once the pending bytes, and the data of a file, are out.
void ZipStream::next()
{
    pending_.clear();
    pending_at_ = 0;
    const auto start_entry = [this](std::size_t i) {
        index_ = i;
        if (i < entries_.size()) {
            phase_ = Phase::local_header;
            pending_ = local_header(entries_[i]);
        } else {
            index_ = 0;
            phase_ = Phase::central;
            pending_ = central_header(entries_[0], crcs_[0], offsets_[0]);
        }
    };
    switch (phase_) {
    case Phase::local_header:
        if (is_folder(entries_[index_]))
            return start_entry(index_ + 1);
        return begin_data();
    case Phase::data:
        end_data();
        phase_ = Phase::descriptor;
        pending_ = descriptor(entries_[index_], crcs_[index_]);
        return;
    case Phase::descriptor:
        return start_entry(index_ + 1);
    case Phase::central:
        if (++index_ < entries_.size()) {
            pending_ = central_header(entries_[index_], crcs_[index_], offsets_[index_]);
            return;
        }
        phase_ = Phase::end;
        pending_ = end_records(entries_.size(), central_offset_, central_size_);
        return;
    case Phase::end:
        phase_ = Phase::done;
        return;
    case Phase::done:
        return;
    }
}

void ZipStream::begin_data()
{
    const ZipEntry& entry = entries_[index_];
    file_.emplace(platform::File::open_read(entry.path));
    const platform::FileStat stat = file_->stat();
    if (!stat.regular || stat.size != entry.size)
        changed(entry.path);
    phase_ = Phase::data;
    data_left_ = entry.size;
    crc_ = static_cast<std::uint32_t>(crc32_z(0, nullptr, 0));
}

std::size_t ZipStream::read_data(char* buffer, std::size_t capacity)
{
    const std::size_t got = file_->read(buffer, static_cast<std::size_t>(std::min<std::uint64_t>(capacity, data_left_)));
    if (got == 0)
        changed(entries_[index_].path);  // it shrank
    crc_ = static_cast<std::uint32_t>(crc32_z(crc_, reinterpret_cast<const Bytef*>(buffer), got));
    data_left_ -= got;
    return got;
}

void ZipStream::end_data()
{
    // A file that grew meanwhile would be in the zip cut short.
    if (file_->stat().size != entries_[index_].size)
        changed(entries_[index_].path);
    file_.reset();
    crcs_[index_] = crc_;
}
