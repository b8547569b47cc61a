#pragma once

#include <functional>

#include <QColor>
#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QWidget;
class RoundedButton;

// The window's look: its colours, fonts, style sheet and palette, and the helpers every
// panel builds its cards, labels and buttons with.

struct Colors {
    QColor bg{"#0f0f10"};         // window background, header and body
    QColor panel{"#19191b"};      // cards and the widgets on them
    QColor panel2{"#121214"};     // list rows, scrollbar trough, drop zone, QR fallback
    QColor panel3{"#202023"};     // list headings, scrollbar
    QColor chip{"#242428"};       // subtle buttons, inactive choices, the "received" tag
    QColor line{"#303035"};       // borders
    QColor fg{"#f4f4f4"};         // main text
    QColor muted{"#a7a7ad"};      // secondary text
    QColor accent{"#8cc8ff"};     // active choice, device address
    QColor warn{"#f5d083"};       // status line
    QColor danger_bg{"#2d1717"};  // danger button fill
    QColor danger_fg{"#ffd4d4"};  // danger button text
};

// The palette, by name. The panels take their colours from here, but for a few drawn
// details (the buttons' pressed shades, the send and received panels' highlights, the status
// colours of the checks and transfers) that still name their own.
const Colors& colors();

// Gives `window` the dark theme: the flat Fusion style, the fonts (with free stand-ins where
// Segoe UI and Consolas are missing), the list's style sheet and a dark palette that its
// message boxes and dialogs inherit too.
void apply_theme(QWidget* window);

// Fills a widget's background with `bg`; `border` colours a plain frame's line.
void paint_background(QWidget* widget, const QColor& bg, const QColor& border = QColor());

// Text colour and background of a label.
void paint_label(QLabel* label, const QColor& fg, const QColor& bg);

// Makes `frame` a card: a 1-pixel border in the line colour around the panel colour.
void style_card(QFrame* frame);

// A label in Segoe UI at `size` points, left-aligned and vertically centred. An invalid
// `color` gives the main text colour, an invalid `bg` the card colour; a `max_width` wraps
// the text within that many pixels.
QLabel* make_label(QWidget* parent, const QString& text, int size = 11, bool bold = false, QColor color = {},
                   QColor bg = {}, int max_width = 0);

// A check box in Segoe UI 9 pt, muted, for a switch beside a card's buttons.
QCheckBox* make_check_box(QWidget* parent, const QString& text, const QString& tooltip);

enum class ButtonKind {
    primary,  // light fill, dark text
    subtle,   // chip fill, light text
    danger,   // dark red fill
};

// A rounded button, 34 pixels high, that runs `command` when pressed.
RoundedButton* make_button(QWidget* parent, const QString& text, std::function<void()> command, int width = 132,
                           ButtonKind kind = ButtonKind::primary);
