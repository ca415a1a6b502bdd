#pragma once

#include <QStringList>

struct TRSSAgregator;

// Turns the field names read off a submission form into a catalogue section for the user to paste into
// the settings file. The header keeps a placeholder number, so the text does not load as an aggregator
// until the user numbers it.
class SectionGenerator final
{
public:
    SectionGenerator() = delete;

    // The nine lines of the section: the header, then one "key=value" line per field in catalogue order;
    // "field_category=" after the e-mail field when the entry has one, then "name=" when the entry has a name
    // and "listing_url=" when it has a listing page.
    // A value is copied as it is unless reading it back would change it (outer blanks, enclosing quotes):
    // such a value is written in double quotes.
    static QStringList lines(const TRSSAgregator &fields);
    static QString text(const TRSSAgregator &fields);
};
