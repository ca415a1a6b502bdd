#pragma once

#include <QString>
#include <QTypeInfo>

// One aggregator of the catalogue: the page that holds its submission form, the names (or ids) of that
// form's fields, and the directory's name. A plain value; commands copy it, so an entry they hold outlives
// a reload.
struct TRSSAgregator
{
    QString url = {};
    QString field_url = {};
    QString field_rss_url = {};
    QString field_rss_name = {};
    QString field_dsc = {};
    QString field_keys = {};
    QString field_email = {};
    QString key_delimiter = {};
    // The directory's name as the list shows it; empty in sections written before it existed.
    QString name = {};
    // The directory's page that shows listings (a category or a search page), with {url}, {rss} and {title}
    // standing for the profile's values; empty when the directory has none.
    QString listing_url = {};
    // The field for the blog's category: a select, a group of radio buttons of that name, or a text field.
    // Empty in sections written before it existed.
    QString field_category = {};

    friend bool operator==(const TRSSAgregator &, const TRSSAgregator &) = default;
};
// Its strings are pointers to shared text: a list of entries grows by moving their bytes.
Q_DECLARE_TYPEINFO(TRSSAgregator, Q_RELOCATABLE_TYPE);
