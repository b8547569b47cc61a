#include "ui/models/folder_jobs.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>

#include "core/pictures/thumbnail_cache.h"
#include "core/platform/platform.h"
#include "core/transfer/transfer_events.h"
#include "core/transfer/transfer_files.h"
#include "core/transfer/transfer_tree.h"
#include "core/platform/utf8_path.h"
#include "ui/guarded.h"
#include "ui/qt_text.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// How long closing the window waits for the disk work in hand.
constexpr auto STOP_WAIT = 3s;

bool same_files(const std::vector<ListedFile>& a, const std::vector<ListedFile>& b)
{
    // Paths as strings: comparing them part by part costs more than the listing's worth.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ListedFile& x, const ListedFile& y) {
        return x.info == y.info && x.path.native() == y.path.native();
    });
}

bool same_texts(const std::vector<SharedText>& a, const std::vector<SharedText>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const SharedText& x, const SharedText& y) {
        return x.id == y.id && x.text == y.text && x.time == y.time;
    });
}

// Whether the window would show `a` and `b` alike.
bool same_listing(const FolderSnapshot& a, const FolderSnapshot& b)
{
    return a.retention == b.retention && a.arrival_notices == b.arrival_notices &&
           a.auto_copy_texts == b.auto_copy_texts && a.language == b.language && same_files(a.received, b.received) &&
           same_files(a.shared, b.shared) && same_texts(a.texts, b.texts);
}

}  // namespace

// The copies asked to stop, by their reports' ids, or all of them; shared with the copier.
struct CopyStops {
    std::mutex lock;
    std::set<std::uint64_t> ids;
    bool all = false;
    // The window is gone, and whoever read the copies' reports may be gone with it.
    bool closed = false;

    bool asked(std::uint64_t id)
    {
        std::lock_guard hold(lock);
        return all || ids.contains(id);
    }
};

namespace {

// A copy's report, silent once the window is gone: a copy stuck on a slow source may end
// long after, when the transfer events it reported to are no more.
class CopyReport {
public:
    CopyReport(std::shared_ptr<CopyStops> stops, TransferEvents* events, const std::function<TransferInfo()>& info)
        : stops_(std::move(stops))
    {
        if (events)
            report_ = std::make_unique<TransferReport>(*events, info());
    }
    CopyReport(const CopyReport&) = delete;
    CopyReport& operator=(const CopyReport&) = delete;
    ~CopyReport()
    {
        std::lock_guard hold(stops_->lock);
        if (stops_->closed)
            (void)report_.release();  // ends without a word: nobody is there to hear it
        else
            report_.reset();
    }

    std::uint64_t id() const { return report_ ? report_->id() : 0; }

    // Tells the report, while anyone can hear it.
    void tell(const std::function<void(TransferReport&)>& what)
    {
        std::lock_guard hold(stops_->lock);
        if (report_ && !stops_->closed)
            what(*report_);
    }

private:
    std::shared_ptr<CopyStops> stops_;
    std::unique_ptr<TransferReport> report_;
};

}  // namespace

// One thread and its queue. Shared with the thread, so it may outlive the window's side.
class FolderWorker {
public:
    explicit FolderWorker(DataFolders folders) : folders(std::move(folders)) {}

    void start(std::shared_ptr<FolderWorker> self)
    {
        thread_ = std::thread([self] { self->loop(); });
    }

