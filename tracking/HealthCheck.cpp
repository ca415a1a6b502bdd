#include "HealthCheck.h"

#include "FieldLookup.h"
#include "FillCommands.h"
#include "HealthCheckPage.h"
#include "PageModel.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// How often a loaded page is asked again for fields it lacked: soon at first, as a form drawn by a script
// usually comes within a second, then less often, so a page that really lacks a name costs little.
constexpr int FirstRetryMs = 250;
constexpr int LongestRetryMs = 2000;

// "/add" and "/add/" are one page to the user; servers redirect between them all the time.
QString pathOf(const QUrl &url)
{
    QString path = url.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

struct HealthCheck::Job
{
    int index = -1;
    QElapsedTimer started;
    QPointer<QWebEnginePage> page;
    PageModel *pageModel = nullptr;
    QUrl requested;
    // Signals of the page before this job's own load started belong to what the page showed before.
    bool loadStarted = false;
    // A page that timed out or lost its renderer is not given the next entry.
    bool pageBroken = false;
    QTimer *limit = nullptr; // a child of the check, not of the page, which outlives the job
    QList<QMetaObject::Connection> connections;
    // After the page's load: its fields are looked up, and again while some are missing.
    bool loaded = false;
    bool lookUpRunning = false;
    int retryMs = FirstRetryMs;
    std::optional<QList<FieldFinding>> lastFound;
};

HealthCheck::HealthCheck(QObject *parent)
    : QObject(parent)
    , m_ownProfile(std::make_unique<QWebEngineProfile>())
    , m_profile(m_ownProfile.get())
{
    Q_ASSERT(m_profile->isOffTheRecord());
}

HealthCheck::HealthCheck(QWebEngineProfile *profile, QObject *parent)
    : QObject(parent)
    , m_profile(profile)
{
}

HealthCheck::~HealthCheck()
{
    m_jobs.clear();
    // The pages are children of this object; they must go before the profile they were made with.
    const QList<QWebEnginePage *> pages = findChildren<QWebEnginePage *>(Qt::FindDirectChildrenOnly);
    qDeleteAll(pages);
}

bool HealthCheck::movedElsewhere(const QUrl &requested, const QUrl &final)
{
    if (!final.isValid() || final.isEmpty())
        return false;
    return requested.host().compare(final.host(), Qt::CaseInsensitive) != 0 || pathOf(requested) != pathOf(final);
}

void HealthCheck::start(const QList<TRSSAgregator> &entries)
{
    if (m_running)
        cancel();
    m_entries = entries;
    m_nextIndex = 0;
    m_completed = 0;
    m_running = true;
    Q_EMIT progress(0, total());
    launchMore();
}

void HealthCheck::cancel()
{
    if (!m_running)
        return;
    auto jobs = std::exchange(m_jobs, {});
    for (auto &[id, job] : jobs) {
        dropPage(job->page);
        if (job->limit)
            job->limit->deleteLater();
    }
    dropIdlePages();
    m_running = false;
    m_nextIndex = int(m_entries.size());
    Q_EMIT finished(true);
}

void HealthCheck::launchMore()
{
    while (m_running && int(m_jobs.size()) < m_parallel && m_nextIndex < m_entries.size())
        launch(m_nextIndex++);
    if (m_nextIndex >= m_entries.size())
        dropIdlePages();
    if (m_running && m_jobs.empty() && m_nextIndex >= m_entries.size()) {
        m_running = false;
        Q_EMIT finished(false);
    }
}

void HealthCheck::dropIdlePages()
{
    for (const QPointer<QWebEnginePage> &page : std::exchange(m_idlePages, {}))
        dropPage(page);
}

void HealthCheck::launch(int index)
{
    const quint64 id = m_nextId++;
    const QUrl url = FillCommands::siteUrl(m_entries.at(index).url);
    if (!url.isValid()) {
        auto job = std::make_unique<Job>();
        job->index = index;
        m_jobs.emplace(id, std::move(job));
        HealthCheckResult result;
        result.outcome = HealthCheckResult::Outcome::NetworkError;
        result.errorText = u"адрес неверен"_s;
        // Reported from the event loop, so a catalogue of bad addresses does not recurse through launchMore.
        QTimer::singleShot(0, this, [this, id, result] { complete(id, result); });
        return;
    }

    QWebEnginePage *page = takeIdlePage();
    auto job = std::make_unique<Job>();
    job->index = index;
    job->page = page;
    job->pageModel = page->findChild<PageModel *>(QString(), Qt::FindDirectChildrenOnly);
    job->requested = url;
    job->connections = {
        connect(page, &QWebEnginePage::loadingChanged, this,
                [this, id](const QWebEngineLoadingInfo &info) {
                    onLoadingChanged(id, info.status(), info.errorDomain(), info.errorCode(), info.errorString());
                }),
        connect(page, &QWebEnginePage::renderProcessTerminated, this,
                [this, id](QWebEnginePage::RenderProcessTerminationStatus, int) {
                    if (const auto it = m_jobs.find(id); it != m_jobs.end())
                        it->second->pageBroken = true;
                    HealthCheckResult result;
                    result.outcome = HealthCheckResult::Outcome::NetworkError;
                    result.errorText = u"процесс страницы завершился"_s;
                    complete(id, result);
                }),
    };
    job->limit = new QTimer(this);
    job->limit->setSingleShot(true);
    connect(job->limit, &QTimer::timeout, this, [this, id] { onTimeout(id); });
    job->limit->start(m_timeLimitMs);
    job->started.start();
    m_jobs.emplace(id, std::move(job));
    page->load(url);
}

QWebEnginePage *HealthCheck::takeIdlePage()
{
    while (!m_idlePages.isEmpty()) {
        if (QWebEnginePage *page = m_idlePages.takeLast())
            return page;
    }
    auto *page = new HealthCheckPage(m_profile, this);
    new PageModel(page, page);
    ++m_livePages;
    connect(page, &QObject::destroyed, this, [this] { --m_livePages; });
    return page;
}

void HealthCheck::onLoadingChanged(quint64 id, int status, int domain, int code, const QString &error)
{
    const auto it = m_jobs.find(id);
    // Once the page has loaded, whatever it loads next (a frame, its own navigation) leaves the result to
    // the field look-up and the time limit.
    if (it == m_jobs.end() || it->second->loaded)
        return;
    Job &job = *it->second;
    if (status == QWebEngineLoadingInfo::LoadStartedStatus) {
        job.loadStarted = true;
        return;
    }
    if (!job.loadStarted)
        return;
    HealthCheckResult result;
    switch (status) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        return;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        result.outcome = HealthCheckResult::Outcome::NetworkError;
        result.errorText = u"загрузка прервана"_s;
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        if (domain == QWebEngineLoadingInfo::HttpStatusCodeDomain) {
            result.outcome = HealthCheckResult::Outcome::HttpError;
            result.httpCode = code;
        } else {
            result.outcome = HealthCheckResult::Outcome::NetworkError;
            result.errorText = error;
        }
        break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        if (job.page && movedElsewhere(job.requested, job.page->url())) {
            result.outcome = HealthCheckResult::Outcome::Redirects;
            result.finalUrl = job.page->url();
            break;
        }
        result.outcome = HealthCheckResult::Outcome::Opens;
        if (!m_lookup || !job.pageModel)
            break;
        job.loaded = true;
        lookUpFields(id);
        return;
    }
    complete(id, result);
}

