#include "server/uploads/resumable_routes.h"

#include <charconv>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "core/text.h"
#include "core/platform/utf8_path.h"
#include "server/downloads/content_disposition.h"
#include "server/uploads/folder_place.h"
#include "server/uploads/transfer_failure.h"
#include "server/uploads/tus_protocol.h"
#include "server/uploads/upload_metadata.h"

namespace {

constexpr std::string_view TUS_EXTENSIONS = "creation,creation-with-upload,termination,expiration";
constexpr std::string_view OFFSET_STREAM = "application/offset+octet-stream";
constexpr std::string_view UPLOADS_PATH = "/api/uploads";
// Clients that send no name still get their file.
constexpr std::string_view UNNAMED_FILE = "upload";

HttpError refusal_error(const ResumableRefused& refused)
{
    switch (refused.reason()) {
    case ResumableRefusal::unknown:
        return tus_error(http::status::not_found, "No such upload. It may have ended or expired.");
    case ResumableRefusal::busy:
        return tus_error(http::status::conflict, "The upload is receiving bytes on another connection.");
    case ResumableRefusal::wrong_offset:
        return tus_error(http::status::conflict, "Upload-Offset does not match the bytes received so far.");
    case ResumableRefusal::too_long:
        return tus_error(http::status::payload_too_large, "The body goes past the upload's length.");
    case ResumableRefusal::too_many:
        return tus_error(http::status::too_many_requests, "Too many unfinished uploads. Finish or cancel some first.");
    case ResumableRefusal::no_space:
        return std::move(
            tus_error(http::status::insufficient_storage, "There is not enough free space on the PC for this file.")
                .with_code("disk_full"));
    }
    return tus_error(http::status::internal_server_error, "Refused.");
}

// Runs a store call, turning its refusals into answers.
template <typename Call>
auto refusing(Call&& call)
{
    try {
        return std::forward<Call>(call)();
    } catch (const ResumableRefused& refused) {
        throw refusal_error(refused);
    }
}

void require_tus(const Request& request)
{
    if (request.header["Tus-Resumable"] != TUS_VERSION) {
        throw std::move(tus_error(http::status::precondition_failed, "This server speaks tus 1.0.0.")
                            .with_header("Tus-Version", TUS_VERSION));
    }
}

// A header field holding a decimal count of bytes, or nullopt.
std::optional<std::uint64_t> byte_count(const Request& request, std::string_view field)
{
    const std::string_view text = trim(request.header[field]);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool has_body(const Request& request)
{
    return !request.header[http::field::transfer_encoding].empty() ||
           byte_count(request, "Content-Length").value_or(0) > 0;
}

void require_offset_stream(const Request& request)
{
    const std::string_view type = request.header[http::field::content_type];
    if (!iequals(trim(type.substr(0, type.find(';'))), OFFSET_STREAM))
        throw tus_error(http::status::unsupported_media_type, "Upload bytes as application/offset+octet-stream.");
}

// The body's announced length must fit in what the upload still lacks.
void require_fitting_body(const Request& request, std::uint64_t room)
{
    if (byte_count(request, "Content-Length").value_or(0) > room)
        throw tus_error(http::status::payload_too_large, "The body goes past the upload's length.");
}

using Metadata = std::map<std::string, std::string>;

Metadata upload_metadata(const Request& request)
{
    auto metadata = parse_upload_metadata(request.header["Upload-Metadata"]);
    if (!metadata)
        throw tus_error(http::status::bad_request, "Upload-Metadata is malformed.");
    return std::move(*metadata);
}

std::string upload_filename(const Metadata& metadata)
{
    const auto name = metadata.find("filename");
    if (name == metadata.end() || name->second.empty())
        return std::string(UNNAMED_FILE);
    if (!is_valid_utf8(name->second))
        throw tus_error(http::status::bad_request, "The file name is not UTF-8.");
    return name->second;
}

Response tus_response(http::status status)
{
    Response response;
    response.header.result(status);
    response.header.set("Tus-Resumable", TUS_VERSION);
    return response;
}

// What every answer about one upload says of where it stands.
void describe(Response& response, const ResumableState& state)
{
    response.header.set("Upload-Offset", std::to_string(state.offset));
    response.header.set("Upload-Expires", http_date(static_cast<std::time_t>(state.expires)));
    // The name is UTF-8; header values travel as bytes, so it goes percent-encoded.
    if (state.stored_name)
        response.header.set("Upload-Stored-Name", percent_encode(*state.stored_name));
}

ResumableState finish_writing(ResumableUploads& uploads, std::optional<ResumableUploads::Writer>& writer,
                              const std::string& id)
{
    if (writer)
        return std::exchange(writer, std::nullopt)->finish();
    return refusing([&] { return uploads.state(id); });
}

// Reports the bytes one request adds to an upload, when transfers are reported. Every piece
// of one upload carries its id, so that they read as one transfer.
class PieceReport final {
public:
    PieceReport(const Request& request, const ResumableUploads::Writer& writer)
    {
        if (!request.transfer_events)
            return;
        TransferInfo info;
        info.direction = TransferDirection::upload;
        info.file_name = writer.filename();
        info.client_address = request.client_address;
        info.device_name = request.device_name;
        info.total_bytes = writer.length();
        info.start_bytes = writer.offset();
        info.resumable = true;
        report_.emplace(*request.transfer_events, std::move(info), writer.id());
        report_->begin();
    }

    // Writes through `writer`, reporting how far the upload is or why it stopped.
    void write(ResumableUploads::Writer& writer, std::string_view bytes)
    {
        try {
            refusing([&] { writer.write(bytes); });
        } catch (...) {
            if (report_)
                report_->fail(failure_of(std::current_exception()));
            throw;
        }
        if (report_)
            report_->progress(writer.offset());
    }

    void ended(const ResumableState& state)
    {
        if (!report_)
            return;
        report_->progress(state.offset);
        if (!state.stored_name)
            return report_->fail(TransferFailure::incomplete);
        report_->saved_as(*state.stored_name);
        report_->finish();
    }

private:
    std::optional<TransferReport> report_;
};

// POST: a new upload, maybe with its first bytes.
class CreationSink final : public BodySink {
public:
    CreationSink(std::shared_ptr<ResumableUploads> uploads, std::string id,
                 std::optional<ResumableUploads::Writer> writer, const Request& request)
        : uploads_(std::move(uploads)), id_(std::move(id)), writer_(std::move(writer))
    {
        if (writer_)
            report_.emplace(request, *writer_);
    }

    void write(std::string_view bytes) override { report_->write(*writer_, bytes); }

    Response finish() override
    {
        const ResumableState state = finish_writing(*uploads_, writer_, id_);
        if (report_)
            report_->ended(state);
        Response response = tus_response(http::status::created);
        response.header.set(http::field::location, std::string(UPLOADS_PATH) + "/" + id_);
        describe(response, state);
        return response;
    }

private:
    std::shared_ptr<ResumableUploads> uploads_;
    std::string id_;
    std::optional<ResumableUploads::Writer> writer_;
    std::optional<PieceReport> report_;
};

// PATCH: the bytes that follow the upload's offset.
class PatchSink final : public BodySink {
public:
    PatchSink(ResumableUploads::Writer writer, const Request& request)
        : writer_(std::move(writer)), report_(request, *writer_)
    {
    }

    void write(std::string_view bytes) override { report_.write(*writer_, bytes); }

    Response finish() override
    {
        const ResumableState state = std::exchange(writer_, std::nullopt)->finish();
        report_.ended(state);
        Response response = tus_response(http::status::no_content);
        describe(response, state);
        return response;
    }

private:
    std::optional<ResumableUploads::Writer> writer_;
    PieceReport report_;
};

std::unique_ptr<BodySink> open_creation(const std::shared_ptr<ResumableUploads>& uploads, const Request& request)
{
    require_tus(request);
    const auto length = byte_count(request, "Upload-Length");
    if (!length)
        throw tus_error(http::status::bad_request, "Upload-Length must give the file's size in bytes.");
    const Metadata metadata = upload_metadata(request);
    const std::string filename = upload_filename(metadata);
    const std::optional<FolderPlace> place = folder_place(metadata);
    const bool with_bytes = has_body(request);
    if (with_bytes) {
        require_offset_stream(request);
        require_fitting_body(request, *length);
    }
    const std::string id = refusing([&] { return uploads->create(filename, *length, place); });
    std::optional<ResumableUploads::Writer> writer;
    if (with_bytes)
        writer.emplace(refusing([&] { return uploads->write_from(id, 0); }));
    return std::make_unique<CreationSink>(uploads, id, std::move(writer), request);
}

std::unique_ptr<BodySink> open_patch(ResumableUploads& uploads, const Request& request)
{
    require_tus(request);
    require_offset_stream(request);
    const auto offset = byte_count(request, "Upload-Offset");
    if (!offset)
        throw tus_error(http::status::bad_request, "Upload-Offset must give the offset in bytes.");
    auto writer = refusing([&] { return uploads.write_from(request.params.at(0), *offset); });
    require_fitting_body(request, writer.length() - writer.offset());
    return std::make_unique<PatchSink>(std::move(writer), request);
}

Response upload_options(const ResumableUploads& uploads, const Request&)
{
    Response response = tus_response(http::status::no_content);
    response.header.set("Tus-Version", TUS_VERSION);
    response.header.set("Tus-Extension", TUS_EXTENSIONS);
    response.header.set("Tus-Max-Size", std::to_string(uploads.room()));
    return response;
}

Response upload_head(ResumableUploads& uploads, const Request& request)
{
    require_tus(request);
    const ResumableState state = refusing([&] { return uploads.state(request.params.at(0)); });
    Response response = tus_response(http::status::ok);
    describe(response, state);
    response.header.set("Upload-Length", std::to_string(state.length));
    response.header.set(http::field::cache_control, "no-store");
    return response;
}

Response upload_delete(ResumableUploads& uploads, const Request& request)
{
    require_tus(request);
    const std::string& id = request.params.at(0);
    if (!uploads.terminate(id))
        throw refusal_error(ResumableRefused(ResumableRefusal::unknown));
    // Ends whatever shows the upload's earlier pieces.
    if (request.transfer_events) {
        TransferEvent event;
        event.kind = TransferEventKind::cancelled;
        event.id = request.transfer_events->next_id();
        event.resume_key = id;
        event.info.client_address = request.client_address;
        event.info.device_name = request.device_name;
        event.info.resumable = true;
        event.at = std::chrono::steady_clock::now();
        request.transfer_events->post(std::move(event));
    }
    return tus_response(http::status::no_content);
}

}  // namespace

void register_resumable_routes(Router& router, std::shared_ptr<ResumableUploads> uploads)
{
    using http::verb;
    const std::string one = std::string(UPLOADS_PATH) + "/{id}";
    router.add(verb::options, UPLOADS_PATH,
               [uploads](const Request& request) { return upload_options(*uploads, request); });
    router.add_stream(verb::post, UPLOADS_PATH,
                      [uploads](const Request& request) { return open_creation(uploads, request); });
    router.add(verb::head, one, [uploads](const Request& request) { return upload_head(*uploads, request); });
    router.add_stream(verb::patch, one, [uploads](const Request& request) { return open_patch(*uploads, request); });
    router.add(verb::delete_, one, [uploads](const Request& request) { return upload_delete(*uploads, request); });
}
