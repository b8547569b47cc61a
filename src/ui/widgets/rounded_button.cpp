#include "ui/widgets/rounded_button.h"

#include <algorithm>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "ui/guarded.h"
#include "ui/widgets/theme.h"

QPainterPath rounded_rect(qreal x1, qreal y1, qreal x2, qreal y2, qreal r)
{
    const qreal h = r / 2;
    QPainterPath path;
    path.moveTo(x1 + h, y1);
    path.lineTo(x2 - h, y1);
    path.quadTo(x2, y1, x2, y1 + h);
    path.lineTo(x2, y2 - h);
    path.quadTo(x2, y2, x2 - h, y2);
    path.lineTo(x1 + h, y2);
    path.quadTo(x1, y2, x1, y2 - h);
    path.lineTo(x1, y1 + h);
    path.quadTo(x1, y1, x1 + h, y1);
    path.closeSubpath();
    return path;
}

RoundedButton::RoundedButton(QWidget* parent, const QString& text, std::function<void()> command, int width,
                             int height, int radius, QColor bg, QColor fg, QColor hover_bg, QColor border, QFont font)
    : QWidget(parent),
      command_(std::move(command)),
      radius_(radius),
      look_{bg, fg, hover_bg, border},
      font_(font),
      text_(text),
      outer_bg_(parent ? parent->palette().color(parent->backgroundRole()) : colors().bg)
{
    // A translation longer than the English widens its button rather than being cut.
    setFixedHeight(height);
    setFixedWidth(std::max(width, sizeHint().width()));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    show_fill(look_.fill);
}

QSize RoundedButton::sizeHint() const
{
    // Room for the text and, on each side, half the height, where the rounded ends are.
    const int text_width = QFontMetrics(font_).horizontalAdvance(text_);
    return {text_width + std::max(height(), 24), height()};
}

void RoundedButton::set_look(const ButtonLook& look)
{
    look_ = look;
    show_fill(look_.fill);
}

void RoundedButton::show_fill(const QColor& fill)
{
    fill_ = fill;
    update();
}

void RoundedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), outer_bg_);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    // The 1-pixel outline sits on pixel centres, as a canvas outline would.
    painter.setPen(QPen(look_.border, 1));
    painter.setBrush(fill_);
    painter.drawPath(rounded_rect(1.5, 1.5, w - 1.5, h - 1.5, radius_));
    painter.setPen(look_.text);
    painter.setFont(font_);
    // Centred on (w/2, h/2); a text wider than the button is cut at its edges, not wrapped.
    const QRect text_box(w / 2 - 2000, h / 2 - 500, 4000, 1000);
    painter.drawText(text_box, Qt::AlignCenter | Qt::TextSingleLine, text_);
}

void RoundedButton::enterEvent(QEnterEvent*) { show_fill(look_.hover_fill); }

void RoundedButton::leaveEvent(QEvent*) { show_fill(look_.fill); }

void RoundedButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !command_)
        return;
    run_guarded(command_);
}

ChoiceButton::ChoiceButton(QWidget* parent, const QString& label, std::function<void()> command, int width)
    : RoundedButton(parent, label, std::move(command), width, 30, 14, colors().chip, colors().muted,
                    QColor("#2d2d2d"), colors().line, QFont("Segoe UI", 8, QFont::Bold))
{
}

void ChoiceButton::set_active(bool active)
{
    const Colors& c = colors();
    set_look(active ? ButtonLook{c.accent, QColor("#071018"), QColor("#bfe2ff"), c.accent}
                    : ButtonLook{c.chip, c.muted, QColor("#2d2d2d"), c.line});
}
