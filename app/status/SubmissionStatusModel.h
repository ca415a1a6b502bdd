#pragma once

#include "SubmissionStatus.h"

#include <QIdentityProxyModel>
#include <QPointer>

#include <vector>

class SubmissionStatusStore;

// Shows the aggregator list with each row's submission status: an icon, a tooltip and an accessible
// description. Rows, their order and their text are the source model's; the row's text is its url.
class SubmissionStatusModel final : public QIdentityProxyModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubmissionStatusModel)

public:
    // The row's SubmissionStatus::State, as an int.
    static constexpr int StateRole = Qt::UserRole + 40;

    explicit SubmissionStatusModel(SubmissionStatusStore *store, QObject *parent = nullptr);

    QString url(int row) const;
    SubmissionStatus status(int row) const;
    SubmissionStatus::State state(int row) const;
    // Rows whose url has the status "отправлено" or "опубликовано": a published entry was submitted.
    int submittedCount() const;
    // Rows whose url has `state`.
    int countOf(SubmissionStatus::State state) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    static QString toolTip(const SubmissionStatus &status);

Q_SIGNALS:
    // The submitted count or the row count may have changed.
    void countsChanged();

private:
    // With `oneSignal`, one dataChanged over the rows from the first changed to the last; else one per row.
    void onStatusesChanged(const QStringList &urls, bool oneSignal);
    // Each row's state, read once after the rows or the statuses were replaced: the counts and the search
    // for an unsubmitted row walk every row.
    const std::vector<SubmissionStatus::State> &states() const;
    void forgetRows();

    QPointer<SubmissionStatusStore> m_store;
    mutable std::vector<SubmissionStatus::State> m_states;
    mutable bool m_statesRead = false;
    // Whether a row may show a mark: the statuses held one when last told.
    bool m_marksMayShow = false;
};
