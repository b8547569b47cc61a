#include "server/upload_spool.h"

#include <system_error>

#include "core/incoming.h"

namespace {
// Disk writes of about this size keep the cost per byte low.
constexpr std::size_t WRITE_BATCH = 1 << 20;
// Pieces this large are written as they come, without a copy into the batch.
constexpr std::size_t DIRECT_WRITE = 256 * 1024;
}  // namespace

UploadSpool::UploadSpool(std::string field, std::filesystem::path folder)
    : field_(std::move(field)), folder_(std::move(folder))
{
}

UploadSpool::~UploadSpool()
{
    file_.reset();
    for (const auto& part : parts_) {
        std::error_code ignored;
        if (part)
            std::filesystem::remove(part->content, ignored);
    }
}

void UploadSpool::begin_part(const PartHeaders& headers)
{
    if (headers.name != field_)
        return;
    if (!headers.filename) {
        parts_.push_back(std::nullopt);
        return;
    }
    auto [path, file] = create_incoming_file(folder_);
    parts_.push_back(UploadedFile{*headers.filename, std::move(path)});
    file_.emplace(std::move(file));
}

void UploadSpool::part_data(std::string_view bytes)
{
    if (!file_)
        return;
    if (bytes.size() >= DIRECT_WRITE) {
        flush();
        file_->write(bytes.data(), bytes.size());
        return;
    }
    batch_.append(bytes);
    if (batch_.size() >= WRITE_BATCH)
        flush();
}

void UploadSpool::end_part()
{
    if (!file_)
        return;
    flush();
    file_->close();
    file_.reset();
}

void UploadSpool::flush()
{
    if (batch_.empty())
        return;
    file_->write(batch_.data(), batch_.size());
    batch_.clear();
}
