/*
 * Runs a script in the loaded page to collect its links and text, then has ListingMatch search
 * them for the blog's addresses. The answer goes to the health check through done as one finding,
 * whose name is the matched address.
 */
#include "ListingLookup.h"

#include "CatalogueKeys.h"
#include "ListingMatch.h"
#include "PageModel.h"

#include <QJsonObject>
#include <QVariantMap>

using namespace Qt::StringLiterals;

ListingLookup::ListingLookup(QStringList addresses)
    : m_addresses(std::move(addresses))
{
}

void ListingLookup::lookUp(PageModel &page, const TRSSAgregator &entry, Done done)
{
    const QJsonObject args{{u"maxLinks"_s, MaxLinks}, {u"maxText"_s, MaxText}};
    // The address as put together from the catalogue and as loaded: what a search page was asked is in both.
    QList<QUrl> listing{QUrl(entry.url)};
    if (page.page())
        listing.append(page.page()->url());
    // The lambda owns its copies of the addresses and the listing, and done is moved in, so it
    // needs neither this object nor the locals when the script's result arrives.
    auto look = [addresses = m_addresses, listing, done = std::move(done)](const QVariant &result) {
        const QVariantMap map = result.toMap();
        const QString found = ListingMatch::find(addresses, map.value(u"links"_s).toStringList(),
                                                 map.value(u"text"_s).toString(), listing);
        FieldFinding finding;
        finding.catalogueField = CatalogueKeys::of(CatalogueRole::ListingUrl).key;
        finding.name = found;
        finding.kind = found.isEmpty() ? FieldFinding::Kind::Missing : FieldFinding::Kind::TextField;
        done({finding});
    };
    page.runScript(u"listingLinks"_s, args, std::move(look));
}