    void add(std::function<void()> job)
    {
        {
            std::lock_guard hold(lock_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

    void stop()
    {
        {
            std::lock_guard hold(lock_);
            stopping_ = true;
            jobs_.clear();
        }
        wake_.notify_one();
        if (ended_.get_future().wait_for(STOP_WAIT) == std::future_status::ready)
            thread_.join();
        else
            thread_.detach();
    }

    const DataFolders folders;
    // The last listing handed over; only the worker's thread touches it.
    std::shared_ptr<const FolderSnapshot> last_listing;

private:
    void loop()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock hold(lock_);
                wake_.wait(hold, [this] { return stopping_ || !jobs_.empty(); });
                if (stopping_)
                    break;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
        ended_.set_value();
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::promise<void> ended_;
    std::thread thread_;
};

FolderJobs::FolderJobs(const DataFolders& folders, QObject* parent, TransferEvents* copies)
    : QObject(parent),
      worker_(std::make_shared<FolderWorker>(folders)),
      copier_(std::make_shared<FolderWorker>(folders)),
      stops_(std::make_shared<CopyStops>()),
      copies_(copies),
      reply_(this)
{
    worker_->start(worker_);
    copier_->start(copier_);
}

FolderJobs::~FolderJobs()
{
    {
        std::lock_guard hold(stops_->lock);
        stops_->all = true;
        stops_->closed = true;
    }
    copier_->stop();
    worker_->stop();
}

void FolderJobs::stop_copy(std::uint64_t id)
{
    std::lock_guard hold(stops_->lock);
    stops_->ids.insert(id);
}

void FolderJobs::run(std::function<void()> job)
{
    ++pending_;
    worker_->add(std::move(job));
}

void FolderJobs::finished_one()
{
    if (--pending_ == 0)
        emit idle();
}

void FolderJobs::refresh()
{
    if (listing_) {
        list_again_ = true;
        return;
    }
    listing_ = true;
    const unsigned settings_seen = settings_changes_;
    const bool show_anyway = std::exchange(show_next_, false);
    run([worker = worker_.get(), reply = reply_, this, settings_seen, show_anyway] {
        std::shared_ptr<const FolderSnapshot> snapshot;
        std::optional<QString> failure;
        try {
            snapshot = std::make_shared<const FolderSnapshot>(take_folder_snapshot(worker->folders));
            // Nothing changed, nothing to show: the window's thread is spared going through
            // thousands of rows to find that out.
            if (!show_anyway && worker->last_listing && same_listing(*snapshot, *worker->last_listing))
                snapshot.reset();
            else
                worker->last_listing = snapshot;
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
        // Runs on the window's thread, and only while this object is there.
        reply.post([this, snapshot, failure, settings_seen] {
            listing_ = false;
            if (settings_seen != settings_changes_)
                show_next_ = true;
            else if (failure)
                emit listing_failed(*failure);
            else
                emit listed(snapshot);
            if (std::exchange(list_again_, false))
                refresh();
            finished_one();
        });
    });
}

void FolderJobs::settings_changed()
{
    ++settings_changes_;
    refresh();
}

namespace {

// The bytes of the regular files below `folder`, as a folder's copy will find them.
std::uint64_t tree_size(const fs::path& folder)
{
    std::uint64_t size = 0;
    for (const TreeFile& file : list_tree(folder, MAX_TREE_DEPTH - 1).files)
        size += file.stat.size;
    return size;
}

}  // namespace

void FolderJobs::share(std::vector<fs::path> paths)
{
    ++pending_;
    copier_->add([worker = copier_.get(), stops = stops_, events = copies_, reply = reply_, this,
                  paths = std::move(paths)] {
        int sent = 0;
        QStringList failures;
        for (const auto& path : paths) {
            const QString shown = qt_text(utf8_of(path.filename().empty() ? path.parent_path().filename() : path.filename()));
            std::error_code ec;
            const auto status = fs::status(path, ec);
            const bool folder = fs::is_directory(status);
            if (!folder && !fs::is_regular_file(status))
                continue;
            std::optional<CopyReport> report;
            try {
                report.emplace(stops, events, [&] {
                    TransferInfo info;
                    info.direction = TransferDirection::share;
                    info.file_name = shown.toStdString();
                    std::error_code unknown;
                    if (folder)
                        info.total_bytes = tree_size(path);
                    else if (const auto size = fs::file_size(path, unknown); !unknown)
                        info.total_bytes = size;
                    return info;
                });
                report->tell([](TransferReport& r) { r.begin(); });
                const std::uint64_t id = report->id();
                const auto progress = [&](std::uint64_t copied) {
                    report->tell([copied](TransferReport& r) { r.progress(copied); });
                    return !stops->asked(id);
                };
                if (folder) {
                    const FolderCopy copy =
                        copy_folder_into(path, worker->folders.shared(), worker->folders.incoming(), progress);
                    sent += static_cast<int>(copy.files);
                    if (copy.folders_too_deep > 0)
                        failures << tr("%1: %n folder(s) lay more than %2 levels deep and were left out", nullptr,
                                       static_cast<int>(copy.folders_too_deep))
                                        .arg(shown)
                                        .arg(MAX_TREE_DEPTH);
                } else {
                    copy_file_into(path, worker->folders.shared(), worker->folders.incoming(), progress);
                    ++sent;
                }
                report->tell([](TransferReport& r) { r.finish(); });
            } catch (const fs::filesystem_error& e) {
                if (e.code() == std::errc::operation_canceled) {
                    if (report)
                        report->tell([](TransferReport& r) { r.cancel(); });
                    continue;
                }
                const TransferFailure failure =
                    platform::is_disk_full(e.code()) ? TransferFailure::disk_full : TransferFailure::storage_error;
                if (report)
                    report->tell([failure](TransferReport& r) { r.fail(failure); });
                failures << shown + ": " + QString::fromUtf8(e.what());
            } catch (const std::exception& e) {
                if (report)
                    report->tell([](TransferReport& r) { r.fail(TransferFailure::storage_error); });
                failures << shown + ": " + QString::fromUtf8(e.what());
            }
        }
        reply.post([this, sent, failures] {
            emit shared(sent, failures);
            refresh();
            finished_one();
        });
    });
}

void FolderJobs::remove(std::vector<ListedFile> files)
{
    run([worker = worker_.get(), reply = reply_, this, files = std::move(files)] {
        const ThumbnailCache thumbnails(worker->folders.thumbnails());
        for (const auto& file : files) {
            // Only what was listed: a folder put in a file's place meanwhile, or a link in a
            // folder's, is left alone.
            std::error_code ec;
            std::optional<platform::LinkStat> found;
            try {
                found = platform::stat_link(file.path);
            } catch (const fs::filesystem_error&) {
                continue;  // unreadable now: left for a later try
            }
            if (!found)
                continue;
            // What leaves takes its thumbnails along, a folder's files' as a file's own.
            const std::string root_name = file.path.parent_path() == worker->folders.shared() ? "shared" : "received";
            const std::string name = utf8_of(file.path.filename());
            std::vector<std::string> shown;
            if (file.info.folder && found->stat.folder && !found->link) {
                try {
                    for (const TreeFile& inside : list_tree(file.path, MAX_TREE_DEPTH).files)
                        shown.push_back(name + "/" + inside.relative);
                } catch (const fs::filesystem_error&) {
                    // Its thumbnails then go with the age cleanup.
                }
                try {
                    // Never through a link or junction inside it: what that points to stays.
                    platform::remove_tree(file.path);
                } catch (const fs::filesystem_error&) {
                    // What is held open stays, and the next listing shows it.
                }
            } else if (!file.info.folder && !found->stat.folder) {
                shown.push_back(name);
                fs::remove(file.path, ec);
            } else {
                continue;
            }
            const fs::path root = file.path.parent_path();
            for (const std::string& relative : shown) {
                std::error_code gone;
                if (!fs::exists(root / path_from_utf8(relative), gone) && !gone)
                    thumbnails.forget(root_name, relative);
            }
        }
        reply.post([this] {
            refresh();
            finished_one();
        });
    });
}
