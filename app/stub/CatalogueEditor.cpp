// TEMPORARY STAND-IN until profile/CatalogueEditor lands on main. Delete this folder then.
#include "CatalogueEditor.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Pairs each key name with its value; append() and update() both pass this one list to
// IniFile::writeValues().
QList<std::pair<QString, QString>> keysOf(const TRSSAgregator &e)
{
    return {{u"url"_s, e.url},
            {u"field_url"_s, e.field_url},
            {u"field_rss_url"_s, e.field_rss_url},
            {u"field_rss_name"_s, e.field_rss_name},
            {u"field_dsc"_s, e.field_dsc},
            {u"field_keys"_s, e.field_keys},
            {u"field_email"_s, e.field_email},
            {u"key_delimiter"_s, e.key_delimiter}};
}

} // namespace

namespace CatalogueEditor {

// Goes one past the largest number in use and does not fill gaps: SITE1 and SITE4 give 5, and a
// file with no such section gives 1. The pattern is anchored at both ends, so a name like SITE7old
// does not count.
int nextSiteNumber(const IniFile &ini)
{
    int largest = 0;
    static const QRegularExpression number(u"^SITE(\\d+)$"_s);
    for (const QString &s : ini.sectionNames()) {
        const auto m = number.match(s);
        if (m.hasMatch())
            largest = std::max(largest, m.captured(1).toInt());
    }
    return largest + 1;
}

// Keeps scanning after a match, so the last of several sections with the same url wins. An empty
// result means none matched.
QString sectionForUrl(const IniFile &ini, const QString &url)
{
    QString found;
    for (const QString &s : ini.sectionNames()) {
        if (s.startsWith(u"SITE"_s) && ini.value(s, u"url"_s) == url)
            found = s;
    }
    return found;
}

Result<QString> append(const QString &path, const TRSSAgregator &entry)
{
    const Result<IniFile> ini = IniFile::load(path);
    if (!ini)
        return Result<QString>::failure(ini.error());
    const QString section = u"SITE"_s + QString::number(nextSiteNumber(*ini));
    if (const auto error = IniFile::writeValues(path, section, keysOf(entry)))
        return Result<QString>::failure(*error);
    return section;
}

// The section is looked up by `url`, apart from `entry`, so the entry may bring a changed url. An
// empty optional means success, otherwise it holds the error text.
std::optional<QString> update(const QString &path, const QString &url, const TRSSAgregator &entry)
{
    const Result<IniFile> ini = IniFile::load(path);
    if (!ini)
        return ini.error();
    const QString section = sectionForUrl(*ini, url);
    if (section.isEmpty())
        return u"The entry is gone"_s;
    return IniFile::writeValues(path, section, keysOf(entry));
}

std::optional<QString> remove(const QString &, const QString &)
{
    return u"Removing is not available yet"_s;
}

} // namespace CatalogueEditor
