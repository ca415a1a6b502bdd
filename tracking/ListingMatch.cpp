#include "ListingMatch.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Characters that may go on in a host or a path segment: after a match they mean the match was only the
// start of a longer name ("blog.example" in "blog.example.net" or "blog.example/feed2").
bool continuesName(QChar c)
{
    return c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_';
}

// Whether `haystack` holds `needle` as a whole address: not preceded by a part of a host (a subdomain) and
// not continued by one. A path may go on: a link to one of the blog's pages shows the blog too.
bool holds(const QString &haystack, const QString &needle)
{
    for (qsizetype at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + 1)) {
        const qsizetype end = at + needle.size();
        const bool startsClean = at == 0 || !continuesName(haystack.at(at - 1));
        const bool endsClean = end == haystack.size() || !continuesName(haystack.at(end))
            || (haystack.at(end) == u'.' && (end + 1 == haystack.size() || !continuesName(haystack.at(end + 1))));
        if (startsClean && endsClean)
            return true;
    }
    return false;
}

// Text as comparisons see it: decoded, lower case, and every "scheme://" and "www." dropped.
QString flattened(const QString &text)
{
    QString flat = QUrl::fromPercentEncoding(text.toUtf8()).toLower();
    flat.replace(u"https://"_s, QString()).replace(u"http://"_s, QString());
    flat.replace(u"//www."_s, u"//"_s);
    if (flat.startsWith(u"www."_s))
        flat.remove(0, 4);
    flat.replace(u" www."_s, u" "_s).replace(u"=www."_s, u"="_s).replace(u"\nwww."_s, u"\n"_s);
    return flat;
}

} // namespace

namespace ListingMatch {

QString normalized(const QString &address)
{
    QString flat = flattened(address.trimmed());
    while (flat.endsWith(u'/'))
        flat.chop(1);
    return flat;
}

QString find(const QStringList &addresses, const QStringList &links, const QString &text)
{
    const QString flatText = flattened(text);
    for (const QString &address : addresses) {
        const QString needle = normalized(address);
        if (needle.isEmpty())
            continue;
        for (const QString &link : links) {
            if (holds(flattened(link), needle))
                return address;
        }
        if (holds(flatText, needle))
            return address;
    }
    return {};
}

} // namespace ListingMatch
