#include "server/uploads/upload_spool.h"

#include <system_error>

#include "core/transfer/incoming.h"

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
    written_ = 0;
    write_behind_ = disk_flush::WriteBehind();
}

void UploadSpool::part_data(std::string_view bytes)
{
    if (!file_)
        return;
    if (bytes.size() >= DIRECT_WRITE) {
        flush();
        write(bytes);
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
    disk_flush::flush_file(*file_);
    file_->close();
    file_.reset();
}

void UploadSpool::flush()
{
    if (batch_.empty())
        return;
    write(batch_);
    batch_.clear();
}

void UploadSpool::write(std::string_view bytes)
{
    file_->write(bytes.data(), bytes.size());
    written_ += bytes.size();
    write_behind_.wrote(*file_, written_);
}
