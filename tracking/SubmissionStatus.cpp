/*
 * Maps each status state to two words: a translated one for display and a fixed one for storage,
 * which fromKey() turns back into a state.
 */
#include "SubmissionStatus.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString SubmissionStatus::text(State state)
{
    switch (state) {
    case State::Submitted:
        return QCoreApplication::translate("SubmissionStatus", "отправлено");
    case State::Refused:
        return QCoreApplication::translate("SubmissionStatus", "отклонено");
    case State::Dead:
        return QCoreApplication::translate("SubmissionStatus", "не работает");
    case State::Published:
        return QCoreApplication::translate("SubmissionStatus", "опубликовано");
    case State::NeedsUpdate:
        return QCoreApplication::translate("SubmissionStatus", "нужно обновить");
    case State::None:
        break;
    }
    // None ends here with an empty string, so callers that need a word for it supply their own.
    return {};
}

QString SubmissionStatus::key(State state)
{
    switch (state) {
    case State::Submitted:
        return u"submitted"_s;
    case State::Refused:
        return u"refused"_s;
    case State::Dead:
        return u"dead"_s;
    case State::Published:
        return u"published"_s;
    case State::NeedsUpdate:
        return u"needs-update"_s;
    case State::None:
        break;
    }
    return {};
}

std::optional<SubmissionStatus::State> SubmissionStatus::fromKey(const QString &key)
{
    // None is not tried, because its key is empty: "dead" gives State::Dead, while an empty or
    // unknown word gives nullopt, which the caller must handle.
    for (State state : {State::Submitted, State::Refused, State::Dead, State::Published, State::NeedsUpdate}) {
        if (key == SubmissionStatus::key(state))
            return state;
    }
    return std::nullopt;
}
