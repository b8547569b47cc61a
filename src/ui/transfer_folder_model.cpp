#include "ui/transfer_folder_model.h"

#include <QSize>

#include "ui/qt_text.h"

TransferFolderModel::TransferFolderModel(QObject* parent) : QAbstractTableModel(parent) {}

void TransferFolderModel::set_files(std::vector<ListedFile> files)
{
    beginResetModel();
    files_ = std::move(files);
    names_.clear();
    names_.reserve(files_.size());
    for (const auto& file : files_)
        names_.push_back(qt_text(file.info.name));
    endResetModel();
}

int TransferFolderModel::row_of(const std::filesystem::path& path) const
{
    for (std::size_t row = 0; row < files_.size(); ++row) {
        if (files_[row].path == path)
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
            return note != notes_.end() ? note->second : name;
        case size_column:
            return qt_text(file.info.size_label);
        case modified_column:
            return qt_text(local_time_label(file.info.mtime));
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
    case Qt::SizeHintRole:
        if (row_height_ > 0)
            return QSize(0, row_height_);
        return {};
    case PATH_ROLE:
        return qt_path_text(file.path);
    }
    return {};
}

QVariant TransferFolderModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole) {
        switch (section) {
        case name_column:
            return QStringLiteral("File");
        case size_column:
            return QStringLiteral("Size");
        case modified_column:
            return QStringLiteral("Modified");
        }
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue((section == size_column ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}
