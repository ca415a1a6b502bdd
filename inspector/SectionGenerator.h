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

    // The header, then one "key=value" line per key in the order of CatalogueKeys::All; an optional key
    // only when the entry has a value for it. Values are written as IniValue::written() writes them.
    static QStringList lines(const TRSSAgregator &fields);
    static QString text(const TRSSAgregator &fields);
};
