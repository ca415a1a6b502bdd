#pragma once

#include "AddressFetch.h"
#include "FeedFinding.h"

#include <QList>
#include <QString>

// Turns what the two fetches brought into findings: each address's answer, the feed document, and the
// blog page's announcement of the feed. Blog lines come first, then the feed's, then the announcement.
namespace FeedReport {

// One address's answer: its redirects, TLS errors, the status or failure and the time taken. `label` is
// "Адрес блога" or "Адрес ленты".
QList<FeedFinding> addressFindings(const QString &label, const AddressFetch::Outcome &outcome);

// The feed document at `feed` (already fetched without failure). `blog` is the blog's address, for the host
// of the feed's link; `profileTitle` the blog's title in the profile.
QList<FeedFinding> documentFindings(const AddressFetch::Outcome &feed, const QUrl &blog, const QString &profileTitle);

// Whether the blog page announces the feed at `feedUrl`.
QList<FeedFinding> announcementFindings(const AddressFetch::Outcome &blog, const QUrl &feedUrl);

} // namespace FeedReport
