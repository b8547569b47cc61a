#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/file.h"
#include "core/platform/platform.h"
#include "server/http/body_source.h"

// One file or folder of a zip, as it was when the zip was planned.
struct ZipEntry {
    std::string name;  // UTF-8, parts separated by '/', a folder's ending in '/'
    std::filesystem::path path;  // the file to read; empty for a folder
    std::uint64_t size = 0;
    std::time_t mtime = 0;
};

// A zip archive of `entries` written while it is read, with nothing kept but the piece at hand
// and a CRC a file: stored, not compressed (photos and videos do not shrink, and the rate
// stays the disk's), CRC-32 computed as the bytes pass and written in a data descriptor after
// each file, UTF-8 names, and zip64 records wherever a size, an offset or the number of
// entries needs them. Its length is known before the first byte. A file that is gone, or
// whose size is not the planned one when it is read, ends the zip with an exception.
class ZipStream final : public BodySource {
public:
    explicit ZipStream(std::vector<ZipEntry> entries);

    std::uint64_t size() const override { return size_; }
    std::size_t read(char* buffer, std::size_t capacity) override;

private:
    enum class Phase { local_header, data, descriptor, central, end, done };

    void next();
    void begin_data();
    void end_data();
    std::size_t read_data(char* buffer, std::size_t capacity);

    std::vector<ZipEntry> entries_;
    std::vector<std::uint32_t> crcs_;
    std::vector<std::uint64_t> offsets_;  // of each entry's local header
    std::uint64_t size_ = 0;
    std::uint64_t central_offset_ = 0;
    std::uint64_t central_size_ = 0;

    Phase phase_ = Phase::local_header;
    std::size_t index_ = 0;
    std::string pending_;  // header bytes not yet read
    std::size_t pending_at_ = 0;
    std::optional<platform::File> file_;
    std::uint64_t data_left_ = 0;
    std::uint32_t crc_ = 0;
};
