#include "server/uploads/multipart_upload.h"

#include <utility>

#include "server/uploads/transfer_failure.h"

MultipartUpload::MultipartUpload(std::string boundary, const Route& route, std::unique_ptr<TransferReport> report)
    : route_(route),
      spool_(route.upload_field, route.upload_folder),
      reader_(std::move(boundary), spool_),
      report_(std::move(report))
{
    if (report_)
        report_->begin();
}

void MultipartUpload::commit(std::size_t bytes)
{
    try {
        reader_.commit(bytes);
    } catch (...) {
        if (report_)
            report_->fail(failure_of(std::current_exception()));
        throw;
    }
    received_ += bytes;
    if (report_) {
        report_names();
        report_->progress(received_);
    }
}

void MultipartUpload::finish()
{
    try {
        reader_.finish();
    } catch (...) {
        if (report_)
            report_->fail(failure_of(std::current_exception()));
        throw;
    }
}

// The names come from the parts' headers, so they are known only as the body arrives.
void MultipartUpload::report_names()
{
    const auto& parts = spool_.parts();
    std::size_t files = 0;
    const UploadedFile* first = nullptr;
    for (const auto& part : parts) {
        if (part) {
            ++files;
            if (!first)
                first = &*part;
        }
    }
    if (files != files_seen_ && first) {
        files_seen_ = files;
        report_->name_files(first->filename, files);
    }
}

Response MultipartUpload::answer(Request&& request)
{
    request.parts = spool_.parts();
    request.transfer = report_.get();
    Response response = Router::call(route_, request);
    if (report_) {
        // Stored files make a finished upload, whether the answer is JSON or a page.
        const auto status = response.header.result();
        if (report_->has_saved() || http::to_status_class(status) == http::status_class::successful)
            report_->finish();
        else if (status == http::status::insufficient_storage)
            report_->fail(TransferFailure::disk_full);
        else if (status == http::status::internal_server_error)
            report_->fail(TransferFailure::storage_error);
        else
            report_->fail(TransferFailure::refused);
    }
    return response;
}
