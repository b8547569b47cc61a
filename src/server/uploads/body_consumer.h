#pragma once

#include <cstddef>
#include <span>

#include "server/http/router.h"

// Where a streamed request body goes, and what answers the request once it has arrived. The
// connection reads the body straight into the room `prepare` gives, in large pieces.
class BodyConsumer {
public:
    // Bytes are passed on once about this many have arrived, or when the body is over.
    static constexpr std::size_t BATCH_BYTES = 512 * 1024;

    virtual ~BodyConsumer() = default;
    // Room for the next bytes, the same until `commit`; never smaller than BATCH_BYTES.
    virtual std::span<char> prepare() = 0;
    // Takes `bytes` read into the room. Throws MultipartError for a malformed body, HttpError
    // to refuse the request, anything else when the bytes cannot be stored.
    virtual void commit(std::size_t bytes) = 0;
    // The body is over. Throws as `commit`.
    virtual void finish() = 0;
    // The answer to the request, whose body has gone here.
    virtual Response answer(Request&& request) = 0;
};
