#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

// The feeds a blog page announces for autodiscovery: its <link rel="alternate"> elements of type
// application/rss+xml or application/atom+xml, their hrefs resolved against the page (and its <base>).
namespace FeedLinks {

QList<QUrl> announced(const QByteArray &html, const QUrl &pageUrl);

// Two feed addresses are one when they differ only in a closing "/" or in the case of scheme and host.
bool sameAddress(const QUrl &a, const QUrl &b);

} // namespace FeedLinks
