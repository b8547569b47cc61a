#include "core/pictures/picture_thumbnail.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <vips/vips.h>

#include "core/platform/file.h"
#include "core/platform/platform.h"

namespace {

bool vips_ready()
{
    static const bool ready = [] {
        if (VIPS_INIT("tandrel-free") != 0)
            return false;
        // Thumbnails are made once and kept on the disk: nothing to gain from vips' own cache.
        vips_cache_set_max(0);
        // The pool has its own threads; one each keeps the load to what it chose.
        vips_concurrency_set(1);
        // Loaders that libvips itself does not trust with outside files.
        vips_block_untrusted_set(TRUE);
        return true;
    }();
    return ready;
}

// The kinds of picture taken; the rest that libvips reads (SVG, PDF, …) is not offered.
bool is_picture_loader(std::string_view loader)
{
    constexpr std::array<std::string_view, 5> taken = {"VipsForeignLoadJpegSource", "VipsForeignLoadPngSource",
                                                        "VipsForeignLoadWebpSource", "VipsForeignLoadNsgifSource",
                                                        "VipsForeignLoadHeifSource"};
    for (const auto name : taken) {
        if (loader == name)
            return true;
    }
    return false;
}

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using SourcePtr = std::unique_ptr<VipsSource, Unref>;
using ImagePtr = std::unique_ptr<VipsImage, Unref>;

struct Deadline {
    std::chrono::steady_clock::time_point at;
};

// Called as the picture is decoded: stops it once the time is up.
void on_eval(VipsImage* image, VipsProgress*, Deadline* deadline)
{
    if (std::chrono::steady_clock::now() > deadline->at)
        vips_image_set_kill(image, TRUE);
}

}  // namespace

std::optional<std::string> make_thumbnail(const std::filesystem::path& path, const ThumbnailLimits& limits)
{
    if (!vips_ready())
        return std::nullopt;
    const Deadline deadline{std::chrono::steady_clock::now() + limits.max_time};
    std::optional<std::string> made;
    try {
        // From an open file, never from a name: libvips would read options out of "[…]" in it.
        const platform::File file = platform::File::open_read(path);
        const SourcePtr source(vips_source_new_from_descriptor(static_cast<int>(file.native_handle())));
        if (!source)
            throw std::runtime_error("no source");
        const char* loader = vips_foreign_find_load_source(source.get());
        if (loader == nullptr || !is_picture_loader(loader))
            throw std::runtime_error("not a picture");
        // The header alone first, so that a picture too large is never decoded.
        const ImagePtr header(vips_image_new_from_source(source.get(), "", "access", VIPS_ACCESS_SEQUENTIAL, nullptr));
        if (!header)
            throw std::runtime_error("no header");
        const auto pixels = static_cast<std::uint64_t>(vips_image_get_width(header.get())) *
                            static_cast<std::uint64_t>(vips_image_get_height(header.get()));
        if (pixels == 0 || pixels > limits.max_pixels)
            throw std::runtime_error("too large");

        VipsImage* out = nullptr;
        const int side = static_cast<int>(limits.long_side);
        if (vips_thumbnail_source(source.get(), &out, side, "height", side, "size", VIPS_SIZE_DOWN, "fail_on",
                                  VIPS_FAIL_ON_ERROR, nullptr) != 0)
            throw std::runtime_error("cannot shrink");
        const ImagePtr thumbnail(out);
        vips_image_set_progress(thumbnail.get(), TRUE);
        g_signal_connect(thumbnail.get(), "eval", G_CALLBACK(on_eval), const_cast<Deadline*>(&deadline));
        void* bytes = nullptr;
        std::size_t length = 0;
        if (vips_jpegsave_buffer(thumbnail.get(), &bytes, &length, "Q", 80, "strip", TRUE, nullptr) != 0)
            throw std::runtime_error("cannot encode");
        made.emplace(static_cast<const char*>(bytes), length);
        g_free(bytes);
    } catch (const std::exception&) {
        made.reset();
    }
    // libvips keeps its errors per thread; what it said is of no further use here.
    vips_error_clear();
    vips_thread_shutdown();
    if (std::chrono::steady_clock::now() > deadline.at)
        return std::nullopt;
    return made;
}

std::optional<ThumbnailPixels> thumbnail_pixels(std::string_view jpeg)
{
    if (!vips_ready())
        return std::nullopt;
    std::optional<ThumbnailPixels> pixels;
    VipsImage* rgb = nullptr;
    const ImagePtr image(vips_image_new_from_buffer(jpeg.data(), jpeg.size(), "", nullptr));
    if (image && vips_colourspace(image.get(), &rgb, VIPS_INTERPRETATION_sRGB, nullptr) == 0) {
        // sRGB has three bands, whatever the JPEG held (a grey one has one).
        const ImagePtr upright(rgb);
        std::size_t size = 0;
        void* memory = vips_image_write_to_memory(upright.get(), &size);
        if (memory && vips_image_get_bands(upright.get()) == 3 && vips_image_get_format(upright.get()) == VIPS_FORMAT_UCHAR) {
            pixels.emplace();
            pixels->width = static_cast<unsigned>(vips_image_get_width(upright.get()));
            pixels->height = static_cast<unsigned>(vips_image_get_height(upright.get()));
            pixels->rgb.assign(static_cast<const char*>(memory), size);
        }
        g_free(memory);
    }
    vips_error_clear();
    return pixels;
}
