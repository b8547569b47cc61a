#include <thread>

#include <QMetaObject>
#include <QUrl>

#include "core/constants.h"
#include "ui/drop_app.h"
#include "ui/guarded.h"
#include "update/update_fetch.h"
#include "update/version.h"

using json = nlohmann::ordered_json;

namespace {

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n\f\v") - first + 1);
}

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
    if (value.is_string())
        return trimmed(value.get<std::string>());
    return trimmed(value.dump());
}

std::string first_of(const json& info, const char* key, const char* second, const std::string& fallback)
{
    if (auto text = member_text(info, key))
        return *text;
    if (auto text = member_text(info, second))
        return *text;
    return fallback;
}

// Only a web page may be opened from a document that came over the network.
QString safe_page(const std::string& page)
{
    const QUrl url(QString::fromStdString(page), QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == "https" || url.scheme() == "http") && !url.host().isEmpty())
        return url.toString();
    return QString::fromStdString(UPDATE_PAGE_URL);
}

QString qstr(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

void DropApp::check_for_updates()
{
    set_status("Checking for updates...");
    const std::string url = update_json_url;
    // One worker per press; it never holds up the end of the process.
    std::thread([url, window = QPointer<DropApp>(this)] {
        std::function<void(DropApp*)> report;
        try {
            json info = fetch_update_info(url, UPDATE_TIMEOUT);
            report = [info = std::move(info)](DropApp* app) { app->handle_update_info(info); };
        } catch (const UpdateFetchError& e) {
            const QString first = e.kind == UpdateFetchError::Kind::connection ? "Could not connect to the update server."
                                                                               : "Could not check for updates.";
            const QString message = first + "\n\n" + QString::fromUtf8(e.what());
            report = [message](DropApp* app) { app->handle_update_error(message); };
        } catch (const std::exception& e) {
            const QString message = "Could not check for updates.\n\n" + QString::fromUtf8(e.what());
            report = [message](DropApp* app) { app->handle_update_error(message); };
        }
        // A queued call runs on the window's thread; it is dropped if the window is gone.
        if (window)
            QMetaObject::invokeMethod(
                window, [window, report] { run_guarded([&] { if (window) report(window); }); }, Qt::QueuedConnection);
    }).detach();
}

void DropApp::handle_update_info(const json& info)
{
    const std::string latest = first_of(info, "latest_version", "version", "");
    const std::string page = first_of(info, "update_page", "download_page", UPDATE_PAGE_URL);
    const std::string message = first_of(info, "message", "message", "");

    if (latest.empty()) {
        set_status("Update check failed.");
        dialogs_.warning("Update Check", "Update information was found, but latest_version was missing.");
        return;
    }
    const QString versions = "\n\nCurrent version: v" + qstr(APP_VERSION) + "\nLatest version: v" + qstr(latest);
    if (is_newer_version(latest, APP_VERSION)) {
        set_status("New version available: v" + qstr(latest));
        const QString first = message.empty() ? qstr(APP_DISPLAY_NAME) + " v" + qstr(latest) + " is available." : qstr(message);
        if (dialogs_.question("Update Available", first + versions + "\n\nOpen the update page?"))
            dialogs_.open_url(safe_page(page));
        return;
    }
    set_status("You are using the latest version.");
    const QString first = message.empty() ? QString("You are using the latest version.") : qstr(message);
    dialogs_.information("Update Check", first + versions);
}

void DropApp::handle_update_error(const QString& message)
{
    set_status("Update check failed.");
    dialogs_.warning("Update Check", message);
}
