#pragma once

#include <filesystem>

// Where one user's transfers live: the data folder, its two transfer folders, the settings
// and texts files, and the folders where uploads wait until they are whole. Made once at start-up and
// passed to whoever reads or writes there, so nothing reads a global and a test can put
// the whole tree in a temporary folder.
class DataFolders final {
public:
    // The folders of the user whose home folder is `home`: "<home>/Documents/Tandrel Free".
    static DataFolders of_home(const std::filesystem::path& home);

    // The folders inside the data folder `root`.
    explicit DataFolders(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    const std::filesystem::path& received() const { return received_; }
    const std::filesystem::path& shared() const { return shared_; }
    const std::filesystem::path& config_file() const { return config_file_; }
    const std::filesystem::path& incoming() const { return incoming_; }
    // Texts passed between the phone and the PC, a file each.
    const std::filesystem::path& texts() const { return texts_; }
    // Where an earlier version kept all texts in one file, moved into `texts` when found.
    const std::filesystem::path& texts_file() const { return texts_file_; }
    // The devices let in while only they may connect.
    const std::filesystem::path& devices_file() const { return devices_file_; }
    // Resumable uploads not yet whole, with their state; they outlive a restart.
    const std::filesystem::path& resumable() const { return resumable_; }
    // The pictures' thumbnails, made when first asked for (see ThumbnailCache).
    const std::filesystem::path& thumbnails() const { return thumbnails_; }

    // Creates the data folder (with any missing folder above it), then `received`, then
    // `shared`. Throws std::filesystem::filesystem_error when one cannot be created or is not
    // a folder.
    void create() const;

private:
    std::filesystem::path root_;
    std::filesystem::path received_;
    std::filesystem::path shared_;
    std::filesystem::path config_file_;
    std::filesystem::path texts_;
    std::filesystem::path texts_file_;
    std::filesystem::path devices_file_;
    std::filesystem::path incoming_;
    std::filesystem::path resumable_;
    std::filesystem::path thumbnails_;
};
