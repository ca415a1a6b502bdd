#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

#include <optional>
#include <utility>

struct TRSSAgregator;

// The rows of the aggregator list: one row per catalogue entry, in catalogue order, showing the entry's
// name, or its url when it has none. Read-only and unsorted, so row i always shows entry i.
class AgregatorListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AgregatorListModel)

public:
    // The row's url, whatever the row shows.
    static constexpr int UrlRole = Qt::UserRole + 50;

    explicit AgregatorListModel(QObject *parent = nullptr);

    // A new list of rows; where it is the list as it was but for some rows gone, as after a removal, just
    // those rows leave, and the view and the marks above it keep the others.
    void setEntries(const QList<TRSSAgregator> &entries);
    // Rows without names.
    void setUrls(const QStringList &urls);
    void clear() { setUrls({}); }
    QString url(int row) const { return m_urls.value(row); }
    // Every row's url, row by row.
    const QStringList &urls() const { return m_urls; }
    // The last row showing `url`, the one whose entry the list selects; -1 when none does.
    int lastRowOf(const QString &url) const { return int(m_urls.lastIndexOf(url)); }
    // The first row from `from` on (or back, without `forward`), round past the end, whose name or url holds
    // `text`, whatever its case; -1 when none does.
    int findRow(const QString &text, int from, bool forward) const;
    // The row opened last shows in bold; -1 for none. A new list of urls drops the mark.
    void setOpenedRow(int row);
    int openedRow() const { return m_openedRow; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // The rows to drop, first and last of each run, when `entries` are the rows as they are but for a few
    // runs of them gone; nothing otherwise.
    std::optional<QList<std::pair<int, int>>> removedRuns(const QList<TRSSAgregator> &entries) const;
    void dropRuns(const QList<std::pair<int, int>> &runs);

    QStringList m_urls;
    QStringList m_names;
    // Every row's name and url, case folded, in one text that one search runs through: at 100,000 rows a
    // search row by row takes several frames. Made at the first search after a change of the rows.
    mutable QString m_folded;
    mutable QList<qsizetype> m_rowStarts;
    int m_openedRow = -1;
};
