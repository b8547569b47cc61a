#include "ui/connection_panel.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

#include "link/device_url.h"
#include "link/qr_code.h"
#include "ui/qt_text.h"
#include "ui/rounded_button.h"
#include "ui/theme.h"

namespace {

constexpr int QR_SIDE = 118;

// The symbol with its quiet zone, one pixel a module, scaled without smoothing so that
// module edges stay sharp for the camera.
QPixmap qr_picture(const QString& text)
{
    const QrMatrix matrix = make_qr_matrix(text.toStdString());
    const int side = matrix.size() + 2 * QR_QUIET_ZONE;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < matrix.size(); ++y) {
        uchar* row = image.scanLine(y + QR_QUIET_ZONE);
        for (int x = 0; x < matrix.size(); ++x) {
            if (matrix.dark(x, y))
                row[x + QR_QUIET_ZONE] = 0;
        }
    }
    return QPixmap::fromImage(image.scaled(QR_SIDE, QR_SIDE, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

}  // namespace

ConnectionPanel::ConnectionPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName("connection_card");
    style_card(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 16, 18, 16);
    column->setSpacing(0);
    column->addWidget(make_label(this, "Smart Device Connection", 17, true));
    column->addSpacing(10);

    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    auto* qr_area = new QFrame(this);
    qr_area->setFixedSize(132, 132);
    paint_background(qr_area, QColor("#ffffff"));
    qr_label_ = new QLabel(qr_area);
    qr_label_->setObjectName("qr_label");
    qr_label_->setGeometry(7, 7, QR_SIDE, QR_SIDE);
    qr_label_->setAlignment(Qt::AlignCenter);
    qr_label_->setWordWrap(true);
    paint_label(qr_label_, QColor("#000000"), QColor("#ffffff"));
    row->addWidget(qr_area, 0, Qt::AlignTop);
    row->addSpacing(14);
    auto* text_column = new QVBoxLayout();
    text_column->setSpacing(0);
    text_column->addWidget(
        make_label(this, "Scan this QR code with your smart device.", 9, false, QColor(), QColor(), 170));
    text_column->addSpacing(8);
    text_column->addWidget(make_label(this, "Same Wi-Fi or tethering is required.",
                                      9, false, colors().muted, QColor(), 170));
    text_column->addStretch(1);
    row->addLayout(text_column, 1);
    column->addLayout(row);
    column->addSpacing(12);

    address_field_ = new QLineEdit(this);
    address_field_->setObjectName("address_field");
    address_field_->setReadOnly(true);
    address_field_->setFont(QFont("Consolas", 9));
    address_field_->setFrame(false);
    address_field_->setStyleSheet(QString("QLineEdit { background: #050505; color: %1; border: 0; padding: 8px 4px; "
                                          "selection-background-color: #314a60; }")
                                      .arg(colors().accent.name()));
    column->addWidget(address_field_);
    column->addSpacing(12);

    auto* refresh_button = make_button(this, "Refresh QR", [this] { refresh(); }, 336);
    refresh_button->setObjectName("refresh_qr_button");
    column->addWidget(refresh_button, 0, Qt::AlignHCenter);

    refresh();
}

void ConnectionPanel::refresh()
{
    const QString url = qt_text(device_url());
    address_field_->setText(url);
    try {
        qr_label_->setText(QString());
        qr_label_->setPixmap(qr_picture(url));
    } catch (...) {
        // No QR code can hold the address: the address itself stands in its place.
        qr_label_->setPixmap(QPixmap());
        qr_label_->setText(url);
        paint_label(qr_label_, colors().fg, colors().panel2);
    }
}
