#pragma once

#include <string>
#include <string_view>
#include <vector>

// A QR symbol as a square grid of dark and light modules, without its quiet zone. The phone
// page's image and the window's picture are both made from this, so they always agree.
class QrMatrix final {
public:
    QrMatrix(int size, std::vector<bool> modules) : size_(size), modules_(std::move(modules)) {}

    int size() const { return size_; }
    // Whether the module at column x, row y (0 ≤ x, y < size) is dark.
    bool dark(int x, int y) const { return modules_[static_cast<std::size_t>(y * size_ + x)]; }

private:
    int size_;
    std::vector<bool> modules_;
};

// Light modules to leave around the symbol, as the QR standard asks.
inline constexpr int QR_QUIET_ZONE = 4;

// Encodes `text` with medium error correction in the smallest version that holds it.
// Throws std::length_error when the text is too long for any version.
QrMatrix make_qr_matrix(std::string_view text);

// The symbol with its quiet zone as a black-and-white PNG, `module_pixels` pixels per module.
// Throws std::runtime_error when the image cannot be written.
std::string qr_png(const QrMatrix& matrix, int module_pixels);
