#pragma once

#include <string>

#include "server/body_consumer.h"
#include "server/multipart_reader.h"
#include "server/upload_spool.h"

// A multipart upload: the files of the route's field go to temporary files, and the route's
// handler answers with them as the request's parts. Temporary files the handler did not move
// away go with this.
class MultipartUpload final : public BodyConsumer {
public:
    MultipartUpload(std::string boundary, const Route& route);

    std::span<char> prepare() override { return reader_.prepare(); }
    void commit(std::size_t bytes) override { reader_.commit(bytes); }
    void finish() override { reader_.finish(); }
    Response answer(Request&& request) override;

private:
    const Route& route_;
    UploadSpool spool_;
    MultipartReader reader_;
};
