#include "ui/dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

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

std::optional<QString> QtDialogs::open_path(const QString& path)
{
    if (!QFileInfo::exists(path))
        return tr("%1 does not exist.").arg(path);
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return tr("No application could open %1.").arg(path);
    return std::nullopt;
}

bool QtDialogs::open_url(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }
