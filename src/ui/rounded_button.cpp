#include "ui/rounded_button.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/drop_app.h"
#include "ui/guarded.h"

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
      command(std::move(command)),
      radius(radius),
      normal_bg(bg),
      hover_bg(hover_bg),
      border(border),
      fg(fg),
      font(font),
      text_(text),
      outer_bg_(parent ? parent->palette().color(parent->backgroundRole()) : QColor("#0f0f10"))
{
    setFixedSize(width, height);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    _draw(normal_bg);
}

void RoundedButton::_draw(const QColor& fill)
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
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill_);
    painter.drawPath(rounded_rect(1.5, 1.5, w - 1.5, h - 1.5, radius));
    painter.setPen(fg);
    painter.setFont(font);
    // Centred on (w/2, h/2); a text wider than the button is cut at its edges, not wrapped.
    const QRect text_box(w / 2 - 2000, h / 2 - 500, 4000, 1000);
    painter.drawText(text_box, Qt::AlignCenter | Qt::TextSingleLine, text_);
}

void RoundedButton::enterEvent(QEnterEvent*) { _draw(hover_bg); }

void RoundedButton::leaveEvent(QEvent*) { _draw(normal_bg); }

void RoundedButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !command)
        return;
    run_guarded(command);
}

ChoiceButton::ChoiceButton(QWidget* parent, const QString& key, const QString& label, DropApp& app_ref, int width,
                           int height, int radius, QColor bg, QColor fg, QColor hover_bg, QColor border, QFont font)
    : RoundedButton(parent, label, nullptr, width, height, radius, bg, fg, hover_bg, border, font),
      key(key),
      app_ref_(app_ref)
{
    command = [this] { app_ref_.set_cleanup(this->key); };
}

void ChoiceButton::set_active(bool active)
{
    const Colors& colors = app_ref_.colors;
    normal_bg = active ? colors.accent : colors.chip;
    hover_bg = active ? QColor("#bfe2ff") : QColor("#2d2d2d");
    border = active ? colors.accent : colors.line;
    fg = active ? QColor("#071018") : colors.muted;
    _draw(normal_bg);
}
