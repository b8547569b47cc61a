#pragma once

#include <cstddef>
#include <cstdint>

// A body made while it is sent, whose length is known before its first byte, such as a zip of
// files written as it goes.
class BodySource {
public:
    virtual ~BodySource() = default;

    // The body's exact length.
    virtual std::uint64_t size() const = 0;
    // Writes the next bytes of the body into `buffer`, at most `capacity`; 0 only after the
    // last byte. Throws when the body cannot be completed: the answer is then cut off, so that
    // the client sees a failed download rather than one that looks whole.
    virtual std::size_t read(char* buffer, std::size_t capacity) = 0;
};
