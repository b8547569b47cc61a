#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QComboBox>
#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "core/constants.h"
#include "core/data_folders.h"
#include "core/resource_folders.h"
#include "ui/panels/connection_panel.h"
#include "update/update_report.h"

class ActivityPanel;
class ArrivalNotices;
class DesktopNotifier;
class Dialogs;
class FolderJobs;
struct FolderSnapshot;
class ReceivedPanel;
class TransferEvents;
class TextsPanel;
class SendPanel;
struct UnreadableSettings;

// Where the window learns of transfers, and how it tells of files that arrive.
struct TransferWatch {
    TransferEvents* events = nullptr;           // no activity card without it
    std::shared_ptr<DesktopNotifier> notifier;  // the desktop's own when null
};

// The program's one top-level window: a header with the name, the version and the update
// check, the connection and send panels on the left, and on the right what the phone sent (files
// and texts, under tabs) over the transfers under way.
// Its lists are read again every few seconds, off its thread. Closing it stops the server and
// ends the event loop.
class MainWindow final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // `dialogs` answers the window's questions (its own message boxes when null);
    // `stop_server` is called once, when the window closes; `link` tells the connection
    // panel the addresses and how the server stands; `transfers` feeds the activity card.
    MainWindow(const DataFolders& folders, const ResourceFolders& resources, std::function<void()> stop_server,
               Dialogs* dialogs = nullptr, PhoneLinkSources link = {}, TransferWatch transfers = {});
    ~MainWindow() override;

    // Where the update information is fetched from.
    void set_update_url(std::string url) { update_url_ = std::move(url); }

    // Shows the window on top of the others and gives it the focus, minimised or not.
    void bring_to_front();

    // The window's disk work, done off its thread.
    FolderJobs& folder_jobs() { return *jobs_; }

    // Starts an update check; its report arrives later on the window's thread.
    void check_for_updates();
    // Puts `report` on the status line and shows its dialog.
    void show_update_report(const UpdateReport& report);

protected:
    // Stops the server, then ends the event loop.
    void closeEvent(QCloseEvent* event) override;

private:
    QLayout* build_header(const ResourceFolders& resources);
    void show_snapshot(const FolderSnapshot& snapshot);
    // Says that the settings could not be read, and lets only paired devices in.
    void tell_unreadable_settings(const UnreadableSettings& unreadable);
    // The header's choice of language: the system's, or one the window speaks.
    QComboBox* make_language_chooser(const ResourceFolders& resources);
    void on_upload_finished(const QStringList& saved_names, const QString& client_address);
    void on_texts_arrived(int count, const QString& summary, bool copied);
    void show_overall_progress(int percent);

    const DataFolders folders_;
    std::function<void()> stop_server_;
    std::unique_ptr<Dialogs> own_dialogs_;
    Dialogs& dialogs_;
    std::string update_url_ = UPDATE_JSON_URL;
    FolderJobs* jobs_;
    DeviceAccess* access_;  // who may connect; none in a window without the server
    // The next listing, armed when the last one ended, so listings never overlap.
    QTimer refresh_timer_;
    ConnectionPanel* connection_panel_;
    SendPanel* send_panel_;
    QComboBox* language_chooser_ = nullptr;
    ReceivedPanel* received_panel_;
    TextsPanel* texts_panel_;
    ActivityPanel* activity_panel_ = nullptr;
    std::shared_ptr<DesktopNotifier> notifier_;
    ArrivalNotices* arrival_notices_ = nullptr;
    // Folders whose files are arriving, with when the last came.
    std::map<QString, std::chrono::steady_clock::time_point> folder_notices_;
    static constexpr std::chrono::seconds FOLDER_NOTICE_QUIET{60};
};
