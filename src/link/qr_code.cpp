#include "link/qr_code.h"

#include <stdexcept>

#include <png.h>
#include <qrcodegen/qrcodegen.hpp>

QrMatrix make_qr_matrix(std::string_view text)
{
    const std::string copy(text);
    const auto code = qrcodegen::QrCode::encodeText(copy.c_str(), qrcodegen::QrCode::Ecc::MEDIUM);
    const int size = code.getSize();
    std::vector<bool> modules(static_cast<std::size_t>(size * size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            modules[static_cast<std::size_t>(y * size + x)] = code.getModule(x, y);
    }
    return QrMatrix(size, std::move(modules));
}

std::string qr_png(const QrMatrix& matrix, int module_pixels)
{
    const int side = (matrix.size() + 2 * QR_QUIET_ZONE) * module_pixels;
    std::vector<png_byte> pixels(static_cast<std::size_t>(side * side), 0xFF);
    for (int y = 0; y < matrix.size(); ++y) {
        for (int x = 0; x < matrix.size(); ++x) {
            if (!matrix.dark(x, y))
                continue;
            for (int dy = 0; dy < module_pixels; ++dy) {
                const int row = (y + QR_QUIET_ZONE) * module_pixels + dy;
                const int column = (x + QR_QUIET_ZONE) * module_pixels;
                std::fill_n(pixels.begin() + row * side + column, module_pixels, png_byte{0});
            }
        }
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(side);
    image.height = static_cast<png_uint_32>(side);
    image.format = PNG_FORMAT_GRAY;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
    png.resize(size);
    return png;
}
