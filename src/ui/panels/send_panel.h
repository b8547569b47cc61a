#pragma once

#include <map>

#include <QFrame>
#include <QString>
#include <QStringList>

#include "core/transfer/folder_snapshot.h"

class Dialogs;
class DropZone;
class FolderJobs;
class QLabel;
class QListView;
class TransferFolderModel;

// The "Send PC → Device" card: a drop zone that takes files dropped from the desktop (or
// chosen in a file dialog when pressed) and copies them into the shared folder, the files
// shared so far with a mark on those a phone has downloaded, and the window's status line.
class SendPanel final : public QFrame {
    Q_OBJECT
public:
    SendPanel(QWidget* parent, FolderJobs& jobs, Dialogs& dialogs);

    // Has the regular files and folders among `paths` copied into the shared folder. Once
    // done, says how many files went on the status line and lists failures in one error box.
    void share_files(const QStringList& paths);

    QString status() const;
    void set_status(const QString& text);

    // Shows the shared files of `snapshot`, with the marks of those a phone has downloaded.
    void show_snapshot(const FolderSnapshot& snapshot);
    // Marks the shared file `name` as downloaded in full, saying `line` about it.
    void mark_downloaded(const QString& name, const QString& line);

private:
    void choose_file_to_share();
    void report_shared(int sent, const QStringList& failures);
    void show_marks();

    FolderJobs& jobs_;
    Dialogs& dialogs_;
    DropZone* drop_zone_;
    TransferFolderModel* model_;
    QListView* shared_list_;
    QLabel* status_line_;
    std::map<QString, QString> downloaded_;  // shared file name → what was said of its download
    int drop_zone_lines_ = 0;
};
