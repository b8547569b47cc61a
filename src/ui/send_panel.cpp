#include <filesystem>

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "core/transfer_files.h"
#include "core/utf8_path.h"
#include "ui/drop_app.h"
#include "ui/drop_zone.h"
#include "ui/facilities.h"

namespace fs = std::filesystem;

namespace {
constexpr int MAX_FAILURE_LINES = 8;
}  // namespace

void DropApp::build_send_card(QWidget* parent)
{
    QFrame* panel = card(parent);
    panel->setObjectName("send_card");
    parent->layout()->addWidget(panel);

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(18, 16, 18, 10);
    column->setSpacing(0);
    column->addWidget(label(panel, "Send PC → Device", 17, true));
    column->addSpacing(4);

    drop_zone = new DropZone(panel, colors.panel2, QColor("#18181b"), colors.fg, colors.line);
    drop_zone->setObjectName("drop_zone");
    drop_zone->setFont(QFont("Segoe UI", 14, QFont::Bold));
    drop_zone->setFixedHeight(8 * drop_zone->fontMetrics().lineSpacing());
    drop_zone->on_press = [this] { choose_files_to_share(); };
    if (DND_AVAILABLE) {
        drop_zone->setText("Drop files here\n\nor click to choose files");
        drop_zone->setAcceptDrops(true);
        drop_zone->on_drop = [this](const QStringList& paths) { on_drop_files(paths); };
    } else {
        drop_zone->setText("Click to choose files\n\nDragging files here needs drag-and-drop support, "
                           "which this system does not offer.");
    }
    column->addWidget(drop_zone);
    column->addSpacing(12);

    status_var = label(panel, "Ready", 9, true, colors.warn);
    status_var->setObjectName("status_var");
    status_var->setWordWrap(false);
    column->addWidget(status_var);
    column->addSpacing(6);
    column->addWidget(label(panel, "The selected file will appear on the smart device screen automatically.", 9,
                            false, colors.muted, {}, 320));
}

void DropApp::choose_files_to_share()
{
    const auto chosen = dialogs_.open_file("Choose a file to send to your device");
    add_files_to_shared(chosen ? QStringList{*chosen} : QStringList{});
}

void DropApp::on_drop_files(const QStringList& paths)
{
    try {
        add_files_to_shared(paths);
    } catch (const std::exception& e) {
        dialogs_.error("Drop failed", QString::fromUtf8(e.what()));
    }
}

void DropApp::add_files_to_shared(const QStringList& paths)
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
                copy_file_to_shared(path);
                ++sent;
            }
        } catch (const std::exception& e) {
            failures << QString::fromStdString(utf8_of(path.filename())) + ": " + QString::fromUtf8(e.what());
        }
    }
    if (sent > 0)
        set_status(QString("Sent to device screen: %1 file(s)").arg(sent));
    if (!failures.isEmpty())
        dialogs_.error("Copy failed", failures.mid(0, MAX_FAILURE_LINES).join("\n"));
    refresh_file_lists();
}
