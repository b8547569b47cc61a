#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/uploads/body_consumer.h"
#include "server/uploads/multipart_reader.h"
#include "core/transfer/transfer_events.h"
#include "server/uploads/upload_spool.h"

// A multipart upload: the files of the route's field go to temporary files, and the route's
// handler answers with them as the request's parts. Temporary files the handler did not move
// away go with this. With a `report`, the upload's progress and outcome go there.
class MultipartUpload final : public BodyConsumer {
public:
    MultipartUpload(std::string boundary, const Route& route, std::unique_ptr<TransferReport> report = nullptr);

    std::span<char> prepare() override { return reader_.prepare(); }
    void commit(std::size_t bytes) override;
    void finish() override;
    Response answer(Request&& request) override;

private:
    void report_names();

    const Route& route_;
    UploadSpool spool_;
    MultipartReader reader_;
    std::unique_ptr<TransferReport> report_;
    std::uint64_t received_ = 0;
    std::size_t files_seen_ = 0;
};
