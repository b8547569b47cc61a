#include <mutex>
#include <vector>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QVariantMap>
#include <gtest/gtest.h>

#include "ui/desktop/desktop_notifier.h"

namespace {

const QString SERVICE = "org.freedesktop.Notifications";
const QString PATH = "/org/freedesktop/Notifications";

// What a notice asked the service for.
struct Asked {
    uint replaces = 0;
    QString summary;
    QString body;
    QVariantMap hints;
};

// The desktop's notification service, as much of it as the program uses. It answers on a
// thread of its own, as another process would.
class NotificationService final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    std::vector<Asked> asked()
    {
        const std::lock_guard hold(lock_);
        return asked_;
    }

public slots:
    Q_SCRIPTABLE QStringList GetCapabilities() { return {"body", "body-markup", "actions"}; }
    Q_SCRIPTABLE uint Notify(const QString&, uint replaces, const QString&, const QString& summary, const QString& body,
                             const QStringList&, const QVariantMap& hints, int)
    {
        const std::lock_guard hold(lock_);
        asked_.push_back({replaces, summary, body, hints});
        return static_cast<uint>(asked_.size());
    }

private:
    std::mutex lock_;
    std::vector<Asked> asked_;
};

}  // namespace

TEST(DesktopNotices, TheServiceGetsTextAsTextAndThePictureAsAFileAndTellsOfAClickOnTheNewest)
{
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "no session bus: run under dbus-run-session";
    QThread thread;
    auto* service = new NotificationService;
    service->moveToThread(&thread);
    thread.start();
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "notification-service");
    ASSERT_TRUE(bus.registerObject(PATH, service, QDBusConnection::ExportScriptableSlots));
    ASSERT_TRUE(bus.registerService(SERVICE));

    const auto notifier = make_desktop_notifier(QIcon());
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    notifier->notify("Files received", "<b>x</b>.jpg from 192.168.1.20", {picture, "/tmp/thumbs/a b.jpg"});
    // The window never waits for the service: its answers come later, on the window's thread.
    EXPECT_TRUE(service->asked().empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return service->asked().size() == 1; }, 5000)) << "the notifier did not use the service";
    notifier->notify("Text received", "hello", {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return service->asked().size() == 2; }, 5000));

    const std::vector<Asked> asked = service->asked();
    EXPECT_EQ(asked[0].summary, "Files received");
    EXPECT_EQ(asked[0].body, "&lt;b&gt;x&lt;/b&gt;.jpg from 192.168.1.20") << "names from a phone stay text";
    EXPECT_EQ(asked[0].hints.value("image-path").toString(), "file:///tmp/thumbs/a%20b.jpg");
    EXPECT_EQ(asked[1].replaces, 1u) << "one notice on screen: the newest takes the last one's place";
    EXPECT_FALSE(asked[1].hints.contains("image-path"));

    QSignalSpy clicked(notifier.get(), &DesktopNotifier::clicked);
    bus.send(QDBusMessage::createSignal(PATH, SERVICE, "ActionInvoked") << 2u << QString("default"));
    EXPECT_TRUE(clicked.wait(5000));
    bus.send(QDBusMessage::createSignal(PATH, SERVICE, "ActionInvoked") << 1u << QString("default"));
    EXPECT_FALSE(clicked.wait(300)) << "a click on a notice that was replaced";

    bus.unregisterService(SERVICE);
    bus.unregisterObject(PATH);
    QMetaObject::invokeMethod(service, [service] { delete service; }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    QDBusConnection::disconnectFromBus("notification-service");
}

#include "desktop_notifier_test.moc"
