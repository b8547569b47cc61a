#include "ui/models/transfer_folder_model.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include <QGuiApplication>
#include <QSize>

#include "ui/qt_text.h"
#include "ui/window_numbers.h"

namespace {

// `text` marked to read left to right where the window reads right to left.
QString left_to_right(const QString& text)
{
    return QGuiApplication::isRightToLeft() ? QChar(0x200E) + text : text;
}

}  // namespace

TransferFolderModel::TransferFolderModel(QObject* parent) : QAbstractTableModel(parent) {}

void TransferFolderModel::set_files(const std::vector<ListedFile>& files)
{
    // Paths as strings: comparing them part by part costs far more with thousands of rows.
    using Key = std::basic_string_view<std::filesystem::path::value_type>;
    const auto key = [](const ListedFile& file) { return Key(file.path.native()); };

    // Rows that stay at either end are matched in place: a file arriving at the top, or the
    // oldest going at the bottom, leaves only a few rows between to look up.
    const std::size_t shorter = std::min(files_.size(), files.size());
    std::size_t first = 0;
    while (first < shorter && key(files_[first]) == key(files[first]))
        ++first;
    std::size_t last = 0;
    while (first + last < shorter && key(files_[files_.size() - 1 - last]) == key(files[files.size() - 1 - last]))
        ++last;
    const std::size_t new_end = files.size() - last;

    // Rows whose file is gone, removed run by run from the end.
    std::unordered_set<Key> wanted;
    wanted.reserve(new_end - first);
    for (std::size_t i = first; i < new_end; ++i)
        wanted.insert(key(files[i]));
    const auto gone = [&](std::size_t row) { return !wanted.count(key(files_[row])); };
    for (std::size_t end = files_.size() - last; end > first;) {
        if (!gone(end - 1)) {
            --end;
            continue;
        }
        std::size_t begin = end - 1;
        while (begin > first && gone(begin - 1))
            --begin;
        beginRemoveRows({}, static_cast<int>(begin), static_cast<int>(end) - 1);
        const auto from = static_cast<std::ptrdiff_t>(begin);
        const auto to = static_cast<std::ptrdiff_t>(end);
        files_.erase(files_.begin() + from, files_.begin() + to);
        names_.erase(names_.begin() + from, names_.begin() + to);
        endRemoveRows();
        end = begin;
    }

    // Files that came, inserted run by run where they stand in `files`. Which they are is
    // settled first: inserting moves the rows that the keys point into.
    std::vector<bool> came(new_end - first);
    {
        std::unordered_set<Key> shown;
        shown.reserve(files_.size() - last - first);
        for (std::size_t row = first; row < files_.size() - last; ++row)
            shown.insert(key(files_[row]));
        for (std::size_t i = first; i < new_end; ++i)
            came[i - first] = !shown.count(key(files[i]));
    }
    for (std::size_t i = first, row = first; i < new_end;) {
        if (!came[i - first]) {
            ++i;
            ++row;
            continue;
        }
        const std::size_t run = i;
        while (i < new_end && came[i - first])
            ++i;
        const auto count = static_cast<std::ptrdiff_t>(i - run);
        beginInsertRows({}, static_cast<int>(row), static_cast<int>(row) + static_cast<int>(count) - 1);
        const auto at = static_cast<std::ptrdiff_t>(row);
        files_.insert(files_.begin() + at, files.begin() + static_cast<std::ptrdiff_t>(run),
                      files.begin() + static_cast<std::ptrdiff_t>(i));
        std::vector<QString> names;
        for (std::size_t k = run; k < i; ++k)
            names.push_back(qt_text(files[k].info.name));
        names_.insert(names_.begin() + at, names.begin(), names.end());
        endInsertRows();
        row += static_cast<std::size_t>(count);
    }

    // Files that stayed but moved (touched, so newer): the rows take the new order, and a
    // selected row stays selected where it went.
    const bool same_order = std::equal(files_.begin(), files_.end(), files.begin(), files.end(),
                                       [&](const ListedFile& a, const ListedFile& b) { return key(a) == key(b); });
    if (!same_order) {
        emit layoutAboutToBeChanged();
        std::unordered_map<Key, int> now_at;
        for (std::size_t i = 0; i < files.size(); ++i)
            now_at[key(files[i])] = static_cast<int>(i);
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        for (const QModelIndex& index : before)
            after << createIndex(now_at.at(key(files_[static_cast<std::size_t>(index.row())])), index.column());
        files_ = files;
        names_.clear();
        for (const auto& file : files_)
            names_.push_back(qt_text(file.info.name));
        changePersistentIndexList(before, after);
        emit layoutChanged();
    }

    // A file that stayed may have grown or been touched.
    for (std::size_t row = 0; row < files.size(); ++row) {
        if (!(files_[row].info == files[row].info)) {
            files_[row].info = files[row].info;
            names_[row] = qt_text(files[row].info.name);
            emit dataChanged(index(static_cast<int>(row), 0), index(static_cast<int>(row), column_count - 1));
        }
    }
    // Icons of files no longer listed go.
    if (icons_.size() > files_.size()) {
        std::erase_if(icons_, [this](const auto& icon) {
            return row_of(path_of_qt_text(icon.first)) < 0;
        });
    }
}

