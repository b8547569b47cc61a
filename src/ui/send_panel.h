#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

#include "core/data_folders.h"

class Dialogs;
class DropZone;
class QLabel;

// The "Send PC → Device" card: a drop zone that takes files dropped from the desktop (or
// chosen in a file dialog when pressed) and copies them into the shared folder, and the
// window's status line under it.
class SendPanel final : public QFrame {
    Q_OBJECT
public:
    SendPanel(QWidget* parent, const DataFolders& folders, Dialogs& dialogs);

    // Copies the regular files among `paths` into the shared folder; folders are skipped.
    // Says how many went on the status line and lists failures in one error box.
    void share_files(const QStringList& paths);

    QString status() const;
    void set_status(const QString& text);

signals:
    // Files were offered to the phone (or tried): the lists are worth reading again.
    void files_shared();

private:
    void choose_file_to_share();

    const DataFolders folders_;
    Dialogs& dialogs_;
    DropZone* drop_zone_;
    QLabel* status_line_;
};
