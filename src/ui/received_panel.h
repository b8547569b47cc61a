#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

#include "core/data_folders.h"
#include "core/retention.h"

class CleanupChooser;
class Dialogs;
class QTreeWidget;

// The "Received from Device" card: the received files newest first, buttons to open and
// delete them, and the auto-cleanup chooser.
class ReceivedPanel final : public QFrame {
    Q_OBJECT
public:
    ReceivedPanel(QWidget* parent, const DataFolders& folders, Dialogs& dialogs);

    // Runs the cleanup on both folders, then lists the received folder again, keeping the
    // selection and the scroll position. Throws when a folder cannot be read.
    void refresh();

    // The names of the selected rows, top to bottom.
    QStringList selected_names() const;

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

    const DataFolders folders_;
    Dialogs& dialogs_;
    CleanupChooser* chooser_;
    QTreeWidget* list_;
};
