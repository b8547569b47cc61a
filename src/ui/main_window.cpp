#include "ui/main_window.h"

#include <iostream>
#include <optional>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "core/access/device_access.h"
#include "core/store/settings.h"
#include "core/transfer/folder_snapshot.h"
#include "ui/panels/activity_panel.h"
#include "ui/desktop/arrival_notices.h"
#include "ui/panels/connection_panel.h"
#include "ui/desktop/desktop_notifier.h"
#include "ui/dialogs.h"
#include "ui/facilities.h"
#include "ui/models/folder_jobs.h"
#include "ui/guarded.h"
#include "ui/panels/inbox_card.h"
#include "ui/qt_text.h"
#include "ui/panels/received_panel.h"
#include "ui/widgets/rounded_button.h"
#include "ui/panels/send_panel.h"
#include "ui/panels/texts_panel.h"
#include "ui/widgets/theme.h"
#include "ui/desktop/update_check.h"
#include "ui/window_language.h"

namespace {

constexpr int REFRESH_MS = 3000;
constexpr int HEADER_ICON_SIDE = 50;
constexpr int LEFT_COLUMN_WIDTH = 372;

// The icon at `side` pixels, from the PNG (else the ICO); nullopt when neither can be read.
std::optional<QImage> read_icon(const ResourceFolders& resources, int side)
{
    if (!image_facility_available())
        return std::nullopt;
    const QString png = qt_path_text(resources.img / "icon.png");
    QImageReader reader(QFileInfo::exists(png) ? png : qt_path_text(resources.img / "icon.ico"));
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void set_window_icon(QWidget* window, const ResourceFolders& resources)
{
    if (auto image = read_icon(resources, 256)) {
        const QIcon icon(QPixmap::fromImage(*image));
        window->setWindowIcon(icon);
        QApplication::setWindowIcon(icon);
        return;
    }
    // The desktop may still read the ICO itself.
    const QString ico = qt_path_text(resources.img / "icon.ico");
    if (QFileInfo::exists(ico))
        window->setWindowIcon(QIcon(ico));
}

}  // namespace

MainWindow::MainWindow(const DataFolders& folders, const ResourceFolders& resources,
                       std::function<void()> stop_server, Dialogs* dialogs, PhoneLinkSources link,
                       TransferWatch transfers)
    : folders_(folders),
      stop_server_(std::move(stop_server)),
      own_dialogs_(dialogs ? nullptr : std::make_unique<QtDialogs>(this)),
      dialogs_(dialogs ? *dialogs : *own_dialogs_),
      jobs_(new FolderJobs(folders, this, transfers.events)),
      access_(link.access)
{
    setWindowTitle(qt_text(APP_DISPLAY_NAME));
    resize(1180, 760);
    setMinimumSize(980, 640);
    apply_theme(this);
    set_window_icon(this, resources);

    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(20, 18, 20, 18);
    frame->setSpacing(0);
    frame->addLayout(build_header(resources));
    frame->addSpacing(16);

    // Body: a fixed left column and a right column that takes the rest.
    auto* body = new QHBoxLayout();
    body->setSpacing(16);
    auto* left_clip = new QScrollArea(this);
    left_clip->setObjectName("left_column");
    left_clip->setFixedWidth(LEFT_COLUMN_WIDTH);
    left_clip->setFrameShape(QFrame::NoFrame);
    left_clip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    left_clip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    left_clip->setWidgetResizable(true);
    left_clip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    // What does not fit at the bottom of a short window is cut off; the column never grows.
    auto* left_column = new QWidget();
    paint_background(left_column, colors().bg);
    paint_background(left_clip->viewport(), colors().bg);
    left_clip->setWidget(left_column);
    auto* left_layout = new QVBoxLayout(left_column);
    left_layout->setContentsMargins(0, 0, 0, 0);
    left_layout->setSpacing(0);
    body->addWidget(left_clip);

    auto* right_column = new QWidget(this);
    right_column->setObjectName("right_column");
    paint_background(right_column, colors().bg);
    auto* right_layout = new QVBoxLayout(right_column);
    right_layout->setContentsMargins(0, 0, 0, 0);
    right_layout->setSpacing(20);
    body->addWidget(right_column, 1);
    frame->addLayout(body, 1);

    connection_panel_ = new ConnectionPanel(left_column, std::move(link));
    left_layout->addWidget(connection_panel_);
    left_layout->addSpacing(14);
    send_panel_ = new SendPanel(left_column, *jobs_, dialogs_);
    left_layout->addWidget(send_panel_);
    left_layout->addStretch(1);
    auto* inbox = new InboxCard(right_column, folders, *jobs_, dialogs_);
    received_panel_ = inbox->received();
    texts_panel_ = inbox->texts();
    right_layout->addWidget(inbox, 1);
    if (transfers.events) {
        // Under the inbox while there is something to show; the layout's spacing comes and goes
        // with it.
        activity_panel_ = new ActivityPanel(right_column, *transfers.events);
        right_layout->addWidget(activity_panel_);
    }

    // The panels meet only here: the send panel's status line speaks for all of them.
    connect(received_panel_, &ReceivedPanel::status_changed, send_panel_, &SendPanel::set_status);
    connect(texts_panel_, &TextsPanel::status_changed, send_panel_, &SendPanel::set_status);
    connect(jobs_, &FolderJobs::listed, this, [this](const std::shared_ptr<const FolderSnapshot>& snapshot) {
        if (snapshot)
            run_guarded([&] { show_snapshot(*snapshot); });
        refresh_timer_.start();
    });
    connect(jobs_, &FolderJobs::listing_failed, this, [this](const QString& reason) {
        std::cerr << "Cannot list the data folder: " << reason.toStdString() << std::endl;
        refresh_timer_.start();
    });
    refresh_timer_.setSingleShot(true);
    refresh_timer_.setInterval(REFRESH_MS);
    connect(&refresh_timer_, &QTimer::timeout, jobs_, &FolderJobs::refresh);
    if (activity_panel_) {
        notifier_ = transfers.notifier ? std::move(transfers.notifier)
                                       : std::shared_ptr<DesktopNotifier>(make_desktop_notifier(windowIcon()));
        connect(notifier_.get(), &DesktopNotifier::clicked, this, &MainWindow::bring_to_front);
        arrival_notices_ = new ArrivalNotices(folders_, notifier_, this);
        connect(activity_panel_, &ActivityPanel::upload_finished, this, &MainWindow::on_upload_finished);
        connect(texts_panel_, &TextsPanel::texts_arrived, this, &MainWindow::on_texts_arrived);
        connect(activity_panel_, &ActivityPanel::download_finished, send_panel_,
                [this](const QString& folder, const QString& name, const QString& line) {
                    if (folder == "shared")
                        run_guarded([&] { send_panel_->mark_downloaded(name, line); });
                });
        connect(activity_panel_, &ActivityPanel::overall_progress, this, &MainWindow::show_overall_progress);
        connect(activity_panel_, &ActivityPanel::stop_copy, jobs_, &FolderJobs::stop_copy);
    }

    jobs_->refresh();
}

MainWindow::~MainWindow() = default;

QLayout* MainWindow::build_header(const ResourceFolders& resources)
{
    // Icon and title on the left, version and two buttons on the right.
    auto* header = new QHBoxLayout();
    header->setSpacing(0);
    // In the screen's own pixels, so that it stays sharp at any display scale.
    const qreal pixel_ratio = devicePixelRatioF();
    if (auto image = read_icon(resources, qRound(HEADER_ICON_SIDE * pixel_ratio))) {
        auto* icon = new QLabel(this);
        icon->setObjectName("header_icon");
        QPixmap picture = QPixmap::fromImage(*image);
        picture.setDevicePixelRatio(pixel_ratio);
        icon->setPixmap(picture);
        icon->setFixedSize(HEADER_ICON_SIDE, HEADER_ICON_SIDE);
        header->addWidget(icon, 0, Qt::AlignVCenter);
        header->addSpacing(12);
    }
    auto* title_block = new QVBoxLayout();
    title_block->setSpacing(0);
    title_block->addWidget(make_label(this, qt_text(APP_NAME), 27, true, QColor(), colors().bg));
    auto* subtitle = make_label(this, tr("QR file transfer between smart devices and Windows."), 10, false,
                                colors().muted, colors().bg);
    // A longer translation takes a second line rather than pushing the buttons together.
    subtitle->setWordWrap(true);
    title_block->addWidget(subtitle);
    header->addLayout(title_block, 1);
    header->addSpacing(18);

    auto* utility_row = new QHBoxLayout();
    utility_row->setContentsMargins(0, 8, 0, 0);
    utility_row->setSpacing(0);
    auto* version = make_label(this, qt_text(APP_DISPLAY_NAME) + " v" + qt_text(APP_VERSION),
                               9, true, colors().muted, colors().bg);
    version->setObjectName("version_label");
    utility_row->addWidget(version, 0, Qt::AlignVCenter);
    utility_row->addSpacing(10);
    utility_row->addWidget(make_language_chooser(resources), 0, Qt::AlignVCenter);
    utility_row->addSpacing(8);
    auto* updates =
        make_button(this, tr("Check for Updates"), [this] { check_for_updates(); }, 154, ButtonKind::subtle);
    updates->setObjectName("check_updates_button");
    utility_row->addWidget(updates, 0, Qt::AlignVCenter);
    utility_row->addSpacing(8);
    auto* apps = make_button(this, "Morvane", [this] { dialogs_.open_url(qt_text(APPS_URL)); }, 108,
                             ButtonKind::subtle);
    apps->setObjectName("apps_button");
    utility_row->addWidget(apps, 0, Qt::AlignVCenter);
    header->addLayout(utility_row);
    header->setAlignment(utility_row, Qt::AlignVCenter);
    return header;
}

QComboBox* MainWindow::make_language_chooser(const ResourceFolders& resources)
{
    auto* chooser = new QComboBox(this);
    chooser->setObjectName("language_chooser");
    chooser->setAccessibleName(tr("Language"));
    chooser->setToolTip(tr("The window's language, from the next start"));
    chooser->setFont(QFont("Segoe UI", 9));
    chooser->addItem(tr("System language"), QString());
    for (const QString& tag : window_languages(resources))
        chooser->addItem(language_name(tag), tag);
    connect(chooser, &QComboBox::activated, this, [this, chooser](int index) {
        run_guarded([&] {
            const QString tag = chooser->itemData(index).toString();
            update_config(folders_, [&](Settings& config) { set_language(config, tag.toStdString()); });
            jobs_->settings_changed();
            send_panel_->set_status(tr("The window changes its language on the next start."));
        });
    });
    language_chooser_ = chooser;
    return chooser;
}

void MainWindow::show_snapshot(const FolderSnapshot& snapshot)
{
    language_chooser_->setCurrentIndex(std::max(language_chooser_->findData(qt_text(snapshot.language)), 0));
    received_panel_->show_snapshot(snapshot);
    send_panel_->show_snapshot(snapshot);
    texts_panel_->show_snapshot(snapshot);
    // The listing read the settings: one it could not read is told of once.
    if (const auto unreadable = take_unreadable_settings(folders_))
        tell_unreadable_settings(*unreadable);
}

void MainWindow::tell_unreadable_settings(const UnreadableSettings& unreadable)
{
    // The settings in its place already say so; the server follows at once.
    if (access_)
        access_->set_mode(AccessMode::paired);
    const auto& kept = unreadable.set_aside.empty() ? unreadable.file : unreadable.set_aside;
    dialogs_.warning(tr("Settings could not be read"),
                     tr("The settings file %1 could not be read: %2\n\nUntil you choose again, the auto-cleanup "
                        "deletes nothing and only devices you let in can connect. What the file held is kept in %3.")
                         .arg(qt_path_text(unreadable.file), qt_text(unreadable.reason), qt_path_text(kept)));
}

void MainWindow::on_upload_finished(const QStringList& saved_names, const QString& client_address)
{
    run_guarded([&] { received_panel_->highlight(saved_names); });
    if (saved_names.isEmpty() || isActiveWindow())
        return;
    if (!received_panel_->arrival_notices_wanted())
        return;
    // A folder's files come one by one: one notice for the folder while they keep coming.
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(folder_notices_, [now](const auto& entry) { return now - entry.second > FOLDER_NOTICE_QUIET; });
    QStringList names;
    for (const QString& name : saved_names) {
        const QString folder = name.section('/', 0, 0);
        if (folder == name) {
            names << name;
            continue;
        }
        if (!folder_notices_.contains(folder))
            names << folder;
        folder_notices_[folder] = now;
    }
    if (names.isEmpty())
        return;
    const QString text = names.size() == 1
                             ? tr("%1 from %2").arg(names.front(), client_address)
                             : tr("%n files from %1: %2", nullptr, static_cast<int>(names.size()))
                                   .arg(client_address, names.join(", "));
    arrival_notices_->announce(tr("Files received"), text, saved_names.front());
}

void MainWindow::on_texts_arrived(int count, const QString& summary, bool copied)
{
    if (isActiveWindow() || !received_panel_->arrival_notices_wanted())
        return;
    const QString title = count == 1 ? tr("Text received") : tr("%n texts received", nullptr, count);
    notifier_->notify(title, copied ? summary + "\n" + tr("Copied to the clipboard") : summary, {});
}

void MainWindow::show_overall_progress(int percent)
{
    const QString name = qt_text(APP_DISPLAY_NAME);
    setWindowTitle(percent < 0 ? name : QString("%1% · %2").arg(percent).arg(name));
}

void MainWindow::bring_to_front()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void MainWindow::check_for_updates()
{
    send_panel_->set_status(tr("Checking for updates..."));
    ::check_for_updates(this, update_url_, [this](const UpdateReport& report) { show_update_report(report); });
}

void MainWindow::show_update_report(const UpdateReport& report)
{
    const char* const context = "UpdateReport";
    send_panel_->set_status(qt_phrase(context, report.status));
    const QString title = qt_phrase(context, report.title);
    QStringList paragraphs;
    for (const Phrase& paragraph : report.text)
        paragraphs << qt_phrase(context, paragraph);
    const QString text = paragraphs.join("\n\n");
    switch (report.dialog) {
    case UpdateReport::Dialog::question:
        if (dialogs_.question(title, text))
            dialogs_.open_url(qt_text(report.page));
        return;
    case UpdateReport::Dialog::information:
        return dialogs_.information(title, text);
    case UpdateReport::Dialog::warning:
        return dialogs_.warning(title, text);
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Out of sight at once: the server's stop tells phones first, which takes a moment while
    // transfers are under way, and then waits a bounded time.
    hide();
    QGuiApplication::sync();
    run_guarded([this] { stop_server_(); });
    QCoreApplication::quit();
}
