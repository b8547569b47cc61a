#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "core/data_folders.h"
#include "core/worker_pool.h"
#include "ui/post_box.h"

class DesktopNotifier;

// The notices of files that arrived from the phone, each with the thumbnail of its first file
// when that is a picture. The thumbnail may take a moment to make, so it is found on a thread
// of its own; the notices go out on the window's thread, in the order they were given.
class ArrivalNotices final : public QObject {
public:
    ArrivalNotices(const DataFolders& folders, std::shared_ptr<DesktopNotifier> notifier, QObject* parent = nullptr);
    // Waits for the thumbnail in hand (its time is bounded); the notices still queued are dropped.
    ~ArrivalNotices() override;

    // Tells of files that arrived; `first` is the first one's path in the received folder, '/'
    // between names.
    void announce(const QString& title, const QString& text, const QString& first);

private:
    DataFolders folders_;
    std::shared_ptr<DesktopNotifier> notifier_;
    PostBox reply_;
    // Last, so that it ends first: a notice in hand uses the rest.
    std::unique_ptr<WorkerPool> worker_;
};
