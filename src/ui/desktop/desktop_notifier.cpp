#include "ui/desktop/desktop_notifier.h"

#include <functional>
#include <optional>

#include <QPixmap>
#include <QSystemTrayIcon>

#include "core/constants.h"
#include "ui/guarded.h"
#include "ui/qt_text.h"

#ifdef TANDREL_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QUrl>
#include <QVariantMap>
#endif

namespace {

constexpr int NOTICE_MS = 8000;

class TrayNotifier final : public DesktopNotifier {
public:
    explicit TrayNotifier(const QIcon& icon) : tray_(icon)
    {
        tray_.setToolTip(qt_text(APP_DISPLAY_NAME));
        connect(&tray_, &QSystemTrayIcon::messageClicked, this, &DesktopNotifier::clicked);
        connect(&tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger)
                emit clicked();
        });
        tray_.show();
    }

    void notify(const QString& title, const QString& text, const NoticePicture& picture) override
    {
        if (picture.image.isNull())
            tray_.showMessage(title, text, QSystemTrayIcon::Information, NOTICE_MS);
        else
            tray_.showMessage(title, text, QIcon(QPixmap::fromImage(picture.image)), NOTICE_MS);
    }

private:
    QSystemTrayIcon tray_;
};

#ifdef TANDREL_HAVE_DBUS
const QString SERVICE = "org.freedesktop.Notifications";
const QString PATH = "/org/freedesktop/Notifications";

// Speaks to the service without ever waiting for it on the window's thread: each call's answer
// comes back as a signal. One notice is on its way at a time, so that the next replaces it on
// screen; the newest waiting meanwhile goes next, older ones are dropped.
class FreedesktopNotifier final : public DesktopNotifier {
    Q_OBJECT
public:
    FreedesktopNotifier()
    {
        QDBusConnection::sessionBus().connect(SERVICE, PATH, SERVICE, "ActionInvoked", this,
                                              SLOT(on_action(uint, QString)));
        // Started by the bus when it is not running yet; an error when there is none at all.
        answered(QDBusConnection::sessionBus().asyncCall(
                     QDBusMessage::createMethodCall(SERVICE, PATH, SERVICE, "GetCapabilities"), CALL_MS),
                 [this](const QDBusMessage& reply) {
                     present_ = reply.type() == QDBusMessage::ReplyMessage;
                     if (present_ && !reply.arguments().isEmpty())
                         body_markup_ = reply.arguments().first().toStringList().contains("body-markup");
                     ready_ = true;
                     send_waiting();
                 });
    }

    void notify(const QString& title, const QString& text, const NoticePicture& picture) override
    {
        waiting_ = Notice{title, text, picture.file};
        send_waiting();
    }

private slots:
    void on_action(uint id, const QString&)
    {
        if (id == last_id_)
            emit clicked();
    }

private:
    static constexpr int CALL_MS = 2000;

    struct Notice {
        QString title, text, picture_file;
    };

    void send_waiting()
    {
        if (!ready_ || sending_ || !waiting_)
            return;
        const Notice notice = std::move(*waiting_);
        waiting_.reset();
        if (!present_)
            return;
        QVariantMap hints;
        if (!notice.picture_file.isEmpty())
            hints.insert("image-path", QUrl::fromLocalFile(notice.picture_file).toString(QUrl::FullyEncoded));
        QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, PATH, SERVICE, "Notify");
        // Names come from the phone: where the body is read as markup, they stay text.
        const QString body = body_markup_ ? notice.text.toHtmlEscaped() : notice.text;
        // Replacing the last notice keeps one on screen however many files arrive.
        call << qt_text(APP_DISPLAY_NAME) << last_id_ << QString("tandrel-free") << notice.title << body
             << QStringList{"default", "Show"} << hints << NOTICE_MS;
        sending_ = true;
        answered(QDBusConnection::sessionBus().asyncCall(call, CALL_MS), [this](const QDBusMessage& reply) {
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                last_id_ = reply.arguments().first().toUInt();
            sending_ = false;
            send_waiting();
        });
    }

    // Hands the answer to `pending` to `then` on this thread, once it comes.
    void answered(const QDBusPendingCall& pending, std::function<void(const QDBusMessage&)> then)
    {
        auto* watcher = new QDBusPendingCallWatcher(pending, this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, then = std::move(then)] {
            run_guarded([&] { then(watcher->reply()); });
            watcher->deleteLater();
        });
    }

    uint last_id_ = 0;
    bool ready_ = false;    // the service's capabilities are known, or that there is none
    bool present_ = false;
    bool body_markup_ = false;
    bool sending_ = false;
    std::optional<Notice> waiting_;
};
#endif

class SilentNotifier final : public DesktopNotifier {
public:
    void notify(const QString&, const QString&, const NoticePicture&) override {}
};

}  // namespace

std::unique_ptr<DesktopNotifier> make_desktop_notifier(const QIcon& icon)
{
    if (QSystemTrayIcon::isSystemTrayAvailable() && QSystemTrayIcon::supportsMessages())
        return std::make_unique<TrayNotifier>(icon);
#ifdef TANDREL_HAVE_DBUS
    if (QDBusConnection::sessionBus().isConnected())
        return std::make_unique<FreedesktopNotifier>();
#endif
    return std::make_unique<SilentNotifier>();
}

#include "desktop_notifier.moc"