int TransferFolderModel::row_of(const std::filesystem::path& path) const
{
    for (std::size_t row = 0; row < files_.size(); ++row) {
        if (files_[row].path.native() == path.native())
            return static_cast<int>(row);
    }
    return -1;
}

void TransferFolderModel::set_highlighted(std::set<QString> names, QColor colour)
{
    if (names == highlighted_ && colour == highlight_colour_)
        return;
    highlighted_ = std::move(names);
    highlight_colour_ = colour;
    restyle();
}

void TransferFolderModel::set_notes(std::map<QString, QString> notes, QColor colour)
{
    if (notes == notes_ && colour == note_colour_)
        return;
    notes_ = std::move(notes);
    note_colour_ = colour;
    restyle();
}

void TransferFolderModel::restyle()
{
    if (!files_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, column_count - 1));
}

int TransferFolderModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(files_.size());
}

int TransferFolderModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : column_count; }

void TransferFolderModel::set_icon(const QString& path, const QImage& icon)
{
    const int row = row_of(path_of_qt_text(path));
    if (row < 0)
        return;  // gone meanwhile
    icons_[path] = icon;
    if (blank_icon_.size() != icon.size()) {
        blank_icon_ = QImage(icon.size(), QImage::Format_ARGB32_Premultiplied);
        blank_icon_.fill(Qt::transparent);
    }
    emit dataChanged(index(row, name_column), index(row, name_column), {Qt::DecorationRole});
}

QVariant TransferFolderModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const ListedFile& file = files_[row];
    const QString& name = names_[row];
    const auto note = notes_.find(name);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        switch (index.column()) {
        case name_column:
            if (note != notes_.end())
                return note->second;
            if (file.info.folder)
                return folder_text(name, file.info);
            return name;
        // A size and a time read left to right, also in a window laid out right to left.
        case size_column:
            return left_to_right(window_size_text(file.info.size));
        case modified_column:
            return left_to_right(window_time_text(file.info.mtime));
        }
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == size_column)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (highlighted_.count(name))
            return highlight_colour_;
        return {};
    case Qt::ForegroundRole:
        if (note != notes_.end())
            return note_colour_;
        return {};
    case Qt::DecorationRole:
        if (index.column() == name_column && !icons_.empty()) {
            const auto icon = icons_.find(qt_path_text(file.path));
            if (icon != icons_.end())
                return icon->second;
            // A clear square of the same size: every name starts at the same place.
            return blank_icon_;
        }
        return {};
    case Qt::SizeHintRole:
        if (row_height_ > 0)
            return QSize(0, row_height_);
        return {};
    case PATH_ROLE:
        return qt_path_text(file.path);
    }
    return {};
}

QString TransferFolderModel::folder_text(const QString& name, const FileInfo& info) const
{
    QString text = tr("%1 · %n file(s)", nullptr, static_cast<int>(info.files)).arg(name);
    if (folder_size_in_name_)
        text += " · " + window_size_text(info.size);
    return text;
}

QVariant TransferFolderModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole) {
        switch (section) {
        case name_column:
            return tr("File");
        case size_column:
            return tr("Size");
        case modified_column:
            return tr("Modified");
        }
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue((section == size_column ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}
