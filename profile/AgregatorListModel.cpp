/*
 * Presents a list of addresses to Qt item views as flat rows that can be selected but not edited.
 * Replacing the list resets the whole model, so views drop the indexes they held.
 */
#include "AgregatorListModel.h"

AgregatorListModel::AgregatorListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void AgregatorListModel::setUrls(const QStringList &urls)
{
    beginResetModel();
    m_urls = urls;
    endResetModel();
}

int AgregatorListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_urls.size());
}

QVariant AgregatorListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return m_urls.at(index.row());
}

Qt::ItemFlags AgregatorListModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}
