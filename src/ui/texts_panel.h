#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

#include "core/data_folders.h"

class Dialogs;
class QListWidget;
class QPlainTextEdit;
class RoundedButton;

// The "Texts" card: texts and links from both sides, newest first, each with its time and
// source; Copy and Open for the selected one, and a box to send a text to the phone.
class TextsPanel final : public QFrame {
    Q_OBJECT
public:
    TextsPanel(QWidget* parent, const DataFolders& folders, Dialogs& dialogs);

    // Cleans up and lists the texts again, keeping the selection. Throws when the settings
    // cannot be read.
    void refresh();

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
    Dialogs& dialogs_;
    QListWidget* list_;
    QPlainTextEdit* editor_;
    RoundedButton* copy_button_;
    RoundedButton* open_button_;
    QStringList shown_ids_;
};
