#pragma once

#include <functional>

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QString>
#include <QWidget>

// The outline of a button: the rectangle (x1, y1)–(x2, y2) with each corner replaced by a
// quadratic curve from r/2 before the corner to r/2 after it, the corner as control point.
QPainterPath rounded_rect(qreal x1, qreal y1, qreal x2, qreal y2, qreal r);

// A push button that paints itself: a rounded shape with centred text, a lighter fill under
// the pointer, and its command run on the press of the primary mouse button (not the
// release). It takes no keyboard focus.
class RoundedButton : public QWidget {
public:
    RoundedButton(QWidget* parent, const QString& text, std::function<void()> command, int width = 130,
                  int height = 34, int radius = 15, QColor bg = QColor("#f4f4f4"), QColor fg = QColor("#111111"),
                  QColor hover_bg = QColor("#ffffff"), QColor border = QColor("#f4f4f4"),
                  QFont font = QFont("Segoe UI", 9, QFont::Bold));

    // Repaints the button with `fill`.
    void _draw(const QColor& fill);

    const QString& text() const { return text_; }
    QColor current_fill() const { return fill_; }

    std::function<void()> command;
    int radius;
    QColor normal_bg;
    QColor hover_bg;
    QColor border;
    QColor fg;
    QFont font;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString text_;
    QColor outer_bg_;  // the parent's background when the button was made
    QColor fill_;
};

class DropApp;

// One retention key of the auto-cleanup chooser: pressing it chooses that key.
class ChoiceButton final : public RoundedButton {
public:
    ChoiceButton(QWidget* parent, const QString& key, const QString& label, DropApp& app_ref, int width, int height,
                 int radius, QColor bg, QColor fg, QColor hover_bg, QColor border, QFont font);

    // Switches between the active (accent) and inactive look and repaints at once.
    void set_active(bool active);

    const QString key;

private:
    DropApp& app_ref_;
};
