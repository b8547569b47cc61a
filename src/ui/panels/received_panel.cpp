#include "ui/panels/received_panel.h"

#include <algorithm>
#include <set>

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/store/settings.h"
#include "ui/panels/cleanup_chooser.h"
#include "ui/dialogs.h"
#include "ui/models/folder_jobs.h"
#include "ui/guarded.h"
#include "ui/qt_text.h"
#include "ui/widgets/rounded_button.h"
#include "ui/widgets/theme.h"
#include "ui/models/transfer_folder_model.h"
#include "ui/models/thumbnail_icons.h"

namespace fs = std::filesystem;

namespace {

const QColor HIGHLIGHT("#23415a");
constexpr int ICON_SIDE = 26;

QTreeView* make_file_list(QWidget* parent, TransferFolderModel* model)
{
    auto* list = new QTreeView(parent);
    list->setObjectName("received_list");
    list->setModel(model);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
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
    return list;
}

}  // namespace

ReceivedPanel::ReceivedPanel(QWidget* parent, const DataFolders& folders, FolderJobs& jobs, Dialogs& dialogs)
    : QWidget(parent), folders_(folders), jobs_(jobs), dialogs_(dialogs)
{
    setObjectName("received_panel");
    paint_background(this, colors().panel);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(make_label(this, tr("Files sent from your smart device will appear here automatically."), 10,
                                 false, colors().muted));
    column->addSpacing(12);

    auto* tools = new QHBoxLayout();
    tools->setSpacing(8);
    const std::pair<RoundedButton*, const char*> buttons[] = {
        {make_button(this, tr("Open Folder"), [this] { open_folder(); }, 112, ButtonKind::subtle),
         "open_folder_button"},
        {make_button(this, tr("Open Selected"), [this] { open_selected(); }, 124), "open_selected_button"},
        {make_button(this, tr("Delete Selected"), [this] { delete_selected(); }, 128, ButtonKind::danger),
         "delete_selected_button"},
        {make_button(this, tr("Delete All"), [this] { delete_all(); }, 94, ButtonKind::danger), "delete_all_button"},
    };
    for (const auto& [button, name] : buttons) {
        button->setObjectName(name);
        tools->addWidget(button);
    }
    tools->addStretch(1);
    column->addLayout(tools);
    column->addSpacing(12);

    chooser_ = new CleanupChooser(this, [this](Retention retention) { choose_retention(retention); });
    column->addWidget(chooser_);
    column->addSpacing(12);

    model_ = new TransferFolderModel(this);
    model_->set_row_height(32);
    list_ = make_file_list(this, model_);
    // The phone's thumbnails, small enough for a row.
    list_->setIconSize(QSize(ICON_SIDE, ICON_SIDE));
    icons_ = new ThumbnailIcons(folders_, "received", ICON_SIDE, this);
    connect(icons_, &ThumbnailIcons::made, model_, &TransferFolderModel::set_icon);
    // The heading and two rows stay in sight while the transfers card takes room.
    list_->setMinimumHeight(3 * 32 + 4);
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    column->addWidget(list_, 1);

    // Under the list: the buttons above fill the row at the window's smallest width.
    column->addSpacing(8);
    notices_ = make_check_box(this, tr("Notify when files arrive"),
                              tr("A desktop notice when the phone sends files or texts while this window is in the "
                                 "background"));
    notices_->setObjectName("arrival_notices_toggle");
    connect(notices_, &QCheckBox::toggled, this, [this](bool on) { run_guarded([this, on] { choose_notices(on); }); });
    column->addWidget(notices_, 0, Qt::AlignRight);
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
    return QWidget::eventFilter(watched, event);
}

void ReceivedPanel::show_snapshot(const FolderSnapshot& snapshot)
{
    {
        // The settings as stored, which the phone may have changed; no change is saved back.
        const QSignalBlocker quiet(notices_);
        notices_->setChecked(snapshot.arrival_notices);
    }
    chooser_->show_chosen(snapshot.retention);

    // Rows that stay keep their selection; the list keeps its place.
    const int scroll = list_->verticalScrollBar()->value();
    model_->set_files(snapshot.received);
    icons_->want(snapshot.received);
    show_highlights();
    list_->verticalScrollBar()->setValue(scroll);
}

