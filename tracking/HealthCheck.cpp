#include "HealthCheck.h"

#include "FieldLookup.h"
#include "HealthCheckPage.h"
#include "LocalPageGuard.h"
#include "PageModel.h"

#include <QCoreApplication>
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
    LocalPageGuard::install(m_profile);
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

void HealthCheck::start(const AgregatorList &catalogue)
{
    if (m_running)
        cancel();
    m_catalogue = catalogue;
    m_entries = catalogue.entries();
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
    for (auto &[id, job] : jobs)
        dropPage(job->page);
    m_running = false;
    m_nextIndex = int(m_entries.size());
    Q_EMIT finished(true);
}

void HealthCheck::launchMore()
{
    while (m_running && int(m_jobs.size()) < m_parallel && m_nextIndex < m_entries.size())
        launch(m_nextIndex++);
    if (m_running && m_jobs.empty() && m_nextIndex >= m_entries.size()) {
        m_running = false;
        Q_EMIT finished(false);
    }
}

void HealthCheck::launch(int index)
{
    const quint64 id = m_nextId++;
    const QUrl url = m_catalogue.pageUrl(m_entries.at(index));
    if (!url.isValid()) {
        auto job = std::make_unique<Job>();
        job->index = index;
        m_jobs.emplace(id, std::move(job));
        HealthCheckResult result;
        result.outcome = HealthCheckResult::Outcome::NetworkError;
        result.errorText = QCoreApplication::translate("HealthCheck", "адрес неверен");
        // Reported from the event loop, so a catalogue of bad addresses does not recurse through launchMore.
        QTimer::singleShot(0, this, [this, id, result] { complete(id, result); });
        return;
    }

    auto *page = new HealthCheckPage(m_profile, this);
    ++m_livePages;
    connect(page, &QObject::destroyed, this, [this] { --m_livePages; });
    auto job = std::make_unique<Job>();
    job->index = index;
    job->page = page;
    job->pageModel = new PageModel(page, page);
    job->requested = url;
    if (m_lookup)
        m_lookup->prepare(*job->pageModel);
    m_jobs.emplace(id, std::move(job));

    connect(page, &QWebEnginePage::loadingChanged, this, [this, id](const QWebEngineLoadingInfo &info) {
        onLoadingChanged(id, info.status(), info.errorDomain(), info.errorCode(), info.errorString());
    });
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            [this, id](QWebEnginePage::RenderProcessTerminationStatus, int) {
                HealthCheckResult result;
                result.outcome = HealthCheckResult::Outcome::NetworkError;
                result.errorText = QCoreApplication::translate("HealthCheck", "процесс страницы завершился");
                complete(id, result);
            });
    auto *limit = new QTimer(page);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, this, [this, id] { onTimeout(id); });
    limit->start(m_timeLimitMs);
    m_jobs.at(id)->started.start();
    page->load(url);
}

void HealthCheck::onLoadingChanged(quint64 id, int status, int domain, int code, const QString &error)
{
    const auto it = m_jobs.find(id);
    // Once the page has loaded, whatever it loads next (a frame, its own navigation) leaves the result to
    // the field look-up and the time limit.
    if (it == m_jobs.end() || it->second->loaded)
        return;
    Job &job = *it->second;
    HealthCheckResult result;
    switch (status) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        return;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        result.outcome = HealthCheckResult::Outcome::NetworkError;
        result.errorText = QCoreApplication::translate("HealthCheck", "загрузка прервана");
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
    m_lookup->lookUp(*job.pageModel, m_entries.at(job.index),
                     [self = QPointer(this), id](const QList<FieldFinding> &found) {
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
                         // The page may still draw its form; the time limit ends the wait with the last findings.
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
    if (const Job &job = *it->second; job.loaded && job.lastFound) {
        result.outcome = HealthCheckResult::Outcome::Opens;
        result.fields = *job.lastFound;
    } else {
        result.outcome = HealthCheckResult::Outcome::TimedOut;
    }
    complete(id, result);
}

void HealthCheck::complete(quint64 id, HealthCheckResult result)
{
    const auto it = m_jobs.find(id);
    if (it == m_jobs.end())
        return;
    const std::unique_ptr<Job> job = std::move(it->second);
    m_jobs.erase(it);
    dropPage(job->page);

    result.index = job->index;
    result.elapsedMs = job->started.isValid() ? int(job->started.elapsed()) : 0;
    result.url = m_entries.at(job->index).url;
    result.name = m_entries.at(job->index).name;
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
