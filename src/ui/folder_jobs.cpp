#include "ui/folder_jobs.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>

#include "core/transfer_files.h"
#include "core/utf8_path.h"
#include "ui/guarded.h"
#include "ui/qt_text.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// How long closing the window waits for the disk work in hand.
constexpr auto STOP_WAIT = 3s;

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

FolderJobs::FolderJobs(const DataFolders& folders, QObject* parent)
    : QObject(parent), worker_(std::make_shared<FolderWorker>(folders)), reply_(this)
{
    worker_->start(worker_);
}

FolderJobs::~FolderJobs() { worker_->stop(); }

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
    run([worker = worker_.get(), reply = reply_, this] {
        std::shared_ptr<const FolderSnapshot> snapshot;
        QString failure;
        try {
            snapshot = std::make_shared<const FolderSnapshot>(take_folder_snapshot(worker->folders));
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
        // Runs on the window's thread, and only while this object is there.
        reply.post([this, snapshot, failure] {
            listing_ = false;
            if (snapshot)
                emit listed(snapshot);
            else
                emit listing_failed(failure);
            if (std::exchange(list_again_, false))
                refresh();
            finished_one();
        });
    });
}

void FolderJobs::share(std::vector<fs::path> paths)
{
    run([worker = worker_.get(), reply = reply_, this, paths = std::move(paths)] {
        int sent = 0;
        QStringList failures;
        for (const auto& path : paths) {
            try {
                if (fs::is_regular_file(fs::status(path))) {
                    copy_file_into(path, worker->folders.shared());
                    ++sent;
                }
            } catch (const std::exception& e) {
                failures << qt_text(utf8_of(path.filename())) + ": " + QString::fromUtf8(e.what());
            }
        }
        reply.post([this, sent, failures] {
            emit shared(sent, failures);
            refresh();
            finished_one();
        });
    });
}

void FolderJobs::remove(std::vector<fs::path> paths)
{
    run([reply = reply_, this, paths = std::move(paths)] {
        for (const auto& path : paths) {
            std::error_code ec;
            // Only a file: a folder put in its place meanwhile is left alone.
            if (fs::is_regular_file(fs::status(path, ec)))
                fs::remove(path, ec);
        }
        reply.post([this] {
            refresh();
            finished_one();
        });
    });
}
