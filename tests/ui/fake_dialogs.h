#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/utf8_path.h"
#include "ui/dialogs.h"

// Answers the window's questions in a test and records what it was asked.
class FakeDialogs final : public Dialogs {
public:
    struct Shown {
        std::string kind, title, text;
    };

    void error(const QString& title, const QString& text) override { record("error", title, text); }
    void warning(const QString& title, const QString& text) override { record("warning", title, text); }
    void information(const QString& title, const QString& text) override { record("information", title, text); }
    bool question(const QString& title, const QString& text) override
    {
        record("question", title, text);
        return answer_yes;
    }
    std::optional<QString> open_file(const QString& title) override
    {
        record("open_file", title, {});
        return chosen_file;
    }
    std::optional<QString> open_path(const std::filesystem::path& path) override
    {
        opened.push_back(utf8_of(path));
        opened_paths.push_back(path);
        return open_failure;
    }
    bool open_url(const QString& url) override
    {
        opened.push_back(url.toStdString());
        return true;
    }

    std::vector<Shown> shown;
    std::vector<std::string> opened;                  // paths as UTF-8 and addresses, in turn
    std::vector<std::filesystem::path> opened_paths;  // the paths, exactly
    bool answer_yes = false;
    std::optional<QString> chosen_file;
    std::optional<QString> open_failure;

private:
    void record(const char* kind, const QString& title, const QString& text)
    {
        shown.push_back({kind, title.toStdString(), text.toStdString()});
    }
};
