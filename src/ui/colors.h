#pragma once

#include <QColor>

// The window's palette. Every panel takes its colours from here by name.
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
