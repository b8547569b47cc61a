#pragma once

#include <string>
#include <vector>

#include "core/data_folders.h"
#include "core/transfer/file_info.h"
#include "core/store/retention.h"
#include "core/store/shared_texts.h"

// Everything the window shows of the data folder, read in one pass after the cleanup: what
// a worker hands to the window so that the window itself never reads the disk.
struct FolderSnapshot {
    std::vector<ListedFile> received;  // newest first
    std::vector<ListedFile> shared;    // newest first
    std::vector<SharedText> texts;     // newest first
    Retention retention = DEFAULT_RETENTION;
    bool arrival_notices = true;
    bool auto_copy_texts = false;
    std::string language;  // the window's language as set; "" for the system's
};

// Cleans up both transfer folders and the texts by the stored retention, then reads what is
// left and the settings. Throws what the cleanup or the listing of a folder throws.
FolderSnapshot take_folder_snapshot(const DataFolders& folders);
