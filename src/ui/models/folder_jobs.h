#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <QObject>
#include <QStringList>

#include "core/data_folders.h"
#include "core/transfer/folder_snapshot.h"
#include "ui/post_box.h"

class FolderWorker;
class TransferEvents;
struct CopyStops;

// The window's disk work, done on worker threads: the cleanup and listing of the data folder
// and deletions in order on one, copies into the shared folder in order on another, so that
// the lists stay current during a long copy. Requests are made and results delivered on the
// window's thread, so the window never waits for the disk.
class FolderJobs final : public QObject {
    Q_OBJECT
public:
    // Each copy is reported to `copies`, when given, as it goes.
    explicit FolderJobs(const DataFolders& folders, QObject* parent = nullptr, TransferEvents* copies = nullptr);
    // Stops the copies, lets the work in hand finish for a moment, then leaves the threads to
    // end with the process.
    ~FolderJobs() override;

    // Cleans up and lists again. While a listing is under way, further requests make one more
    // after it, not one each.
    void refresh();
    // The settings were changed here: a listing begun before would show them as they were,
    // so it is dropped, and a new one made.
    void settings_changed();
    // Copies the regular files and folders among `paths` into the shared folder (others are
    // skipped), reports with `shared`, then lists again. Each copy shows in the shared folder
    // only once it is whole.
    void share(std::vector<std::filesystem::path> paths);
    // Stops the copy reported under `id`; what it made is removed. Nothing when it is over.
    void stop_copy(std::uint64_t id);
    // Deletes `files` as they were listed, with their thumbnails: a file, or a folder with what
    // it holds as far as it can be removed (a file held open stays), never through a link in
    // it. Then lists again.
    void remove(std::vector<ListedFile> files);

    // Whether work is queued or under way.
    bool busy() const { return pending_ > 0; }

signals:
    // A listing ended; `snapshot` is null when nothing changed since the last one.
    void listed(std::shared_ptr<const FolderSnapshot> snapshot);
    // The reason a listing failed; the next one tries again.
    void listing_failed(const QString& reason);
    // How many files were copied, and a line for each that failed.
    void shared(int sent, const QStringList& failures);
    // All the work asked for so far is done.
    void idle();

private:
    void run(std::function<void()> job);
    void finished_one();

    std::shared_ptr<FolderWorker> worker_;
    std::shared_ptr<FolderWorker> copier_;
    std::shared_ptr<CopyStops> stops_;
    TransferEvents* copies_;
    PostBox reply_;
    int pending_ = 0;
    bool listing_ = false;
    bool list_again_ = false;
    // Counts settings_changed, so a listing knows whether it is stale when it ends.
    unsigned settings_changes_ = 0;
    // The next listing is shown even if the worker saw no change since the last it made.
    bool show_next_ = false;
};
