#include "FillRow.h"

#include "BlogProfile.h"
#include "TRSSAgregator.h"

using namespace Qt::StringLiterals;

QList<FillRow> profileFillRows(const TRSSAgregator &entry, const BlogProfile &profile)
{
    QList<FillRow> rows;
    const auto add = [&rows](const QString &fieldName, const QString &value) {
        if (!fieldName.isEmpty())
            rows.append({fieldName, value});
    };
    add(entry.field_url, profile.url);
    add(entry.field_rss_url, profile.rssUrl);
    add(entry.field_rss_name, profile.title);
    add(entry.field_dsc, profile.dsc);
    add(entry.field_email, profile.email);
    if (!entry.key_delimiter.isEmpty() && !profile.keys.isEmpty() && !entry.field_keys.isEmpty())
        rows.append({entry.field_keys, profile.keys.split(u',').join(entry.key_delimiter)});
    return rows;
}
