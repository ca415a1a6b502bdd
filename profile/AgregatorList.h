#pragma once

#include "TRSSAgregator.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <optional>

class IniFile;

// The catalogue: every aggregator section of the settings file, in file order, and the folder of that
// file, which relative page addresses start from.
class AgregatorList final
{
public:
    AgregatorList() = default;
    explicit AgregatorList(QList<TRSSAgregator> entries, QString folder = {});

    // Replaces the entries with the aggregator sections of `ini`, read from a file in `folder`. A section
    // with no keys makes no entry; each field takes the first line whose key matches its name without
    // regard to case.
    void load(const IniFile &ini, const QString &folder = {});
    // Drops the entries of the sections at `places` (increasing, in forEachSection's order of the file
    // this list was loaded from), as a load of the file without those sections would leave the list.
    // False, changing nothing, for a list that was not loaded from a file.
    bool removeSections(const QList<qsizetype> &places);
    void clear()
    {
        m_entries.clear();
        m_places.clear();
    }

    const QString &folder() const { return m_folder; }
    // The page the entry's address opens (PageAddress::resolve from this catalogue's folder); invalid
    // when the address is refused.
    QUrl pageUrl(const TRSSAgregator &entry) const;

    const QList<TRSSAgregator> &entries() const { return m_entries; }
    qsizetype size() const { return m_entries.size(); }
    QStringList urls() const;

    // The last entry whose url equals `url` exactly, with case; the list row that shows a url always
    // selects the later of two entries sharing it.
    std::optional<TRSSAgregator> findLastByUrl(const QString &url) const;
    // The same for each of `urls`, in their order, in one pass; a url no entry has gives nothing.
    QList<TRSSAgregator> findLastByUrls(const QStringList &urls) const;
    // The places of the sections of `urls` in the file the list was loaded from, increasing: each url takes
    // the last of its entries not taken yet, as a removal of them does. Nothing for a list not loaded from a
    // file, or when a url has no entry left.
    std::optional<QList<qsizetype>> placesOf(const QStringList &urls) const;

private:
    QList<TRSSAgregator> m_entries;
    // Each entry's section's place in the file it was loaded from; empty for a list made of entries.
    QList<qsizetype> m_places;
    QString m_folder;
};
