/*
 * Merges the catalogue sections of one INI file into another, matching entries by the page they
 * submit to. The caller runs three steps in order: read() loads and limits the incoming file,
 * weigh() gives each section an outcome against the current settings, and write() applies the
 * entries whose flag is set. The steps share no state beyond the list of Entry.
 * normalisedAddress() is the key that ties them together: weigh() uses it for both files, and
 * write() uses it again on the settings file as it stands at that moment.
 */
#include "CatalogueImport.h"

#include "AgregatorList.h"
#include "AgregatorSection.h"
#include "CatalogueEditor.h"
#include "CatalogueKeys.h"
#include "IniFile.h"
#include "IniValue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace CatalogueImport {

namespace {

using CatalogueKeys::All;

// Only Web gets through. Local and Invalid are both refused and differ just in the reason the
// author is shown.
enum class AddressKind { Web, Local, Invalid };

// A page opened from the disk is refused whichever way it is spelled: a file address, a relative path, a
// path without a scheme, or a drive letter that reads as a one-letter scheme.
AddressKind kindOf(const QString &address)
{
    const QString trimmed = address.trimmed();
    // Without this check an empty address would have no scheme and be taken for a local page
    // below.
    if (trimmed.isEmpty())
        return AddressKind::Invalid;
    // Taken from the text itself: QUrl has no scheme for an address it finds malformed.
    static const QRegularExpression schemePattern(u"^([A-Za-z][A-Za-z0-9+.-]*):"_s);
    const QString scheme = schemePattern.match(trimmed).captured(1).toLower();
    // A web scheme is not enough: "http:page" names no host and is Invalid.
    if (scheme == u"http" || scheme == u"https") {
        const QUrl url(trimmed, QUrl::StrictMode);
        return url.isValid() && !url.host().isEmpty() ? AddressKind::Web : AddressKind::Invalid;
    }
    if (scheme.isEmpty() || scheme == u"file" || scheme.size() == 1)
        return AddressKind::Local;
    return AddressKind::Invalid;
}

// To be called only for a refused kind, since Web would get the text for an invalid address.
QString addressRefusal(AddressKind kind)
{
    return kind == AddressKind::Local ? QCoreApplication::translate("CatalogueImport", "локальная страница")
                                      : QCoreApplication::translate("CatalogueImport", "адрес неверен");
}

// The position of a key in All, which is also its bit in Entry::presentKeys, or -1 for an unknown
// key. "URL" gives 0 and "field_email" gives 6.
int keyIndex(QStringView key)
{
    for (size_t i = 0; i < All.size(); ++i) {
        if (key.compare(All[i].key, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// Only picks the wording once IniValue::fitsOneLine() has refused a value. The Unicode line and
// paragraph separators count as breaks too.
bool hasLineBreak(QStringView value)
{
    return std::any_of(value.begin(), value.end(),
                       [](QChar c) { return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029); });
}

// Why the entry is refused; empty when it is not.
QString refusal(const Entry &entry)
{
    // The checks run in a fixed order and the first that fails gives the reason, so an entry with
    // several faults reports one.
    if (const AddressKind kind = kindOf(entry.agregator.url); kind != AddressKind::Web)
        return addressRefusal(kind);
    // The listing page holds the placeholders {url}, {rss} and {title}, which no address may contain.
    QString listing = entry.agregator.listing_url;
    listing.replace(u"{url}"_s, u"u"_s).replace(u"{rss}"_s, u"r"_s).replace(u"{title}"_s, u"t"_s);
    // The key is optional, so an empty listing page passes. Only this copy had its placeholders
    // filled in; the entry keeps them.
    if (!listing.isEmpty()) {
        if (const AddressKind kind = kindOf(listing); kind != AddressKind::Web)
            return addressRefusal(kind);
    }
    for (const CatalogueKey &k : All) {
        const QString &value = entry.agregator.*k.member;
        if (!IniValue::fitsOneLine(value))
            return (hasLineBreak(value)
                        ? QCoreApplication::translate("CatalogueImport", "перевод строки в значении «%1»")
                        : QCoreApplication::translate("CatalogueImport", "управляющий символ в значении «%1»"))
                .arg(k.key);
    }
    const QList<const CatalogueKey *> fields = CatalogueKeys::pageFields();
    // One page field with more than blanks is enough. The page address, the delimiter, the name
    // and the listing page do not count, as they name no field of the form.
    if (std::all_of(fields.begin(), fields.end(),
                    [&](const CatalogueKey *k) { return (entry.agregator.*k->member).trimmed().isEmpty(); }))
        return QCoreApplication::translate("CatalogueImport", "нет имён полей");
    return {};
}

// The aggregator sections of `ini` with keys, in file order, as the list reads them.
template <typename Visit> void forEachAgregatorSection(const IniFile &ini, Visit visit)
{
    // The views point into the buffers of `ini`, and the key list is refilled for each section. A
    // visitor must decode what it wants to keep and must not change `ini`. Of sections that share
    // a name only the first is visited.
    ini.forEachSection([&](QByteArrayView rawName, const std::vector<IniFile::KeyBytes> &keys) {
        if (keys.empty())
            return;
        const QString name = ini.decode(rawName);
        if (AgregatorSection::isAgregatorSection(name))
            visit(name, keys);
    });
}

// The section that each page of the settings file is read from: the last one, as the list selects.
QHash<QString, QString> sectionsByAddress(const IniFile &ini)
{
    const QLatin1StringView urlKey = CatalogueKeys::of(CatalogueRole::PageUrl).key;
    QHash<QString, QString> sections;
    forEachAgregatorSection(ini, [&](const QString &name, const std::vector<IniFile::KeyBytes> &keys) {
        for (const IniFile::KeyBytes &kv : keys) {
            // The first url key decides for its section, even when its address is unusable; the
            // return ends this section's visit, not the whole walk.
            if (ini.decode(kv.key).compare(urlKey, Qt::CaseInsensitive) == 0) {
                if (const QString address = normalisedAddress(ini.decode(kv.value)); !address.isEmpty())
                    sections.insert(address, name);
                return;
            }
        }
    });
    return sections;
}

// `key` must be a reference into All itself, because its bit is worked out from its address; a
// copy of the key would give a meaningless shift.
bool present(const Entry &entry, const CatalogueKey &key)
{
    return entry.presentKeys & (1u << (&key - All.data()));
}

// The page fields the incoming entry names and the settings file's section spells otherwise.
QList<const CatalogueKey *> changedFields(const Entry &entry, const TRSSAgregator &current)
{
    QList<const CatalogueKey *> changed;
    for (const CatalogueKey *k : CatalogueKeys::pageFields()) {
        // A key the incoming section lacks is no change, while one given with an empty value is:
        // "field_email=" clears the current value, and no such line leaves it alone. The
        // comparison is exact, case included.
        if (present(entry, *k) && entry.agregator.*k->member != current.*k->member)
            changed.append(k);
    }
    return changed;
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace

QString Entry::outcomeText() const
{
    switch (outcome) {
    case Outcome::New:
        return QCoreApplication::translate("CatalogueImport", "новый");
    case Outcome::Present:
        return QCoreApplication::translate("CatalogueImport", "уже есть");
    case Outcome::UpdatesFields:
        return QCoreApplication::translate("CatalogueImport", "обновит поля");
    // Leaves the switch for the last return, the only one that needs `reason`.
    case Outcome::Skipped:
        break;
    }
    return QCoreApplication::translate("CatalogueImport", "пропущен: ") + reason;
}

QString Entry::note() const
{
    if (droppedKeys.isEmpty())
        return {};
    return QCoreApplication::translate("CatalogueImport", "неизвестные ключи отброшены: ") + droppedKeys.join(u", "_s);
}

QString normalisedAddress(const QString &url)
{
    if (kindOf(url) != AddressKind::Web)
        return {};
    QUrl page(url.trimmed(), QUrl::StrictMode);
    QString host = page.host().toLower();
    if (host.startsWith(u"www."))
        host = host.mid(4);
    page.setHost(host);
    // Must come before the scheme is cleared, since the default port depends on it. Port 80 under
    // https is kept.
    const int port = page.port();
    if ((page.scheme() == u"http" && port == 80) || (page.scheme() == u"https" && port == 443))
        page.setPort(-1);
    // The scheme is left out: the same directory is often listed once with http and once with https.
    page.setScheme({});
    QString path = page.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    page.setPath(path);
    return page.toString(QUrl::FullyEncoded);
}

Result<IniFile> read(const QString &path)
{
    const QLocale russian(QLocale::Russian);
    const QFileInfo info(path);
    // Checked before loading, so that an oversized file is never read into memory. A missing file
    // or a directory goes on to IniFile::load(), which names that failure.
    if (info.isFile() && info.size() > MaxBytes) {
        // The noun's form depends on the size's last two digits only, and the size itself may not fit an int.
        const int form = int(info.size() % 100) + 100;
        // For 20 971 521 bytes `form` is 21 + 100 = 121, which takes the same noun form as the
        // full number.
        return Error(Error::Kind::InvalidContent,
                     QCoreApplication::translate(
                         "CatalogueImport", "Файл %1 слишком велик: %2 байт, а каталог может занимать не больше 20 МБ",
                         nullptr, form)
                         .arg(shown(path), russian.toString(info.size())));
    }
    Result<IniFile> ini = IniFile::load(path);
    if (!ini)
        return ini;
    // The count covers every section header, those of other kinds and repeated names included, and
    // is known only after parsing.
    if (ini->sectionCount() > MaxSections)
        return Error(
            Error::Kind::InvalidContent,
            QCoreApplication::translate(
                "CatalogueImport", "В файле %1 слишком много разделов: %2, а каталог может содержать не больше 100 000")
                .arg(shown(path), russian.toString(ini->sectionCount())));
    bool any = false;
    forEachAgregatorSection(*ini, [&](const QString &, const std::vector<IniFile::KeyBytes> &) { any = true; });
    if (!any)
        return Error(Error::Kind::InvalidContent,
                     QCoreApplication::translate("CatalogueImport", "В файле %1 нет записей каталога (разделов SITE)")
                         .arg(shown(path)));
    return ini;
}

QList<Entry> weigh(const IniFile &incoming, const IniFile &current)
{
    AgregatorList catalogue;
    catalogue.load(current);
    QHash<QString, const TRSSAgregator *> existing;
    // A later entry with the same page replaces an earlier one, matching the choice
    // sectionsByAddress() makes for write().
    for (const TRSSAgregator &entry : catalogue.entries()) {
        if (const QString address = normalisedAddress(entry.url); !address.isEmpty())
            existing.insert(address, &entry);
    }

    QList<Entry> entries;
    QHash<QString, QString> seen; // address -> the incoming section that has it
    forEachAgregatorSection(incoming, [&](const QString &name, const std::vector<IniFile::KeyBytes> &keys) {
        Entry entry;
        entry.section = name;
        for (const IniFile::KeyBytes &kv : keys) {
            const QString key = incoming.decode(kv.key);
            const int i = keyIndex(key);
            if (i < 0) {
                // Listed once per spelling, so "Foo" and "foo" would both appear.
                if (!entry.droppedKeys.contains(key))
                    entry.droppedKeys.append(key);
                continue;
            }
            // Of a key given twice the first counts, as in IniFile::value().
            if (entry.presentKeys & (1u << i))
                continue;
            entry.presentKeys |= 1u << i;
            entry.agregator.*All[size_t(i)].member = incoming.decode(kv.value);
        }
        entry.reason = refusal(entry);
        const QString address = normalisedAddress(entry.agregator.url);
        if (entry.reason.isEmpty() && seen.contains(address))
            entry.reason
                = QCoreApplication::translate("CatalogueImport", "тот же адрес, что в %1").arg(seen.value(address));
        if (!entry.reason.isEmpty()) {
            entry.outcome = Outcome::Skipped;
        } else {
            // Only accepted entries are remembered, so a refused section does not turn a later
            // good one for the same page into a duplicate.
            seen.insert(address, name);
            const TRSSAgregator *had = existing.value(address);
            entry.outcome = !had                       ? Outcome::New
                : changedFields(entry, *had).isEmpty() ? Outcome::Present
                                                       : Outcome::UpdatesFields;
        }
        entries.append(std::move(entry));
    });
    return entries;
}

QString Summary::text() const
{
    // %n takes `added` and selects the plural form; the two arg() calls then fill %1 and %2 in
    // that order.
    return QCoreApplication::translate("CatalogueImport", "Импортировано: %n новых, %1 обновлено, %2 пропущено",
                                       nullptr, added)
        .arg(updated)
        .arg(skipped);
}

Result<Summary> write(const QString &path, const QList<Entry> &entries, const QList<bool> &taken)
{
    // The lists run in parallel: taken[i] is the answer for entries[i].
    Q_ASSERT(entries.size() == taken.size());
    // The index comes from the element's address, so the lambda must take the entry by reference.
    // Present counts as well, because the file may have changed since the weighing and the entry
    // may now alter fields.
    const bool replaces = std::any_of(entries.begin(), entries.end(), [&](const Entry &e) {
        return taken[&e - entries.data()] && (e.outcome == Outcome::UpdatesFields || e.outcome == Outcome::Present);
    });
    // Kept before the merge, in addition to the backup that modify() makes on every write. If it
    // fails, the settings file has not been touched.
    if (replaces) {
        if (Status refused = IniFile::keepGeneration(path))
            return *refused;
    }

    Summary summary;
    const Status error = IniFile::modify(path, [&](IniFile &ini) -> Status {
        summary = {};
        QHash<QString, QString> sections = sectionsByAddress(ini);
        int next = CatalogueEditor::nextSiteNumber(ini);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const Entry &entry = entries[i];
            // A skipped entry stays out even when its flag is set.
            if (!taken[i] || entry.outcome == Outcome::Skipped) {
                ++summary.skipped;
                continue;
            }
            const QString address = normalisedAddress(entry.agregator.url);
            if (const auto it = sections.constFind(address); it != sections.constEnd()) {
                TRSSAgregator current;
                // Only the page fields are read, as changedFields() compares nothing else; the
                // section's other keys are left as they are.
                for (const CatalogueKey *k : CatalogueKeys::pageFields())
                    current.*k->member = ini.value(*it, k->key);
                const QList<const CatalogueKey *> changed = changedFields(entry, current);
                for (const CatalogueKey *k : changed)
                    ini.setValue(*it, k->key, entry.agregator.*k->member);
                // A taken entry that changes nothing counts as skipped.
                ++(changed.isEmpty() ? summary.skipped : summary.updated);
                continue;
            }
            const QString name = CatalogueEditor::appendTo(ini, entry.agregator, next);
            const int number = AgregatorSection::number(name);
            // After "SITE7" the next number is 8; the test keeps number + 1 from overflowing.
            next = number < std::numeric_limits<int>::max() ? number + 1 : 0;
            // Keeps the map in step with the file being built, so a further entry for this page
            // would update the new section instead of adding another.
            sections.insert(address, name);
            ++summary.added;
        }
        return std::nullopt;
    });
    // The counts are dropped on failure, since they describe a merge that did not reach the disk.
    if (error)
        return *error;
    return summary;
}

} // namespace CatalogueImport
