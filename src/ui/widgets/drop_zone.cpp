#include "ui/widgets/drop_zone.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include "ui/guarded.h"

DropZone::DropZone(QWidget* parent, QColor normal_bg, QColor hover_bg, QColor fg, QColor ring)
    : QLabel(parent), normal_bg_(normal_bg), hover_bg_(hover_bg), fg_(fg), ring_(ring)
{
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setWordWrap(true);
    set_background(normal_bg_);
}

void DropZone::set_background(const QColor& color)
{
    background_ = color;
    // A 1-pixel ring in the line colour around a 1-pixel solid border.
    setStyleSheet(QString("QLabel { background: %1; color: %2; border: 1px solid %3; padding: 1px; }"
                          "QLabel { outline: 1px solid %3; }")
                      .arg(color.name(), fg_.name(), ring_.name()));
}

void DropZone::enterEvent(QEnterEvent*) { set_background(hover_bg_); }

void DropZone::leaveEvent(QEvent*) { set_background(normal_bg_); }

void DropZone::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && on_press)
        run_guarded(on_press);
}

void DropZone::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void DropZone::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    event->acceptProposedAction();
    if (on_drop)
        run_guarded([&] { on_drop(paths); });
}
