/*
 * Recognises catalogue keys and aggregator section names straight from file bytes. Both functions
 * take a quick path for pure ASCII and fall back to decoding through the IniFile for anything
 * else.
 */
#include "CatalogueBytes.h"

#include "AgregatorSection.h"
#include "CatalogueKeys.h"
#include "IniFile.h"

#include <QString>
#include <QVarLengthArray>

#include <algorithm>

namespace CatalogueBytes {

namespace {

using CatalogueKeys::All;

bool isAscii(QByteArrayView v)
{
    return std::none_of(v.begin(), v.end(), [](char c) { return uchar(c) >= 0x80; });
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

} // namespace

int keyIndex(QByteArrayView key, const IniFile &ini)
{
    if (!isAscii(key)) {
        const QString text = ini.decode(key);
        for (size_t i = 0; i < All.size(); ++i) {
            if (QString::compare(text, All[i].key, Qt::CaseInsensitive) == 0)
                return int(i);
        }
        return -1;
    }
    for (size_t i = 0; i < All.size(); ++i) {
        const QLatin1StringView name = All[i].key;
        // Only the file's letter is lowered, so this path relies on the names in All being
        // lower-case.
        if (key.size() == name.size()
            && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) { return asciiLower(a) == b; }))
            return int(i);
    }
    return -1;
}

bool isAgregatorName(QByteArrayView name, const IniFile &ini)
{
    if (!name.startsWith("SITE"))
        return false;
    if (!isAscii(name))
        return AgregatorSection::isAgregatorSection(ini.decode(name));
    // An ASCII byte has the same value as its UTF-16 unit, so copying replaces decoding; names of
    // up to 64 characters need no heap allocation.
    QVarLengthArray<char16_t, 64> text(name.size());
    std::copy(name.begin(), name.end(), text.begin());
    return AgregatorSection::isAgregatorSection(QStringView(text.data(), text.size()));
}

} // namespace CatalogueBytes
