#include "ui/models/thumbnail_image.h"

#include "core/pictures/picture_thumbnail.h"
#include "core/store/replace_file.h"

std::optional<ThumbnailImage> thumbnail_image(const ThumbnailCache& cache, std::string_view root_name,
                                              std::string_view relative, const std::filesystem::path& file,
                                              const platform::FileStat& stat)
{
    try {
        ThumbnailCache::Kept kept = cache.find(root_name, relative, stat);
        if (!kept.jpeg && !kept.refused)
            kept = cache.make(root_name, relative, file, stat);
        if (!kept.jpeg)
            return std::nullopt;
        const auto jpeg = read_replaced_file(*kept.jpeg);
        const auto pixels = jpeg ? thumbnail_pixels(*jpeg) : std::nullopt;
        if (!pixels || pixels->width == 0 || pixels->height == 0)
            return std::nullopt;
        // Qt reads no JPEG on Windows: the pixels come from the platform's decoder.
        const QImage view(reinterpret_cast<const uchar*>(pixels->rgb.data()), static_cast<int>(pixels->width),
                          static_cast<int>(pixels->height), static_cast<qsizetype>(pixels->width) * 3,
                          QImage::Format_RGB888);
        return ThumbnailImage{*kept.jpeg, view.copy()};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
