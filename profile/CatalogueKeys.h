#pragma once

#include "TRSSAgregator.h"

#include <QLatin1StringView>
#include <QList>
#include <QStringView>

#include <array>

// What a key of a catalogue section stands for.
enum class CatalogueRole {
    PageUrl, // the page that holds the submission form
    BlogUrl,
    FeedUrl,
    Title,
    Description,
    Keywords,
    Email,
    Category,
    KeyDelimiter,
    Name,
    ListingUrl,
};

// When a key's line is written into a section.
enum class Written {
    Always, // every section gets the line, empty or not
    WhenSet, // only with a value; an update without one keeps what the section has
    WhenSetOrEmptied, // only with a value; an update without one empties a value the section has
};

struct CatalogueKey
{
    QLatin1StringView key; // as written into the file; read without regard to case
    CatalogueRole role;
    QString TRSSAgregator::*member;
    const char *word; // what the key is about, for the author; translated where it is shown
    int fillOrder; // where the fill types its page field, from 1; 0 for a key that names no page field
    Written written;

    bool optional() const { return written != Written::Always; }
    bool namesPageField() const { return fillOrder > 0; }
};

namespace CatalogueKeys {

// Every key of a catalogue section, in the order a section is generated. Keys written only when set came
// later than the others, and the settings file keeps them after those: see fileOrder().
inline constexpr std::array<CatalogueKey, 11> All{{
    {QLatin1StringView("url"), CatalogueRole::PageUrl, &TRSSAgregator::url,
     QT_TRANSLATE_NOOP("CatalogueKeys", "Страница с формой"), 0, Written::Always},
    {QLatin1StringView("field_url"), CatalogueRole::BlogUrl, &TRSSAgregator::field_url,
     QT_TRANSLATE_NOOP("CatalogueKeys", "Адрес блога"), 1, Written::Always},
    {QLatin1StringView("field_rss_url"), CatalogueRole::FeedUrl, &TRSSAgregator::field_rss_url,
     QT_TRANSLATE_NOOP("CatalogueKeys", "Адрес RSS-фида"), 2, Written::Always},
    {QLatin1StringView("field_rss_name"), CatalogueRole::Title, &TRSSAgregator::field_rss_name,
     QT_TRANSLATE_NOOP("CatalogueKeys", "Название блога"), 3, Written::Always},
    {QLatin1StringView("field_dsc"), CatalogueRole::Description, &TRSSAgregator::field_dsc,
     QT_TRANSLATE_NOOP("CatalogueKeys", "Описание"), 4, Written::Always},
    {QLatin1StringView("field_keys"), CatalogueRole::Keywords, &TRSSAgregator::field_keys,
     QT_TRANSLATE_NOOP("CatalogueKeys", "Ключевые слова"), 6, Written::Always},
    {QLatin1StringView("field_email"), CatalogueRole::Email, &TRSSAgregator::field_email,
     QT_TRANSLATE_NOOP("CatalogueKeys", "E-mail"), 5, Written::Always},
    {QLatin1StringView("field_category"), CatalogueRole::Category, &TRSSAgregator::field_category,
     QT_TRANSLATE_NOOP("CatalogueKeys", "Категория"), 7, Written::WhenSetOrEmptied},
    {QLatin1StringView("key_delimiter"), CatalogueRole::KeyDelimiter, &TRSSAgregator::key_delimiter,
     QT_TRANSLATE_NOOP("CatalogueKeys", "Разделитель ключевых слов"), 0, Written::Always},
    {QLatin1StringView("name"), CatalogueRole::Name, &TRSSAgregator::name,
     QT_TRANSLATE_NOOP("CatalogueKeys", "Название каталога"), 0, Written::WhenSet},
    {QLatin1StringView("listing_url"), CatalogueRole::ListingUrl, &TRSSAgregator::listing_url,
     QT_TRANSLATE_NOOP("CatalogueKeys", "Страница с публикациями"), 0, Written::WhenSet},
}};

constexpr qsizetype countPageFields()
{
    qsizetype n = 0;
    for (const CatalogueKey &k : All)
        n += k.fillOrder > 0 ? 1 : 0;
    return n;
}
inline constexpr qsizetype PageFieldCount = countPageFields();

const CatalogueKey &of(CatalogueRole role);
// The key spelled `key` exactly; null for none.
const CatalogueKey *find(QStringView key);

// The keys in the order the catalogue editor writes a new section: those written always, then the others.
QList<const CatalogueKey *> fileOrder();
// The keys that name a page field, in the order of All: the order of the field edits and of the guess.
QList<const CatalogueKey *> pageFields();
// The same keys in the order the fill types them.
QList<const CatalogueKey *> fillOrder();

} // namespace CatalogueKeys
