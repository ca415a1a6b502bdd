#include "status/SubmissionStatusModel.h"

#include "PlainText.h"
#include "SubmissionStatusStore.h"
#include "catalogue/AgregatorListModel.h"
#include "status/StatusIcons.h"

#include <QIcon>

using namespace Qt::StringLiterals;

SubmissionStatusModel::SubmissionStatusModel(SubmissionStatusStore *store, QObject *parent)
    : QIdentityProxyModel(parent)
    , m_store(store)
{
    if (store) {
        connect(store, &SubmissionStatusStore::statusChanged, this, &SubmissionStatusModel::onStatusChanged);
        connect(store, &SubmissionStatusStore::statusesReset, this, [this] {
            if (rowCount() > 0)
                Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole, Qt::ToolTipRole});
            Q_EMIT countsChanged();
        });
    }
    connect(this, &QAbstractItemModel::modelReset, this, &SubmissionStatusModel::countsChanged);
    connect(this, &QAbstractItemModel::rowsInserted, this, &SubmissionStatusModel::countsChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &SubmissionStatusModel::countsChanged);
    connect(this, &QAbstractItemModel::dataChanged, this, &SubmissionStatusModel::countsChanged);
}

QString SubmissionStatusModel::url(int row) const
{
    // A row may show a name: the url, which statuses are keyed by, has a role of its own where the list
    // has one.
    const QModelIndex at = index(row, 0);
    const QVariant url = at.data(AgregatorListModel::UrlRole);
    return url.isValid() ? url.toString() : at.data(Qt::DisplayRole).toString();
}

SubmissionStatus SubmissionStatusModel::status(int row) const
{
    if (!m_store || row < 0 || row >= rowCount())
        return {};
    return m_store->status(url(row));
}

int SubmissionStatusModel::submittedCount() const
{
    // A published entry was submitted first.
    return countOf(SubmissionStatus::State::Submitted) + countOf(SubmissionStatus::State::Published);
}

int SubmissionStatusModel::countOf(SubmissionStatus::State state) const
{
    int count = 0;
    for (int row = 0, rows = rowCount(); row < rows; ++row) {
        if (status(row).state == state)
            ++count;
    }
    return count;
}

QString SubmissionStatusModel::toolTip(const SubmissionStatus &status)
{
    if (status.isNone())
        return u"Статус не задан"_s;
    const QString text = u"%1 %2"_s.arg(SubmissionStatus::text(status.state), status.date.toString(u"dd.MM.yyyy"_s));
    if (status.listingLost())
        return text
            + u"; при проверке %1 на странице каталога не найдено"_s.arg(status.checked.toString(u"dd.MM.yyyy"_s));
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
        for (qsizetype i = changes.size() - 1; i >= 0 && i >= changes.size() - 3; --i)
            tip += u"\n"_s + changes.at(i).text();
        return PlainText::toolTip(tip);
    }
    case Qt::AccessibleDescriptionRole:
        return toolTip(status(index.row()));
    case StateRole:
        return static_cast<int>(status(index.row()).state);
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

void SubmissionStatusModel::onStatusChanged(const QString &changed)
{
    for (int row = 0, rows = rowCount(); row < rows; ++row) {
        if (url(row) == changed)
            Q_EMIT dataChanged(index(row, 0), index(row, 0), {Qt::DecorationRole, Qt::ToolTipRole});
    }
}
