#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <vector>

#include <QWidget>
#include <QString>
#include <QStringList>

#include "core/data_folders.h"
#include "core/transfer/folder_snapshot.h"
#include "core/store/retention.h"

class CleanupChooser;
class QCheckBox;
class Dialogs;
class FolderJobs;
class QTreeView;
class ThumbnailIcons;
class TransferFolderModel;

// The "Received from Device" page: the received files newest first, buttons to open and
// delete them, and the auto-cleanup chooser. It shows what the folder jobs list and asks them
// to delete; each action takes the paths of the rows selected.
class ReceivedPanel final : public QWidget {
    Q_OBJECT
public:
    ReceivedPanel(QWidget* parent, const DataFolders& folders, FolderJobs& jobs, Dialogs& dialogs);

    // Shows the received files and the settings of `snapshot`, keeping the selection and the
    // scroll position.
    void show_snapshot(const FolderSnapshot& snapshot);

    // The names of the selected rows, top to bottom.
    QStringList selected_names() const;
    // The selected rows as they were listed, top to bottom.
    std::vector<ListedFile> selected_files() const;

    // Marks the rows of `names` for a moment (files just arrived) and lists the folder again.
    void highlight(const QStringList& names);
    static constexpr std::chrono::milliseconds HIGHLIGHT_TIME{4000};

    // Whether "Notify when files arrive" is on.
    bool arrival_notices_wanted() const;

signals:
    // Something the status line should say.
    void status_changed(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open_selected();
    void delete_selected();
    void delete_all();
    void open_folder();
    void choose_retention(Retention retention);
    void choose_notices(bool on);
    void show_highlights();
    void expire_highlights_later();

    const DataFolders folders_;
    FolderJobs& jobs_;
    Dialogs& dialogs_;
    CleanupChooser* chooser_;
    QCheckBox* notices_;
    std::map<QString, std::chrono::steady_clock::time_point> highlighted_;
    TransferFolderModel* model_;
    QTreeView* list_;
    ThumbnailIcons* icons_;
};
