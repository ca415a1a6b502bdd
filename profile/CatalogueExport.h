#pragma once

#include "Result.h"
#include "TRSSAgregator.h"

#include <QByteArray>
#include <QDate>
#include <QList>

// Catalogue entries as a file to hand to another author: the aggregator sections alone, renumbered from
// "SITE1", each with every key the table knows, in UTF-8 under a comment line that names Tarvelo and the
// date. The profile, the statuses and the history stay behind.
namespace CatalogueExport {

QByteArray toBytes(const QList<TRSSAgregator> &entries, QDate date);

// Writes toBytes() at `path` in one step; on failure the file that stood there stays.
Status write(const QString &path, const QList<TRSSAgregator> &entries, QDate date = QDate::currentDate());

} // namespace CatalogueExport
