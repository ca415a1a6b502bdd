#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// Whether a directory's listing page shows the blog: the blog's or the feed's address among the page's
// links or in its text. Addresses are compared without their scheme, a leading "www.", a closing "/" and
// the case of the host, so "https://www.blog.example/" and "blog.example" are one address. A link that
// carries the address in its query (a directory's "go to" link) counts too, and so does a link to a page
// below the address.
//
// A search page given the address in its own address ("search?q={url}") shows it back whether it found
// anything or not: in its text ("По запросу «…» ничего не найдено") and in the links to its other pages.
// Whatever value of the listing address carries one of the addresses is that query; its echo is left out of
// the text, and so is the query from links to the listing's host (the item of the same name, or the path
// segment at the same place).
namespace ListingMatch {

// "blog.example/feed": what the comparison looks for; empty for an empty address.
QString normalized(const QString &address);

// The first of `addresses` that `links` or `text` show, or an empty string when none does. `listing` holds
// the listing page's address, as asked for and as loaded.
QString find(const QStringList &addresses, const QStringList &links, const QString &text,
             const QList<QUrl> &listing = {});

} // namespace ListingMatch
