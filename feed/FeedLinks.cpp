/*
 * Finds the feed links in a blog page with regular expressions and compares feed addresses. A page
 * has its comments removed first, then its link and base tags are walked in document order, and a
 * base tag changes how the hrefs after it are resolved.
 */
#include "FeedLinks.h"

#include <QRegularExpression>
#include <QString>

using namespace Qt::StringLiterals;

namespace {

// Attributes of one tag: name="value", name='value' or name=value. Pages are not XML, so no XML reader.
QHash<QString, QString> attributes(const QString &tag)
{
    static const QRegularExpression attribute(
        uR"re(([A-Za-z_:][-A-Za-z0-9_:.]*)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"_s);
    QHash<QString, QString> result;
    for (auto it = attribute.globalMatch(tag); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1).toLower();
        // The first of two attributes with one name counts; later ones are skipped.
        if (result.contains(name))
            continue;
        QString value = m.captured(2);
        // capturedStart is -1 for a group that took no part in the match, so it tells which of the
        // quoting forms was used.
        if (m.capturedStart(3) >= 0)
            value = m.captured(3);
        else if (m.capturedStart(4) >= 0)
            value = m.captured(4);
        // An href may carry "&amp;" between its query's parts.
        value.replace(u"&quot;"_s, u"\""_s).replace(u"&#39;"_s, u"'"_s).replace(u"&amp;"_s, u"&"_s);
        // "&amp;" was replaced last, so "&amp;quot;" ends as the text "&quot;" and not as a quote
        // mark.
        result.insert(name, value.trimmed());
    }
    return result;
}

} // namespace

namespace FeedLinks {

QList<QUrl> announced(const QByteArray &html, const QUrl &pageUrl)
{
    const QString text = QString::fromUtf8(html);
    static const QRegularExpression comment(u"<!--.*?-->"_s, QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(u"<(link|base)\\b([^>]*)>"_s, QRegularExpression::CaseInsensitiveOption);
    QString page = text;
    page.remove(comment);

    QUrl base = pageUrl;
    QList<QUrl> feeds;
    for (auto it = tag.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QHash<QString, QString> attrs = attributes(m.captured(2));
        const QString href = attrs.value(u"href"_s);
        if (m.captured(1).compare(u"base"_s, Qt::CaseInsensitive) == 0) {
            // Resolved against the page, not against an earlier base; an empty href leaves the
            // base as it was.
            if (!href.isEmpty())
                base = pageUrl.resolved(QUrl(href));
            continue;
        }
        // rel is a list of words, so "alternate home" counts as well.
        const QStringList rel = attrs.value(u"rel"_s).toLower().split(u' ', Qt::SkipEmptyParts);
        const QString type = attrs.value(u"type"_s).toLower();
        if (!rel.contains(u"alternate"_s) || href.isEmpty())
            continue;
        if (type != u"application/rss+xml"_s && type != u"application/atom+xml"_s)
            continue;
        feeds.append(base.resolved(QUrl(href)));
    }
    return feeds;
}

bool sameAddress(const QUrl &a, const QUrl &b)
{
    // Dot segments and the fragment go too: on one host "/a/../feed/#top" equals "/feed". The
    // query and the case of the path still count.
    const auto normal = [](const QUrl &url) {
        QUrl u = url.adjusted(QUrl::StripTrailingSlash | QUrl::NormalizePathSegments | QUrl::RemoveFragment);
        u.setScheme(u.scheme().toLower());
        u.setHost(u.host().toLower());
        return u;
    };
    return normal(a) == normal(b);
}

} // namespace FeedLinks
