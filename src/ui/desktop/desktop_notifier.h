#pragma once

#include <memory>

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QString>

// A picture shown with a notice: its pixels, and the same picture as a file, for services that
// take a file's name. Empty for none.
struct NoticePicture {
    QImage image;
    QString file;
};

// A notice on the desktop, outside the window: a balloon from the system tray where there is
// one, else the freedesktop notification service, with a picture where it can show one. Says
// `clicked` when the user clicks it.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void notify(const QString& title, const QString& text, const NoticePicture& picture) = 0;

signals:
    void clicked();
};

// The best notifier this desktop offers; one that shows nothing where it offers none.
std::unique_ptr<DesktopNotifier> make_desktop_notifier(const QIcon& icon);
