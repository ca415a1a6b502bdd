#include "AgregatorList.h"

#include "AgregatorSection.h"
#include "CatalogueKeys.h"
#include "IniFile.h"
#include "PageAddress.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <array>

namespace {

bool isAscii(QByteArrayView v)
{
    return std::none_of(v.begin(), v.end(), [](char c) { return uchar(c) >= 0x80; });
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

using CatalogueKeys::All;

// Which of the keys a key line names, without regard to case; -1 for none. Keys are compared as bytes;
// only a key with non-ASCII bytes, which might still fold to one of the names, is decoded first.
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
    QVarLengthArray<char16_t, 64> text(name.size());
    std::copy(name.begin(), name.end(), text.begin());
    return AgregatorSection::isAgregatorSection(QStringView(text.data(), text.size()));
}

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

void AgregatorList::load(const IniFile &ini, const QString &folder)
{
    m_folder = folder;
    m_entries.clear();
    m_entries.reserve(ini.sectionCount());
    // Field names and delimiters repeat from entry to entry: an equal value shares the text decoded before.
    std::array<QByteArrayView, All.size()> lastBytes;
    std::array<QString, All.size()> lastText;
    ini.forEachSection([&](QByteArrayView name, const std::vector<IniFile::KeyBytes> &keys) {
        if (keys.empty() || !isAgregatorName(name, ini))
            return;
        TRSSAgregator entry;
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
        m_entries.append(std::move(entry));
    });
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
