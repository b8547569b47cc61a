#include "ui/widgets/theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>

#include "ui/widgets/rounded_button.h"

namespace {

const QColor SELECTION{"#314a60"};

// "Segoe UI" is the look the window was drawn for; Open Sans is the closest free face.
void substitute_fonts()
{
    if (!QFontDatabase::hasFamily("Segoe UI"))
        QFont::insertSubstitution("Segoe UI", "Open Sans");
    if (!QFontDatabase::hasFamily("Consolas"))
        QFont::insertSubstitutions("Consolas", {"DejaVu Sans Mono", "Liberation Mono", "Monospace"});
}

// Only the lists, their scrollbars and the text box are styled; everything else takes the
// palette.
QString list_style_sheet()
{
    const Colors& c = colors();
    return QString(R"(
        QTreeView { background: %1; alternate-background-color: %1; color: %2; border: 0; outline: 0; }
        QTreeView::item { height: 32px; border: 0; padding-left: 4px; }
        QTreeView::item:selected { background: %6; color: #ffffff; }
        QListView { background: %1; color: %2; border: 0; outline: 0; }
        QListView::item { border: 0; border-bottom: 1px solid %5; padding: 7px 6px; }
        QListView::item:selected { background: %6; color: #ffffff; }
        QPlainTextEdit { background: %1; color: %2; border: 1px solid %5; padding: 4px; }
        QHeaderView { background: %3; border: 0; }
        QHeaderView::section { background: %3; color: %4; border: 0; padding: 6px 6px;
                               font-family: "Segoe UI"; font-size: 9pt; font-weight: bold; }
        QScrollBar:vertical { background: %1; width: 16px; border: 1px solid %5; margin: 16px 0 16px 0; }
        QScrollBar::handle:vertical { background: %3; min-height: 24px; border: 1px solid %5; }
        QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
            background: %3; border: 1px solid %5; height: 16px; subcontrol-origin: margin; }
        QScrollBar::add-line:vertical { subcontrol-position: bottom; }
        QScrollBar::sub-line:vertical { subcontrol-position: top; }
        QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { width: 6px; height: 6px; background: %4; }
        QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
    )")
        .arg(c.panel2.name(), c.fg.name(), c.panel3.name(), c.muted.name(), c.line.name(), SELECTION.name());
}

QPalette dark_palette(QPalette palette)
{
    const Colors& c = colors();
    palette.setColor(QPalette::Window, c.bg);
    palette.setColor(QPalette::WindowText, c.fg);
    palette.setColor(QPalette::Base, c.panel2);
    palette.setColor(QPalette::AlternateBase, c.panel);
    palette.setColor(QPalette::Text, c.fg);
    palette.setColor(QPalette::Button, c.chip);
    palette.setColor(QPalette::ButtonText, c.fg);
    palette.setColor(QPalette::Highlight, SELECTION);
    palette.setColor(QPalette::HighlightedText, QColor("#ffffff"));
    palette.setColor(QPalette::ToolTipBase, c.panel3);
    palette.setColor(QPalette::ToolTipText, c.fg);
    palette.setColor(QPalette::PlaceholderText, c.muted);
    return palette;
}

}  // namespace

const Colors& colors()
{
    static const Colors palette;
    return palette;
}

void apply_theme(QWidget* window)
{
    substitute_fonts();
    // The flat built-in look instead of the desktop's own.
    if (QStyle* flat = QStyleFactory::create("Fusion"))
        QApplication::setStyle(flat);
    window->setStyleSheet(list_style_sheet());
    paint_background(window, colors().bg);
    window->setPalette(dark_palette(window->palette()));
}

void paint_background(QWidget* widget, const QColor& bg, const QColor& border)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, bg);
    if (border.isValid())
        palette.setColor(QPalette::WindowText, border);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void paint_label(QLabel* label, const QColor& fg, const QColor& bg)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, bg);
    palette.setColor(QPalette::WindowText, fg);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

void style_card(QFrame* frame)
{
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    paint_background(frame, colors().panel, colors().line);
}

QLabel* make_label(QWidget* parent, const QString& text, int size, bool bold, QColor color, QColor bg,
                   int max_width)
{
    auto* widget = new QLabel(text, parent);
    widget->setFont(QFont("Segoe UI", size, bold ? QFont::Bold : QFont::Normal));
    paint_label(widget, color.isValid() ? color : colors().fg, bg.isValid() ? bg : colors().panel);
    widget->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (max_width > 0) {
        widget->setWordWrap(true);
        widget->setMaximumWidth(max_width);
    }
    return widget;
}

QCheckBox* make_check_box(QWidget* parent, const QString& text, const QString& tooltip)
{
    auto* box = new QCheckBox(text, parent);
    box->setFont(QFont("Segoe UI", 9));
    box->setToolTip(tooltip);
    // The card's text colour is its border's; the box takes the list's colours.
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, colors().muted);
    palette.setColor(QPalette::Base, colors().panel2);
    palette.setColor(QPalette::Text, colors().fg);
    palette.setColor(QPalette::Window, colors().panel);
    box->setPalette(palette);
    return box;
}

RoundedButton* make_button(QWidget* parent, const QString& text, std::function<void()> command, int width,
                           ButtonKind kind)
{
    const Colors& c = colors();
    switch (kind) {
    case ButtonKind::danger:
        return new RoundedButton(parent, text, std::move(command), width, 34, 16, c.danger_bg, c.danger_fg,
                                 QColor("#402020"), QColor("#5a2828"));
    case ButtonKind::subtle:
        return new RoundedButton(parent, text, std::move(command), width, 34, 16, c.chip, c.fg, QColor("#303036"),
                                 c.line);
    case ButtonKind::primary:
        break;
    }
    return new RoundedButton(parent, text, std::move(command), width, 34, 16, QColor("#f4f4f4"), QColor("#111111"),
                             QColor("#ffffff"), QColor("#f4f4f4"));
}
