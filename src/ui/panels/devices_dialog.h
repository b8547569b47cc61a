#pragma once

#include <QCoreApplication>
#include <QDialog>

class PairedDevices;
class QLabel;
class QTreeWidget;

// The devices let in while only they may connect: name, address and when each was last
// seen, each with "Remove", and "Remove all". A removed device's next request is turned away.
class DevicesDialog final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(DevicesDialog)

public:
    DevicesDialog(QWidget* parent, PairedDevices& devices);

    // Reads the list again.
    void refresh();

private:
    void remove(const QString& id);
    void remove_all();

    PairedDevices& devices_;
    QTreeWidget* list_;
    QLabel* empty_;
};