bool ReceivedPanel::arrival_notices_wanted() const { return notices_->isChecked(); }

void ReceivedPanel::highlight(const QStringList& names)
{
    const auto until = std::chrono::steady_clock::now() + HIGHLIGHT_TIME;
    // A file that came in a folder lights up its folder's row.
    for (const QString& name : names)
        highlighted_[name.section('/', 0, 0)] = until;
    show_highlights();
    jobs_.refresh();
    expire_highlights_later();
}

void ReceivedPanel::expire_highlights_later()
{
    if (highlighted_.empty())
        return;
    auto first_end = highlighted_.begin()->second;
    for (const auto& entry : highlighted_)
        first_end = std::min(first_end, entry.second);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(first_end - std::chrono::steady_clock::now());
    // Once the moment is over, the rows look like the others again. A timer may fire a little
    // early, so whatever is still marked then is looked at again.
    QTimer::singleShot(std::max(left, std::chrono::milliseconds(0)) + std::chrono::milliseconds(20), Qt::PreciseTimer,
                       this, [this] {
                           show_highlights();
                           expire_highlights_later();
                       });
}

void ReceivedPanel::show_highlights()
{
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(highlighted_, [now](const auto& entry) { return entry.second <= now; });
    std::set<QString> names;
    for (const auto& entry : highlighted_)
        names.insert(entry.first);
    model_->set_highlighted(std::move(names), HIGHLIGHT);
}

namespace {

// The selected rows of `list`, top to bottom.
std::vector<int> selected_rows(const QTreeView* list)
{
    std::vector<int> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace

std::vector<ListedFile> ReceivedPanel::selected_files() const
{
    std::vector<ListedFile> files;
    for (const int row : selected_rows(list_))
        files.push_back(model_->file_at(row));
    return files;
}

QStringList ReceivedPanel::selected_names() const
{
    QStringList names;
    for (const int row : selected_rows(list_))
        names << qt_text(model_->file_at(row).info.name);
    return names;
}

void ReceivedPanel::open_selected()
{
    const auto files = selected_files();
    if (files.empty())
        return;
    const fs::path& path = files.front().path;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) {
        dialogs_.warning(tr("File not found"), tr("The selected file was not found."));
        jobs_.refresh();
        return;
    }
    if (auto failure = dialogs_.open_path(path))
        dialogs_.error(tr("Open failed"), *failure);
}

void ReceivedPanel::delete_selected()
{
    auto files = selected_files();
    if (files.empty())
        return;
    // A folder goes whole: the question says how many files that is.
    std::size_t count = 0;
    for (const auto& file : files)
        count += file.info.folder ? file.info.files : 1;
    const QString question =
        files.size() == 1 && files.front().info.folder
            ? tr("Delete the folder %1 and the %n file(s) in it?", nullptr, static_cast<int>(count))
                  .arg(qt_text(files.front().info.name))
            : tr("Delete %n selected file(s)?", nullptr, static_cast<int>(count));
    if (!dialogs_.question(tr("Delete"), question))
        return;
    jobs_.remove(std::move(files));
}

void ReceivedPanel::delete_all()
{
    // What the list shows: a file that arrived since is not deleted unseen.
    std::vector<ListedFile> files = model_->files();
    if (files.empty())
        return;
    if (!dialogs_.question(tr("Delete All"), tr("Delete all received files?")))
        return;
    jobs_.remove(std::move(files));
}

void ReceivedPanel::open_folder()
{
    if (auto failure = dialogs_.open_path(folders_.received()))
        dialogs_.error(tr("Open folder failed"), *failure);
}

void ReceivedPanel::choose_retention(Retention retention)
{
    update_config(folders_, [retention](Settings& config) { set_retention(config, retention); });
    chooser_->show_chosen(retention);
    jobs_.settings_changed();
    emit status_changed(tr("Auto cleanup: %1").arg(CleanupChooser::label(retention)));
}

void ReceivedPanel::choose_notices(bool on)
{
    try {
        update_config(folders_, [on](Settings& config) { set_arrival_notices(config, on); });
        jobs_.settings_changed();
    } catch (const std::exception& e) {
        dialogs_.error(tr("Save failed"), QString::fromUtf8(e.what()));
    }
}
