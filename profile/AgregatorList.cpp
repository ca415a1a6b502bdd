#include "AgregatorList.h"

#include "AgregatorSection.h"
#include "IniFile.h"

#include <algorithm>

namespace {

// The value of the first "key=value" line whose key is `key`, or empty text.
QString fieldValue(const QStringList &lines, QStringView key)
{
    for (const QString &line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && QStringView(line).left(eq).compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

} // namespace

void AgregatorList::load(const IniFile &ini)
{
    m_entries.clear();
    const QStringList sections = ini.sectionNames();
    for (const QString &section : sections) {
        if (!AgregatorSection::isAgregatorSection(section))
            continue;
        const QStringList lines = ini.sectionLines(section);
        if (lines.isEmpty())
            continue;
        TRSSAgregator entry;
        entry.url = fieldValue(lines, u"url");
        entry.field_url = fieldValue(lines, u"field_url");
        entry.field_rss_url = fieldValue(lines, u"field_rss_url");
        entry.field_rss_name = fieldValue(lines, u"field_rss_name");
        entry.field_dsc = fieldValue(lines, u"field_dsc");
        entry.field_keys = fieldValue(lines, u"field_keys");
        entry.field_email = fieldValue(lines, u"field_email");
        entry.key_delimiter = fieldValue(lines, u"key_delimiter");
        m_entries.append(std::move(entry));
    }
}

QStringList AgregatorList::urls() const
{
    QStringList result;
    result.reserve(m_entries.size());
    for (const TRSSAgregator &entry : m_entries)
        result.append(entry.url);
    return result;
}

std::optional<TRSSAgregator> AgregatorList::findLastByUrl(const QString &url) const
{
    const auto it = std::find_if(m_entries.crbegin(), m_entries.crend(),
                                 [&url](const TRSSAgregator &entry) { return entry.url == url; });
    if (it == m_entries.crend())
        return std::nullopt;
    return *it;
}
