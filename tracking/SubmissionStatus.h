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
        // Found on the directory's listing page.
        Published,
        // Submitted or listed with a blog or feed address that has changed since.
        NeedsUpdate,
    };

    State state = State::None;
    QDate date;
    // The directory's page that showed the outcome: its answer to a submission, or the listing page the
    // blog was found on. Empty when none was seen.
    QString page = {};
    // The day the listing page was last looked at, found or not; invalid before the first look.
    QDate checked = {};
    // The last listing check did not find the blog on the listing page.
    bool unlisted = false;

    bool isNone() const { return state == State::None; }
    // What "Следующий неотправленный" leads to: no status, or one that asks for the form again.
    bool wantsSubmission() const { return state == State::None || state == State::NeedsUpdate; }
    // Published, but gone from the listing page at the last check.
    bool listingLost() const { return state == State::Published && unlisted && checked.isValid(); }
    bool operator==(const SubmissionStatus &) const = default;

    // The word the list and its menus show: "отправлено", "отклонено", "не работает", "опубликовано",
    // "нужно обновить"; empty for none.
    static QString text(State state);
    // The word the status file stores; stable across versions and languages.
    static QString key(State state);
    static std::optional<State> fromKey(const QString &key);
};
