#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/platform/utf8_path.h"
#include "ui/qt_text.h"

namespace fs = std::filesystem;

TEST(QtPathText, EveryPathTurnsIntoTextAndBackExactly)
{
    struct Case {
        fs::path path;
        QString shown;  // as the window shows it
    };
    std::vector<Case> cases = {
        {path_from_utf8("/data/plain.txt"), "/data/plain.txt"},
        {path_from_utf8("/data/e\xCC\x81.jpg"), QString::fromUtf8("/data/e\xCC\x81.jpg")},
        {path_from_utf8("/data/\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D.txt"), QString::fromUtf8("/data/\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D.txt")},
        {path_from_utf8("/data/\xF0\x9F\x93\xB1.png"), QString::fromUtf8("/data/\xF0\x9F\x93\xB1.png")},
        // U+1F480: the second half of its pair is U+DC80, which alone stands for a byte.
        {path_from_utf8("/data/\xF0\x9F\x92\x80.png"), QString::fromUtf8("/data/\xF0\x9F\x92\x80.png")},
        {fs::path(std::string(255, 'n')), QString(255, 'n')},
    };
#ifdef _WIN32
    // A lone surrogate, which Windows takes in a name.
    cases.push_back({fs::path(std::wstring(L"a\xD800" L"b")), QString::fromStdWString(std::wstring(L"a\xD800" L"b"))});
#else
    // Bytes that are not UTF-8, each as U+DC80 + byte.
    const auto escaped = [](char16_t byte) { return QChar(static_cast<char16_t>(0xDC00 + byte)); };
    cases.push_back({fs::path("caf\xE9.jpg"), QString("caf") + escaped(0xE9) + ".jpg"});
    cases.push_back({fs::path("\xFF\xFE"), QString(escaped(0xFF)) + escaped(0xFE)});
    cases.push_back({fs::path("a\xED\xA0\x80z"), QString("a") + escaped(0xED) + escaped(0xA0) + escaped(0x80) + "z"});
    cases.push_back({fs::path("cut\xC3"), QString("cut") + escaped(0xC3)});
    cases.push_back({fs::path("long\xC0\xAF"), QString("long") + escaped(0xC0) + escaped(0xAF)});
    // U+1F480, whose second half is U+DC80 too, beside a byte that is not UTF-8.
    cases.push_back({fs::path("\xF0\x9F\x92\x80\xE9"), QString::fromUtf8("\xF0\x9F\x92\x80") + escaped(0xE9)});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        const QString shown = qt_path_text(c.path);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(path_of_qt_text(shown).native(), c.path.native());
    }
}
