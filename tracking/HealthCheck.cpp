#include "HealthCheck.h"

#include "FieldLookup.h"
#include "HealthCheckPage.h"
#include "PageModel.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWebEngineLoadingInfo>

using namespace Qt::StringLiterals;

struct HealthCheck::Job
{
    int index = -1;
    QElapsedTimer started;
    QPointer<QWebEnginePage> page;
    PageModel *pageModel = nullptr;
    bool lookingUp = false;
};

HealthCheck::HealthCheck(QWebEngineProfile *profile, QObject *parent)
    : QObject(parent)
    , m_profile(profile)
{
}

HealthCheck::~HealthCheck()
{
    // Pages are children of this object and go with it; only the bookkeeping needs clearing.
    m_jobs.clear();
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
        m_jobs.emplace(id, std::make_unique<Job>(Job{index, {}, nullptr, nullptr}));
        HealthCheckResult result;
        result.outcome = HealthCheckResult::Outcome::NetworkError;
        result.errorText = u"адрес неверен"_s;
        // Reported from the event loop, so a catalogue of bad addresses does not recurse through launchMore.
        QTimer::singleShot(0, this, [this, id, result] { complete(id, result); });
        return;
    }

    auto *page = new HealthCheckPage(m_profile, this);
    ++m_livePages;
    connect(page, &QObject::destroyed, this, [this] { --m_livePages; });
    auto job = std::make_unique<Job>(Job{index, {}, page, new PageModel(page, page)});
    m_jobs.emplace(id, std::move(job));

    connect(page, &QWebEnginePage::loadingChanged, this, [this, id](const QWebEngineLoadingInfo &info) {
        onLoadingChanged(id, info.status(), info.errorDomain(), info.errorCode(), info.errorString());
    });
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            [this, id](QWebEnginePage::RenderProcessTerminationStatus, int) {
                HealthCheckResult result;
                result.outcome = HealthCheckResult::Outcome::NetworkError;
                result.errorText = u"процесс страницы завершился"_s;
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
    if (it == m_jobs.end() || it->second->lookingUp)
        return;
    Job &job = *it->second;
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
    case QWebEngineLoadingInfo::LoadSucceededStatus: {
        result.outcome = HealthCheckResult::Outcome::Opens;
        const TRSSAgregator &entry = m_entries.at(job.index);
        if (!m_lookup || !job.pageModel) {
            break;
        }
        job.lookingUp = true;
        m_lookup->lookUp(*job.pageModel, entry, [self = QPointer(this), id, result](const QList<FieldFinding> &found) {
            if (!self)
                return;
            HealthCheckResult withFields = result;
            withFields.fields = found;
            self->complete(id, withFields);
        });
        return;
    }
    }
    complete(id, result);
}

void HealthCheck::onTimeout(quint64 id)
{
    HealthCheckResult result;
    result.outcome = HealthCheckResult::Outcome::TimedOut;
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
