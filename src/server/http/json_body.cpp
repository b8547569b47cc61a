#include "server/http/json_body.h"

using json = nlohmann::ordered_json;

json json_object_body(const Request& request)
{
    // The JSON reader takes a NUL byte for the end of its input: what follows one would go unread.
    const bool has_nul = request.body.find('\0') != std::string::npos;
    const json body = has_nul ? json(json::value_t::discarded) : json::parse(request.body, nullptr, false);
    if (body.is_discarded())
        throw HttpError(http::status::bad_request, "The request body is not valid JSON.");
    if (!body.is_object())
        throw HttpError(http::status::bad_request, "The request body must be a JSON object.");
    return body;
}
