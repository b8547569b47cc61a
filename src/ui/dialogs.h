#pragma once

#include <filesystem>
#include <optional>

#include <QCoreApplication>
#include <QString>
#include <QUrl>

class QWidget;

// What the window asks of the user and of the desktop. The window uses these instead of
// calling Qt directly, so tests can answer in its place.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void error(const QString& title, const QString& text) = 0;
    virtual void warning(const QString& title, const QString& text) = 0;
    virtual void information(const QString& title, const QString& text) = 0;
    // A yes/no question; true for yes.
    virtual bool question(const QString& title, const QString& text) = 0;
    // An open-file dialog for one existing file; nullopt when cancelled.
    virtual std::optional<QString> open_file(const QString& title) = 0;

    // Opens a file or folder with the desktop's default application; the reason on failure.
    virtual std::optional<QString> open_path(const std::filesystem::path& path) = 0;
    // Opens a web address in the default browser; false on failure.
    virtual bool open_url(const QString& url) = 0;
};

// The real thing: message boxes and the file dialog belong to `parent`.
class QtDialogs final : public Dialogs {
    Q_DECLARE_TR_FUNCTIONS(QtDialogs)

public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}

    void error(const QString& title, const QString& text) override;
    void warning(const QString& title, const QString& text) override;
    void information(const QString& title, const QString& text) override;
    bool question(const QString& title, const QString& text) override;
    std::optional<QString> open_file(const QString& title) override;
    std::optional<QString> open_path(const std::filesystem::path& path) override;
    bool open_url(const QString& url) override;

private:
    QWidget* parent_;
};

// The file: address of a local path, which the desktop opens as that very file.
QUrl local_file_url(const std::filesystem::path& path);
