#include "ui/send_panel.h"

#include <filesystem>
#include <vector>

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/file_info.h"
#include "core/transfer_files.h"
#include "core/utf8_path.h"
#include "ui/dialogs.h"
#include "ui/drop_zone.h"
#include "ui/facilities.h"
#include "ui/qt_text.h"
#include "ui/theme.h"

namespace fs = std::filesystem;

namespace {
constexpr int MAX_FAILURE_LINES = 8;
constexpr int DROP_ZONE_LINES = 8;
constexpr int DROP_ZONE_LINES_BESIDE_LIST = 5;
constexpr int SHARED_LIST_HEIGHT = 66;
}  // namespace

SendPanel::SendPanel(QWidget* parent, const DataFolders& folders, Dialogs& dialogs)
    : QFrame(parent), folders_(folders), dialogs_(dialogs)
{
    setObjectName("send_card");
    style_card(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 16, 18, 10);
    column->setSpacing(0);
    column->addWidget(make_label(this, "Send PC → Device", 17, true));
    column->addSpacing(4);

    drop_zone_ = new DropZone(this, colors().panel2, QColor("#18181b"), colors().fg, colors().line);
    drop_zone_->setObjectName("drop_zone");
    drop_zone_->setFont(QFont("Segoe UI", 14, QFont::Bold));
    drop_zone_->setFixedHeight(DROP_ZONE_LINES * drop_zone_->fontMetrics().lineSpacing());
    drop_zone_->on_press = [this] { choose_file_to_share(); };
    if (DRAG_AND_DROP_AVAILABLE) {
        drop_zone_->setText("Drop files here\n\nor click to choose files");
        drop_zone_->setAcceptDrops(true);
        drop_zone_->on_drop = [this](const QStringList& paths) {
            try {
                share_files(paths);
            } catch (const std::exception& e) {
                dialogs_.error("Drop failed", QString::fromUtf8(e.what()));
            }
        };
    } else {
        drop_zone_->setText("Click to choose files\n\nDragging files here needs drag-and-drop support, "
                            "which this system does not offer.");
    }
    column->addWidget(drop_zone_);

    // Shown only while files are shared; the drop zone gives up the room it takes.
    shared_list_ = new QListWidget(this);
    shared_list_->setObjectName("shared_list");
    shared_list_->setFont(QFont("Segoe UI", 9));
    shared_list_->setSelectionMode(QAbstractItemView::NoSelection);
    shared_list_->setFocusPolicy(Qt::NoFocus);
    shared_list_->setFixedHeight(SHARED_LIST_HEIGHT);
    shared_list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    shared_list_->setTextElideMode(Qt::ElideMiddle);
    shared_list_->setStyleSheet(QString("QListWidget { background: %1; color: %2; border: 1px solid %3; }")
                                    .arg(colors().panel2.name(), colors().muted.name(), colors().line.name()));
    shared_list_->hide();
    column->addSpacing(6);
    column->addWidget(shared_list_);
    column->addSpacing(6);

    status_line_ = make_label(this, "Ready", 9, true, colors().warn);
    status_line_->setObjectName("status_line");
    status_line_->setWordWrap(false);
    column->addWidget(status_line_);
    column->addSpacing(6);
    column->addWidget(make_label(this, "The selected file will appear on the smart device screen automatically.",
                                 9, false, colors().muted, QColor(), 320));
}

QString SendPanel::status() const { return status_line_->text(); }

void SendPanel::set_status(const QString& text) { status_line_->setText(text); }

void SendPanel::refresh()
{
    const auto infos = list_file_infos(folders_.shared());
    std::map<QString, QString> still_shared;
    shared_list_->clear();
    for (const auto& info : infos) {
        const QString name = qt_text(info.name);
        auto* item = new QListWidgetItem(name, shared_list_);
        item->setData(Qt::UserRole, name);
        if (const auto mark = downloaded_.find(name); mark != downloaded_.end()) {
            item->setText("✓ " + mark->second);
            item->setForeground(QColor("#9be3a8"));
            still_shared.insert(*mark);
        }
        item->setToolTip(item->text());
    }
    // A mark goes when its file does.
    downloaded_ = std::move(still_shared);
    const bool any = !infos.empty();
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
    refresh();
}

void SendPanel::choose_file_to_share()
{
    if (const auto chosen = dialogs_.open_file("Choose a file to send to your device"))
        share_files({*chosen});
}

void SendPanel::share_files(const QStringList& paths)
{
    std::vector<fs::path> targets;
    for (const QString& path : paths) {
        if (!path.isEmpty())
            targets.push_back(fs::path(path.toStdU16String()));
    }
    if (targets.empty())
        return;

    int sent = 0;
    QStringList failures;
    for (const auto& path : targets) {
        try {
            if (fs::is_regular_file(fs::status(path))) {
                copy_file_into(path, folders_.shared());
                ++sent;
            }
        } catch (const std::exception& e) {
            failures << qt_text(utf8_of(path.filename())) + ": " + QString::fromUtf8(e.what());
        }
    }
    if (sent > 0)
        set_status(QString("Sent to device screen: %1 file(s)").arg(sent));
    if (!failures.isEmpty())
        dialogs_.error("Copy failed", failures.mid(0, MAX_FAILURE_LINES).join("\n"));
    emit files_shared();
}
