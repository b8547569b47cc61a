#include "ui/update_check.h"

#include <thread>

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include "core/constants.h"
#include "ui/guarded.h"
#include "update/update_fetch.h"

namespace {

UpdateReport fetch_and_report(const std::string& url)
{
    try {
        return report_update_info(fetch_update_info(url, UPDATE_TIMEOUT), APP_VERSION, UPDATE_PAGE_URL);
    } catch (const UpdateFetchError& e) {
        const char* first = e.kind == UpdateFetchError::Kind::connection ? "Could not connect to the update server."
                                                                         : "Could not check for updates.";
        return report_update_failure(std::string(first) + "\n\n" + e.what());
    } catch (const std::exception& e) {
        return report_update_failure(std::string("Could not check for updates.\n\n") + e.what());
    }
}

}  // namespace

void check_for_updates(QObject* receiver, const std::string& url, std::function<void(const UpdateReport&)> show)
{
    // It never holds up the end of the process.
    std::thread([url, show = std::move(show), target = QPointer<QObject>(receiver)] {
        UpdateReport report = fetch_and_report(url);
        // A queued call runs on the receiver's thread; it is dropped if the receiver is gone.
        if (target)
            QMetaObject::invokeMethod(
                target.data(),
                [target, show, report = std::move(report)] { run_guarded([&] { if (target) show(report); }); },
                Qt::QueuedConnection);
    }).detach();
}
