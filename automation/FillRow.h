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

// The profile's fields that the entry names, in the order they are typed: address, feed address, title,
// description, e-mail, then the keywords with each "," turned into the entry's delimiter. Keywords are
// left out unless the delimiter, the keywords and their field name are all there.
QList<FillRow> profileFillRows(const TRSSAgregator &entry, const BlogProfile &profile);
