#pragma once

#include <QString>
#include <QStringList>

// Whether a directory's listing page shows the blog: the blog's or the feed's address among the page's
// links or in its text. Addresses are compared without their scheme, a leading "www.", a closing "/" and
// the case of the host, so "https://www.blog.example/" and "blog.example" are one address. A link that
// carries the address in its query (a directory's "go to" link) counts too, and so does a link to a page
// below the address.
namespace ListingMatch {

// "blog.example/feed": what the comparison looks for; empty for an empty address.
QString normalized(const QString &address);

// The first of `addresses` that `links` or `text` show, or an empty string when none does.
QString find(const QStringList &addresses, const QStringList &links, const QString &text);

} // namespace ListingMatch
