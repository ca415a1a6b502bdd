#include "status/SubmissionStatusModel.h"

#include "PlainText.h"
#include "SubmissionStatusStore.h"
#include "catalogue/AgregatorListModel.h"
#include "status/StatusIcons.h"

#include <QIcon>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <bitset>

using namespace Qt::StringLiterals;

SubmissionStatusModel::SubmissionStatusModel(SubmissionStatusStore *store, QObject *parent)
    : QIdentityProxyModel(parent)
    , m_store(store)
{
    // Before the counts are told: they are read from what these drop.
    connect(this, &QAbstractItemModel::modelReset, this, &SubmissionStatusModel::forgetRows);
    connect(this, &QAbstractItemModel::layoutChanged, this, &SubmissionStatusModel::forgetRows);
    connect(this, &QAbstractItemModel::rowsInserted, this, &SubmissionStatusModel::forgetRows);
    // Rows gone take their states with them; the others' stay as read.
    connect(this, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
        if (!m_statesRead || first < 0 || first > last || size_t(last) >= m_states.size())
            return forgetRows();
        m_states.erase(m_states.begin() + first, m_states.begin() + last + 1);
    });
    connect(this, &QAbstractItemModel::rowsMoved, this, &SubmissionStatusModel::forgetRows);
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(AgregatorListModel::UrlRole))
                    forgetRows();
            });
    if (store) {
        connect(store, &SubmissionStatusStore::statusChanged, this,
                [this](const QString &url) { onStatusesChanged({url}, false); });
        connect(store, &SubmissionStatusStore::statusesChanged, this,
                [this](const QStringList &urls) { onStatusesChanged(urls, true); });
        m_marksMayShow = store->holdsStatuses();
        connect(store, &SubmissionStatusStore::statusesReset, this, [this] {
            m_statesRead = false;
            // A row shows a mark only for a status: with none before and none now, no row changes, and the
            // view is spared a look at every row.
            const bool holds = m_store && m_store->holdsStatuses();
            if (rowCount() > 0 && (m_marksMayShow || holds))
                Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole, Qt::ToolTipRole});
            m_marksMayShow = holds;
            Q_EMIT countsChanged();
        });
    }
    connect(this, &QAbstractItemModel::modelReset, this, &SubmissionStatusModel::countsChanged);
    connect(this, &QAbstractItemModel::rowsInserted, this, &SubmissionStatusModel::countsChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &SubmissionStatusModel::countsChanged);
    connect(this, &QAbstractItemModel::dataChanged, this, &SubmissionStatusModel::countsChanged);
}

void SubmissionStatusModel::forgetRows()
{
    m_statesRead = false;
}

QString SubmissionStatusModel::url(int row) const
{
    // Row for row the list's own: read there, without a detour through variants.
    if (const auto *rows = qobject_cast<const AgregatorListModel *>(sourceModel()))
        return rows->url(row);
    // A row may show a name: the url, which statuses are keyed by, has a role of its own where the list
    // has one.
    const QModelIndex at = index(row, 0);
    const QVariant url = at.data(AgregatorListModel::UrlRole);
    return url.isValid() ? url.toString() : at.data(Qt::DisplayRole).toString();
}

SubmissionStatus SubmissionStatusModel::status(int row) const
{
    // A row outside the list, or a store already destroyed, gives a default status.
    if (!m_store || row < 0 || row >= rowCount())
        return {};
    return m_store->status(url(row));
}

SubmissionStatus::State SubmissionStatusModel::state(int row) const
{
    const std::vector<SubmissionStatus::State> &all = states();
    return row >= 0 && size_t(row) < all.size() ? all[size_t(row)] : SubmissionStatus::State::None;
}

const std::vector<SubmissionStatus::State> &SubmissionStatusModel::states() const
{
    if (!m_statesRead) {
        const int rows = rowCount();
        m_states.assign(size_t(rows), SubmissionStatus::State::None);
        // A load still due leaves every row without a status until it is made; the list shows meanwhile.
        if (m_store && !m_store->isLoadDue() && !m_store->statuses().isEmpty()) {
            // Looked up in place, row by row: at 100,000 rows a copy of each status costs more than the rest.
            const SubmissionStatusStore::Statuses &statuses = m_store->statuses();
            const auto *list = qobject_cast<const AgregatorListModel *>(sourceModel());
            const QStringList *listUrls = list ? &list->urls() : nullptr;
            QString held;
            for (int row = 0; row < rows; ++row) {
                const QString &rowUrl = listUrls ? listUrls->at(row) : (held = url(row));
                if (const auto it = statuses.constFind(rowUrl); it != statuses.cend())
                    m_states[size_t(row)] = it->state;
            }
        }
        m_statesRead = true;
    }
    return m_states;
}

