#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "link/qr_terminal.h"

namespace {

const std::string URL = "http://192.168.1.20:4862/phone";

// Reads the drawing back into rows of dark (true) and light modules, quiet zone included.
std::vector<std::vector<bool>> read_back(const std::string& text)
{
    std::vector<std::vector<bool>> rows;
    std::size_t at = 0;
    while (at < text.size()) {
        std::vector<bool> top, bottom;
        while (text[at] != '\n') {
            if (text.compare(at, 3, "\u2588") == 0) {
                top.push_back(true), bottom.push_back(true), at += 3;
            } else if (text.compare(at, 3, "\u2580") == 0) {
                top.push_back(true), bottom.push_back(false), at += 3;
            } else if (text.compare(at, 3, "\u2584") == 0) {
                top.push_back(false), bottom.push_back(true), at += 3;
            } else {
                EXPECT_EQ(text[at], ' ');
                top.push_back(false), bottom.push_back(false), at += 1;
            }
        }
        ++at;
        rows.push_back(top);
        rows.push_back(bottom);
    }
    return rows;
}

TEST(QrTerminal, HalfBlocksDrawEveryModuleWithTheQuietZone)
{
    const QrMatrix matrix = make_qr_matrix(URL);
    const auto rows = read_back(qr_terminal_text(matrix, false));
    const int side = matrix.size() + 2 * QR_QUIET_ZONE;
    // An odd side leaves a light half row at the bottom.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(side + side % 2));
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        ASSERT_EQ(rows[y].size(), static_cast<std::size_t>(side)) << y;
        for (int x = 0; x < side; ++x) {
            const int mx = x - QR_QUIET_ZONE, my = y - QR_QUIET_ZONE;
            const bool inside = mx >= 0 && my >= 0 && mx < matrix.size() && my < matrix.size();
            EXPECT_EQ(rows[y][x], inside && matrix.dark(mx, my)) << x << "," << y;
        }
    }
}

TEST(QrTerminal, ColoursSetBlackOnWhiteOnEveryLine)
{
    const std::string text = qr_terminal_text(make_qr_matrix(URL), true);
    std::size_t lines = 0;
    for (std::size_t start = 0; start < text.size(); ++lines) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        EXPECT_TRUE(line.starts_with("\x1b[30;107m")) << lines;
        EXPECT_TRUE(line.ends_with("\x1b[0m")) << lines;
        start = end + 1;
    }
    EXPECT_EQ(lines, read_back(qr_terminal_text(make_qr_matrix(URL), false)).size() / 2);
}

}  // namespace
