#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/disk_flush.h"
#include "core/platform/file.h"
#include "core/platform/platform.h"
#include "core/transfer/transfer_files.h"
#include "server/uploads/multipart_reader.h"

// Receives the parts of a multipart upload and writes the files of one field to temporary
// files in a folder, in batches, each flushed to the disk at the end of its part. Every temporary file still there when the spool goes is
// removed, so an upload that fails or is cut off leaves nothing behind.
class UploadSpool final : public PartSink {
public:
    UploadSpool(std::string field, std::filesystem::path folder);
    ~UploadSpool() override;
    UploadSpool(const UploadSpool&) = delete;
    UploadSpool& operator=(const UploadSpool&) = delete;

    void begin_part(const PartHeaders& headers) override;
    void part_data(std::string_view bytes) override;
    void end_part() override;

    // The field's parts so far, in the order of the body; nullopt for a plain field.
    const std::vector<std::optional<UploadedFile>>& parts() const { return parts_; }

private:
    void flush();
    void write(std::string_view bytes);

    std::string field_;
    std::filesystem::path folder_;
    std::vector<std::optional<UploadedFile>> parts_;
    std::optional<platform::File> file_;
    std::uint64_t written_ = 0;  // into file_
    disk_flush::WriteBehind write_behind_;
    std::string batch_;
};
