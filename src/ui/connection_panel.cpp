#include <fstream>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/paths.h"
#include "server/local_address.h"
#include "server/qr_code.h"
#include "ui/drop_app.h"
#include "ui/facilities.h"
#include "ui/rounded_button.h"
#include "ui/widget_style.h"

namespace {
constexpr int QR_SIDE = 118;
// The pixel size the phone's /qr answer uses too, for the file written without the image facility.
constexpr int QR_FILE_MODULE_PIXELS = 4;
}  // namespace

void DropApp::build_connection_card(QWidget* parent)
{
    QFrame* panel = card(parent);
    panel->setObjectName("connection_card");
    parent->layout()->addWidget(panel);
    static_cast<QVBoxLayout*>(parent->layout())->addSpacing(14);

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(18, 16, 18, 16);
    column->setSpacing(0);
    column->addWidget(label(panel, "Smart Device Connection", 17, true));
    column->addSpacing(10);

    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    auto* qr_area = new QFrame(panel);
    qr_area->setFixedSize(132, 132);
    paint_background(qr_area, QColor("#ffffff"));
    qr_label = new QLabel(qr_area);
    qr_label->setObjectName("qr_label");
    qr_label->setGeometry(7, 7, QR_SIDE, QR_SIDE);
    qr_label->setAlignment(Qt::AlignCenter);
    qr_label->setWordWrap(true);
    paint_label(qr_label, QColor("#000000"), QColor("#ffffff"));
    row->addWidget(qr_area, 0, Qt::AlignTop);
    row->addSpacing(14);
    auto* text_column = new QVBoxLayout();
    text_column->setSpacing(0);
    text_column->addWidget(label(panel, "Scan this QR code with your smart device.", 9, false, colors.fg, {}, 170));
    text_column->addSpacing(8);
    text_column->addWidget(label(panel, "Same Wi-Fi or tethering is required.", 9, false, colors.muted, {}, 170));
    text_column->addStretch(1);
    row->addLayout(text_column, 1);
    column->addLayout(row);
    column->addSpacing(12);

    url_var = new QLineEdit(panel);
    url_var->setObjectName("url_var");
    url_var->setReadOnly(true);
    url_var->setFont(QFont("Consolas", 9));
    url_var->setFrame(false);
    url_var->setStyleSheet(QString("QLineEdit { background: #050505; color: %1; border: 0; padding: 8px 4px; "
                                   "selection-background-color: #314a60; }")
                               .arg(colors.accent.name()));
    column->addWidget(url_var);
    column->addSpacing(12);

    auto* refresh = make_button(panel, "Refresh QR", [this] { refresh_connection(); }, 336);
    refresh->setObjectName("refresh_qr_button");
    column->addWidget(refresh, 0, Qt::AlignHCenter);
}

QPixmap DropApp::generate_qr_image(const QString& url)
{
    const QrMatrix matrix = make_qr_matrix(url.toStdString());
    if (image_facility_available()) {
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
        // Nearest-neighbour keeps module edges sharp for the camera.
        return QPixmap::fromImage(image.scaled(QR_SIDE, QR_SIDE, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    const auto path = DATA_DIR / "_qr_tmp.png";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << qr_png(matrix, QR_FILE_MODULE_PIXELS);
        if (!out)
            throw std::runtime_error("cannot write " + path.string());
    }
    QPixmap loaded(QString::fromStdString(path.string()));
    if (loaded.isNull())
        throw std::runtime_error("cannot load " + path.string());
    return loaded;
}

void DropApp::refresh_connection()
{
    const QString url = QString::fromStdString(device_url());
    url_var->setText(url);
    try {
        _qr_photo = generate_qr_image(url);
        qr_label->setText(QString());
        qr_label->setPixmap(_qr_photo);
    } catch (...) {
        qr_label->setPixmap(QPixmap());
        qr_label->setText(url);
        paint_label(qr_label, colors.fg, colors.panel2);
    }
}
