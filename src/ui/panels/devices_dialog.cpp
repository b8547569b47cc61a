#include "ui/panels/devices_dialog.h"

#include <iostream>

#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/store/paired_devices.h"
#include "ui/qt_text.h"
#include "ui/widgets/rounded_button.h"
#include "ui/widgets/theme.h"

DevicesDialog::DevicesDialog(QWidget* parent, PairedDevices& devices) : QDialog(parent), devices_(devices)
{
    setObjectName("devices_dialog");
    setWindowTitle(tr("Devices let in"));
    resize(560, 360);
    paint_background(this, colors().bg);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 16, 18, 16);
    column->setSpacing(10);
    column->addWidget(make_label(this, tr("Devices let in"), 14, true, QColor(), colors().bg));
    column->addWidget(make_label(this,
                                 tr("These phones and browsers scanned the QR code or typed the code. "
                                    "A device you remove must do so again."),
                                 9, false, colors().muted, colors().bg, 520));

    list_ = new QTreeWidget(this);
    list_->setObjectName("device_list");
    list_->setColumnCount(4);
    list_->setHeaderLabels({"Device", "Address", "Last seen", ""});
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->header()->setStretchLastSection(false);
    list_->setStyleSheet(QString("QTreeWidget { background: %1; color: %2; border: 1px solid %3; }")
                             .arg(colors().panel2.name(), colors().fg.name(), colors().line.name()));
    column->addWidget(list_, 1);

    empty_ = make_label(this, tr("No device has been let in yet."), 10, false, colors().muted, colors().bg);
    empty_->setObjectName("no_devices");
    column->addWidget(empty_);

    auto* remove_all_button = make_button(this, tr("Remove all"), [this] { remove_all(); }, 132, ButtonKind::danger);
    remove_all_button->setObjectName("remove_all_devices");
    column->addWidget(remove_all_button, 0, Qt::AlignRight);

    refresh();
}

void DevicesDialog::refresh()
{
    list_->clear();
    const auto devices = devices_.list();
    for (const PairedDevice& device : devices) {
        const QString seen =
            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(device.last_seen * 1000)).toString("yyyy-MM-dd HH:mm");
        auto* item = new QTreeWidgetItem(list_, {qt_text(device.name), qt_text(device.last_address), seen, QString()});
        item->setData(0, Qt::UserRole, qt_text(device.id));
        const QString id = qt_text(device.id);
        auto* remove_button = make_button(list_, tr("Remove"), [this, id] { remove(id); }, 90, ButtonKind::subtle);
        remove_button->setObjectName("remove_device");
        list_->setItemWidget(item, 3, remove_button);
    }
    list_->resizeColumnToContents(1);
    list_->resizeColumnToContents(2);
    list_->setColumnWidth(3, 100);
    empty_->setVisible(devices.empty());
}

void DevicesDialog::remove(const QString& id)
{
    try {
        devices_.remove(id.toStdString());
    } catch (const std::exception& e) {
        std::cerr << "Cannot save the list of devices: " << e.what() << "\n";
    }
    refresh();
}

void DevicesDialog::remove_all()
{
    try {
        devices_.remove_all();
    } catch (const std::exception& e) {
        std::cerr << "Cannot save the list of devices: " << e.what() << "\n";
    }
    refresh();
}
