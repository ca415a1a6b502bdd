#include "status/StatusMarkCommand.h"

#include "Error.h"
#include "SubmissionStatusStore.h"

StatusMarkCommand::StatusMarkCommand(SubmissionStatusStore *store, const QStringList &urls, SubmissionStatus status,
                                     bool automatic, const QString &answer, FailureHandler failed,
                                     const QString &profile)
    : m_store(store)
    , m_profile(profile.isEmpty() && store ? store->profile() : profile)
    , m_urls(urls)
    , m_status(status)
    , m_automatic(automatic)
    , m_answer(answer)
    , m_failed(std::move(failed))
{
}

QString StatusMarkCommand::describe(SubmissionStatus::State state, int count)
{
    // After "для" the count takes the genitive: 1, 21, 31 … агрегатора, the others агрегаторов; the Russian
    // catalogue holds the forms.
    if (state == SubmissionStatus::State::None)
        return tr("снятие статуса для %n агрегатора", nullptr, count);
    return tr("«%1» для %n агрегатора", nullptr, count).arg(SubmissionStatus::text(state));
}

void StatusMarkCommand::redo()
{
    m_made.clear();
    if (!m_store)
        return setObsolete(true);
    // However many rows, one write of the file.
    const Status error = m_store->changeMany([this] {
        for (const QString &url : std::as_const(m_urls)) {
            const qsizetype before = m_store->changesOf(m_profile, url).size();
            const SubmissionStatus was = m_store->statusOf(m_profile, url);
            m_store->setStatusOf(m_profile, url, m_status, m_automatic, m_answer);
            const QList<SubmissionChange> history = m_store->changesOf(m_profile, url);
            // The history may be full, so its length alone does not tell whether this mark added to it.
            if (!history.isEmpty() && (history.size() != before || !(was == m_store->statusOf(m_profile, url))))
                m_made.insert(url, history.last());
        }
    });
    if (error && m_failed)
        m_failed(*error);
    setText(describe(m_status.state, int(m_made.size())));
    if (m_made.isEmpty())
        setObsolete(true);
}

void StatusMarkCommand::undo()
{
    if (!m_store)
        return;
    const Status error = m_store->changeMany([this] {
        for (auto made = m_made.cbegin(); made != m_made.cend(); ++made) {
            // A change made since, by the page or another command, is not taken back with this one.
            const QList<SubmissionChange> history = m_store->changesOf(m_profile, made.key());
            if (!history.isEmpty() && history.last() == made.value())
                m_store->undoLastChangeOf(m_profile, made.key());
        }
    });
    if (error && m_failed)
        m_failed(*error);
}
