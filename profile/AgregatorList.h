#pragma once

#include "TRSSAgregator.h"

#include <QList>
#include <QStringList>

#include <optional>

class IniFile;

// The catalogue: every aggregator section of the settings file, in file order.
class AgregatorList final
{
public:
    // Replaces the entries with the aggregator sections of `ini`. A section with no keys makes no entry;
    // each field takes the first line whose key matches its name without regard to case.
    void load(const IniFile &ini);
    void clear() { m_entries.clear(); }

    const QList<TRSSAgregator> &entries() const { return m_entries; }
    qsizetype size() const { return m_entries.size(); }
    QStringList urls() const;

    // The last entry whose url equals `url` exactly, with case; the list row that shows a url always
    // selects the later of two entries sharing it.
    std::optional<TRSSAgregator> findLastByUrl(const QString &url) const;

private:
    QList<TRSSAgregator> m_entries;
};
