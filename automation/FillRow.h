#pragma once

#include <QList>
#include <QString>

struct BlogProfile;
struct TRSSAgregator;

// One field to type: the name or id the catalogue gives for it and the text that goes in.
struct FillRow
{
    QString fieldName;
    QString value;

    friend bool operator==(const FillRow &, const FillRow &) = default;
};

// Why a row of the mapping is not typed at all.
enum class SkipReason {
    None,
    NoFieldName, // the entry's catalogue field is empty
    NoDelimiter, // keywords: the entry's delimiter is empty
    NoKeywords, // keywords: the profile has none
    NoCategories, // category: the profile has none
};

// One row of the profile-to-page mapping: the catalogue field (`field_url` ...) that names the page's
// field, the name itself, the text that goes in, and whether the row is left out.
struct MappingRow
{
    QString catalogueField;
    QString fieldName;
    QString value;
    SkipReason skip = SkipReason::None;
    // Typed instead of `value` where only it fits the field's maxlength: the short description.
    QString alternative;

    bool isSkipped() const { return skip != SkipReason::None; }
    friend bool operator==(const MappingRow &, const MappingRow &) = default;
};

// The rows of the mapping in the order they are typed: address, feed address, title, description (with
// the short description as its alternative), e-mail, then the keywords with each "," turned into the
// entry's delimiter. Keywords are skipped unless the delimiter, the keywords and their field name are all
// there (asked in that order). An entry that names a category field gets a seventh row, the profile's
// categories, skipped when the profile has none.
QList<MappingRow> profileMapping(const TRSSAgregator &entry, const BlogProfile &profile);

// The rows with no values, for finding the entry's fields without typing: a row is skipped only when
// its field name is empty.
QList<MappingRow> lookUpMapping(const TRSSAgregator &entry);

// The rows of profileMapping() that are typed, in order.
QList<FillRow> profileFillRows(const TRSSAgregator &entry, const BlogProfile &profile);
