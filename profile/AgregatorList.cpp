#include "AgregatorList.h"

#include "AgregatorSection.h"
#include "IniFile.h"

#include <algorithm>

namespace {

// Fills each field from the first "key=value" line whose key is the field's name, without regard to case.
TRSSAgregator entryFrom(QStringList lines)
{
    TRSSAgregator entry;
    const std::pair<QStringView, QString *> fields[] = {
        {u"url", &entry.url},
        {u"field_url", &entry.field_url},
        {u"field_rss_url", &entry.field_rss_url},
        {u"field_rss_name", &entry.field_rss_name},
        {u"field_dsc", &entry.field_dsc},
        {u"field_keys", &entry.field_keys},
        {u"field_email", &entry.field_email},
        {u"key_delimiter", &entry.key_delimiter},
    };
    bool taken[std::size(fields)] = {};
    for (QString &line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        const QStringView key = QStringView(line).left(eq);
        for (size_t i = 0; i < std::size(fields); ++i) {
            // The length check first keeps the catalogue load fast on large files.
            if (!taken[i] && key.size() == fields[i].first.size()
                && key.compare(fields[i].first, Qt::CaseInsensitive) == 0) {
                // The line is ours alone: cutting the key off in place spares an allocation per field.
                *fields[i].second = std::move(line.remove(0, eq + 1));
                taken[i] = true;
                break;
            }
        }
    }
    return entry;
}

} // namespace

void AgregatorList::load(const IniFile &ini)
{
    m_entries.clear();
    const QStringList sections = ini.sectionNames();
    m_entries.reserve(sections.size());
    for (const QString &section : sections) {
        if (!AgregatorSection::isAgregatorSection(section))
            continue;
        QStringList lines = ini.sectionLines(section);
        if (!lines.isEmpty())
            m_entries.append(entryFrom(std::move(lines)));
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
