#include "catalogue/AgregatorListModel.h"

#include "PlainText.h"
#include "TRSSAgregator.h"

#include <QFont>
#include <QStringMatcher>

AgregatorListModel::AgregatorListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void AgregatorListModel::setEntries(const QList<TRSSAgregator> &entries)
{
    beginResetModel();
    m_urls.clear();
    m_names.clear();
    m_urls.reserve(entries.size());
    m_names.reserve(entries.size());
    for (const TRSSAgregator &entry : entries) {
        m_urls.append(entry.url);
        m_names.append(entry.name);
    }
    m_openedRow = -1;
    endResetModel();
}

void AgregatorListModel::setUrls(const QStringList &urls)
{
    beginResetModel();
    m_urls = urls;
    m_names = QStringList(urls.size());
    m_openedRow = -1;
    endResetModel();
}

void AgregatorListModel::setOpenedRow(int row)
{
    const int previous = m_openedRow;
    m_openedRow = row >= 0 && row < m_urls.size() ? row : -1;
    for (int changed : {previous, m_openedRow}) {
        if (changed >= 0)
            emit dataChanged(index(changed), index(changed), {Qt::FontRole, Qt::AccessibleDescriptionRole});
    }
}

bool AgregatorListModel::rowMatches(int row, const QStringMatcher &matcher) const
{
    return matcher.indexIn(m_names.at(row)) >= 0 || matcher.indexIn(m_urls.at(row)) >= 0;
}

int AgregatorListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_urls.size());
}

QVariant AgregatorListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const QString &name = m_names.at(index.row());
        return name.isEmpty() ? m_urls.at(index.row()) : name;
    }
    case UrlRole:
        return m_urls.at(index.row());
    case Qt::ToolTipRole:
        return PlainText::toolTip(m_urls.at(index.row()));
    case Qt::FontRole:
        if (index.row() == m_openedRow) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::AccessibleDescriptionRole:
        return index.row() == m_openedRow ? QVariant(tr("открыт последним")) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags AgregatorListModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}
