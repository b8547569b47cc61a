#pragma once

#include <QWidget>
#include <QString>
#include <QStringList>

#include <vector>

#include "core/data_folders.h"
#include "core/transfer/folder_snapshot.h"

class Dialogs;
class FolderJobs;
class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class RoundedButton;

// The "Texts" page: texts and links from both sides, newest first, each with its time and
// source; Copy and Open for the selected one, a box to send a text to the phone, and the
// choice to have texts from the phone copied as they come.
class TextsPanel final : public QWidget {
    Q_OBJECT
public:
    TextsPanel(QWidget* parent, const DataFolders& folders, FolderJobs& jobs, Dialogs& dialogs);

    // Shows the listing's texts, newest first, keeping the selection. Texts from the phone
    // that were not in the last listing have arrived: the newest goes to the clipboard when
    // the user chose so. Those of the first listing were there before the window.
    void show_snapshot(const FolderSnapshot& snapshot);

signals:
    // Something the status line should say.
    void status_changed(const QString& text);
    // `count` texts came from the phone; `summary` tells of the newest, which is on the
    // clipboard when `copied`.
    void texts_arrived(int count, const QString& summary, bool copied);

private:
    void copy_selected();
    void open_selected();
    void send();
    void selection_changed();
    void choose_auto_copy(bool on);
    void take_arrivals(const std::vector<SharedText>& texts);
    // The full text of the selected row; empty when none is selected.
    QString selected_text() const;

    const DataFolders folders_;
    FolderJobs& jobs_;
    Dialogs& dialogs_;
    QCheckBox* auto_copy_;
    QListWidget* list_;
    QPlainTextEdit* editor_;
    RoundedButton* copy_button_;
    RoundedButton* open_button_;
    QStringList shown_ids_;
    bool listed_once_ = false;
};
