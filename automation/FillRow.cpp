/*
 * Joins an aggregator entry, which knows the names of the page's fields, with the blog profile,
 * which holds the texts. mapping() walks the catalogue keys in fill order and makes a row for
 * each, and settleTyping() then decides what is left out when the rows are meant for typing.
 * Skipped rows stay in the list with their reason, so that a report can still name them.
 */
#include "FillRow.h"

#include "BlogProfile.h"
#include "CatalogueKeys.h"
#include "TRSSAgregator.h"

using namespace Qt::StringLiterals;

namespace {

// The profile's text for a page field; the keywords wait for the entry's delimiter.
QString profileText(const BlogProfile &profile, CatalogueRole role)
{
    switch (role) {
    case CatalogueRole::BlogUrl:
        return profile.url;
    case CatalogueRole::FeedUrl:
        return profile.rssUrl;
    case CatalogueRole::Title:
        return profile.title;
    case CatalogueRole::Description:
        return profile.dsc;
    case CatalogueRole::Email:
        return profile.email;
    case CatalogueRole::Category:
        return profile.category;
    default:
        return {};
    }
}

// Why the fill leaves out a row that has its field name, or keeps the reason it already has.
void settleTyping(MappingRow &row, CatalogueRole role, const TRSSAgregator &entry, const BlogProfile &profile)
{
    // The delimiter and the keywords are tested first and overwrite NoFieldName: an entry with
    // neither delimiter nor field name reports NoDelimiter. With the delimiter ";" the keywords
    // "a,b" become "a;b".
    if (role == CatalogueRole::Keywords) {
        if (entry.key_delimiter.isEmpty())
            row.skip = SkipReason::NoDelimiter;
        else if (profile.keys.isEmpty())
            row.skip = SkipReason::NoKeywords;
        else if (!row.isSkipped())
            row.value = profile.keys.split(u',').join(entry.key_delimiter);
    } else if (role == CatalogueRole::Category && !row.isSkipped() && profile.category.trimmed().isEmpty()) {
        // Categories made of blanks alone count as none; a reason set earlier is kept.
        row.skip = SkipReason::NoCategories;
    }
}

QList<MappingRow> mapping(const TRSSAgregator &entry, const BlogProfile &profile, bool typing)
{
    QList<MappingRow> rows;
    for (const CatalogueKey *k : CatalogueKeys::fillOrder()) {
        // `member` points to one of the entry's string members, so the key decides which field
        // name is read.
        const QString &fieldName = entry.*k->member;
        // Entries from before an optional field keep the rows they had.
        if (k->optional() && fieldName.isEmpty())
            continue;
        // The values follow the order in which MappingRow declares its members. Three of them are
        // strings side by side, so reordering those would still compile and mix them up.
        MappingRow row{k->key,
                       fieldName,
                       profileText(profile, k->role),
                       fieldName.isEmpty() ? SkipReason::NoFieldName : SkipReason::None,
                       {}};
        if (k->role == CatalogueRole::Description)
            row.alternative = profile.dscShort;
        // A look-up skips this step: its profile is blank, so the keywords and the category would
        // be marked as skipped and never searched for.
        if (typing)
            settleTyping(row, k->role, entry, profile);
        rows.append(row);
    }
    return rows;
}

} // namespace

QList<MappingRow> profileMapping(const TRSSAgregator &entry, const BlogProfile &profile)
{
    return mapping(entry, profile, true);
}

QList<MappingRow> lookUpMapping(const TRSSAgregator &entry)
{
    return mapping(entry, BlogProfile{}, false);
}

// Keeps only name and value; the short description and the skip reasons are lost here, so a fill
// that needs them has to start from profileMapping().
QList<FillRow> profileFillRows(const TRSSAgregator &entry, const BlogProfile &profile)
{
    QList<FillRow> rows;
    for (const MappingRow &row : profileMapping(entry, profile)) {
        if (!row.isSkipped())
            rows.append({row.fieldName, row.value});
    }
    return rows;
}
