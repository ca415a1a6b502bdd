#include "catalogue/AgregatorListModel.h"

#include "PlainText.h"
#include "TRSSAgregator.h"

#include <QFont>

#include <algorithm>

namespace {

// Ends each name and url in the folded text: no search text holds it, so no match runs from one into the
// next.
constexpr char16_t Separator = u'\0';

// Character by character, as a case-insensitive QString::contains compares.
void appendFolded(QString &out, const QString &text)
{
    for (const QChar c : text)
        out += c.toCaseFolded();
    out += QChar(Separator);
}

} // namespace

AgregatorListModel::AgregatorListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

namespace {

// More runs of rows gone than this, and the list is laid out anew: each run costs the view a pass.
constexpr qsizetype MostRunsDropped = 16;

} // namespace

std::optional<QList<std::pair<int, int>>> AgregatorListModel::removedRuns(const QList<TRSSAgregator> &entries) const
{
    if (entries.isEmpty() || entries.size() >= m_urls.size())
        return std::nullopt;
    QList<std::pair<int, int>> runs;
    qsizetype kept = 0;
    for (int row = 0; row < m_urls.size(); ++row) {
        if (kept < entries.size() && entries.at(kept).url == m_urls.at(row)
            && entries.at(kept).name == m_names.at(row)) {
            ++kept;
            continue;
        }
        if (!runs.isEmpty() && runs.last().second == row - 1) {
            runs.last().second = row;
            continue;
        }
        if (runs.size() == MostRunsDropped)
            return std::nullopt;
        runs.append({row, row});
    }
    if (kept != entries.size())
        return std::nullopt;
    return runs;
}

void AgregatorListModel::dropRuns(const QList<std::pair<int, int>> &runs)
{
    setOpenedRow(-1);
    m_folded.clear();
    // From the end, so that the rows of the runs before stay where they are.
    for (auto run = runs.crbegin(); run != runs.crend(); ++run) {
        beginRemoveRows({}, run->first, run->second);
        m_urls.remove(run->first, run->second - run->first + 1);
        m_names.remove(run->first, run->second - run->first + 1);
        endRemoveRows();
    }
}

void AgregatorListModel::setEntries(const QList<TRSSAgregator> &entries)
{
    if (const std::optional<QList<std::pair<int, int>>> runs = removedRuns(entries)) {
        dropRuns(*runs);
        return;
    }
    beginResetModel();
    m_urls.clear();
    m_names.clear();
    m_urls.reserve(entries.size());
    m_names.reserve(entries.size());
    for (const TRSSAgregator &entry : entries) {
        m_urls.append(entry.url);
        m_names.append(entry.name);
    }
    m_folded.clear();
    m_openedRow = -1;
    endResetModel();
}

void AgregatorListModel::setUrls(const QStringList &urls)
{
    beginResetModel();
    m_urls = urls;
    // As many empty names as urls, so that data() and findRow can index both lists with the same
    // row, and data() falls back to the url.
    m_names = QStringList(urls.size());
    m_folded.clear();
    m_openedRow = -1;
    endResetModel();
}

void AgregatorListModel::setOpenedRow(int row)
{
    const int previous = m_openedRow;
    m_openedRow = row >= 0 && row < m_urls.size() ? row : -1;
    // The row that loses the mark and the row that gains it both need a repaint; -1 stands for no
    // row and is skipped.
    for (int changed : {previous, m_openedRow}) {
        if (changed >= 0)
            emit dataChanged(index(changed), index(changed), {Qt::FontRole, Qt::AccessibleDescriptionRole});
    }
}

int AgregatorListModel::findRow(const QString &text, int from, bool forward) const
{
    const int count = rowCount();
    if (count == 0 || text.isEmpty() || text.contains(QChar(Separator)))
        return -1;
    // Each row adds two separators at least, so with rows present an empty text means it has not
    // been built since the last change.
    if (m_folded.isEmpty()) {
        m_rowStarts.clear();
        m_rowStarts.reserve(count + 1);
        for (int row = 0; row < count; ++row) {
            m_rowStarts.append(m_folded.size());
            appendFolded(m_folded, m_names.at(row));
            appendFolded(m_folded, m_urls.at(row));
        }
        // One start more than there are rows: it is the end of the last row, which the backward
        // search reads at from + 1.
        m_rowStarts.append(m_folded.size());
    }
    QString folded;
    for (const QChar c : text)
        folded += c.toCaseFolded();
    const QStringView all(m_folded);
    // Brings any row number into range: with 3 rows, -1 becomes 2 and 3 becomes 0.
    from = ((from % count) + count) % count;
    qsizetype at = -1;
    if (forward) {
        at = all.indexOf(folded, m_rowStarts.at(from));
        if (at < 0)
            at = all.indexOf(folded);
    } else {
        // The last match that starts in row `from` or above it, else the last of all.
        at = all.lastIndexOf(folded, m_rowStarts.at(from + 1) - 1);
        if (at < 0)
            at = all.lastIndexOf(folded);
    }
    if (at < 0)
        return -1;
    // The row is the last one that starts at or before the match. With starts 0, 5, 10 and a match
    // at 7, the first greater start is at index 2, which gives row 1.
    return int(std::upper_bound(m_rowStarts.cbegin(), m_rowStarts.cend(), at) - m_rowStarts.cbegin()) - 1;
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
