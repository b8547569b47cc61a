#include "ui/received_panel.h"

#include <filesystem>
#include <set>
#include <vector>

#include <QEvent>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/cleanup.h"
#include "core/file_info.h"
#include "core/file_names.h"
#include "core/settings.h"
#include "core/utf8_path.h"
#include "ui/cleanup_chooser.h"
#include "ui/dialogs.h"
#include "ui/guarded.h"
#include "ui/qt_text.h"
#include "ui/rounded_button.h"
#include "ui/theme.h"

namespace fs = std::filesystem;

namespace {

const QColor HIGHLIGHT("#23415a");

// A row's name as a path inside `folder`, whatever the name holds.
fs::path path_in(const fs::path& folder, const QString& name)
{
    return folder / path_from_utf8(last_name_component(name.toStdString()));
}

QTreeWidget* make_file_list(QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName("received_list");
    list->setColumnCount(3);
    list->setHeaderLabels({"File", "Size", "Modified"});
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFont(QFont("Segoe UI", 10));
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    header->setSectionResizeMode(2, QHeaderView::Fixed);
    header->resizeSection(0, 430);
    header->resizeSection(1, 100);
    header->resizeSection(2, 152);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    return list;
}

}  // namespace

ReceivedPanel::ReceivedPanel(QWidget* parent, const DataFolders& folders, Dialogs& dialogs)
    : QFrame(parent), folders_(folders), dialogs_(dialogs)
{
    setObjectName("received_card");
    style_card(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 16, 18, 18);
    column->setSpacing(0);

    auto* top_row = new QHBoxLayout();
    auto* title_block = new QVBoxLayout();
    title_block->setSpacing(2);
    title_block->addWidget(make_label(this, "Received from Device", 21, true));
    title_block->addWidget(make_label(this, "Files sent from your smart device will appear here automatically.",
                                      10, false, colors().muted));
    top_row->addLayout(title_block, 1);
    auto* tag = make_label(this, "received", 9, false, colors().muted, colors().chip);
    tag->setContentsMargins(11, 5, 11, 5);
    top_row->addWidget(tag, 0, Qt::AlignVCenter);
    column->addLayout(top_row);
    column->addSpacing(12);

    auto* tools = new QHBoxLayout();
    tools->setSpacing(8);
    const std::pair<RoundedButton*, const char*> buttons[] = {
        {make_button(this, "Open Folder", [this] { open_folder(); }, 112, ButtonKind::subtle), "open_folder_button"},
        {make_button(this, "Open Selected", [this] { open_selected(); }, 124), "open_selected_button"},
        {make_button(this, "Delete Selected", [this] { delete_selected(); }, 128, ButtonKind::danger),
         "delete_selected_button"},
        {make_button(this, "Delete All", [this] { delete_all(); }, 94, ButtonKind::danger), "delete_all_button"},
    };
    for (const auto& [button, name] : buttons) {
        button->setObjectName(name);
        tools->addWidget(button);
    }
    tools->addStretch(1);
    notices_ = new QCheckBox("Notify when files arrive", this);
    notices_->setObjectName("arrival_notices_toggle");
    notices_->setFont(QFont("Segoe UI", 9));
    notices_->setToolTip("A desktop notice when the phone sends files while this window is in the background");
    notices_->setChecked(arrival_notices_enabled(load_config(folders_)));
    // The card's text colour is its border's; the box takes the list's colours.
    QPalette palette = notices_->palette();
    palette.setColor(QPalette::WindowText, colors().muted);
    palette.setColor(QPalette::Base, colors().panel2);
    palette.setColor(QPalette::Text, colors().fg);
    palette.setColor(QPalette::Window, colors().panel);
    notices_->setPalette(palette);
    connect(notices_, &QCheckBox::toggled, this, [this](bool on) { run_guarded([this, on] { choose_notices(on); }); });
    tools->addWidget(notices_);
    column->addLayout(tools);
    column->addSpacing(12);

    chooser_ = new CleanupChooser(this, [this](Retention retention) { choose_retention(retention); });
    chooser_->show_chosen(configured_retention(load_config(folders_)));
    column->addWidget(chooser_);
    column->addSpacing(12);

    list_ = make_file_list(this);
    // The heading and two rows stay in sight while the transfers card takes room.
    list_->setMinimumHeight(3 * 32 + 4);
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    column->addWidget(list_, 1);
}

bool ReceivedPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The first press of the double-click has already selected the row under the pointer.
        run_guarded([this] { open_selected(); });
        return false;
    }
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            run_guarded([this] { open_selected(); });
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void ReceivedPanel::refresh()
{
    cleanup_transfer_files(folders_);
    const auto infos = list_file_infos(folders_.received());
    const QStringList previous = selected_names();
    const std::set<QString> selected(previous.begin(), previous.end());
    const int scroll = list_->verticalScrollBar()->value();

    list_->clear();
    QList<QTreeWidgetItem*> items;
    for (const auto& info : infos) {
        const QString name = qt_text(info.name);
        auto* item = new QTreeWidgetItem({name, qt_text(info.size_label), qt_text(local_time_label(info.mtime))});
        item->setData(0, Qt::UserRole, name);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setSizeHint(0, QSize(0, 32));
        if (is_highlighted(name)) {
            for (int column = 0; column < 3; ++column)
                item->setBackground(column, HIGHLIGHT);
        }
        items << item;
    }
    list_->addTopLevelItems(items);
    for (auto* item : items) {
        if (selected.count(item->data(0, Qt::UserRole).toString()))
            item->setSelected(true);
    }
    list_->verticalScrollBar()->setValue(scroll);
}

void ReceivedPanel::highlight(const QStringList& names)
{
    const auto until = std::chrono::steady_clock::now() + HIGHLIGHT_TIME;
    for (const QString& name : names)
        highlighted_[name] = until;
    refresh();
    // Once the moment is over, the rows look like the others again.
    QTimer::singleShot(HIGHLIGHT_TIME + std::chrono::milliseconds(50), this, [this] { run_guarded([this] { refresh(); }); });
}

bool ReceivedPanel::is_highlighted(const QString& name)
{
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(highlighted_, [now](const auto& entry) { return entry.second <= now; });
    return highlighted_.count(name) > 0;
}

QStringList ReceivedPanel::selected_names() const
{
    QStringList names;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list_->topLevelItem(i);
        if (item->isSelected())
            names << item->data(0, Qt::UserRole).toString();
    }
    return names;
}

void ReceivedPanel::open_selected()
{
    const QStringList names = selected_names();
    if (names.isEmpty())
        return;
    const fs::path path = path_in(folders_.received(), names.front());
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) {
        dialogs_.warning("File not found", "The selected file was not found.");
        refresh();
        return;
    }
    if (auto failure = dialogs_.open_path(qt_path_text(path)))
        dialogs_.error("Open failed", *failure);
}

void ReceivedPanel::delete_selected()
{
    const QStringList names = selected_names();
    if (names.isEmpty())
        return;
    if (!dialogs_.question("Delete", QString("Delete %1 selected file(s)?").arg(names.size())))
        return;
    for (const QString& name : names) {
        std::error_code ec;
        const fs::path path = path_in(folders_.received(), name);
        if (fs::is_regular_file(fs::status(path, ec)))
            fs::remove(path, ec);
    }
    refresh();
}

void ReceivedPanel::delete_all()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folders_.received())) {
        std::error_code ec;
        if (fs::is_regular_file(entry.status(ec)))
            files.push_back(entry.path());
    }
    if (files.empty())
        return;
    if (!dialogs_.question("Delete All", "Delete all received files?"))
        return;
    for (const auto& path : files) {
        std::error_code ignored;
        fs::remove(path, ignored);
    }
    refresh();
}

void ReceivedPanel::open_folder()
{
    if (auto failure = dialogs_.open_path(qt_path_text(folders_.received())))
        dialogs_.error("Open folder failed", *failure);
}

void ReceivedPanel::choose_retention(Retention retention)
{
    update_config(folders_, [retention](Settings& config) { set_retention(config, retention); });
    chooser_->show_chosen(retention);
    refresh();
    emit status_changed("Auto cleanup: " + qt_text(retention_period(retention).label));
}

void ReceivedPanel::choose_notices(bool on)
{
    try {
        update_config(folders_, [on](Settings& config) { set_arrival_notices(config, on); });
    } catch (const std::exception& e) {
        dialogs_.error("Save failed", QString::fromUtf8(e.what()));
    }
}
