#pragma once

#include "SubmissionStatus.h"

#include <QDateTime>
#include <QString>

// One change of an entry's status, as the entry's history keeps it: when, the new state, whether the
// program set it on the directory's answer or the author by hand, the page that answered, and the status
// it replaced, which undoing the change brings back.
struct SubmissionChange
{
    QDateTime when;
    SubmissionStatus::State state = SubmissionStatus::State::None;
    bool automatic = false;
    QString answer; // for an automatic change: the address of the page that answered
    SubmissionStatus before;

    // "16.12.2026 17:20 отправлено, автоматически (ответ: https://…)"; the address is shown as it is.
    QString text() const;

    bool operator==(const SubmissionChange &) const = default;
};