void HealthCheck::lookUpFields(quint64 id)
{
    const auto it = m_jobs.find(id);
    if (it == m_jobs.end() || it->second->lookUpRunning)
        return;
    Job &job = *it->second;
    job.lookUpRunning = true;
    // Fields inside frames are found as soon as the look-up searches frames; nothing here needs to change.
    m_lookup->lookUp(*job.pageModel, m_entries.at(job.index), [self = QPointer(this), id](const QList<FieldFinding> &found) {
        if (!self)
            return;
        const auto it = self->m_jobs.find(id);
        if (it == self->m_jobs.end())
            return;
        Job &job = *it->second;
        job.lookUpRunning = false;
        job.lastFound = found;
        const bool anyMissing = std::any_of(found.begin(), found.end(), [](const FieldFinding &f) {
            return f.kind == FieldFinding::Kind::Missing;
        });
        if (!anyMissing || !job.page) {
            HealthCheckResult result;
            result.outcome = HealthCheckResult::Outcome::Opens;
            result.fields = found;
            self->complete(id, result);
            return;
        }
        // The page may still draw its form; the time limit ends the wait and reports what was found last.
        QTimer::singleShot(job.retryMs, job.page, [self, id] {
            if (self)
                self->lookUpFields(id);
        });
        job.retryMs = std::min(job.retryMs * 2, LongestRetryMs);
    });
}

void HealthCheck::onTimeout(quint64 id)
{
    const auto it = m_jobs.find(id);
    if (it == m_jobs.end())
        return;
    HealthCheckResult result;
    Job &job = *it->second;
    if (job.loaded && job.lastFound) {
        result.outcome = HealthCheckResult::Outcome::Opens;
        result.fields = *job.lastFound;
    } else {
        result.outcome = HealthCheckResult::Outcome::TimedOut;
    }
    // A page whose load or look-up did not answer may be stuck; the next entry gets a fresh one.
    job.pageBroken = !job.loaded || job.lookUpRunning;
    complete(id, result);
}

void HealthCheck::complete(quint64 id, HealthCheckResult result)
{
    const auto it = m_jobs.find(id);
    if (it == m_jobs.end())
        return;
    const std::unique_ptr<Job> job = std::move(it->second);
    m_jobs.erase(it);
    for (const QMetaObject::Connection &c : std::as_const(job->connections))
        disconnect(c);
    // Often called from the timer's own signal.
    if (job->limit)
        job->limit->deleteLater();
    // The next entry loads in the same page: its renderer stays up for it instead of a new one starting
    // while the old one winds down, which is what the check's memory peaks on.
    if (job->page && !job->pageBroken && m_running)
        m_idlePages.append(job->page);
    else
        dropPage(job->page);

    result.index = job->index;
    result.elapsedMs = job->started.isValid() ? int(job->started.elapsed()) : 0;
    result.url = m_entries.at(job->index).url;
    ++m_completed;
    Q_EMIT resultReady(result);
    Q_EMIT progress(m_completed, total());
    launchMore();
}

void HealthCheck::dropPage(QWebEnginePage *page)
{
    if (!page)
        return;
    // Often called from the page's own signals, so the page goes once they have returned. Whatever it
    // still sends meanwhile finds no job and is ignored.
    page->deleteLater();
}
