#include <string>

#include <gtest/gtest.h>

#include "core/pictures/exif_orientation.h"
#include "core/pictures/picture_thumbnail.h"
#include "core/platform/file.h"
#include "core/platform/platform.h"
#include "core/pictures/thumbnail_cache.h"
#include "support/temp_folders.h"

#ifdef __linux__
#include <sys/resource.h>
#endif

using namespace std::chrono_literals;

namespace {

struct Rgb {
    int r, g, b;
};

Rgb pixel(const ThumbnailPixels& pixels, unsigned x, unsigned y)
{
    const std::size_t at = (static_cast<std::size_t>(y) * pixels.width + x) * 3;
    return {static_cast<unsigned char>(pixels.rgb[at]), static_cast<unsigned char>(pixels.rgb[at + 1]),
            static_cast<unsigned char>(pixels.rgb[at + 2])};
}

bool reddish(Rgb c) { return c.r > 150 && c.g < 100 && c.b < 100; }
bool bluish(Rgb c) { return c.b > 150 && c.r < 100 && c.g < 100; }

ThumbnailPixels thumbnail_of(const std::string& name, const ThumbnailLimits& limits = {})
{
    const auto jpeg = make_thumbnail(fixture("pictures/" + name), limits);
    if (!jpeg)
        ADD_FAILURE() << name << ": no thumbnail";
    const auto pixels = jpeg ? thumbnail_pixels(*jpeg) : std::nullopt;
    if (jpeg && !pixels)
        ADD_FAILURE() << name << ": the thumbnail is no JPEG";
    return pixels.value_or(ThumbnailPixels{});
}

// Each picture is stored turned as its EXIF orientation says, and stands 64 × 32 with a red
// corner at the top left and a blue one at the bottom right once turned back.
class ThumbnailOrientation : public ::testing::TestWithParam<int> {};

TEST_P(ThumbnailOrientation, StandsUprightWithItsMarkedCornerAtTheTopLeft)
{
    const std::string name = "orientation-" + std::to_string(GetParam()) + ".jpg";
    EXPECT_EQ(jpeg_exif_orientation(read_file(fixture("pictures/" + name))), static_cast<unsigned>(GetParam()));
    const ThumbnailPixels full = thumbnail_of(name);
    ASSERT_EQ(full.width, 64u) << "smaller than the limit: kept at its size";
    ASSERT_EQ(full.height, 32u);
    EXPECT_TRUE(reddish(pixel(full, 3, 3))) << name;
    EXPECT_TRUE(bluish(pixel(full, 60, 28))) << name;

    ThumbnailLimits small;
    small.long_side = 16;
    const ThumbnailPixels shrunk = thumbnail_of(name, small);
    ASSERT_EQ(shrunk.width, 16u);
    ASSERT_EQ(shrunk.height, 8u);
    EXPECT_TRUE(reddish(pixel(shrunk, 0, 0))) << name;
}

INSTANTIATE_TEST_SUITE_P(ExifOrientations, ThumbnailOrientation, ::testing::Range(1, 9));

TEST(PictureThumbnail, ReadsHeic)
{
#ifdef _WIN32
    GTEST_SKIP() << "HEIC needs the HEIF extension from Microsoft's store, which is not here";
#endif
    const ThumbnailPixels heic = thumbnail_of("upright.heic");
    EXPECT_EQ(heic.width, 64u);
    EXPECT_TRUE(reddish(pixel(heic, 3, 3)));
}

TEST(PictureThumbnail, MakesNoneOfWhatIsNoPictureOrCannotBeShown)
{
    for (const char* name : {"text.jpg", "cut-short.jpg", "claims-50000x50000.png"})
        EXPECT_EQ(make_thumbnail(fixture(std::string("pictures/") + name)), std::nullopt) << name;

    ThumbnailLimits no_time;
    no_time.max_time = 0ms;
    EXPECT_EQ(make_thumbnail(fixture("pictures/orientation-1.jpg"), no_time), std::nullopt)
        << "one that takes longer than its time is abandoned";
    ThumbnailLimits few_pixels;
    few_pixels.max_pixels = 64 * 32 - 1;
    EXPECT_EQ(make_thumbnail(fixture("pictures/orientation-1.jpg"), few_pixels), std::nullopt);
    EXPECT_EQ(thumbnail_pixels("not a JPEG"), std::nullopt);
}

TEST(PictureThumbnail, AnOrientationIsReadOnlyFromWholeExifData)
{
    const std::string tagged = read_file(fixture("pictures/orientation-6.jpg"));
    for (std::size_t cut : {0, 3, 20, 37})
        EXPECT_EQ(jpeg_exif_orientation(tagged.substr(0, cut)), 1u) << cut << " bytes";
    EXPECT_EQ(jpeg_exif_orientation(read_file(fixture("pictures/text.jpg"))), 1u);
    EXPECT_EQ(jpeg_exif_orientation(read_file(fixture("pictures/claims-50000x50000.png"))), 1u);
}

#ifdef __linux__
// 50000 × 50000 would take gigabytes decoded: its header alone must turn it away.
TEST(PictureThumbnail, RefusesAHugeClaimWithinLittleMemory)
{
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    EXPECT_EQ(make_thumbnail(fixture("pictures/claims-50000x50000.png")), std::nullopt);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "KiB more at the peak";
}
#endif

}  // namespace

class ThumbnailCacheTest : public TempFoldersTest {};

// The window's row icon and its notice can make one version at once. The later maker gets the
// earlier one's thumbnail, even while that is open, which Windows cannot replace.
TEST_F(ThumbnailCacheTest, ALaterMakerOfTheSameVersionGetsTheOneInPlaceWhileItIsOpen)
{
    const auto picture = fixture("pictures/orientation-1.jpg");
    const auto stat = platform::stat_path(picture);
    ASSERT_TRUE(stat);
    const ThumbnailCache cache(folders.thumbnails());
    const auto first = cache.make("received", "photo.jpg", picture, *stat);
    ASSERT_TRUE(first.jpeg);
    const platform::File reading = platform::File::open_read(*first.jpeg);
    const auto second = cache.make("received", "photo.jpg", picture, *stat);
    EXPECT_EQ(second.jpeg, first.jpeg);
    EXPECT_EQ(cache.find("received", "photo.jpg", *stat).jpeg, first.jpeg);
}
