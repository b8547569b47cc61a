#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// Reads a multipart/form-data body as it arrives, in pieces of any size, and hands each
// part's headers and bytes to a sink. Bytes are passed through, never collected.

class MultipartError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PartHeaders {
    std::string name;                     // Content-Disposition name, "" when absent
    std::optional<std::string> filename;  // Content-Disposition filename, when given
};

class PartSink {
public:
    virtual ~PartSink() = default;
    virtual void begin_part(const PartHeaders& headers) = 0;
    virtual void part_data(std::string_view bytes) = 0;
    virtual void end_part() = 0;
};

// The boundary of a Content-Type such as `multipart/form-data; boundary=xyz`, or nullopt when
// it is not multipart/form-data or carries no usable boundary.
std::optional<std::string> multipart_boundary(std::string_view content_type);

class MultipartReader final {
public:
    // Limit on the header block of one part.
    static constexpr std::size_t MAX_PART_HEADER_BYTES = 16 * 1024;
    // The reader's own buffer: the body is read straight into it and file bytes go from it
    // straight to the sink, in pieces about this large.
    static constexpr std::size_t BUFFER_BYTES = 1024 * 1024;

    MultipartReader(std::string boundary, PartSink& sink);
    // Room for the next bytes of the body; read into it, then `commit` how many arrived.
    // Never smaller than BUFFER_BYTES minus MAX_PART_HEADER_BYTES.
    std::span<char> prepare();
    // Takes the bytes read into the room `prepare` gave. Throws MultipartError when the body
    // is malformed.
    void commit(std::size_t bytes);
    // Takes the next piece of the body, copying it in. Throws MultipartError as `commit`.
    void feed(std::string_view bytes);
    // Declares the body complete. Throws MultipartError unless the closing boundary was seen.
    void finish();

private:
    enum class State { preamble, after_boundary, headers, data, epilogue };

    void parse_header_line(std::string_view line);
    std::size_t process(std::string_view buffer);  // returns bytes consumed
    std::size_t find_delimiter(std::string_view buffer, std::size_t pos) const;

    std::string delimiter_;  // CRLF "--" boundary
    PartSink& sink_;
    State state_ = State::preamble;
    std::unique_ptr<char[]> buffer_;
    std::size_t held_ = 0;  // bytes in buffer_ not yet consumed
    std::size_t header_bytes_ = 0;
    PartHeaders headers_;
};
