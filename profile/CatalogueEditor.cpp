#include "CatalogueEditor.h"

#include "AgregatorSection.h"
#include "CatalogueBytes.h"
#include "CatalogueKeys.h"
#include "IniFile.h"
#include "IniValue.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <utility>

using namespace Qt::StringLiterals;

namespace CatalogueEditor {

namespace {

// Keys written only when set came later: a section without them reads as before.
QList<std::pair<QString, QString>> keysOf(const TRSSAgregator &entry)
{
    QList<std::pair<QString, QString>> keys;
    for (const CatalogueKey *k : CatalogueKeys::fileOrder()) {
        if (!k->optional() || !(entry.*k->member).isEmpty())
            keys.append({k->key, entry.*k->member});
    }
    return keys;
}

Status unwritableIn(const TRSSAgregator &entry)
{
    for (const CatalogueKey *k : CatalogueKeys::fileOrder()) {
        if (Status refused = IniValue::refusal(k->key, entry.*k->member))
            return refused;
    }
    return std::nullopt;
}

Error notFound(const QString &url)
{
    return Error(Error::Kind::InvalidContent,
                 QCoreApplication::translate(
                     "CatalogueEditor",
                     "В каталоге нет агрегатора с адресом «%1»: возможно, файл настроек изменили. Обновите список.")
                     .arg(url));
}

// The sections the catalogue makes entries of (AgregatorList::load reads the same), in file order, each with
// its place among the sections read, its name and its url as the file holds it (empty without one). Read
// from the sections' bytes: at 100,000 sections a lookup of each by name takes longer than the rest of an
// edit.
void forEachEntrySection(const IniFile &ini,
                         const std::function<void(qsizetype place, QByteArrayView name, QByteArrayView url)> &visit)
{
    const int urlKey = int(&CatalogueKeys::of(CatalogueRole::PageUrl) - CatalogueKeys::All.data());
    qsizetype place = -1;
    ini.forEachSection([&](QByteArrayView name, const std::vector<IniFile::KeyBytes> &keys) {
        ++place;
        // A section without keys makes no entry, even though its url reads as empty.
        if (keys.empty() || !CatalogueBytes::isAgregatorName(name, ini))
            return;
        // The first line of the key counts.
        const auto line = std::find_if(keys.cbegin(), keys.cend(), [&](const IniFile::KeyBytes &kv) {
            return CatalogueBytes::keyIndex(kv.key, ini) == urlKey;
        });
        visit(place, name, line == keys.cend() ? QByteArrayView() : line->value);
    });
}

// Whether the file's bytes read as `text`; plain ASCII, the common case, is compared without decoding.
bool readsAs(QByteArrayView bytes, const QString &text, const IniFile &ini)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
        return bytes.size() == text.size()
            && std::equal(bytes.begin(), bytes.end(), text.cbegin(),
                          [](char b, QChar t) { return t == QLatin1Char(b); });
    return ini.decode(bytes) == text;
}

// The name and the place of the section that the list selects for `url`, the last whose url equals it.
std::optional<std::pair<QString, qsizetype>> lastSectionFor(const IniFile &ini, const QString &url)
{
    QByteArrayView name;
    qsizetype place = -1;
    forEachEntrySection(ini, [&](qsizetype at, QByteArrayView sectionName, QByteArrayView sectionUrl) {
        if (readsAs(sectionUrl, url, ini)) {
            name = sectionName;
            place = at;
        }
    });
    if (place < 0)
        return std::nullopt;
    return std::pair{ini.decode(name), place};
}

QString siteName(int number)
{
    return u"SITE"_s + QString::number(number);
}

} // namespace

int nextSiteNumber(const IniFile &ini)
{
    std::set<int> used;
    for (const QString &name : ini.sectionNames()) {
        const int n = AgregatorSection::number(name);
        if (n > 0)
            used.insert(n);
    }
    if (used.empty())
        return 1;
    if (*used.rbegin() < std::numeric_limits<int>::max())
        return *used.rbegin() + 1;
    int n = 1;
    for (const int u : used) {
        if (u != n)
            break;
        ++n;
    }
    return n;
}

