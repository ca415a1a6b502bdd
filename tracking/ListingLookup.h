#pragma once

#include "FieldLookup.h"

#include <QStringList>

// The listing check's look at a loaded listing page, in the health check's terms: one finding for the key
// listing_url, found when the page's links or text show one of the addresses (the blog's and the feed's),
// missing otherwise. Missing makes the health check look again until its time limit, so a page that draws
// its list by script is looked at once it has settled.
class ListingLookup final : public FieldLookup
{
public:
    static constexpr int MaxLinks = 20000;
    static constexpr int MaxText = 4 * 1024 * 1024;

    explicit ListingLookup(QStringList addresses);

    void lookUp(PageModel &page, const TRSSAgregator &entry, Done done) override;

private:
    QStringList m_addresses;
};
