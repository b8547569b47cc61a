#include "update/update_report.h"

#include <optional>

#include <boost/url/parse.hpp>

#include "core/constants.h"
#include "core/text.h"
#include "update/version.h"

using json = nlohmann::ordered_json;

namespace {

// A member as text, trimmed; nullopt when it is missing or "empty": null, false, 0, "", [] or {}.
// White space alone is not empty: it is taken and trims to "".
std::optional<std::string> member_text(const json& info, const char* key)
{
    const auto it = info.find(key);
    if (it == info.end())
        return std::nullopt;
    const json& value = *it;
    const bool empty = value.is_null() || value == false || (value.is_number() && value == 0) ||
                       (value.is_string() && value.get_ref<const std::string&>().empty()) ||
                       ((value.is_array() || value.is_object()) && value.empty());
    if (empty)
        return std::nullopt;
    return std::string(trim(value.is_string() ? value.get_ref<const std::string&>() : value.dump()));
}

std::string first_of(const json& info, const char* key, const char* second, std::string_view fallback)
{
    if (auto text = member_text(info, key))
        return *text;
    if (auto text = member_text(info, second))
        return *text;
    return std::string(fallback);
}

// Only a web page may be opened from a document that came over the network.
std::string safe_page(const std::string& page, std::string_view fallback)
{
    const auto url = boost::urls::parse_absolute_uri(page);
    if (url && (url->scheme_id() == boost::urls::scheme::https || url->scheme_id() == boost::urls::scheme::http) &&
        url->has_authority() && !url->host().empty())
        return page;
    return std::string(fallback);
}

}  // namespace

UpdateReport report_update_info(const json& info, std::string_view current_version, std::string_view fallback_page)
{
    const std::string latest = first_of(info, "latest_version", "version", "");
    const std::string page = first_of(info, "update_page", "download_page", fallback_page);
    const std::string message = first_of(info, "message", "message", "");

    if (latest.empty())
        return report_update_failure("Update information was found, but latest_version was missing.");

    const std::string versions =
        "\n\nCurrent version: v" + std::string(current_version) + "\nLatest version: v" + latest;
    if (is_newer_version(latest, current_version)) {
        const std::string first =
            message.empty() ? std::string(APP_DISPLAY_NAME) + " v" + latest + " is available." : message;
        return {"New version available: v" + latest, UpdateReport::Dialog::question, "Update Available",
                first + versions + "\n\nOpen the update page?", safe_page(page, fallback_page)};
    }
    const std::string first = message.empty() ? "You are using the latest version." : message;
    return {"You are using the latest version.", UpdateReport::Dialog::information, "Update Check", first + versions,
            {}};
}

UpdateReport report_update_failure(std::string_view reason)
{
    return {"Update check failed.", UpdateReport::Dialog::warning, "Update Check", std::string(reason), {}};
}
