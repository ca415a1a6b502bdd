#pragma once

#include "Result.h"
#include "TRSSAgregator.h"

#include <QList>
#include <QString>
#include <QStringList>

class IniFile;

// Taking in another author's catalogue: a file of aggregator sections is read, each entry is weighed
// against the settings file, and the entries the author ticks are merged into it. Nothing in the incoming
// file is trusted: only aggregator sections are read (never the profile), only keys the table knows are
// taken, and only http and https pages come in, so a shared file never adds a page opened from the disk.
namespace CatalogueImport {

constexpr qint64 MaxBytes = 20 * 1024 * 1024;
constexpr qsizetype MaxSections = 100'000;

enum class Outcome {
    New, // no entry has that page
    Present, // an entry has that page with the same field names
    UpdatesFields, // an entry has that page with other field names
    Skipped, // refused, for `reason`
};

struct Entry
{
    QString section; // as the incoming file names it
    TRSSAgregator agregator; // the keys the table knows; the others are dropped
    QStringList droppedKeys; // spelled as in the file
    quint32 presentKeys = 0; // bit i: the file has key CatalogueKeys::All[i]
    Outcome outcome = Outcome::New;
    QString reason; // why it is skipped

    // "новый", "уже есть", "обновит поля" or "пропущен: <why>".
    QString outcomeText() const;
    // Which keys were dropped, for the author; empty when none was.
    QString note() const;
    // New entries are taken unless the author says otherwise; updates only when he says so.
    bool takenByDefault() const { return outcome == Outcome::New; }
};

// The page an address names, for telling two spellings of one page apart: scheme and host in lower case,
// without "www." and without a trailing slash. Empty for an address that is not http or https.
QString normalisedAddress(const QString &url);

// Reads the incoming file. A file over MaxBytes or with more than MaxSections sections is refused with its
// size named; so is a file without aggregator sections (a profile alone, a status file).
Result<IniFile> read(const QString &path);

// Every aggregator section of `incoming` in file order, weighed against the entries of `current`.
QList<Entry> weigh(const IniFile &incoming, const IniFile &current);

struct Summary
{
    int added = 0;
    int updated = 0;
    int skipped = 0; // every incoming entry that was not written

    // "Импортировано: 12 новых, 3 обновлено, 2 пропущено"
    QString text() const;
};

// Writes the `taken` entries (of those weighed) into the settings file at `path` in one atomic write:
// a new page is appended as "SITE<n>" after the highest number in use, a page the file has gets the field
// keys the incoming section has. The file is weighed again as it is now, so an entry written meanwhile is
// updated rather than doubled. On failure the file stays as it was.
Result<Summary> write(const QString &path, const QList<Entry> &entries, const QList<bool> &taken);

} // namespace CatalogueImport
