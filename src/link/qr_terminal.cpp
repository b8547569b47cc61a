#include "link/qr_terminal.h"

namespace {

constexpr const char* UPPER_HALF = "\u2580";
constexpr const char* LOWER_HALF = "\u2584";
constexpr const char* FULL_BLOCK = "\u2588";
constexpr const char* BLACK_ON_WHITE = "\x1b[30;107m";
constexpr const char* RESET = "\x1b[0m";

}  // namespace

std::string qr_terminal_text(const QrMatrix& matrix, bool colours)
{
    const int side = matrix.size() + 2 * QR_QUIET_ZONE;
    const auto dark = [&](int x, int y) {
        x -= QR_QUIET_ZONE;
        y -= QR_QUIET_ZONE;
        return x >= 0 && y >= 0 && x < matrix.size() && y < matrix.size() && matrix.dark(x, y);
    };
    std::string text;
    for (int y = 0; y < side; y += 2) {
        if (colours)
            text += BLACK_ON_WHITE;
        for (int x = 0; x < side; ++x) {
            const bool top = dark(x, y);
            const bool bottom = y + 1 < side && dark(x, y + 1);
            text += top && bottom ? FULL_BLOCK : top ? UPPER_HALF : bottom ? LOWER_HALF : " ";
        }
        if (colours)
            text += RESET;
        text += "\n";
    }
    return text;
}
