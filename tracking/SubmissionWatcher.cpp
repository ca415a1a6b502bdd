#include "SubmissionWatcher.h"

#include "FillCommands.h"
#include "FillRow.h"
#include "SameSite.h"
#include "SubmitWatch.h"

#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>

using namespace Qt::StringLiterals;

namespace {

// Field names match as the fill matches them: a to z folded, every other character as it is.
QString folded(const QString &name)
{
    QString out = name;
    for (QChar &c : out) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 0x20);
    }
    return out;
}

} // namespace

SubmissionWatcher::SubmissionWatcher(QWebEnginePage *page, FillCommands *fill, ProfileProvider profile, QObject *parent)
    : QObject(parent)
    , m_page(page)
    , m_fill(fill)
    , m_profile(std::move(profile))
    , m_watch(new SubmitWatch(page, this))
{
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(AnswerMs);
    connect(&m_deadline, &QTimer::timeout, this, [this] { ask(true); });
    m_poll.setInterval(PollMs);
    connect(&m_poll, &QTimer::timeout, this, [this] { ask(false); });
    // A page's scripts may still be drawing the form when its load completes.
    m_settle.setSingleShot(true);
    m_settle.setInterval(FillCommands::SettleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] { ask(true); });

    connect(fill, &FillCommands::filled, this, &SubmissionWatcher::onFilled);
    connect(m_watch, &SubmitWatch::formSent, this,
            [this](const QStringList &fieldNames, const QUrl &, bool navigates) { onFormSent(fieldNames, navigates); });
    if (page) {
        connect(page, &QWebEnginePage::loadingChanged, this, &SubmissionWatcher::onLoadingChanged);
        connect(page, &QWebEnginePage::urlChanged, this, &SubmissionWatcher::onUrlChanged);
    }
}

SubmissionWatcher::~SubmissionWatcher() = default;

void SubmissionWatcher::expectFill(const TRSSAgregator &entry)
{
    // The entry on screen stays armed until another entry's page starts to load: an author who cancels
    // the page's "leave this page?" prompt is still on that entry's form.
    m_pending = entry;
}

std::optional<QString> SubmissionWatcher::armedEntry() const
{
    if (!m_armed)
        return std::nullopt;
    return m_armed->entry.url;
}

void SubmissionWatcher::onFilled()
{
    // A step's own fill has no pending entry: it keeps the watch on its step.
    if (!m_pending || !m_page)
        return;
    stopAwaiting();
    m_armed = Armed{*std::exchange(m_pending, std::nullopt), m_page->url()};
    m_loadStarted.invalidate();
}

QStringList SubmissionWatcher::mappingFields() const
{
    QStringList names;
    if (!m_armed)
        return names;
    for (const MappingRow &row : lookUpMapping(m_armed->entry)) {
        if (!row.isSkipped() && !names.contains(row.fieldName))
            names.append(row.fieldName);
    }
    return names;
}

void SubmissionWatcher::onFormSent(const QStringList &fieldNames, bool navigates)
{
    if (m_awaiting)
        return;
    if (!m_armed) {
        Q_EMIT formIgnored();
        return;
    }
    QSet<QString> wanted;
    for (const QString &name : mappingFields())
        wanted.insert(folded(name));
    Awaiting awaiting;
    for (const QString &name : fieldNames) {
        if (wanted.contains(folded(name)))
            awaiting.sent.insert(folded(name));
    }
    if (awaiting.sent.isEmpty()) {
        Q_EMIT formIgnored();
        return;
    }
    awaiting.navigated = navigates;
    m_awaiting = awaiting;
    m_deadline.start();
    if (!navigates)
        m_poll.start();
    else if (!m_loading && m_loadStarted.isValid() && m_loadStarted.elapsed() < NavigationReportMs) {
        // Its answer has loaded already.
        m_awaiting->failed = m_loadFailed;
        m_settle.start();
    }
}

void SubmissionWatcher::onLoadingChanged(const QWebEngineLoadingInfo &info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        m_loading = true;
        m_loadStarted.start();
        // Another entry's page is loading in place of the armed one's.
        if (m_pending && m_armed && m_armed->entry.url != m_pending->url && m_fill
            && m_fill->pageToFill() == info.url()) {
            stopAwaiting();
            m_armed.reset();
        }
        if (!m_awaiting)
            break;
        // The answer is the next document: the sent form's page says nothing more.
        m_awaiting->navigated = true;
        m_poll.stop();
        m_settle.stop();
        break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
    case QWebEngineLoadingInfo::LoadFailedStatus:
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        m_loading = m_page && m_page->isLoading();
        // An error page or a server's error answer shows no form, but it is no sign of a submission.
        m_loadFailed = info.status() == QWebEngineLoadingInfo::LoadFailedStatus;
        if (m_awaiting && m_awaiting->navigated && !m_loading) {
            m_awaiting->failed = m_loadFailed;
            m_settle.start();
        }
        break;
    }
}

void SubmissionWatcher::onUrlChanged(const QUrl &url)
{
    // While an answer is awaited, a page on another site is that answer.
    if (!m_armed || m_awaiting)
        return;
    if (!SameSite::matches(m_armed->page, url))
        m_armed.reset();
}

void SubmissionWatcher::ask(bool final)
{
    if (!m_awaiting)
        return;
    // The final question's answer must not be outrun by a poll's.
    if (final)
        m_poll.stop();
    const int question = ++m_question;
    m_watch->inspect(mappingFields(), [self = QPointer(this), question, final](const FormAnswer &answer) {
        if (self && question == self->m_question)
            self->decide(answer, final);
    });
}

void SubmissionWatcher::decide(const FormAnswer &answer, bool final)
{
    if (!m_awaiting || !m_armed)
        return;
    if (!answer.known) {
        // Without an answer from the page nothing is marked; the deadline ends the wait.
        if (final && !m_deadline.isActive())
            stopAwaiting();
        return;
    }
    if (m_awaiting->failed) {
        stopAwaiting();
        Q_EMIT answerFailed();
        return;
    }
    if (answer.shownFields.isEmpty()) {
        const QString entryUrl = m_armed->entry.url;
        const QUrl where = m_page ? m_page->url() : QUrl();
        stopAwaiting();
        m_armed.reset();
        Q_EMIT submitted(entryUrl, where);
        return;
    }
    // A form still on show decides only once the answer is complete.
    if (!final)
        return;
    bool sameForm = false;
    for (const QString &name : answer.shownFields)
        sameForm = sameForm || m_awaiting->sent.contains(folded(name));
    const bool onSite = m_page && SameSite::matches(m_armed->page, m_page->url());
    if (sameForm || !onSite || m_armed->step >= MaxSteps) {
        stopAwaiting();
        Q_EMIT formReturned(answer.errorText);
        return;
    }
    stopAwaiting();
    ++m_armed->step;
    // The step's lists and radio groups (the category) are filled with its text fields.
    const QStringList empty = answer.emptyFields + answer.emptyChoices;
    if (m_fill && !empty.isEmpty())
        m_fill->fillStep(m_armed->entry, m_profile ? m_profile() : BlogProfile{}, empty, m_armed->step);
}

void SubmissionWatcher::stopAwaiting()
{
    m_awaiting.reset();
    m_deadline.stop();
    m_poll.stop();
    m_settle.stop();
    ++m_question;
}
