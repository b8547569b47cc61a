#pragma once

#include <map>

#include <QFrame>
#include <QString>
#include <QStringList>

#include "core/data_folders.h"

class Dialogs;
class DropZone;
class QLabel;
class QListWidget;

// The "Send PC → Device" card: a drop zone that takes files dropped from the desktop (or
// chosen in a file dialog when pressed) and copies them into the shared folder, the files
// shared so far with a mark on those a phone has downloaded, and the window's status line.
class SendPanel final : public QFrame {
    Q_OBJECT
public:
    SendPanel(QWidget* parent, const DataFolders& folders, Dialogs& dialogs);

    // Copies the regular files among `paths` into the shared folder; folders are skipped.
    // Says how many went on the status line and lists failures in one error box.
    void share_files(const QStringList& paths);

    QString status() const;
    void set_status(const QString& text);

    // Lists the shared folder again, with the marks of the files a phone has downloaded.
    // Throws when the folder cannot be read.
    void refresh();
    // Marks the shared file `name` as downloaded in full, saying `line` about it.
    void mark_downloaded(const QString& name, const QString& line);

signals:
    // Files were offered to the phone (or tried): the lists are worth reading again.
    void files_shared();

private:
    void choose_file_to_share();

    const DataFolders folders_;
    Dialogs& dialogs_;
    DropZone* drop_zone_;
    QListWidget* shared_list_;
    QLabel* status_line_;
    std::map<QString, QString> downloaded_;  // shared file name → what was said of its download
    int drop_zone_lines_ = 0;
};
