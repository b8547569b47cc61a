#pragma once

#include <memory>

#include <QIcon>
#include <QObject>
#include <QString>

// A notice on the desktop, outside the window: a balloon from the system tray where there is
// one, else the freedesktop notification service. Says `clicked` when the user clicks it.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void notify(const QString& title, const QString& text) = 0;

signals:
    void clicked();
};

// The best notifier this desktop offers; one that shows nothing where it offers none.
std::unique_ptr<DesktopNotifier> make_desktop_notifier(const QIcon& icon);
