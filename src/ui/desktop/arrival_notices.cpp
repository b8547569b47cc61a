#include "ui/desktop/arrival_notices.h"

#include <optional>
#include <string>

#include "core/transfer/file_names.h"
#include "core/pictures/thumbnail_cache.h"
#include "core/platform/utf8_path.h"
#include "ui/desktop/desktop_notifier.h"
#include "ui/qt_text.h"
#include "ui/models/thumbnail_image.h"

namespace {

// The thumbnail of the file `relative` in the received folder `root`, made when missing;
// nullopt when it is no picture, or gone.
std::optional<ThumbnailImage> picture_of(const ThumbnailCache& cache, const std::filesystem::path& root,
                                         const std::string& relative)
{
    if (view_kind(relative) != ViewKind::picture)
        return std::nullopt;
    try {
        const std::filesystem::path file = root / path_from_utf8(relative);
        const auto stat = platform::stat_path(file);
        if (!stat || !stat->regular)
            return std::nullopt;
        return thumbnail_image(cache, "received", relative, file, *stat);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

ArrivalNotices::ArrivalNotices(const DataFolders& folders, std::shared_ptr<DesktopNotifier> notifier, QObject* parent)
    : QObject(parent), folders_(folders), notifier_(std::move(notifier)), reply_(this),
      worker_(std::make_unique<WorkerPool>(1))
{
}

ArrivalNotices::~ArrivalNotices() = default;

void ArrivalNotices::announce(const QString& title, const QString& text, const QString& first)
{
    // Every notice takes the same one thread, so that none overtakes an earlier one.
    worker_->post([reply = reply_, notifier = notifier_, cache = ThumbnailCache(folders_.thumbnails()),
                   root = folders_.received(), relative = first.toStdString(), title, text] {
        NoticePicture picture;
        if (const auto thumbnail = picture_of(cache, root, relative))
            picture = {thumbnail->image, qt_path_text(thumbnail->jpeg)};
        reply.post([notifier, title, text, picture] { notifier->notify(title, text, picture); });
    });
}
