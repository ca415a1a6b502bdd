#include "FillRow.h"

#include "BlogProfile.h"
#include "TRSSAgregator.h"

using namespace Qt::StringLiterals;

namespace {

QList<MappingRow> mapping(const TRSSAgregator &entry, const BlogProfile &profile)
{
    const auto row = [](const QString &catalogueField, const QString &fieldName, const QString &value) {
        return MappingRow{
            catalogueField, fieldName, value, fieldName.isEmpty() ? SkipReason::NoFieldName : SkipReason::None, {}};
    };
    QList<MappingRow> rows{row(u"field_url"_s, entry.field_url, profile.url),
                           row(u"field_rss_url"_s, entry.field_rss_url, profile.rssUrl),
                           row(u"field_rss_name"_s, entry.field_rss_name, profile.title),
                           row(u"field_dsc"_s, entry.field_dsc, profile.dsc),
                           row(u"field_email"_s, entry.field_email, profile.email),
                           row(u"field_keys"_s, entry.field_keys, QString())};
    rows[3].alternative = profile.dscShort;
    // Entries from before the category field keep their six rows.
    if (!entry.field_category.isEmpty())
        rows.append(row(u"field_category"_s, entry.field_category, profile.category));
    return rows;
}

} // namespace

QList<MappingRow> profileMapping(const TRSSAgregator &entry, const BlogProfile &profile)
{
    QList<MappingRow> rows = mapping(entry, profile);
    if (rows.size() > 6 && !rows[6].isSkipped() && profile.category.trimmed().isEmpty())
        rows[6].skip = SkipReason::NoCategories;
    MappingRow &keys = rows[5];
    if (entry.key_delimiter.isEmpty())
        keys.skip = SkipReason::NoDelimiter;
    else if (profile.keys.isEmpty())
        keys.skip = SkipReason::NoKeywords;
    else if (!keys.isSkipped())
        keys.value = profile.keys.split(u',').join(entry.key_delimiter);
    return rows;
}

QList<MappingRow> lookUpMapping(const TRSSAgregator &entry)
{
    return mapping(entry, BlogProfile{});
}

QList<FillRow> profileFillRows(const TRSSAgregator &entry, const BlogProfile &profile)
{
    QList<FillRow> rows;
    for (const MappingRow &row : profileMapping(entry, profile)) {
        if (!row.isSkipped())
            rows.append({row.fieldName, row.value});
    }
    return rows;
}