int SubmissionStatusModel::submittedCount() const
{
    // A published entry was submitted first.
    return countOf(SubmissionStatus::State::Submitted) + countOf(SubmissionStatus::State::Published);
}

int SubmissionStatusModel::countOf(SubmissionStatus::State state) const
{
    const std::vector<SubmissionStatus::State> &all = states();
    return int(std::count(all.begin(), all.end(), state));
}

QString SubmissionStatusModel::toolTip(const SubmissionStatus &status)
{
    if (status.isNone())
        return tr("Статус не задан");
    const QString text
        = u"%1 %2"_s.arg(SubmissionStatus::text(status.state), QLocale().toString(status.date, QLocale::ShortFormat));
    // The text then carries two dates, that of the status and that of the check which missed the
    // listing.
    if (status.listingLost())
        return text
            + tr("; при проверке %1 на странице каталога не найдено")
                  .arg(QLocale().toString(status.checked, QLocale::ShortFormat));
    return text;
}

QVariant SubmissionStatusModel::data(const QModelIndex &index, int role) const
{
    switch (role) {
    case Qt::DecorationRole: {
        const SubmissionStatus rowStatus = status(index.row());
        return rowStatus.listingLost() ? StatusIcons::lostListing() : StatusIcons::state(rowStatus.state);
    }
    case Qt::ToolTipRole: {
        // The row's url, with the status below it when there is one; the url comes from the catalogue and
        // is shown literally.
        QString tip = url(index.row());
        const SubmissionStatus rowStatus = status(index.row());
        if (!rowStatus.isNone())
            tip += u"\n"_s + toolTip(rowStatus);
        // The last three changes, newest first.
        const QList<SubmissionChange> changes
            = m_store ? m_store->history(url(index.row())) : QList<SubmissionChange>();
        // With five changes i runs 4, 3, 2 and stops at the bound of size - 3; with two it runs 1,
        // 0 and stops below zero. An empty history starts at -1 and adds nothing.
        for (qsizetype i = changes.size() - 1; i >= 0 && i >= changes.size() - 3; --i)
            tip += u"\n"_s + changes.at(i).text();
        return PlainText::toolTip(tip);
    }
    // Unlike the tooltip, which leaves out a missing status, this says in words that none is set.
    case Qt::AccessibleDescriptionRole:
        return toolTip(status(index.row()));
    case StateRole:
        return static_cast<int>(state(index.row()));
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

void SubmissionStatusModel::onStatusesChanged(const QStringList &urls, bool oneSignal)
{
    // One pass over the rows finds those of the urls: a change names few urls, and a table of every row's
    // url took longer to make than the passes of a long session.
    const QSet<QString> changed(urls.cbegin(), urls.cend());
    // Most rows differ in length from every url changed, which is quicker to see than a hash.
    constexpr qsizetype Lengths = 512;
    std::bitset<Lengths> lengths;
    bool longer = false;
    for (const QString &url : urls) {
        if (url.size() < Lengths)
            lengths.set(size_t(url.size()));
        else
            longer = true;
    }
    int first = -1, last = -1;
    const auto *list = qobject_cast<const AgregatorListModel *>(sourceModel());
    const QStringList *listUrls = list ? &list->urls() : nullptr;
    const int rows = urls.isEmpty() ? 0 : rowCount();
    QString held;
    for (int row = 0; row < rows; ++row) {
        const QString &rowUrl = listUrls ? listUrls->at(row) : (held = url(row));
        if (rowUrl.size() < Lengths ? !lengths.test(size_t(rowUrl.size())) : !longer)
            continue;
        if (urls.size() == 1 ? rowUrl != urls.front() : !changed.contains(rowUrl))
            continue;
        if (m_statesRead)
            m_states[size_t(row)] = m_store ? m_store->status(rowUrl).state : SubmissionStatus::State::None;
        if (!oneSignal)
            Q_EMIT dataChanged(index(row, 0), index(row, 0), {Qt::DecorationRole, Qt::ToolTipRole});
        first = first < 0 ? row : first;
        last = row;
    }
    // A thousand rows marked at once are one count and one repaint.
    if (oneSignal && first >= 0)
        Q_EMIT dataChanged(index(first, 0), index(last, 0), {Qt::DecorationRole, Qt::ToolTipRole});
    m_marksMayShow = m_store && m_store->holdsStatuses();
}
