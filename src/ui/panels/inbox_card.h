#pragma once

#include <QFrame>

class DataFolders;
class Dialogs;
class FolderJobs;
class QLabel;
class QPushButton;
class QStackedWidget;
class ReceivedPanel;
class TextsPanel;

// The right column's card: what the phone sent, as two pages under tabs, "Received from
// Device" for files and "Texts" for texts and links. Each page has the card's whole height,
// so a few texts never squeeze the file list; the Texts tab counts the texts that came while
// it was not in view.
class InboxCard final : public QFrame {
    Q_OBJECT
public:
    InboxCard(QWidget* parent, const DataFolders& folders, FolderJobs& jobs, Dialogs& dialogs);

    ReceivedPanel* received() const { return received_; }
    TextsPanel* texts() const { return texts_; }

private:
    enum class Page { received, texts };

    void show_page(Page page);
    Page page() const;
    void count_unseen(int arrived);

    QPushButton* received_tab_;
    QPushButton* texts_tab_;
    QLabel* unseen_badge_;
    QLabel* folder_tag_;
    QStackedWidget* pages_;
    ReceivedPanel* received_;
    TextsPanel* texts_;
    int unseen_ = 0;
};
