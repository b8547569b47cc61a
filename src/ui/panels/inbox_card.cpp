#include "ui/panels/inbox_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/panels/received_panel.h"
#include "ui/panels/texts_panel.h"
#include "ui/widgets/theme.h"

namespace {

// A tab as a title: the page in view in the main text colour on an accent line, the other muted.
QPushButton* make_tab(QWidget* parent, const QString& text, const char* name)
{
    auto* tab = new QPushButton(text, parent);
    tab->setObjectName(name);
    tab->setCheckable(true);
    tab->setAutoExclusive(true);
    tab->setCursor(Qt::PointingHandCursor);
    tab->setFont(QFont("Segoe UI", 17, QFont::Bold));
    tab->setStyleSheet(QString("QPushButton { color: %1; background: transparent; border: 0; border-bottom: 3px solid "
                               "transparent; padding: 0 0 4px 0; text-align: left; }"
                               "QPushButton:checked { color: %2; border-bottom-color: %3; }"
                               "QPushButton:hover:!checked { color: %2; }"
                               "QPushButton:focus { outline: 0; }")
                           .arg(colors().muted.name(), colors().fg.name(), colors().accent.name()));
    return tab;
}

}  // namespace

InboxCard::InboxCard(QWidget* parent, const DataFolders& folders, FolderJobs& jobs, Dialogs& dialogs)
    : QFrame(parent)
{
    setObjectName("inbox_card");
    style_card(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 14, 18, 18);
    column->setSpacing(0);

    auto* tabs = new QHBoxLayout();
    tabs->setSpacing(0);
    received_tab_ = make_tab(this, tr("Received from Device"), "received_tab");
    texts_tab_ = make_tab(this, tr("Texts"), "texts_tab");
    tabs->addWidget(received_tab_, 0, Qt::AlignBottom);
    tabs->addSpacing(24);
    tabs->addWidget(texts_tab_, 0, Qt::AlignBottom);
    tabs->addSpacing(8);
    unseen_badge_ = make_label(this, "", 9, true, colors().bg, colors().accent);
    unseen_badge_->setObjectName("unseen_texts_badge");
    unseen_badge_->setContentsMargins(8, 2, 8, 2);
    unseen_badge_->hide();
    tabs->addWidget(unseen_badge_, 0, Qt::AlignVCenter);
    tabs->addStretch(1);
    folder_tag_ = make_label(this, tr("received"), 9, false, colors().muted, colors().chip);
    folder_tag_->setContentsMargins(11, 5, 11, 5);
    tabs->addWidget(folder_tag_, 0, Qt::AlignVCenter);
    column->addLayout(tabs);
    column->addSpacing(6);

    pages_ = new QStackedWidget(this);
    received_ = new ReceivedPanel(pages_, folders, jobs, dialogs);
    texts_ = new TextsPanel(pages_, folders, jobs, dialogs);
    pages_->addWidget(received_);
    pages_->addWidget(texts_);
    column->addWidget(pages_, 1);

    connect(received_tab_, &QPushButton::clicked, this, [this] { show_page(Page::received); });
    connect(texts_tab_, &QPushButton::clicked, this, [this] { show_page(Page::texts); });
    connect(texts_, &TextsPanel::texts_arrived, this, [this](int count) { count_unseen(count); });
    show_page(Page::received);
}

void InboxCard::show_page(Page page)
{
    const bool texts = page == Page::texts;
    pages_->setCurrentWidget(texts ? static_cast<QWidget*>(texts_) : received_);
    received_tab_->setChecked(!texts);
    texts_tab_->setChecked(texts);
    folder_tag_->setVisible(!texts);
    count_unseen(0);
}

InboxCard::Page InboxCard::page() const
{
    return pages_->currentWidget() == texts_ ? Page::texts : Page::received;
}

void InboxCard::count_unseen(int arrived)
{
    unseen_ = page() == Page::texts ? 0 : unseen_ + arrived;
    unseen_badge_->setText(tr("%1 new").arg(unseen_));
    unseen_badge_->setVisible(unseen_ > 0);
}
