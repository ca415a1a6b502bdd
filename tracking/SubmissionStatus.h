#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Where the feed stands with one directory, and since when.
struct SubmissionStatus
{
    enum class State {
        None,
        Submitted,
        Refused,
        Dead,
    };

    State state = State::None;
    QDate date;
    // The directory's page that showed the outcome: its answer to a submission, or the listing page the
    // blog was found on. Empty when none was seen.
    QString page;
    // The day the listing page was last looked at, found or not; invalid before the first look.
    QDate checked;

    bool isNone() const { return state == State::None; }
    bool operator==(const SubmissionStatus &) const = default;

    // The word the list and its menus show: "отправлено", "отклонено", "не работает"; empty for none.
    static QString text(State state);
    // The word the status file stores; stable across versions and languages.
    static QString key(State state);
    static std::optional<State> fromKey(const QString &key);
};
