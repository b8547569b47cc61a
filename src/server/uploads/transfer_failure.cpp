#include "server/uploads/transfer_failure.h"

#include <system_error>

#include "core/platform/platform.h"
#include "server/http/http_response.h"
#include "server/uploads/multipart_reader.h"

TransferFailure failure_of(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const MultipartError&) {
        return TransferFailure::refused;
    } catch (const HttpError& refusal) {
        return refusal.status() == http::status::insufficient_storage ? TransferFailure::disk_full
                                                                       : TransferFailure::refused;
    } catch (const std::system_error& failure) {
        return platform::is_disk_full(failure.code()) ? TransferFailure::disk_full : TransferFailure::storage_error;
    } catch (...) {
        return TransferFailure::storage_error;
    }
}
