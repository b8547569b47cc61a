#pragma once

#include <string_view>
#include <utility>

#include "server/http/http_response.h"

// The resumable upload protocol spoken here: tus 1.0.0 (https://tus.io/protocols/resumable-upload).
inline constexpr std::string_view TUS_VERSION = "1.0.0";

// A refusal as tus answers it: with the version the server speaks.
inline HttpError tus_error(http::status status, std::string_view detail)
{
    return std::move(HttpError(status, detail).with_header("Tus-Resumable", TUS_VERSION));
}
