#pragma once

#include "BlogProfile.h"
#include "TRSSAgregator.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

class HealthCheck;
struct HealthCheckResult;

// Finds out whether directories list the blog: each entry's listing page (its listing_url with the profile
// put in) is opened by the health check's offscreen machinery, a few at a time and each within the time
// limit, and looked at for the blog's or the feed's address once it has settled.
class ListingCheck final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListingCheck)

public:
    struct Result
    {
        enum class Outcome {
            Found,
            NotFound,
            // The page did not open: an HTTP error, no answer, an address that is refused.
            Failed,
        };

        int index = -1;
        // The catalogue entry's url, which its status is kept under.
        QString url;
        // The directory's name.
        QString name;
        // The listing page as opened.
        QString page;
        Outcome outcome = Outcome::Failed;
        // For Found: the address the page showed. For Failed: why.
        QString detail;
        QDate day;

        // "найдено: <address>", "не найдено на 16.12.2026", or why the page did not open.
        QString text() const;
    };

    explicit ListingCheck(QObject *parent = nullptr);
    ~ListingCheck() override;

    HealthCheck *healthCheck() const { return m_check; }

    // Checks `entries` that have a listing_url; `folder` resolves relative addresses as the catalogue's.
    // A check still running is cancelled first.
    void start(const QList<TRSSAgregator> &entries, const QString &folder, const BlogProfile &profile);
    void cancel();
    bool isRunning() const;
    int total() const { return int(m_entries.size()); }

Q_SIGNALS:
    void resultReady(const ListingCheck::Result &result);
    void progress(int completed, int total);
    void finished(bool cancelled);

private:
    void onResult(const HealthCheckResult &result);

    HealthCheck *m_check;
    QList<TRSSAgregator> m_entries;
    QStringList m_pages;
};
