#include "ui/desktop/desktop_notifier.h"

#include <QPixmap>
#include <QSystemTrayIcon>

#include "core/constants.h"
#include "ui/qt_text.h"

#ifdef TANDREL_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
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

bool notification_service_present()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const auto* registry = bus.interface();
    if (registry->isServiceRegistered(SERVICE))
        return true;
    const QDBusReply<QStringList> activatable = registry->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(SERVICE);
}

class FreedesktopNotifier final : public DesktopNotifier {
    Q_OBJECT
public:
    FreedesktopNotifier()
    {
        QDBusConnection::sessionBus().connect(SERVICE, PATH, SERVICE, "ActionInvoked", this,
                                              SLOT(on_action(uint, QString)));
        const QDBusMessage reply = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall(SERVICE, PATH, SERVICE, "GetCapabilities"), QDBus::Block, 2000);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            body_markup_ = reply.arguments().first().toStringList().contains("body-markup");
    }

    void notify(const QString& title, const QString& text, const NoticePicture& picture) override
    {
        QVariantMap hints;
        if (!picture.file.isEmpty())
            hints.insert("image-path", QUrl::fromLocalFile(picture.file).toString(QUrl::FullyEncoded));
        QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, PATH, SERVICE, "Notify");
        // Names come from the phone: where the body is read as markup, they stay text.
        const QString body = body_markup_ ? text.toHtmlEscaped() : text;
        // Replacing the last notice keeps one on screen however many files arrive.
        call << qt_text(APP_DISPLAY_NAME) << last_id_ << QString("tandrel-free") << title << body
             << QStringList{"default", "Show"} << hints << NOTICE_MS;
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            last_id_ = reply.arguments().first().toUInt();
    }

private slots:
    void on_action(uint id, const QString&)
    {
        if (id == last_id_)
            emit clicked();
    }

private:
    uint last_id_ = 0;
    bool body_markup_ = false;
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
    if (notification_service_present())
        return std::make_unique<FreedesktopNotifier>();
#endif
    return std::make_unique<SilentNotifier>();
}

#include "desktop_notifier.moc"
