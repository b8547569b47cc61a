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

std::string UpdateReport::english_text() const
{
    std::string english;
    for (const Phrase& paragraph : text)
        english += (english.empty() ? "" : "\n\n") + paragraph.english();
    return english;
}

UpdateReport report_update_info(const json& info, std::string_view current_version, std::string_view fallback_page)
{
    const std::string latest = first_of(info, "latest_version", "version", "");
    const std::string page = first_of(info, "update_page", "download_page", fallback_page);
    const std::string message = first_of(info, "message", "message", "");

    if (latest.empty())
        return report_update_failure(
            {{TRANSLATABLE("UpdateReport", "Update information was found, but latest_version was missing."), {}}});

    const Phrase versions{TRANSLATABLE("UpdateReport", "Current version: v%1\nLatest version: v%2"),
                          {std::string(current_version), latest}};
    // The maker's own message is shown as it came.
    const Phrase own_message{"%1", {message}};
    if (is_newer_version(latest, current_version)) {
        const Phrase first = message.empty() ? Phrase{TRANSLATABLE("UpdateReport", "%1 v%2 is available."),
                                                      {std::string(APP_DISPLAY_NAME), latest}}
                                             : own_message;
        return {{TRANSLATABLE("UpdateReport", "New version available: v%1"), {latest}},
                UpdateReport::Dialog::question,
                {TRANSLATABLE("UpdateReport", "Update Available"), {}},
                {first, versions, {TRANSLATABLE("UpdateReport", "Open the update page?"), {}}},
                safe_page(page, fallback_page)};
    }
    const Phrase latest_already{TRANSLATABLE("UpdateReport", "You are using the latest version."), {}};
    return {latest_already,
            UpdateReport::Dialog::information,
            {TRANSLATABLE("UpdateReport", "Update Check"), {}},
            {message.empty() ? latest_already : own_message, versions},
            {}};
}

UpdateReport report_update_failure(std::vector<Phrase> reason)
{
    return {{TRANSLATABLE("UpdateReport", "Update check failed."), {}},
            UpdateReport::Dialog::warning,
            {TRANSLATABLE("UpdateReport", "Update Check"), {}},
            std::move(reason),
            {}};
}
