#pragma once

#include <memory>

#include "server/uploads/body_consumer.h"

// A body passed as it is to a route's sink, which answers once it is over.
class StreamUpload final : public BodyConsumer {
public:
    // The sink's refusals answer in `errors`, the route's format.
    StreamUpload(std::unique_ptr<BodySink> sink, ErrorFormat errors);

    std::span<char> prepare() override;
    void commit(std::size_t bytes) override;
    void finish() override {}
    Response answer(Request&& request) override;

private:
    static constexpr std::size_t BUFFER_BYTES = 1024 * 1024;

    std::unique_ptr<BodySink> sink_;
    ErrorFormat errors_;
    std::unique_ptr<char[]> buffer_;
};
