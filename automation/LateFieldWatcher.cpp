/*
 * Polls a page script on a timer and turns its answers into report signals. follow() resets the
 * state and starts the timer, poll() sends the watch's id and the last version received, and
 * onAnswer() builds a new report from the rows on top of the stored one. The m_following flag
 * decides whether an answer still counts and whether finished() is still due, so one watch emits
 * it at most once.
 */
#include "LateFieldWatcher.h"

#include "PageModel.h"

#include <QJsonObject>
#include <QVariant>

using namespace Qt::StringLiterals;

LateFieldWatcher::LateFieldWatcher(PageModel *page, QObject *parent)
    : QObject(parent)
    , m_page(page)
{
    m_timer.setInterval(PollMs);
    connect(&m_timer, &QTimer::timeout, this, &LateFieldWatcher::poll);
}

void LateFieldWatcher::follow(int id, const QList<MappingRow> &mapping, const FillReport &report)
{
    m_id = id;
    m_mapping = mapping;
    m_report = report;
    // The fill moved the focus; the watch's reports leave it where the author has put it since.
    m_report.submitFocused = false;
    m_version = 1;
    m_observerMs = 0;
    // A question of the previous watch may still be open; left set, this flag would hold back the
    // new watch's polls.
    m_asking = false;
    m_following = true;
    m_since.start();
    m_timer.start();
}

void LateFieldWatcher::stop()
{
    const bool wasFollowing = m_following;
    m_following = false;
    m_timer.stop();
    if (m_page)
        m_page->runScript(u"fillInput"_s, QJsonObject{{u"mode"_s, u"stop"_s}}, {});
    if (wasFollowing)
        Q_EMIT finished();
}

void LateFieldWatcher::poll()
{
    // A page whose script hangs never answers; the watch is given up a little after it would have ended.
    if (!m_page || m_since.elapsed() > WatchMs + 5000) {
        finish();
        return;
    }
    // One question is open at a time, so a slow page does not gather a new one every 150 ms.
    if (m_asking)
        return;
    m_asking = true;
    const int id = m_id;
    m_page->runScript(u"fillInput"_s, QJsonObject{{u"mode"_s, u"poll"_s}, {u"id"_s, id}, {u"version"_s, m_version}},
                      [self = QPointer(this), id](const QVariant &answer) {
                          if (self)
                              self->onAnswer(id, answer);
                      });
}

void LateFieldWatcher::onAnswer(int id, const QVariant &answer)
{
    // Returning before m_asking is cleared matters: a late answer to an older id must not release
    // the question the current watch has open.
    if (!m_following || id != m_id)
        return;
    m_asking = false;
    const QVariantMap state = answer.toMap();
    m_observerMs = state.value(u"observerMs"_s).toDouble();
    if (state.contains(u"rows"_s)) {
        m_version = state.value(u"version"_s).toInt();
        FillReport report = FillReport::fromScript(m_mapping, state.value(u"rows"_s));
        report.httpStatus = m_report.httpStatus;
        report.step = m_report.step;
        // What the fill found for the author stays until the next fill.
        report.leftToAuthor
            = state.contains(u"author"_s) ? state.value(u"author"_s).toStringList() : m_report.leftToAuthor;
        report.closedRoots = m_report.closedRoots;
        report.signIn = m_report.signIn;
        if (!(report == m_report)) {
            m_report = report;
            Q_EMIT reportChanged(m_report);
        }
    }
    // An invalid answer converts to an empty map, so it reads as not watching and ends the watch.
    if (!state.value(u"watching"_s).toBool())
        finish();
}

void LateFieldWatcher::finish()
{
    if (!m_following)
        return;
    // Cleared before the signal, so a slot may call follow() or stop() at once without a second
    // finished().
    m_following = false;
    m_timer.stop();
    Q_EMIT finished();
}
