#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

// Why fetching the update information failed: the server could not be reached or refused
// the request (connection), or what came back was unusable (other).
class UpdateFetchError final : public std::runtime_error {
public:
    enum class Kind { connection, other };

    UpdateFetchError(Kind kind, const std::string& text) : std::runtime_error(text), kind(kind) {}

    const Kind kind;
};

inline constexpr std::chrono::milliseconds UPDATE_TIMEOUT{8000};

// Fetches the update information document from `url` over HTTPS (certificate and host name
// checked against the system's trust store, redirects followed, the system's proxy used)
// on the calling thread, which needs no event loop of its own. `timeout` bounds setting up
// the connection and each wait for data, not the whole exchange. Returns the JSON object;
// throws UpdateFetchError otherwise. Needs a QCoreApplication.
nlohmann::ordered_json fetch_update_info(const std::string& url, std::chrono::milliseconds timeout = UPDATE_TIMEOUT);
