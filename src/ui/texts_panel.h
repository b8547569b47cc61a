#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

#include <vector>

#include "core/data_folders.h"
#include "core/shared_texts.h"

class Dialogs;
class FolderJobs;
class QListWidget;
class QPlainTextEdit;
class RoundedButton;

// The "Texts" card: texts and links from both sides, newest first, each with its time and
// source; Copy and Open for the selected one, and a box to send a text to the phone.
class TextsPanel final : public QFrame {
    Q_OBJECT
public:
    TextsPanel(QWidget* parent, const DataFolders& folders, FolderJobs& jobs, Dialogs& dialogs);

    // Shows `texts`, newest first, keeping the selection.
    void show_texts(const std::vector<SharedText>& texts);

signals:
    // Something the status line should say.
    void status_changed(const QString& text);

private:
    void copy_selected();
    void open_selected();
    void send();
    void selection_changed();
    // The full text of the selected row; empty when none is selected.
    QString selected_text() const;

    const DataFolders folders_;
    FolderJobs& jobs_;
    Dialogs& dialogs_;
    QListWidget* list_;
    QPlainTextEdit* editor_;
    RoundedButton* copy_button_;
    RoundedButton* open_button_;
    QStringList shown_ids_;
};
