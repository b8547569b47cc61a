#include <string>

#include "core/clock.h"
#include "core/store/shared_texts.h"
#include "core/text.h"
#include "server/http/json_body.h"
#include "server/routes.h"

using json = nlohmann::ordered_json;

// The texts file may be large and is flushed on every change: read and written on a worker,
// never on a thread that serves connections.
Response api_list_texts(const DataFolders& folders, const Request&)
{
    Response later;
    later.made_by_worker = [folders] {
        json texts = json::array();
        for (const auto& text : cleanup_and_list_texts(folders, now_seconds()))
            texts.push_back(shared_text_json(text));
        return json_response(http::status::ok, {{"texts", std::move(texts)}});
    };
    return later;
}

Response api_post_text(const DataFolders& folders, PostRate& rate, const Request& request)
{
    if (!rate.allow(request.client_address))
        throw HttpError(http::status::too_many_requests, "Too many texts at once. Wait a moment.")
            .with_code("too_many_texts")
            .with_header("Retry-After", "1");
    const json body = json_object_body(request);
    const auto text = body.find("text");
    if (text == body.end() || !text->is_string()) {
        const json missing = {{"type", "missing"}, {"loc", {"body", "text"}}, {"msg", "Field required"}};
        throw HttpError(http::status::unprocessable_entity, json::array({missing}));
    }
    const auto& value = text->get_ref<const std::string&>();
    if (trim(value).empty())
        throw HttpError(http::status::unprocessable_entity, "The text is empty.").with_code("text_empty");
    if (value.size() > MAX_TEXT_BYTES)
        throw HttpError(http::status::payload_too_large, "A text can be at most 64 KiB.").with_code("text_too_long");
    Response later;
    later.made_by_worker = [folders, value, address = request.client_address, device = request.device_name] {
        return json_response(http::status::created, shared_text_json(add_text(folders, value, "phone", address, now_seconds(), device)));
    };
    return later;
}

Response api_delete_text(const DataFolders& folders, const Request& request)
{
    Response later;
    later.made_by_worker = [folders, id = request.params.at(0)] {
        if (!remove_text(folders, id))
            throw HttpError(http::status::not_found);
        Response response;
        response.header.result(http::status::no_content);
        return response;
    };
    return later;
}
