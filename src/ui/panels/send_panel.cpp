#include "ui/panels/send_panel.h"

#include <filesystem>
#include <vector>

#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include "ui/dialogs.h"
#include "ui/widgets/drop_zone.h"
#include "ui/facilities.h"
#include "ui/models/folder_jobs.h"
#include "ui/qt_text.h"
#include "ui/widgets/theme.h"
#include "ui/models/transfer_folder_model.h"

namespace fs = std::filesystem;

namespace {
constexpr int MAX_FAILURE_LINES = 8;
constexpr int DROP_ZONE_LINES = 8;
constexpr int DROP_ZONE_LINES_BESIDE_LIST = 5;
constexpr int SHARED_LIST_HEIGHT = 66;
}  // namespace

SendPanel::SendPanel(QWidget* parent, FolderJobs& jobs, Dialogs& dialogs)
    : QFrame(parent), jobs_(jobs), dialogs_(dialogs)
{
    setObjectName("send_card");
    style_card(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 16, 18, 10);
    column->setSpacing(0);
    column->addWidget(make_label(this, tr("Send PC → Device"), 17, true));
    column->addSpacing(4);

    drop_zone_ = new DropZone(this, colors().panel2, QColor("#18181b"), colors().fg, colors().line);
    drop_zone_->setObjectName("drop_zone");
    drop_zone_->setFont(QFont("Segoe UI", 14, QFont::Bold));
    drop_zone_->setFixedHeight(DROP_ZONE_LINES * drop_zone_->fontMetrics().lineSpacing());
    drop_zone_->on_press = [this] { choose_file_to_share(); };
    if (DRAG_AND_DROP_AVAILABLE) {
        drop_zone_->setText(tr("Drop files or folders here\n\nor click to choose files"));
        drop_zone_->setAcceptDrops(true);
        drop_zone_->on_drop = [this](const QStringList& paths) {
            try {
                share_files(paths);
            } catch (const std::exception& e) {
                dialogs_.error(tr("Drop failed"), QString::fromUtf8(e.what()));
            }
        };
    } else {
        drop_zone_->setText(tr("Click to choose files\n\nDragging files here needs drag-and-drop support, "
                               "which this system does not offer."));
    }
    column->addWidget(drop_zone_);

    // Shown only while files are shared; the drop zone gives up the room it takes.
    model_ = new TransferFolderModel(this);
    model_->set_folder_size_in_name(true);
    shared_list_ = new QListView(this);
    shared_list_->setObjectName("shared_list");
    shared_list_->setModel(model_);
    shared_list_->setUniformItemSizes(true);
    shared_list_->setFont(QFont("Segoe UI", 9));
    shared_list_->setSelectionMode(QAbstractItemView::NoSelection);
    shared_list_->setFocusPolicy(Qt::NoFocus);
    shared_list_->setFixedHeight(SHARED_LIST_HEIGHT);
    shared_list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    shared_list_->setTextElideMode(Qt::ElideMiddle);
    shared_list_->setStyleSheet(QString("QListView { background: %1; color: %2; border: 1px solid %3; }")
                                    .arg(colors().panel2.name(), colors().muted.name(), colors().line.name()));
    shared_list_->hide();
    column->addSpacing(6);
    column->addWidget(shared_list_);
    column->addSpacing(6);

    status_line_ = make_label(this, tr("Ready"), 9, true, colors().warn);
    status_line_->setObjectName("status_line");
    status_line_->setWordWrap(false);
    column->addWidget(status_line_);
    column->addSpacing(6);
    column->addWidget(make_label(this, tr("The selected file will appear on the smart device screen automatically."),
                                 9, false, colors().muted, QColor(), 320));
    connect(&jobs_, &FolderJobs::shared, this, &SendPanel::report_shared);
}

QString SendPanel::status() const { return status_line_->text(); }

void SendPanel::set_status(const QString& text) { status_line_->setText(text); }

void SendPanel::show_snapshot(const FolderSnapshot& snapshot)
{
    model_->set_files(snapshot.shared);
    // A mark goes when its file does.
    std::erase_if(downloaded_, [this](const auto& mark) { return !model_->shows_name(mark.first); });
    show_marks();
    const bool any = !snapshot.shared.empty();
    shared_list_->setVisible(any);
    const int lines = any ? DROP_ZONE_LINES_BESIDE_LIST : DROP_ZONE_LINES;
    if (lines != drop_zone_lines_) {
        drop_zone_lines_ = lines;
        drop_zone_->setFixedHeight(lines * drop_zone_->fontMetrics().lineSpacing());
    }
}

void SendPanel::mark_downloaded(const QString& name, const QString& line)
{
    downloaded_[name] = line;
    show_marks();
}

void SendPanel::show_marks()
{
    std::map<QString, QString> notes;
    for (const auto& [name, line] : downloaded_)
        notes[name] = "✓ " + line;
    model_->set_notes(std::move(notes), QColor("#9be3a8"));
}

void SendPanel::choose_file_to_share()
{
    if (const auto chosen = dialogs_.open_file(tr("Choose a file to send to your device")))
        share_files({*chosen});
}

void SendPanel::share_files(const QStringList& paths)
{
    std::vector<fs::path> targets;
    for (const QString& path : paths) {
        if (!path.isEmpty())
            targets.push_back(fs::path(path.toStdU16String()));
    }
    if (!targets.empty())
        jobs_.share(std::move(targets));
}

void SendPanel::report_shared(int sent, const QStringList& failures)
{
    if (sent > 0)
        set_status(tr("Sent to device screen: %n file(s)", nullptr, sent));
    if (!failures.isEmpty())
        dialogs_.error(tr("Copy failed"), failures.mid(0, MAX_FAILURE_LINES).join("\n"));
}
