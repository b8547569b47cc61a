#include "server/uploads/stream_upload.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "core/platform/platform.h"

StreamUpload::StreamUpload(std::unique_ptr<BodySink> sink, ErrorFormat errors)
    : sink_(std::move(sink)), errors_(errors), buffer_(std::make_unique_for_overwrite<char[]>(BUFFER_BYTES))
{
}

std::span<char> StreamUpload::prepare() { return {buffer_.get(), BUFFER_BYTES}; }

void StreamUpload::commit(std::size_t bytes)
{
    try {
        sink_->write(std::string_view(buffer_.get(), bytes));
    } catch (const std::filesystem::filesystem_error& error) {
        if (platform::is_disk_full(error.code()))
            throw HttpError(http::status::insufficient_storage, "The PC's disk is full.").with_code("disk_full");
        throw;
    }
}

Response StreamUpload::answer(Request&&)
{
    return answer_or_error(errors_, [&] { return sink_->finish(); });
}
