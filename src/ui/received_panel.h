#pragma once

#include <chrono>
#include <map>

#include <QFrame>
#include <QString>
#include <QStringList>

#include "core/data_folders.h"
#include "core/retention.h"

class CleanupChooser;
class QCheckBox;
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

    // Lists the folder again with the rows of `names` marked for a moment: files just arrived.
    void highlight(const QStringList& names);
    static constexpr std::chrono::milliseconds HIGHLIGHT_TIME{4000};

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
    bool is_highlighted(const QString& name);

    const DataFolders folders_;
    Dialogs& dialogs_;
    CleanupChooser* chooser_;
    QCheckBox* notices_;
    std::map<QString, std::chrono::steady_clock::time_point> highlighted_;
    QTreeWidget* list_;
};
