#include "server/uploads/multipart_reader.h"

#include <algorithm>
#include <cstring>

#include "core/text.h"

namespace {

// Parameters of a header value such as `form-data; name="files"; filename="a.txt"`, calling
// `take(key, value)` for each; quoted strings lose their quotes and escapes.
template <typename Take>
void for_each_parameter(std::string_view value, Take take)
{
    std::size_t i = value.find(';');
    while (i != std::string_view::npos && i < value.size()) {
        ++i;
        while (i < value.size() && (value[i] == ' ' || value[i] == '\t'))
            ++i;
        const std::size_t eq = value.find_first_of("=;", i);
        if (eq == std::string_view::npos || value[eq] == ';') {
            i = eq;
            continue;
        }
        const std::string_view key = trim(value.substr(i, eq - i));
        i = eq + 1;
        while (i < value.size() && (value[i] == ' ' || value[i] == '\t'))
            ++i;
        std::string parsed;
        if (i < value.size() && value[i] == '"') {
            ++i;
            while (i < value.size() && value[i] != '"') {
                // Only \" and \\ are escapes: browsers send Windows paths with bare backslashes.
                if (value[i] == '\\' && i + 1 < value.size() && (value[i + 1] == '"' || value[i + 1] == '\\'))
                    ++i;
                parsed += value[i++];
            }
            i = value.find(';', i);
        } else {
            const std::size_t end = value.find(';', i);
            parsed = trim(value.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
            i = end;
        }
        take(key, std::move(parsed));
    }
}

// Browsers write `"`, CR and LF in a file name as %22, %0D and %0A (the HTML standard's
// form-data encoding); those three, and only those, are turned back. Any other % stays, since
// a name may well hold one.
std::string decode_form_name_escapes(std::string name)
{
    std::string decoded;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '%' && i + 2 < name.size()) {
            const std::string code = ascii_lowercase(name.substr(i + 1, 2));
            const char byte = code == "22" ? '"' : code == "0d" ? '\r' : code == "0a" ? '\n' : '\0';
            if (byte != '\0') {
                decoded += byte;
                i += 2;
                continue;
            }
        }
        decoded += name[i];
    }
    return decoded;
}

}  // namespace

std::optional<std::string> multipart_boundary(std::string_view content_type)
{
    const std::string_view type = trim(content_type.substr(0, content_type.find(';')));
    if (!iequals(type, "multipart/form-data"))
        return std::nullopt;
    std::optional<std::string> boundary;
    for_each_parameter(content_type, [&](std::string_view key, std::string value) {
        if (iequals(key, "boundary") && !boundary)
            boundary = std::move(value);
    });
    // RFC 2046: 1 to 70 characters, no CR or LF.
    if (!boundary || boundary->empty() || boundary->size() > 70 ||
        boundary->find_first_of("\r\n") != std::string::npos)
        return std::nullopt;
    return boundary;
}

MultipartReader::MultipartReader(std::string boundary, PartSink& sink)
    : delimiter_("\r\n--" + boundary),
      sink_(sink),
      buffer_(std::make_unique_for_overwrite<char[]>(BUFFER_BYTES))
{
    // The first boundary may open the body without a line break before it.
    std::memcpy(buffer_.get(), "\r\n", 2);
    held_ = 2;
}

std::span<char> MultipartReader::prepare() { return {buffer_.get() + held_, BUFFER_BYTES - held_}; }

void MultipartReader::commit(std::size_t bytes)
{
    held_ += bytes;
    const std::size_t consumed = process(std::string_view(buffer_.get(), held_));
    // What is held back is at most a part's header block or the start of a delimiter.
    held_ -= consumed;
    std::memmove(buffer_.get(), buffer_.get() + consumed, held_);
}

void MultipartReader::feed(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::span<char> room = prepare();
        const std::size_t size = std::min(room.size(), bytes.size());
        std::memcpy(room.data(), bytes.data(), size);
        bytes.remove_prefix(size);
        commit(size);
    }
}

void MultipartReader::finish()
{
    if (state_ != State::epilogue)
        throw MultipartError("multipart body ends before its closing boundary");
}

std::size_t MultipartReader::process(std::string_view buffer)
{
    std::size_t pos = 0;
    for (;;) {
        switch (state_) {
        case State::preamble:
        case State::data: {
            const std::size_t found = find_delimiter(buffer, pos);
            if (found == std::string_view::npos) {
                // Keep only what could be the start of a delimiter cut by the piece's end.
                const std::size_t keep = std::min(buffer.size() - pos, delimiter_.size() - 1);
                const std::size_t end = buffer.size() - keep;
                if (state_ == State::data && end > pos)
                    sink_.part_data(buffer.substr(pos, end - pos));
                return end;
            }
            if (state_ == State::data) {
                if (found > pos)
                    sink_.part_data(buffer.substr(pos, found - pos));
                sink_.end_part();
            }
            pos = found + delimiter_.size();
            state_ = State::after_boundary;
            break;
        }
        case State::after_boundary: {
            if (buffer.size() - pos < 2)
                return pos;
            if (buffer.substr(pos, 2) == "--") {
                state_ = State::epilogue;
                pos += 2;
                break;
            }
            // Transport padding, then the line end.
            std::size_t i = pos;
            while (i < buffer.size() && (buffer[i] == ' ' || buffer[i] == '\t'))
                ++i;
            if (i - pos > 256)
                throw MultipartError("garbage after a boundary");
            if (buffer.size() - i < 2)
                return pos;
            if (buffer.substr(i, 2) != "\r\n")
                throw MultipartError("garbage after a boundary");
            pos = i + 2;
            state_ = State::headers;
            header_bytes_ = 0;
            headers_ = PartHeaders{};
            break;
        }
        case State::headers: {
            const std::size_t end = buffer.find("\r\n", pos);
            const std::size_t line_size = end == std::string_view::npos ? buffer.size() - pos : end - pos;
            if (header_bytes_ + line_size > MAX_PART_HEADER_BYTES)
                throw MultipartError("part header too large");
            if (end == std::string_view::npos)
                return pos;
            header_bytes_ += line_size + 2;
            const std::string_view line = buffer.substr(pos, line_size);
            pos = end + 2;
            if (line.empty()) {
                // Data starts here; an empty part's delimiter follows at once.
                sink_.begin_part(headers_);
                state_ = State::data;
            } else {
                parse_header_line(line);
            }
            break;
        }
        case State::epilogue:
            return buffer.size();
        }
    }
}

std::size_t MultipartReader::find_delimiter(std::string_view buffer, std::size_t pos) const
{
#ifdef _WIN32
    return buffer.find(delimiter_, pos);
#else
    // memmem skips through file data about twice as fast as a plain search.
    const void* hit = ::memmem(buffer.data() + pos, buffer.size() - pos, delimiter_.data(), delimiter_.size());
    return hit ? static_cast<const char*>(hit) - buffer.data() : std::string_view::npos;
#endif
}

void MultipartReader::parse_header_line(std::string_view line)
{
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        throw MultipartError("malformed part header");
    if (!iequals(trim(line.substr(0, colon)), "content-disposition"))
        return;
    const std::string_view value = trim(line.substr(colon + 1));
    if (!iequals(trim(value.substr(0, value.find(';'))), "form-data"))
        throw MultipartError("part is not form data");
    for_each_parameter(value, [&](std::string_view key, std::string parsed) {
        if (iequals(key, "name"))
            headers_.name = std::move(parsed);
        else if (iequals(key, "filename"))
            headers_.filename = decode_form_name_escapes(std::move(parsed));
    });
}
