#include "ui/update_check.h"

#include <memory>
#include <mutex>
#include <thread>

#include <QMetaObject>
#include <QObject>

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

// Where the worker posts its report. The relay lives on the receiver's thread as its child;
// the worker posts only while holding the lock that the relay's destructor takes, so it never
// posts to an object being destroyed, and Qt drops what was posted when the relay goes.
struct ReportMailbox {
    std::mutex lock;
    QObject* relay = nullptr;
};

class ReportRelay final : public QObject {
public:
    ReportRelay(QObject* receiver, std::shared_ptr<ReportMailbox> mailbox)
        : QObject(receiver), mailbox_(std::move(mailbox))
    {
        mailbox_->relay = this;
    }
    ~ReportRelay() override
    {
        std::lock_guard hold(mailbox_->lock);
        mailbox_->relay = nullptr;
    }

private:
    std::shared_ptr<ReportMailbox> mailbox_;
};

}  // namespace

void check_for_updates(QObject* receiver, const std::string& url, std::function<void(const UpdateReport&)> show)
{
    auto mailbox = std::make_shared<ReportMailbox>();
    new ReportRelay(receiver, mailbox);
    // It never holds up the end of the process.
    std::thread([url, show = std::move(show), mailbox] {
        UpdateReport report = fetch_and_report(url);
        std::lock_guard hold(mailbox->lock);
        if (!mailbox->relay)
            return;
        QObject* relay = mailbox->relay;
        // Runs on the receiver's thread, and only while the relay (so the receiver) is there.
        QMetaObject::invokeMethod(
            relay,
            [relay, show, report = std::move(report)] {
                // Gone once this call returns to the event loop, whatever `show` waits for.
                relay->deleteLater();
                run_guarded([&] { show(report); });
            },
            Qt::QueuedConnection);
    }).detach();
}
