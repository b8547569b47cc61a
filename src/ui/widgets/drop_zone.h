#pragma once

#include <functional>

#include <QColor>
#include <QLabel>
#include <QStringList>

// The send panel's drop zone: a label that opens the file dialog on a press, lightens under
// the pointer, and takes files dropped from the desktop shell when drops are enabled.
class DropZone final : public QLabel {
public:
    DropZone(QWidget* parent, QColor normal_bg, QColor hover_bg, QColor fg, QColor ring);

    std::function<void()> on_press;
    std::function<void(const QStringList& paths)> on_drop;

    // The background now shown.
    QColor background() const { return background_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void set_background(const QColor& color);

    QColor normal_bg_;
    QColor hover_bg_;
    QColor fg_;
    QColor ring_;
    QColor background_;
};
