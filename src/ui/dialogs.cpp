#include "ui/dialogs.h"

#include <string>
#include <system_error>

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

#include "ui/qt_text.h"

void QtDialogs::error(const QString& title, const QString& text) { QMessageBox::critical(parent_, title, text); }

void QtDialogs::warning(const QString& title, const QString& text) { QMessageBox::warning(parent_, title, text); }

void QtDialogs::information(const QString& title, const QString& text)
{
    QMessageBox::information(parent_, title, text);
}

bool QtDialogs::question(const QString& title, const QString& text)
{
    return QMessageBox::question(parent_, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::open_file(const QString& title)
{
    const QString path = QFileDialog::getOpenFileName(parent_, title);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtDialogs::open_path(const std::filesystem::path& path)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return tr("%1 does not exist.").arg(qt_path_text(path));
    if (!QDesktopServices::openUrl(local_file_url(path)))
        return tr("No application could open %1.").arg(qt_path_text(path));
    return std::nullopt;
}

QUrl local_file_url(const std::filesystem::path& path)
{
#ifdef _WIN32
    return QUrl::fromLocalFile(qt_path_text(path));
#else
    // From the name's own bytes, so that one which is not UTF-8 reaches the desktop unchanged.
    const std::string& native = path.native();
    const QByteArray bytes(native.data(), static_cast<qsizetype>(native.size()));
    return QUrl::fromEncoded("file://" + QUrl::toPercentEncoding(bytes, "/"));
#endif
}

bool QtDialogs::open_url(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }
