#include "ListingMatch.h"

#include <QSet>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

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

bool carriesAny(const QString &value, const QStringList &needles)
{
    const QString flat = flattened(value);
    return std::any_of(needles.begin(), needles.end(), [&](const QString &needle) { return holds(flat, needle); });
}

// What a listing address was given: the query items and path segments whose values carry an address.
struct Query
{
    QString host;
    QSet<QString> names;
    // The segments before each segment that carries an address, still encoded.
    QList<QStringList> pathsBefore;
    // The values as given, decoded: what the page echoes.
    QStringList values;
};

Query queryOf(const QUrl &listing, const QStringList &needles)
{
    Query query;
    query.host = listing.host().toLower();
    const auto items = QUrlQuery(listing).queryItems(QUrl::FullyDecoded);
    for (const auto &[name, value] : items) {
        if (carriesAny(value, needles)) {
            query.names.insert(name);
            query.values.append(value);
        }
    }
    // Split while encoded: an address given in the path keeps its slashes as %2F.
    const QStringList segments = listing.path(QUrl::FullyEncoded).split(u'/');
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString value = QUrl::fromPercentEncoding(segments.at(i).toUtf8());
        if (carriesAny(value, needles)) {
            query.pathsBefore.append(segments.first(i));
            query.values.append(value);
        }
    }
    return query;
}

// The link without what it carries back of the listing's query, when it leads to the listing's host.
QString withoutQuery(const QString &link, const QList<Query> &queries)
{
    QUrl url(link);
    bool changed = false;
    for (const Query &query : queries) {
        if (query.names.isEmpty() && query.pathsBefore.isEmpty())
            continue;
        if (!url.isValid() || url.host().toLower() != query.host)
            continue;
        QUrlQuery items(url);
        for (const QString &name : query.names) {
            if (items.hasQueryItem(name)) {
                items.removeAllQueryItems(name);
                changed = true;
            }
        }
        url.setQuery(items);
        QStringList segments = url.path(QUrl::FullyEncoded).split(u'/');
        for (const QStringList &before : query.pathsBefore) {
            if (segments.size() > before.size() && segments.first(before.size()) == before) {
                segments.removeAt(before.size());
                changed = true;
            }
        }
        url.setPath(segments.join(u'/'), QUrl::TolerantMode);
    }
    return changed ? url.toString(QUrl::FullyEncoded) : link;
}

// The text without the listing's query shown back, as given and without its closing "/".
QString withoutEchoes(QString text, const QList<Query> &queries)
{
    for (const Query &query : queries) {
        for (QString value : query.values) {
            value = value.trimmed();
            if (!value.isEmpty())
                text.replace(value, u" "_s, Qt::CaseInsensitive);
            while (value.endsWith(u'/'))
                value.chop(1);
            if (!value.isEmpty())
                text.replace(value, u" "_s, Qt::CaseInsensitive);
        }
    }
    return text;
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

QString find(const QStringList &addresses, const QStringList &links, const QString &text, const QList<QUrl> &listing)
{
    QStringList needles;
    for (const QString &address : addresses) {
        if (const QString needle = normalized(address); !needle.isEmpty())
            needles.append(needle);
    }
    QList<Query> queries;
    for (const QUrl &url : listing)
        queries.append(queryOf(url, needles));

    const QString flatText = flattened(withoutEchoes(text, queries));
    QStringList flatLinks;
    flatLinks.reserve(links.size());
    for (const QString &link : links)
        flatLinks.append(flattened(withoutQuery(link, queries)));
    for (const QString &address : addresses) {
        const QString needle = normalized(address);
        if (needle.isEmpty())
            continue;
        for (const QString &link : std::as_const(flatLinks)) {
            if (holds(link, needle))
                return address;
        }
        if (holds(flatText, needle))
            return address;
    }
    return {};
}

} // namespace ListingMatch
