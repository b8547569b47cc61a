#include "ui/models/thumbnail_icons.h"

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>

#include <QPainter>

#include "core/transfer/file_names.h"
#include "core/pictures/thumbnail_cache.h"
#include "ui/qt_text.h"
#include "ui/models/thumbnail_image.h"

namespace fs = std::filesystem;

namespace {

// A picture as listed: enough to find its thumbnail.
struct Wanted {
    fs::path path;
    std::string name;
    platform::FileStat stat;
};

}  // namespace

// One thread and the newest list of pictures to look at. Shared with the thread.
class ThumbnailIconWorker {
public:
    ThumbnailIconWorker(const DataFolders& folders, std::string root_name, int side)
        : cache_(folders.thumbnails()), root_name_(std::move(root_name)), side_(side)
    {
    }

    void start(std::shared_ptr<ThumbnailIconWorker> self, PostBox reply, ThumbnailIcons* owner)
    {
        thread_ = std::thread([self, reply, owner] { self->loop(reply, owner); });
    }

    // Only the newest list counts: a listing replaces what an older one asked for.
    void want(std::vector<Wanted> pictures)
    {
        {
            const std::lock_guard hold(lock_);
            wanted_ = std::move(pictures);
            changed_ = true;
        }
        wake_.notify_one();
    }

    void stop()
    {
        {
            const std::lock_guard hold(lock_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable())
            thread_.join();
    }

private:
    void loop(const PostBox& reply, ThumbnailIcons* owner)
    {
        for (;;) {
            std::vector<Wanted> pictures;
            {
                std::unique_lock hold(lock_);
                wake_.wait(hold, [this] { return stopping_ || changed_; });
                if (stopping_)
                    return;
                pictures = std::move(wanted_);
                changed_ = false;
            }
            for (const Wanted& picture : pictures) {
                {
                    const std::lock_guard hold(lock_);
                    if (stopping_ || changed_)
                        break;  // a newer list, or closing: start over
                }
                if (!looked_at_.emplace(picture.path.native(), picture.stat.size, picture.stat.mtime).second)
                    continue;
                QImage icon = icon_of(picture);
                if (icon.isNull())
                    continue;
                reply.post([owner, path = qt_path_text(picture.path), icon = std::move(icon)] { emit owner->made(path, icon); });
            }
        }
    }

    QImage icon_of(const Wanted& picture) const
    {
        const auto thumbnail = thumbnail_image(cache_, root_name_, picture.name, picture.path, picture.stat);
        if (!thumbnail)
            return {};
        // Scaled here, not on the window's thread, and centred on a clear square, so that
        // every name in the list starts at the same place.
        const QImage scaled = thumbnail->image.scaled(side_, side_, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QImage icon(side_, side_, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        painter.drawImage((side_ - scaled.width()) / 2, (side_ - scaled.height()) / 2, scaled);
        return icon;
    }

    ThumbnailCache cache_;
    std::string root_name_;
    int side_;
    // Each picture version looked at, by path, size and time; the worker's own.
    std::set<std::tuple<fs::path::string_type, std::uintmax_t, double>> looked_at_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::vector<Wanted> wanted_;  // under lock_
    bool changed_ = false;        // under lock_
    bool stopping_ = false;       // under lock_
    std::thread thread_;
};

ThumbnailIcons::ThumbnailIcons(const DataFolders& folders, std::string root_name, int side, QObject* parent)
    : QObject(parent), worker_(std::make_shared<ThumbnailIconWorker>(folders, std::move(root_name), side)), reply_(this)
{
    worker_->start(worker_, reply_, this);
}

ThumbnailIcons::~ThumbnailIcons() { worker_->stop(); }

void ThumbnailIcons::want(const std::vector<ListedFile>& files)
{
    std::vector<Wanted> pictures;
    for (const ListedFile& file : files) {
        // The pictures that the phone's page shows thumbnails of.
        if (!file.info.folder && view_kind(file.info.name) == ViewKind::picture)
            pictures.push_back({file.path, file.info.name, platform::FileStat{true, false, file.info.size, file.info.mtime, 0}});
    }
    worker_->want(std::move(pictures));
}
