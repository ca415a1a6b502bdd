#include "AgregatorList.h"

#include "CatalogueBytes.h"
#include "CatalogueKeys.h"
#include "ChunkedWork.h"
#include "IniFile.h"
#include "LargePages.h"
#include "PageAddress.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace {

using CatalogueBytes::isAgregatorName;
using CatalogueBytes::keyIndex;
using CatalogueKeys::All;

} // namespace

AgregatorList::AgregatorList(QList<TRSSAgregator> entries, QString folder)
    : m_entries(std::move(entries))
    , m_folder(std::move(folder))
{
}

QUrl AgregatorList::pageUrl(const TRSSAgregator &entry) const
{
    return PageAddress::resolve(entry.url, m_folder);
}

namespace {

// Fewer sections than this a thread are read on the calling thread alone: below it, handing the work out
// costs more than it saves.
constexpr qsizetype SectionsPerChunk = 8192;

// Fills `entry` from a section's keys. Field names and delimiters repeat from entry to entry: an equal value
// shares the text decoded before, which `lastBytes` and `lastText` keep for the next call.
void fillEntry(TRSSAgregator &entry, const std::vector<IniFile::KeyBytes> &keys, const IniFile &ini,
               std::array<QByteArrayView, All.size()> &lastBytes, std::array<QString, All.size()> &lastText)
{
    std::array<bool, All.size()> taken = {};
    for (const IniFile::KeyBytes &kv : keys) {
        const int i = keyIndex(kv.key, ini);
        if (i < 0 || taken[size_t(i)])
            continue;
        taken[size_t(i)] = true;
        if (kv.value != lastBytes[size_t(i)] || lastText[size_t(i)].isNull()) {
            lastBytes[size_t(i)] = kv.value;
            lastText[size_t(i)] = ini.decode(kv.value);
        }
        entry.*All[size_t(i)].member = lastText[size_t(i)];
    }
}

} // namespace

void AgregatorList::load(const IniFile &ini, const QString &folder)
{
    m_folder = folder;
    m_entries.clear();
    m_places.clear();
    // Two passes over pieces of the file at once: the first finds which sections make entries, so that the
    // second writes each piece's entries straight into their places in the list.
    const qsizetype sections = ini.sectionCount();
    const int chunks = ChunkedWork::chunksFor(sections, SectionsPerChunk);
    std::vector<char> makesEntry(size_t(sections), false);
    std::vector<qsizetype> entriesBefore(size_t(chunks) + 1, 0), placesBefore(size_t(chunks) + 1, 0);
    ChunkedWork::run(sections, chunks, [&](int chunk, qsizetype begin, qsizetype end) {
        // Counted locally: neighbouring counts share a cache line, which writes from several threads would
        // pass to and fro.
        qsizetype entries = 0, places = 0;
        for (qsizetype i = begin; i < end; ++i) {
            const IniFile::SectionHead head = ini.sectionHead(i);
            if (!head.read)
                continue;
            ++places;
            const bool entry = head.hasKeys && isAgregatorName(head.name, ini);
            makesEntry[size_t(i)] = entry;
            entries += entry;
        }
        entriesBefore[size_t(chunk) + 1] = entries;
        placesBefore[size_t(chunk) + 1] = places;
    });
    std::partial_sum(entriesBefore.begin(), entriesBefore.end(), entriesBefore.begin());
    std::partial_sum(placesBefore.begin(), placesBefore.end(), placesBefore.begin());

    m_entries.reserve(entriesBefore.back());
    LargePages::advise(m_entries.data(), m_entries.capacity() * qint64(sizeof(TRSSAgregator)));
    m_entries.resize(entriesBefore.back());
    m_places.resize(entriesBefore.back());
    TRSSAgregator *const entries = m_entries.data();
    qsizetype *const places = m_places.data();
    ChunkedWork::run(sections, chunks, [&](int chunk, qsizetype begin, qsizetype end) {
        std::array<QByteArrayView, All.size()> lastBytes;
        std::array<QString, All.size()> lastText;
        qsizetype entry = entriesBefore[size_t(chunk)];
        qsizetype place = placesBefore[size_t(chunk)];
        ini.forEachSection(begin, end, [&](qsizetype i, QByteArrayView, const std::vector<IniFile::KeyBytes> &keys) {
            if (makesEntry[size_t(i)]) {
                fillEntry(entries[entry], keys, ini, lastBytes, lastText);
                places[entry++] = place;
            }
            ++place;
        });
    });
}

bool AgregatorList::removeSections(const QList<qsizetype> &places)
{
    if (m_places.size() != m_entries.size())
        return false;
    // One pass: each kept entry moves up by the entries dropped before it, and its place by the sections
    // removed before it.
    qsizetype kept = 0;
    auto removed = places.cbegin();
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        // Both lists increase, so one cursor is enough. With places 1, 2, 4 and sections 0 and 2
        // removed, the entry at 1 moves to 0, the one at 2 is dropped, and the one at 4 moves to
        // 2.
        while (removed != places.cend() && *removed < m_places.at(i))
            ++removed;
        if (removed != places.cend() && *removed == m_places.at(i))
            continue;
        const qsizetype before = removed - places.cbegin();
        if (kept != i)
            m_entries[kept] = std::move(m_entries[i]);
        m_places[kept] = m_places.at(i) - before;
        ++kept;
    }
    m_entries.resize(kept);
    m_places.resize(kept);
    return true;
}

QStringList AgregatorList::urls() const
{
    QStringList result;
    result.reserve(m_entries.size());
    for (const TRSSAgregator &entry : m_entries)
        result.append(entry.url);
    return result;
}

std::optional<TRSSAgregator> AgregatorList::findLastByUrl(const QString &url) const
{
    const auto it = std::find_if(m_entries.crbegin(), m_entries.crend(),
                                 [&url](const TRSSAgregator &entry) { return entry.url == url; });
    if (it == m_entries.crend())
        return std::nullopt;
    return *it;
}

QList<TRSSAgregator> AgregatorList::findLastByUrls(const QStringList &urls) const
{
    QHash<QString, qsizetype> last;
    last.reserve(urls.size());
    // -1 marks an address not met yet. Repeats in `urls` share one key here, but the last loop
    // follows `urls`, so an address asked for twice gives its entry twice.
    for (const QString &url : urls)
        last.insert(url, -1);
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (const auto it = last.find(m_entries.at(i).url); it != last.end())
            *it = i;
    }
    QList<TRSSAgregator> found;
    found.reserve(urls.size());
    for (const QString &url : urls) {
        if (const qsizetype i = last.value(url); i >= 0)
            found.append(m_entries.at(i));
    }
    return found;
}

std::optional<QList<qsizetype>> AgregatorList::placesOf(const QStringList &urls) const
{
    if (m_places.size() != m_entries.size())
        return std::nullopt;
    // Each url's entries, the last first.
    QHash<QString, QList<qsizetype>> entriesOf;
    entriesOf.reserve(urls.size());
    for (const QString &url : urls)
        entriesOf.insert(url, {});
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        if (const auto it = entriesOf.find(m_entries.at(i).url); it != entriesOf.end())
            it->append(i);
    }
    QHash<QString, qsizetype> taken;
    QList<qsizetype> places;
    places.reserve(urls.size());
    for (const QString &url : urls) {
        const QList<qsizetype> &entries = entriesOf[url];
        qsizetype &n = taken[url];
        if (n == entries.size())
            return std::nullopt;
        places.append(m_places.at(entries.at(n++)));
    }
    std::sort(places.begin(), places.end());
    return places;
}
