/*
 * Fetches a blog page and its feed in parallel and gathers findings about both into one list.
 * start() sets up two AddressFetch objects and counts the running ones in m_pending; each reports
 * to onFetched(), which waits for the count to reach zero and then builds the list. Addresses that
 * cannot be fetched become findings at once but are delivered with the rest.
 */
#include "FeedCheck.h"

#include "AddressFetch.h"
#include "FeedDocument.h"
#include "FeedReport.h"
#include "PageAddress.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QTimer>

using namespace Qt::StringLiterals;
using Severity = FeedFinding::Severity;

FeedCheck::FeedCheck(QObject *parent)
    : QObject(parent)
    , m_network(std::make_unique<QNetworkAccessManager>())
{
}

FeedCheck::~FeedCheck() = default;

void FeedCheck::start(const Input &input)
{
    m_input = input;
    m_findings.clear();
    m_hubs.clear();
    m_addressProblems.clear();
    // Replacing a fetch destroys the old one, whose destructor aborts its request, so its result
    // cannot reach this check.
    m_blog = std::make_unique<AddressFetch>(m_network.get(), m_timeLimitMs);
    m_feed = std::make_unique<AddressFetch>(m_network.get(), m_timeLimitMs);
    m_pending = 0;

    const auto begin = [this](AddressFetch *fetch, const QString &label, const QString &address) {
        const QUrl url = PageAddress::resolve(address, m_input.folder);
        if (address.trimmed().isEmpty()) {
            m_addressProblems.append(
                {Severity::Error, QCoreApplication::translate("FeedCheck", "%1 не указан").arg(label)});
            return;
        }
        if (!url.isValid()) {
            m_addressProblems.append(
                {Severity::Error,
                 QCoreApplication::translate("FeedCheck", "%1 не годится: «%2» (нужен http, https или файл)")
                     .arg(label, address.trimmed().left(200))});
            return;
        }
        // Counted only for an address that is really fetched, so a rejected one does not hold up
        // the result.
        ++m_pending;
        connect(fetch, &AddressFetch::finished, this, &FeedCheck::onFetched);
        fetch->start(url);
    };
    begin(m_blog.get(), QCoreApplication::translate("FeedCheck", "Адрес блога"), input.blogAddress);
    begin(m_feed.get(), QCoreApplication::translate("FeedCheck", "Адрес ленты"), input.feedAddress);
    // Nothing to fetch: finish from the event loop all the same, as a caller connected after start expects.
    if (m_pending == 0) {
        ++m_pending;
        QTimer::singleShot(0, this, &FeedCheck::onFetched);
    }
}

// Destroying the fetches aborts them without a finished signal. With m_pending at 0, isRunning()
// is false and a timer call still queued by start() is ignored.
void FeedCheck::cancel()
{
    m_blog.reset();
    m_feed.reset();
    m_pending = 0;
}

void FeedCheck::onFetched()
{
    // Zero means cancelled, and the fetches are gone then. With two fetches the first call takes 2
    // to 1 and returns; the second reaches 0 and goes on.
    if (m_pending == 0 || --m_pending > 0)
        return;
    const AddressFetch::Outcome &blog = m_blog->outcome();
    const AddressFetch::Outcome &feed = m_feed->outcome();
    // `requested` is filled in only when a fetch starts, so it is empty for an address that
    // start() rejected.
    const bool blogFetched = !blog.requested.isEmpty();
    const bool feedFetched = !feed.requested.isEmpty();

    m_findings = m_addressProblems;
    m_hubs.clear();
    if (blogFetched)
        m_findings += FeedReport::addressFindings(QCoreApplication::translate("FeedCheck", "Адрес блога"), blog);
    if (feedFetched) {
        m_findings += FeedReport::addressFindings(QCoreApplication::translate("FeedCheck", "Адрес ленты"), feed);
        if (feed.ok()) {
            m_findings += FeedReport::documentFindings(feed, blogFetched ? blog.requested : QUrl(), m_input.title);
            if (const Result<FeedDocument> document = FeedDocument::parse(feed.body)) {
                // Relative hub addresses are resolved against the address reached after redirects.
                for (const QString &hub : document->hubs)
                    m_hubs.append(feed.final.resolved(QUrl(hub)));
            }
        }
    }
    // The page must have been read, but the feed need not have been: only its address is looked
    // for.
    if (blogFetched && blog.ok() && feedFetched)
        m_findings += FeedReport::announcementFindings(blog, feed.requested);
    Q_EMIT finished(m_findings);
}
