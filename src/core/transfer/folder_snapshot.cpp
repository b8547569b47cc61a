#include "core/transfer/folder_snapshot.h"

#include "core/transfer/cleanup.h"
#include "core/clock.h"
#include "core/store/settings.h"

FolderSnapshot take_folder_snapshot(const DataFolders& folders)
{
    FolderSnapshot snapshot;
    ListedTransferFiles files = cleanup_and_list_transfer_paths(folders);
    snapshot.received = std::move(files.received);
    snapshot.shared = std::move(files.shared);
    snapshot.texts = cleanup_and_list_texts(folders, now_seconds());
    const Settings config = load_config(folders);
    snapshot.retention = configured_retention(config);
    snapshot.arrival_notices = arrival_notices_enabled(config);
    snapshot.auto_copy_texts = auto_copy_texts_enabled(config);
    snapshot.language = configured_language(config);
    return snapshot;
}
