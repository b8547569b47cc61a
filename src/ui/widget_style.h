#pragma once

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QWidget>

// Fills a widget's background with `bg`; `border` colours a plain frame's line.
inline void paint_background(QWidget* widget, const QColor& bg, const QColor& border = QColor())
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, bg);
    if (border.isValid())
        palette.setColor(QPalette::WindowText, border);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Text colour and background of a label.
inline void paint_label(QLabel* label, const QColor& fg, const QColor& bg)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, bg);
    palette.setColor(QPalette::WindowText, fg);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}