QString sectionForUrl(const IniFile &ini, const QString &url)
{
    const std::optional<std::pair<QString, qsizetype>> section = lastSectionFor(ini, url);
    return section ? section->first : QString();
}

Result<QString> append(const QString &path, const TRSSAgregator &entry)
{
    if (Status refused = unwritableIn(entry))
        return *refused;
    QString name;
    const Status error = IniFile::modify(path, [&](IniFile &ini) -> Status {
        name = appendTo(ini, entry);
        return std::nullopt;
    });
    if (error)
        return *error;
    return name;
}

QString appendTo(IniFile &ini, const TRSSAgregator &entry, int number)
{
    int n = number > 0 ? number : nextSiteNumber(ini);
    while (ini.contains(siteName(n)) && n < std::numeric_limits<int>::max())
        ++n;
    const QString name = siteName(n);
    ini.appendSection(name, keysOf(entry));
    return name;
}

Status update(const QString &path, const QString &url, const TRSSAgregator &entry)
{
    if (Status refused = unwritableIn(entry))
        return refused;
    return IniFile::modify(path, [&](IniFile &ini) -> Status {
        const QString section = sectionForUrl(ini, url);
        if (section.isEmpty())
            return notFound(url);
        for (const auto &[key, value] : keysOf(entry))
            ini.setValue(section, key, value);
        // A page field the author emptied must not survive in the file.
        for (const CatalogueKey &k : CatalogueKeys::All) {
            if (k.written == Written::WhenSetOrEmptied && (entry.*k.member).isEmpty()
                && !ini.value(section, k.key).isEmpty())
                ini.setValue(section, k.key, QString());
        }
        return std::nullopt;
    });
}

Status remove(const QString &path, const QString &url)
{
    return remove(path, QStringList{url});
}

Status remove(const QString &path, const QStringList &urls)
{
    return remove(path, urls, nullptr);
}

Status remove(const QString &path, const QStringList &urls, Removal *removal)
{
    return remove(path, urls, removal, nullptr);
}

Status remove(const QString &path, const QStringList &urls, Removal *removal, const Found *found,
              IniFile::Backup backup)
{
    QList<qsizetype> places;
    const auto change = [&](IniFile &ini) -> Status {
        // With a name given twice, removing one section makes the next of that name readable: one by one.
        const bool eachNameOnce = !ini.repeatsSectionNames();
        if (found && eachNameOnce && found->places.size() == urls.size() && ini.source() == found->source) {
            places = found->places;
            return ini.removeSectionsAt(places) ? Status() : notFound(urls.value(0));
        }
        if (urls.size() == 1 || !eachNameOnce) {
            for (const QString &url : urls) {
                const std::optional<std::pair<QString, qsizetype>> section = lastSectionFor(ini, url);
                if (!section)
                    return notFound(url);
                // Only with every name once is a section's place among the names its place in the file.
                if (eachNameOnce)
                    places.append(section->second);
                if (!ini.removeSection(section->first))
                    return notFound(url);
            }
            return std::nullopt;
        }
        // Each url takes the last section with it not taken yet, as sectionForUrl after each removal would.
        QHash<QString, QList<qsizetype>> sectionsOf;
        for (const QString &url : urls)
            sectionsOf.insert(url, {});
        forEachEntrySection(ini, [&](qsizetype place, QByteArrayView, QByteArrayView url) {
            if (const auto found = sectionsOf.find(ini.decode(url)); found != sectionsOf.end())
                found->prepend(place);
        });
        QHash<QString, qsizetype> taken;
        for (const QString &url : urls) {
            const QList<qsizetype> &candidates = sectionsOf[url];
            qsizetype &n = taken[url];
            if (n == candidates.size())
                return notFound(url);
            places.append(candidates.at(n++));
        }
        std::sort(places.begin(), places.end());
        return ini.removeSectionsAt(places) ? Status() : notFound(urls.first());
    };
    IniFile::Rewrite file;
    if (Status error = IniFile::modify(path, change, removal ? &file : nullptr, backup))
        return error;
    if (removal)
        *removal = {std::move(file), std::move(places)};
    return std::nullopt;
}

} // namespace CatalogueEditor
