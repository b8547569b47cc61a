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

// The colours of a button.
struct ButtonLook {
    QColor fill;
    QColor text;
    QColor hover_fill;  // under the pointer
    QColor border;
};

// A push button that paints itself: a rounded shape with centred text, a lighter fill under
// the pointer, and its command run on the press of the primary mouse button (not the
// release). It takes no keyboard focus.
class RoundedButton : public QWidget {
public:
    RoundedButton(QWidget* parent, const QString& text, std::function<void()> command, int width = 130,
                  int height = 34, int radius = 15, QColor bg = QColor("#f4f4f4"), QColor fg = QColor("#111111"),
                  QColor hover_bg = QColor("#ffffff"), QColor border = QColor("#f4f4f4"),
                  QFont font = QFont("Segoe UI", 9, QFont::Bold));

    const QString& text() const { return text_; }
    const ButtonLook& look() const { return look_; }
    // The size that shows the whole text, clear of the rounded ends.
    QSize sizeHint() const override;
    // The fill now shown: the hover fill under the pointer, else the normal one.
    QColor current_fill() const { return fill_; }

protected:
    // Takes new colours and repaints at once with the normal fill.
    void set_look(const ButtonLook& look);

    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void show_fill(const QColor& fill);

    std::function<void()> command_;
    int radius_;
    ButtonLook look_;
    QFont font_;
    QString text_;
    QColor outer_bg_;  // the parent's background when the button was made
    QColor fill_;
};

// One choice of a chooser such as the auto-cleanup periods: pressing it runs its command;
// the active choice shows the accent colour.
class ChoiceButton final : public RoundedButton {
public:
    ChoiceButton(QWidget* parent, const QString& label, std::function<void()> command, int width);

    // Switches between the active (accent) and inactive look and repaints at once.
    void set_active(bool active);
};
