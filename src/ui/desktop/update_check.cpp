#include "ui/desktop/update_check.h"

#include <thread>

#include "core/constants.h"
#include "ui/guarded.h"
#include "ui/post_box.h"
#include "update/update_fetch.h"

namespace {

UpdateReport fetch_and_report(const std::string& url)
{
    try {
        return report_update_info(fetch_update_info(url, UPDATE_TIMEOUT), APP_VERSION, UPDATE_PAGE_URL);
    } catch (const UpdateFetchError& e) {
        const char* first = e.kind == UpdateFetchError::Kind::connection
                                ? TRANSLATABLE("UpdateReport", "Could not connect to the update server.")
                                : TRANSLATABLE("UpdateReport", "Could not check for updates.");
        return report_update_failure({{first, {}}, {"%1", {e.what()}}});
    } catch (const std::exception& e) {
        return report_update_failure(
            {{TRANSLATABLE("UpdateReport", "Could not check for updates."), {}}, {"%1", {e.what()}}});
    }
}

}  // namespace

void check_for_updates(QObject* receiver, const std::string& url, std::function<void(const UpdateReport&)> show)
{
    // The report is shown on the receiver's thread, and only while the receiver is there.
    const PostBox reply(receiver);
    // It never holds up the end of the process.
    std::thread([url, show = std::move(show), reply] {
        reply.post([show, report = fetch_and_report(url)] { run_guarded([&] { show(report); }); });
    }).detach();
}
