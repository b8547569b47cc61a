#include "core/pictures/exif_orientation.h"

#include <cstdint>
#include <utility>

namespace {

constexpr std::uint16_t ORIENTATION_TAG = 0x0112;
constexpr std::uint16_t SHORT_TYPE = 3;

std::uint32_t big_endian(std::string_view bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The orientation in a TIFF structure (EXIF's body), or 1.
unsigned tiff_orientation(std::string_view tiff)
{
    if (tiff.size() < 8)
        return 1;
    const bool little = tiff.substr(0, 2) == "II";
    if (!little && tiff.substr(0, 2) != "MM")
        return 1;
    const auto read = [&](std::size_t at, std::size_t size) -> std::uint32_t {
        if (little) {
            std::uint32_t value = 0;
            for (std::size_t i = size; i > 0; --i)
                value = (value << 8) | static_cast<unsigned char>(tiff[at + i - 1]);
            return value;
        }
        return big_endian(tiff, at, size);
    };
    const std::uint32_t ifd = read(4, 4);
    if (ifd < 8 || ifd > tiff.size() - 2)
        return 1;
    const std::uint32_t entries = read(ifd, 2);
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::size_t entry = ifd + 2 + static_cast<std::size_t>(i) * 12;
        if (entry + 12 > tiff.size())
            return 1;
        if (read(entry, 2) == ORIENTATION_TAG && read(entry + 2, 2) == SHORT_TYPE && read(entry + 4, 4) == 1) {
            const std::uint32_t value = read(entry + 8, 2);
            return value >= 1 && value <= 8 ? value : 1;
        }
    }
    return 1;
}

}  // namespace

unsigned jpeg_exif_orientation(std::string_view head)
{
    if (head.size() < 4 || static_cast<unsigned char>(head[0]) != 0xFF || static_cast<unsigned char>(head[1]) != 0xD8)
        return 1;
    std::size_t at = 2;
    // Segment by segment up to the picture's data, which no metadata follows.
    while (at + 4 <= head.size() && static_cast<unsigned char>(head[at]) == 0xFF) {
        const auto marker = static_cast<unsigned char>(head[at + 1]);
        if (marker == 0xDA || marker == 0xD9)
            return 1;
        const std::size_t length = big_endian(head, at + 2, 2);
        if (length < 2 || at + 2 + length > head.size())
            return 1;
        const std::string_view body = head.substr(at + 4, length - 2);
        if (marker == 0xE1 && body.starts_with(std::string_view("Exif\0\0", 6)))
            return tiff_orientation(body.substr(6));
        at += 2 + length;
    }
    return 1;
}

void turn_upright(std::string& pixels, unsigned& width, unsigned& height, unsigned orientation)
{
    if (orientation < 2 || orientation > 8 || pixels.size() != std::size_t{width} * height * 3)
        return;
    // Orientations 5 to 8 swap the sides.
    const bool swaps = orientation >= 5;
    const unsigned out_width = swaps ? height : width;
    const unsigned out_height = swaps ? width : height;
    std::string out(pixels.size(), '\0');
    for (unsigned y = 0; y < out_height; ++y) {
        for (unsigned x = 0; x < out_width; ++x) {
            // Where the upright pixel (x, y) is stored.
            unsigned sx = x;
            unsigned sy = y;
            switch (orientation) {
            case 2: sx = width - 1 - x; break;                          // mirrored
            case 3: sx = width - 1 - x; sy = height - 1 - y; break;     // turned half round
            case 4: sy = height - 1 - y; break;                         // upside down
            case 5: sx = y; sy = x; break;                              // transposed
            case 6: sx = y; sy = height - 1 - x; break;                 // turned left: turn right
            case 7: sx = width - 1 - y; sy = height - 1 - x; break;     // transversed
            case 8: sx = width - 1 - y; sy = x; break;                  // turned right: turn left
            }
            const std::size_t from = (std::size_t{sy} * width + sx) * 3;
            const std::size_t to = (std::size_t{y} * out_width + x) * 3;
            out[to] = pixels[from];
            out[to + 1] = pixels[from + 1];
            out[to + 2] = pixels[from + 2];
        }
    }
    pixels = std::move(out);
    width = out_width;
    height = out_height;
}
