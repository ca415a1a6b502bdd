#pragma once

#include "AgregatorList.h"
#include "HealthCheckResult.h"
#include "TRSSAgregator.h"

#include <QList>
#include <QObject>

#include <map>
#include <memory>

class FieldLookup;
class QWebEnginePage;
class QUrl;
class QWebEngineProfile;

// Checks every page of a catalogue without showing it: each entry's page is loaded in an offscreen page,
// a few at a time, and its field names are looked up. A page that has not answered within the time limit
// is abandoned and counted as timed out. A page that ends on another host or path (a login page) is
// reported as a redirect. Fields a page draws after its load are waited for, up to the time limit, before
// they count as missing. Results arrive in the order the pages finish.
class HealthCheck final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HealthCheck)

public:
    static constexpr int DefaultTimeLimitMs = 20000;
    static constexpr int DefaultParallel = 3;

    // Pages go into an off-the-record profile of the check's own: nothing a checked page stores reaches the
    // disk or the browser's profile, and all of it goes with the check.
    explicit HealthCheck(QObject *parent = nullptr);
    explicit HealthCheck(QWebEngineProfile *profile, QObject *parent = nullptr);
    ~HealthCheck() override;

    QWebEngineProfile *profile() const { return m_profile; }

    // Whether a page asked for at `requested` that ended at `final` went elsewhere: another host or another
    // path. A change of scheme alone (http to https), of the query or of a closing "/" is not.
    static bool movedElsewhere(const QUrl &requested, const QUrl &final);

    // Both take effect for the pages started afterwards.
    void setTimeLimit(int ms) { m_timeLimitMs = ms; }
    int timeLimit() const { return m_timeLimitMs; }
    void setParallel(int pages) { m_parallel = qMax(1, pages); }
    // Without a look-up, results carry no field findings.
    void setFieldLookup(std::shared_ptr<FieldLookup> lookup) { m_lookup = std::move(lookup); }

    // Starts checking the catalogue's entries; a check still running is cancelled first.
    void start(const AgregatorList &catalogue);
    // Abandons every page still loading; no result arrives for them.
    void cancel();

    bool isRunning() const { return m_running; }
    int total() const { return int(m_entries.size()); }
    int completed() const { return m_completed; }
    // Offscreen pages made by this check that still exist.
    int livePages() const { return m_livePages; }

Q_SIGNALS:
    void resultReady(const HealthCheckResult &result);
    void progress(int completed, int total);
    void finished(bool cancelled);

private:
    struct Job;

    void launchMore();
    void launch(int index);
    void onLoadingChanged(quint64 id, int status, int domain, int code, const QString &error);
    void onTimeout(quint64 id);
    void lookUpFields(quint64 id);
    void complete(quint64 id, HealthCheckResult result);
    void dropPage(QWebEnginePage *page);

    std::unique_ptr<QWebEngineProfile> m_ownProfile;
    QWebEngineProfile *m_profile;
    std::shared_ptr<FieldLookup> m_lookup;
    int m_timeLimitMs = DefaultTimeLimitMs;
    int m_parallel = DefaultParallel;

    AgregatorList m_catalogue;
    QList<TRSSAgregator> m_entries;
    int m_nextIndex = 0;
    int m_completed = 0;
    bool m_running = false;
    quint64 m_nextId = 1;
    std::map<quint64, std::unique_ptr<Job>> m_jobs;
    int m_livePages = 0;
};
