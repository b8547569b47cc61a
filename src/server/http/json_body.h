#pragma once

#include <nlohmann/json.hpp>

#include "server/http/router.h"

// The request's body as one JSON object and nothing more. Throws HttpError 400 (with a
// detail) for anything else, the client's mistake rather than the server's.
nlohmann::ordered_json json_object_body(const Request& request);
