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
#include <limits>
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
    const QStringList names = ini.sectionNames();
    for (auto it = names.crbegin(); it != names.crend(); ++it) {
        if (!AgregatorSection::isAgregatorSection(*it))
            continue;
        // A section without keys makes no entry of the list, even though its url reads as empty.
        if (ini.value(*it, CatalogueKeys::of(CatalogueRole::PageUrl).key) == url
            && (!url.isEmpty() || !ini.sectionLines(*it).isEmpty()))
            return *it;
    }
    return {};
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

Status remove(const QString &path, const QStringList &urls, Removal *removal, const Found *found)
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
                const QString section = sectionForUrl(ini, url);
                if (section.isEmpty())
                    return notFound(url);
                // Only with every name once is a section's place among the names its place in the file.
                if (eachNameOnce)
                    places.append(ini.sectionNames().indexOf(section));
                if (!ini.removeSection(section))
                    return notFound(url);
            }
            return std::nullopt;
        }
        // Each url takes the last section with it not taken yet, as sectionForUrl after each removal would.
        // Read from the sections' bytes: at 100,000 sections a lookup of each by name takes longer than the
        // rest of the removal.
        QHash<QString, QList<qsizetype>> sectionsOf;
        for (const QString &url : urls)
            sectionsOf.insert(url, {});
        const int urlKey = int(&CatalogueKeys::of(CatalogueRole::PageUrl) - CatalogueKeys::All.data());
        qsizetype place = -1;
        ini.forEachSection([&](QByteArrayView name, const std::vector<IniFile::KeyBytes> &keys) {
            ++place;
            if (!CatalogueBytes::isAgregatorName(name, ini))
                return;
            // The first line of the key counts; a section without one reads its url as empty.
            const auto line = std::find_if(keys.cbegin(), keys.cend(), [&](const IniFile::KeyBytes &kv) {
                return CatalogueBytes::keyIndex(kv.key, ini) == urlKey;
            });
            const auto found = sectionsOf.find(line == keys.cend() ? QString() : ini.decode(line->value));
            // A section without keys makes no entry of the list, even though its url reads as empty.
            if (found != sectionsOf.end() && (!found.key().isEmpty() || !keys.empty()))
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
    if (Status error = IniFile::modify(path, change, removal ? &file : nullptr))
        return error;
    if (removal)
        *removal = {std::move(file), std::move(places)};
    return std::nullopt;
}

} // namespace CatalogueEditor
