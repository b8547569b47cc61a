#include "server/multipart_upload.h"

#include <utility>

MultipartUpload::MultipartUpload(std::string boundary, const Route& route)
    : route_(route), spool_(route.upload_field, route.upload_folder), reader_(std::move(boundary), spool_)
{
}

Response MultipartUpload::answer(Request&& request)
{
    request.parts = spool_.parts();
    return Router::call(route_, request);
}
