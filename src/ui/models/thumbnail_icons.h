#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QObject>
#include <QString>

#include "core/data_folders.h"
#include "core/transfer/file_info.h"
#include "ui/post_box.h"

class ThumbnailIconWorker;

// Row icons for the pictures of a transfer folder: the thumbnails the phone sees, taken from
// the data folder's cache (made there when missing) on a thread of their own, and handed back
// one by one on the window's thread. Each picture version is looked at once.
class ThumbnailIcons final : public QObject {
    Q_OBJECT
public:
    // Icons `side` pixels on their longer side, of the transfer folder `root_name` ("received").
    ThumbnailIcons(const DataFolders& folders, std::string root_name, int side, QObject* parent = nullptr);
    // Waits for the picture in hand (a thumbnail's time is bounded), drops the rest.
    ~ThumbnailIcons() override;

    // Asks for the icons of the pictures among `files`, as listed.
    void want(const std::vector<ListedFile>& files);

signals:
    // The icon for the row listed from `path` (Qt text of the path).
    void made(const QString& path, const QImage& icon);

private:
    std::shared_ptr<ThumbnailIconWorker> worker_;
    PostBox reply_;
};
