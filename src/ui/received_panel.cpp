#include <set>

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/cleanup.h"
#include "core/file_info.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/transfer_files.h"
#include "core/utf8_path.h"
#include "ui/drop_app.h"
#include "ui/guarded.h"
#include "ui/rounded_button.h"

namespace fs = std::filesystem;

namespace {

struct ChoiceLook {
    const char* key;
    int width;
};
constexpr ChoiceLook CHOICES[] = {{"10m", 78}, {"30m", 78}, {"1h", 78}, {"24h", 78}, {"never", 84}};

QString label_of(const QString& key)
{
    for (const auto& [choice, label] : CLEANUP_LABELS) {
        if (QString::fromStdString(choice) == key)
            return QString::fromStdString(label);
    }
    return key;
}

// A selected row's name as a path inside the received folder, whatever the name holds.
fs::path received_path(const QString& name) { return RECEIVE_DIR / path_from_utf8(last_name_component(name.toStdString())); }

}  // namespace

void DropApp::build_received_card(QWidget* parent)
{
    QFrame* panel = card(parent);
    panel->setObjectName("received_card");
    parent->layout()->addWidget(panel);

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(18, 16, 18, 18);
    column->setSpacing(0);

    auto* top_row = new QHBoxLayout();
    auto* title_block = new QVBoxLayout();
    title_block->setSpacing(2);
    title_block->addWidget(label(panel, "Received from Device", 21, true));
    title_block->addWidget(label(panel, "Files sent from your smart device will appear here automatically.", 10,
                                 false, colors.muted));
    top_row->addLayout(title_block, 1);
    auto* tag = label(panel, "received", 9, false, colors.muted, colors.chip);
    tag->setContentsMargins(11, 5, 11, 5);
    top_row->addWidget(tag, 0, Qt::AlignVCenter);
    column->addLayout(top_row);
    column->addSpacing(12);

    auto* tools = new QHBoxLayout();
    tools->setSpacing(8);
    const std::pair<RoundedButton*, const char*> buttons[] = {
        {make_button(panel, "Open Folder", [this] { open_received_folder(); }, 112, false, true), "open_folder_button"},
        {make_button(panel, "Open Selected", [this] { open_selected_received(); }, 124), "open_selected_button"},
        {make_button(panel, "Delete Selected", [this] { delete_selected_received(); }, 128, true), "delete_selected_button"},
        {make_button(panel, "Delete All", [this] { delete_all_received(); }, 94, true), "delete_all_button"},
    };
    for (const auto& [button, name] : buttons) {
        button->setObjectName(name);
        tools->addWidget(button);
    }
    tools->addStretch(1);
    column->addLayout(tools);
    column->addSpacing(12);

    auto* cleanup_row = new QHBoxLayout();
    cleanup_row->setSpacing(0);
    cleanup_row->addWidget(label(panel, "Auto Cleanup", 9, true, colors.muted), 0, Qt::AlignVCenter);
    cleanup_row->addSpacing(10);
    cleanup_var = QString::fromStdString(load_config().value("auto_cleanup", "10m"));
    for (const auto& choice : CHOICES) {
        const QString key = QString::fromLatin1(choice.key);
        auto* button = new ChoiceButton(panel, key, label_of(key), *this, choice.width, 30, 14, colors.chip,
                                        colors.muted, QColor("#2d2d2d"), colors.line, QFont("Segoe UI", 8, QFont::Bold));
        button->setObjectName("cleanup_" + key);
        cleanup_row->addWidget(button, 0, Qt::AlignVCenter);
        cleanup_row->addSpacing(6);
        cleanup_buttons[key] = button;
    }
    cleanup_row->addStretch(1);
    column->addLayout(cleanup_row);
    column->addSpacing(12);

    received_tree = new QTreeWidget(panel);
    received_tree->setObjectName("received_tree");
    received_tree->setColumnCount(3);
    received_tree->setHeaderLabels({"File", "Size", "Modified"});
    received_tree->setRootIsDecorated(false);
    received_tree->setUniformRowHeights(true);
    received_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    received_tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    received_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    received_tree->setFont(QFont("Segoe UI", 10));
    QHeaderView* header = received_tree->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    header->setSectionResizeMode(2, QHeaderView::Fixed);
    header->resizeSection(0, 430);
    header->resizeSection(1, 100);
    header->resizeSection(2, 152);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    received_tree->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    received_tree->installEventFilter(this);
    received_tree->viewport()->installEventFilter(this);
    column->addWidget(received_tree, 1);
}

bool DropApp::eventFilter(QObject* watched, QEvent* event)
{
    if (received_tree && watched == received_tree->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The first press of the double-click has already selected the row under the pointer.
        run_guarded([this] { open_selected_received(); });
        return false;
    }
    if (received_tree && watched == received_tree && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            run_guarded([this] { open_selected_received(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DropApp::refresh_file_lists()
{
    cleanup_transfer_files();
    populate_tree(received_tree, RECEIVE_DIR);
}

void DropApp::populate_tree(QTreeWidget* tree, const fs::path& target_dir)
{
    const auto infos = list_file_infos(target_dir);
    const QStringList previous = selected_names(tree);
    const std::set<QString> selected(previous.begin(), previous.end());
    const int scroll = tree->verticalScrollBar()->value();

    tree->clear();
    QList<QTreeWidgetItem*> items;
    for (const auto& info : infos) {
        const QString name = QString::fromStdString(info.name);
        auto* item = new QTreeWidgetItem({name, QString::fromStdString(info.size_label), QString::fromStdString(local_time_label(info.mtime))});
        item->setData(0, Qt::UserRole, name);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setSizeHint(0, QSize(0, 32));
        items << item;
    }
    tree->addTopLevelItems(items);
    for (auto* item : items) {
        if (selected.count(item->data(0, Qt::UserRole).toString()))
            item->setSelected(true);
    }
    tree->verticalScrollBar()->setValue(scroll);
}

QStringList DropApp::selected_names(QTreeWidget* tree) const
{
    QStringList names;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        if (item->isSelected())
            names << item->data(0, Qt::UserRole).toString();
    }
    return names;
}

void DropApp::open_selected_received()
{
    const QStringList names = selected_names(received_tree);
    if (names.isEmpty())
        return;
    const fs::path path = received_path(names.front());
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) {
        dialogs_.warning("File not found", "The selected file was not found.");
        refresh_file_lists();
        return;
    }
    if (auto failure = dialogs_.open_path(QString::fromStdU16String(path.u16string())))
        dialogs_.error("Open failed", *failure);
}

void DropApp::delete_selected_received()
{
    const QStringList names = selected_names(received_tree);
    if (names.isEmpty())
        return;
    if (!dialogs_.question("Delete", QString("Delete %1 selected file(s)?").arg(names.size())))
        return;
    for (const QString& name : names) {
        std::error_code ec;
        const fs::path path = received_path(name);
        if (fs::is_regular_file(fs::status(path, ec)))
            fs::remove(path, ec);
    }
    refresh_file_lists();
}

void DropApp::delete_all_received()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(RECEIVE_DIR)) {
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
    refresh_file_lists();
}

void DropApp::open_received_folder()
{
    if (auto failure = dialogs_.open_path(QString::fromStdU16String(RECEIVE_DIR.u16string())))
        dialogs_.error("Open folder failed", *failure);
}

void DropApp::set_cleanup(const QString& key)
{
    if (!is_retention_key(key.toStdString()))
        return;
    cleanup_var = key;
    Settings config = load_config();
    config["auto_cleanup"] = key.toStdString();
    save_config(config);
    cleanup_transfer_files();
    refresh_file_lists();
    update_cleanup_buttons();
    set_status("Auto cleanup: " + label_of(key));
}

void DropApp::update_cleanup_buttons()
{
    for (auto& [key, button] : cleanup_buttons)
        button->set_active(key == cleanup_var);
}
