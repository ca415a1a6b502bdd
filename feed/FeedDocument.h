#pragma once

#include "Result.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// A feed document as far as a directory cares: its kind, its channel's title and links, and its items.
// Read with QXmlStreamReader; RSS 2.0, RSS 1.0 (RDF) and Atom 1.0 are understood.
struct FeedDocument
{
    enum class Kind {
        Rss2,
        Rss1,
        Atom,
    };

    struct Item
    {
        QString title;
        QString link;
        // As written; empty when the item has none.
        QString dateText;
        // Invalid when dateText is empty or does not parse.
        QDateTime date;
    };

    Kind kind = Kind::Rss2;
    // From the XML declaration; empty when it names none.
    QString encoding;
    QString title;
    QString link;
    // The href of atom:link rel="self" (Atom's own link rel="self"), as written.
    QString selfLink;
    // The hrefs of atom:link rel="hub" (WebSub hubs), as written, in document order.
    QStringList hubs;
    QList<Item> items;

    // "RSS 2.0", "RSS 1.0 (RDF)", "Atom 1.0".
    static QString kindName(Kind kind);

    // A document that is not well-formed XML, or whose root is none of the three kinds, is an error of kind
    // InvalidContent whose message says which. For an unescaped "&" the message says so in words and the
    // parser's own text is the reason.
    static Result<FeedDocument> parse(const QByteArray &bytes);

    // RFC 822 dates of RSS 2.0 (a day name optional, a numeric zone or GMT, UT, Z and the US zones) and the
    // ISO 8601 dates of Atom and Dublin Core. Invalid when it is neither.
    static QDateTime parseDate(const QString &text);
};
