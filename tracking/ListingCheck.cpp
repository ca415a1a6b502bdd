/*
 * Checks directories for the blog by running a HealthCheck over copies of the catalogue entries
 * whose url is the listing page. start() fills m_entries and m_pages in the same order as the
 * copies it hands over, so the index in a HealthCheckResult leads back to the entry and its page.
 * onResult() turns each such result into found, not found or failed and emits it, while progress
 * and finished are passed on unchanged.
 */
#include "ListingCheck.h"

#include "AgregatorList.h"
#include "HealthCheck.h"
#include "ListingAddress.h"
#include "ListingLookup.h"

#include <QCoreApplication>
#include <QLocale>

using namespace Qt::StringLiterals;

QString ListingCheck::Result::text() const
{
    switch (outcome) {
    case Outcome::Found:
        return QCoreApplication::translate("ListingCheck", "найдено: %1").arg(detail);
    case Outcome::NotFound:
        return QCoreApplication::translate("ListingCheck", "не найдено на %1")
            .arg(QLocale().toString(day, QLocale::ShortFormat));
    case Outcome::Failed:
        break;
    }
    return QCoreApplication::translate("ListingCheck", "страница не открылась: %1").arg(detail);
}

ListingCheck::ListingCheck(QObject *parent)
    : QObject(parent)
    , m_check(new HealthCheck(this))
{
    connect(m_check, &HealthCheck::resultReady, this, &ListingCheck::onResult);
    connect(m_check, &HealthCheck::progress, this, &ListingCheck::progress);
    connect(m_check, &HealthCheck::finished, this, &ListingCheck::finished);
}

ListingCheck::~ListingCheck() = default;

void ListingCheck::start(const QList<TRSSAgregator> &entries, const QString &folder, const BlogProfile &profile)
{
    m_entries.clear();
    m_pages.clear();
    QList<TRSSAgregator> pages;
    for (const TRSSAgregator &entry : entries) {
        if (entry.listing_url.trimmed().isEmpty())
            continue;
        m_entries.append(entry);
        TRSSAgregator page = entry;
        // Only the copy gets the listing address as its url; m_entries keeps the entry's own url,
        // which onResult() reports as the key for its status.
        page.url = ListingAddress::expand(entry.listing_url, profile);
        pages.append(page);
    }
    const AgregatorList listing(pages, folder);
    for (const TRSSAgregator &page : pages) {
        // Recorded as opened: a relative address would mean nothing away from the settings folder.
        const QUrl opened = listing.pageUrl(page);
        // An address is appended even when pageUrl() gives none that is valid, because a skipped
        // one would shift m_pages against m_entries.
        m_pages.append(opened.isValid() ? opened.toDisplayString() : page.url);
    }
    QStringList addresses;
    // The blog's address goes before the feed's: the lookup returns the first one shown, so a page
    // with both is reported with the blog's.
    for (const QString &address : {profile.url, profile.rssUrl}) {
        if (!address.trimmed().isEmpty())
            addresses.append(address.trimmed());
    }
    m_check->setFieldLookup(std::make_shared<ListingLookup>(addresses));
    m_check->start(listing);
}

void ListingCheck::cancel()
{
    m_check->cancel();
}

bool ListingCheck::isRunning() const
{
    return m_check->isRunning();
}

void ListingCheck::onResult(const HealthCheckResult &checked)
{
    if (checked.index < 0 || checked.index >= m_entries.size())
        return;
    Result result;
    result.index = checked.index;
    result.url = m_entries.at(checked.index).url;
    result.name = m_entries.at(checked.index).name;
    result.page = m_pages.at(checked.index);
    result.day = QDate::currentDate();
    // The fields are looked at only for a page that opened, so a page that failed to open is not
    // reported as one without the blog.
    if (checked.outcome != HealthCheckResult::Outcome::Opens) {
        result.outcome = Result::Outcome::Failed;
        result.detail = checked.outcomeText(m_check->timeLimit());
    } else if (!checked.fields.isEmpty() && checked.fields.first().kind != FieldFinding::Kind::Missing) {
        result.outcome = Result::Outcome::Found;
        // ListingLookup gives a single finding and puts the matched address in its name, which
        // becomes the detail shown to the user.
        result.detail = checked.fields.first().name;
    } else {
        result.outcome = Result::Outcome::NotFound;
    }
    Q_EMIT resultReady(result);
}
