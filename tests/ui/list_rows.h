#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QStringList>

// What a list view shows in `column`, top to bottom.
inline QStringList shown_texts(const QAbstractItemView* view, int column = 0)
{
    QStringList texts;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

// The index of the row showing `text` in column 0; invalid when none does.
inline QModelIndex row_showing(const QAbstractItemView* view, const QString& text)
{
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == text)
            return model->index(row, 0);
    }
    return {};
}
