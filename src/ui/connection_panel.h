#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;

// The "Smart Device Connection" card: the phone page's address as text and as a QR code
// for the phone's camera, and a button that works both out anew.
class ConnectionPanel final : public QFrame {
public:
    explicit ConnectionPanel(QWidget* parent);

    // Shows the address the phone can reach now, and its QR code.
    void refresh();

private:
    QLineEdit* address_field_;
    QLabel* qr_label_;
};
