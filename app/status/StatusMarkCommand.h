#pragma once

#include "SubmissionChange.h"
#include "SubmissionStatus.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QUndoCommand>

#include <functional>

class Error;
class SubmissionStatusStore;

// One status mark of one or more entries, as one step of the window's undo history. The first redo
// sets the status; undo brings back, for each entry it changed, the status before, and only while that
// entry's last change is still the one this mark made. A mark that changed nothing marks itself obsolete,
// so the undo stack does not keep it. A mark belongs to one blog profile's record, which its undo and redo
// change whichever profile is shown by then.
class StatusMarkCommand final : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(StatusMarkCommand)

public:
    using FailureHandler = std::function<void(const Error &)>;

    StatusMarkCommand(SubmissionStatusStore *store, const QStringList &urls, SubmissionStatus status, bool automatic,
                      const QString &answer, FailureHandler failed, const QString &profile = {});

    void redo() override;
    void undo() override;

    // "«не работает» для 11 агрегаторов"; "снятие статуса для 1 агрегатора".
    static QString describe(SubmissionStatus::State state, int count);

private:
    QPointer<SubmissionStatusStore> m_store;
    // The store's profile in use when none is given.
    QString m_profile;
    QStringList m_urls;
    SubmissionStatus m_status;
    bool m_automatic;
    QString m_answer;
    FailureHandler m_failed;
    // The change this mark made, by url.
    QHash<QString, SubmissionChange> m_made;
};
