#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include <QAbstractTableModel>
#include <QColor>
#include <QImage>

#include "core/transfer/file_info.h"

// The files of a transfer folder as a listing found them, newest first: name, size and
// time, a folder as one row ("Holiday · 214 files"). Each row holds the path it was listed
// at, which is what every action on it uses. Rows can be highlighted (files just arrived) or
// carry a note shown in place of the name.
class TransferFolderModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { name_column, size_column, modified_column, column_count };
    // The row's path on disk, as Qt text.
    static constexpr int PATH_ROLE = Qt::UserRole;

    explicit TransferFolderModel(QObject* parent = nullptr);

    // Shows `files` in place of the rows shown. Only the rows that came or went are inserted
    // or removed, so a long list costs little when a few files change, and a row that stays
    // keeps its selection.
    void set_files(const std::vector<ListedFile>& files);
    const std::vector<ListedFile>& files() const { return files_; }
    const ListedFile& file_at(int row) const { return files_.at(static_cast<std::size_t>(row)); }
    // Whether a row shows a file of this name.
    bool shows_name(const QString& name) const { return std::find(names_.begin(), names_.end(), name) != names_.end(); }
    // The row listed from `path`; -1 when there is none.
    int row_of(const std::filesystem::path& path) const;

    // Rows whose file has one of these names get `colour` behind them.
    void set_highlighted(std::set<QString> names, QColor colour);
    // A folder's row names its size too ("Holiday · 214 files · 1.2 GB"), for a list that
    // shows no size column.
    void set_folder_size_in_name(bool shown) { folder_size_in_name_ = shown; }
    // Every row this tall; the style's own height when 0.
    void set_row_height(int pixels) { row_height_ = pixels; }
    // The row listed from `path` (Qt text of the path) shows `icon` before its name, as long
    // as that path is listed.
    void set_icon(const QString& path, const QImage& icon);
    // Rows whose file has a name in `notes` show its note instead, in `colour`.
    void set_notes(std::map<QString, QString> notes, QColor colour);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void restyle();
    QString folder_text(const QString& name, const FileInfo& info) const;

    std::vector<ListedFile> files_;
    std::vector<QString> names_;  // Qt text of each row's name, made once per listing
    std::set<QString> highlighted_;
    QColor highlight_colour_;
    std::map<QString, QString> notes_;
    std::map<QString, QImage> icons_;  // by path
    QImage blank_icon_;                // for the rows without one, while any row has one
    QColor note_colour_;
    int row_height_ = 0;
    bool folder_size_in_name_ = false;
};
