#include "CatalogueEditor.h"

#include "AgregatorSection.h"
#include "IniFile.h"

#include <QList>

#include <limits>
#include <set>
#include <utility>

using namespace Qt::StringLiterals;

namespace CatalogueEditor {

namespace {

// The category field, the name and the listing page are written only when there is one: sections
// without them read as before, and an update without a name or a listing page keeps what the section has.
QList<std::pair<QString, QString>> keysOf(const TRSSAgregator &entry)
{
    QList<std::pair<QString, QString>> keys{
        {u"url"_s, entry.url},
        {u"field_url"_s, entry.field_url},
        {u"field_rss_url"_s, entry.field_rss_url},
        {u"field_rss_name"_s, entry.field_rss_name},
        {u"field_dsc"_s, entry.field_dsc},
        {u"field_keys"_s, entry.field_keys},
        {u"field_email"_s, entry.field_email},
        {u"key_delimiter"_s, entry.key_delimiter},
    };
    if (!entry.field_category.isEmpty())
        keys.append({u"field_category"_s, entry.field_category});
    if (!entry.name.isEmpty())
        keys.append({u"name"_s, entry.name});
    if (!entry.listing_url.isEmpty())
        keys.append({u"listing_url"_s, entry.listing_url});
    return keys;
}

Status lineBreakIn(const TRSSAgregator &entry)
{
    for (const auto &[key, value] : keysOf(entry)) {
        if (value.contains(u'\n') || value.contains(u'\r'))
            return Error(Error::Kind::InvalidInput,
                         u"Значение «%1» содержит перевод строки, а в файле настроек значение занимает одну строку. "
                         u"Уберите перевод строки и повторите."_s.arg(key));
    }
    return std::nullopt;
}

Error notFound(const QString &url)
{
    return Error(
        Error::Kind::InvalidContent,
        u"В каталоге нет агрегатора с адресом «%1»: возможно, файл настроек изменили. Обновите список."_s.arg(url));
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
        if (ini.value(*it, u"url"_s) == url && (!url.isEmpty() || !ini.sectionLines(*it).isEmpty()))
            return *it;
    }
    return {};
}

Result<QString> append(const QString &path, const TRSSAgregator &entry)
{
    if (Status refused = lineBreakIn(entry))
        return *refused;
    QString name;
    const Status error = IniFile::modify(path, [&](IniFile &ini) -> Status {
        int n = nextSiteNumber(ini);
        while (ini.contains(siteName(n)) && n < std::numeric_limits<int>::max())
            ++n;
        name = siteName(n);
        ini.appendSection(name, keysOf(entry));
        return std::nullopt;
    });
    if (error)
        return *error;
    return name;
}

Status update(const QString &path, const QString &url, const TRSSAgregator &entry)
{
    if (Status refused = lineBreakIn(entry))
        return refused;
    return IniFile::modify(path, [&](IniFile &ini) -> Status {
        const QString section = sectionForUrl(ini, url);
        if (section.isEmpty())
            return notFound(url);
        for (const auto &[key, value] : keysOf(entry))
            ini.setValue(section, key, value);
        // A category field the author emptied must not survive in the file.
        if (entry.field_category.isEmpty() && !ini.value(section, u"field_category"_s).isEmpty())
            ini.setValue(section, u"field_category"_s, QString());
        return std::nullopt;
    });
}

Status remove(const QString &path, const QString &url)
{
    return remove(path, QStringList{url});
}

Status remove(const QString &path, const QStringList &urls)
{
    return IniFile::modify(path, [&](IniFile &ini) -> Status {
        for (const QString &url : urls) {
            const QString section = sectionForUrl(ini, url);
            if (section.isEmpty() || !ini.removeSection(section))
                return notFound(url);
        }
        return std::nullopt;
    });
}

} // namespace CatalogueEditor
