#pragma once

#include "IniFile.h"
#include "Result.h"
#include "TRSSAgregator.h"

#include <QList>
#include <QString>

#include <optional>

// Edits the catalogue in the settings file. Each write reads the file again just before it and replaces
// it in one atomic step, in its own encoding and line-ending style, keeping every byte it does not change,
// so hand edits made in between survive. A failing write returns "Unable to write to <full path>" and
// leaves the file as it was (kind WriteRefused). A value that one line of the file cannot hold (a line
// break, a control character) is refused (kind InvalidInput), and nothing is written.
namespace CatalogueEditor {

// One above the largest number of the file's aggregator sections ("SITE<n>" by the catalogue's
// section-name rules), 1 when there is none. When the largest is the greatest number a section name can
// hold, the smallest number not in use instead.
int nextSiteNumber(const IniFile &ini);

// The name of the aggregator section that the list selects for `url`: the last one whose url equals it
// exactly; empty when none does.
QString sectionForUrl(const IniFile &ini, const QString &url);

// Appends "[SITE<n>]" with the entry's keys in CatalogueKeys::fileOrder(), leaving out an optional key
// without a value, to the file at `path`, n = nextSiteNumber(). Should a section of another spelling
// ("site<n>") already hold that name, the next free number is taken, so the new section is always the one
// that is read. Returns the new section's name, or the error text.
Result<QString> append(const QString &path, const TRSSAgregator &entry);
// The same append on a file already read; the entry's values must fit one line each. The section takes the
// first free number from `number` on, or from nextSiteNumber() when `number` is 0, which a caller appending
// many entries passes on to spare a look at every section name for each.
QString appendTo(IniFile &ini, const TRSSAgregator &entry, int number = 0);

// Sets the entry's keys in the section sectionForUrl(url) of the file, each as CatalogueKey::written says;
// error text when there is no such section or on failure.
Status update(const QString &path, const QString &url, const TRSSAgregator &entry);

// Removes that section's lines (its header through the line before the next header).
Status remove(const QString &path, const QString &url);
// Removes the sections of all `urls` in one write: either all go or the file stays as it was.
Status remove(const QString &path, const QStringList &urls);

// What a removal changed, for a reader of the catalogue that follows it without reading the file again.
struct Removal
{
    IniFile::Rewrite file;
    // The places of the removed sections among the sections read (IniFile::forEachSection's order), in
    // increasing order; empty when a section name occurs twice in the file, where places shift as
    // sections go.
    QList<qsizetype> sections;
};
Status remove(const QString &path, const QStringList &urls, Removal *removal);
// The sections of the urls as a reader of the file found them: the bytes it read, and the sections' places
// among the sections read there (AgregatorList::placesOf). A removal from a file that still holds exactly
// those bytes, every section name once, takes the places as they are instead of looking for each url.
struct Found
{
    QByteArray source;
    QList<qsizetype> places;
};
Status remove(const QString &path, const QStringList &urls, Removal *removal, const Found *found,
              IniFile::Backup backup = IniFile::Backup::Previous);

} // namespace CatalogueEditor
