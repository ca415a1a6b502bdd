/*
 * Reads an RSS 2.0, RSS 1.0 or Atom feed from bytes into a FeedDocument in one pass over the XML.
 * parse() takes the kind from the root element, then uses the depth of each element to tell the
 * feed's own fields from those of its items, with isOwn() checking the namespace. Dates go through
 * parseDate(), which accepts ISO and RFC 822 forms. Malformed XML or a foreign root gives an Error
 * instead of a partly filled document.
 */
#include "FeedDocument.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimeZone>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString AtomNs = u"http://www.w3.org/2005/Atom"_s;
const QString RdfNs = u"http://www.w3.org/1999/02/22-rdf-syntax-ns#"_s;
const QString Rss1Ns = u"http://purl.org/rss/1.0/"_s;
// Dublin Core, whose date element is accepted in an item of any feed kind.
const QString DcNs = u"http://purl.org/dc/elements/1.1/"_s;

// Whether `xml` stands at an element of the document's own vocabulary: RSS 2.0 has no namespace, RSS 1.0
// and Atom have theirs.
bool isOwn(const QXmlStreamReader &xml, FeedDocument::Kind kind, QStringView name)
{
    if (xml.name() != name)
        return false;
    switch (kind) {
    case FeedDocument::Kind::Rss2:
        return xml.namespaceUri().isEmpty();
    case FeedDocument::Kind::Rss1:
        return xml.namespaceUri() == Rss1Ns;
    case FeedDocument::Kind::Atom:
        return xml.namespaceUri() == AtomNs;
    }
    return false;
}

// Reads on through the element's end tag, so parse() never sees that EndElement and must lower its
// depth itself after each call. Text inside child elements is kept rather than treated as an
// error, and runs of white space become single spaces.
QString text(QXmlStreamReader &xml)
{
    return xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
}

// Atom's link: the alternate one (rel absent or "alternate") is the page, rel="self" the feed itself.
void readAtomLink(const QXmlStreamReader &xml, QString &link, QString *self, QStringList *hubs = nullptr)
{
    // Only attributes are read here and the reader does not move, so unlike after text() the
    // caller leaves its depth alone. The first alternate and the first self link with an address
    // win, while every hub that has one is collected.
    const QString rel = xml.attributes().value(u"rel"_s).toString().trimmed();
    const QString href = xml.attributes().value(u"href"_s).toString().trimmed();
    if ((rel.isEmpty() || rel == u"alternate"_s) && link.isEmpty())
        link = href;
    else if (rel == u"self"_s && self && self->isEmpty())
        *self = href;
    else if (rel == u"hub"_s && hubs && !href.isEmpty())
        hubs->append(href);
}

// A parser error just after an "&" that begins no character or entity reference, as in "?a=1&b=2" or
// "чай & кофе": the column (from 1) of that "&" on the error's line.
std::optional<int> unescapedAmpersand(const QByteArray &bytes, QStringView encoding, qint64 lineNumber,
                                      qint64 columnNumber)
{
    const QList<QByteArray> lines = bytes.split('\n');
    // The parser's line counts from 1; one outside the split bytes cannot be looked up.
    if (lineNumber < 1 || lineNumber > lines.size())
        return std::nullopt;
    // Decoded as the parser decoded it, since its column counts characters.
    QStringDecoder decoder(encoding.isEmpty() ? QByteArray("UTF-8") : encoding.toLatin1());
    // An encoding Qt has no decoder for is read as UTF-8.
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringConverter::Utf8);
    const QString line = decoder.decode(lines.at(lineNumber - 1));
    // Searches backwards from the error, since the parser notices the fault only after passing the
    // "&". The start is held to the last character of the line.
    const qsizetype amp = line.lastIndexOf(u'&', std::min<qsizetype>(columnNumber, line.size() - 1));
    if (amp < 0)
        return std::nullopt;
    static const QRegularExpression reference(u"\\A&(#[0-9]+|#x[0-9A-Fa-f]+|[A-Za-z_:][A-Za-z0-9._:-]*);"_s);
    // A well-formed reference to an entity the feed never declared ("&nbsp;") is another fault.
    if (reference.match(line, amp, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
            .hasMatch())
        return std::nullopt;
    // From an index counted from 0 to a column counted from 1: index 7 becomes column 8.
    return int(amp + 1);
}

} // namespace

QString FeedDocument::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Rss2:
        return u"RSS 2.0"_s;
    case Kind::Rss1:
        return u"RSS 1.0 (RDF)"_s;
    case Kind::Atom:
        break;
    }
    return u"Atom 1.0"_s;
}

Result<FeedDocument> FeedDocument::parse(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    FeedDocument doc;
    bool rooted = false;
    // Depth of the current element below the root: 1 for the channel (RSS) or the root's children.
    int depth = 0;
    // Where the channel's own elements and the items' elements stand.
    int channelDepth = -1;
    // Both depths are -1 while no such element is open.
    int itemDepth = -1;
    // Points into doc.items, whose append() may move the elements, so it is taken afresh after
    // each append.
    Item *item = nullptr;

    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartDocument) {
            // The name in the XML declaration; empty when the document declares none.
            doc.encoding = xml.documentEncoding().toString();
            continue;
        }
        if (token == QXmlStreamReader::EndElement) {
            // `depth` still belongs to the element being closed, so it is compared before it is
            // lowered. Only the item's own end tag ends the item, not those of its children.
            if (depth == itemDepth)
                item = nullptr, itemDepth = -1;
            // Atom's channel is the root itself and stays open to the end.
            if (depth == channelDepth && doc.kind != Kind::Atom)
                channelDepth = -1;
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // The root counts as 1, so an RSS channel stands at 2, an RSS 2.0 item at 3 and that
        // item's fields at 4. RSS 1.0 items and Atom entries stand at 2 and their fields at 3.
        ++depth;
        if (!rooted) {
            rooted = true;
            if (xml.name() == u"rss"_s && xml.namespaceUri().isEmpty()) {
                doc.kind = Kind::Rss2;
            } else if (xml.name() == u"RDF"_s && xml.namespaceUri() == RdfNs) {
                doc.kind = Kind::Rss1;
            } else if (xml.name() == u"feed"_s && xml.namespaceUri() == AtomNs) {
                doc.kind = Kind::Atom;
                // Atom has no channel element: the feed's own fields are direct children of the
                // root, at depth 2.
                channelDepth = 1;
            } else {
                // A well-formed page of another kind, such as XHTML, ends here with its root's
                // name, cut to 80 characters, in the message.
                return Error(Error::Kind::InvalidContent,
                             QCoreApplication::translate("FeedDocument", "корневой элемент <%1> — не RSS и не Atom")
                                 .arg(xml.qualifiedName().toString().left(80)));
            }
            continue;
        }

        const bool atom = doc.kind == Kind::Atom;
        if (depth == 2 && channelDepth < 0 && doc.kind != Kind::Atom && isOwn(xml, doc.kind, u"channel")) {
            channelDepth = depth;
            continue;
        }
        // RSS 2.0 items stand in the channel; RSS 1.0 items beside it; Atom entries in the feed.
        const bool itemHere
            = (doc.kind == Kind::Rss2 && depth == 3 && channelDepth == 2 && isOwn(xml, doc.kind, u"item"))
            || (doc.kind == Kind::Rss1 && depth == 2 && isOwn(xml, doc.kind, u"item"))
            || (atom && depth == 2 && isOwn(xml, doc.kind, u"entry"));
        if (itemHere) {
            doc.items.append(Item());
            item = &doc.items.last();
            itemDepth = depth;
            continue;
        }

        // Only direct children count. A title nested deeper, for example in an Atom entry's source
        // element, is passed over.
        if (item && depth == itemDepth + 1) {
            if (isOwn(xml, doc.kind, u"title")) {
                item->title = text(xml);
                --depth;
            } else if (isOwn(xml, doc.kind, u"link")) {
                if (atom)
                    readAtomLink(xml, item->link, nullptr);
                else {
                    // Overwrites an address taken from a guid earlier in the item, so a link wins
                    // in either order.
                    item->link = text(xml);
                    --depth;
                }
            } else if (item->dateText.isEmpty()
                       && ((doc.kind == Kind::Rss2 && isOwn(xml, doc.kind, u"pubDate"))
                           || (xml.namespaceUri() == DcNs && xml.name() == u"date"_s)
                           || (atom && (xml.name() == u"updated"_s || xml.name() == u"published"_s)
                               && xml.namespaceUri() == AtomNs))) {
                // The first date element in document order is kept, whether Atom's updated or
                // published. The text is stored even if it cannot be parsed; `date` is then
                // invalid and later date elements are not tried.
                item->dateText = text(xml);
                item->date = parseDate(item->dateText);
                --depth;
            } else if (doc.kind == Kind::Rss2 && item->link.isEmpty() && isOwn(xml, doc.kind, u"guid")
                       && xml.attributes().value(u"isPermaLink"_s) != u"false"_s) {
                // A permalink guid is the item's address when it has no link.
                const QString guid = text(xml);
                // A guid counts as a permalink unless it says isPermaLink="false", yet many are
                // plain identifiers such as "tag:..."; only one that starts with "http" is used as
                // an address.
                if (guid.startsWith(u"http"_s))
                    item->link = guid;
                --depth;
            }
            continue;
        }

        // Fields of the feed itself. Being outside an item and exactly one level below the channel
        // keeps out nested ones, such as the title in an RSS 2.0 image element.
        if (!item && channelDepth > 0 && depth == channelDepth + 1) {
            if (isOwn(xml, doc.kind, u"title") && doc.title.isEmpty()) {
                doc.title = text(xml);
                --depth;
            } else if (isOwn(xml, doc.kind, u"link") && !atom) {
                doc.link = text(xml);
                --depth;
            } else if (xml.name() == u"link"_s && xml.namespaceUri() == AtomNs) {
                // RSS feeds often carry atom:link for their own address and hubs. Their page
                // address comes from RSS's own link element, so an alternate link found here is
                // dropped.
                QString alternate;
                readAtomLink(xml, atom ? doc.link : alternate, &doc.selfLink, &doc.hubs);
            }
        }
    }
    // The loop also ends on a parser error, and what was read up to then is discarded.
    if (xml.hasError()) {
        const QString parserText = QCoreApplication::translate("FeedDocument", "%1 (строка %2, столбец %3)")
                                       .arg(xml.errorString())
                                       .arg(xml.lineNumber())
                                       .arg(xml.columnNumber());
        // For a stray "&" the message names the character and its place, and the parser's own
        // wording goes along as the third argument.
        if (const std::optional<int> column
            = unescapedAmpersand(bytes, xml.documentEncoding(), xml.lineNumber(), xml.columnNumber())) {
            return Error(Error::Kind::InvalidContent,
                         QCoreApplication::translate(
                             "FeedDocument", "В ленте есть неэкранированный символ «&» (строка %1, столбец %2).")
                             .arg(xml.lineNumber())
                             .arg(*column),
                         parserText);
        }
        return Error(Error::Kind::InvalidContent, parserText);
    }
    if (!rooted)
        return Error(Error::Kind::InvalidContent, QCoreApplication::translate("FeedDocument", "документ пуст"));
    return doc;
}

// Returns an invalid QDateTime for empty text or a form it does not know. ISO dates, as Atom and
// Dublin Core use them, are tried first, then the RFC 822 form of RSS 2.0. A leading day name is
// not compared with the date.
QDateTime FeedDocument::parseDate(const QString &text)
{
    const QString s = text.simplified();
    if (s.isEmpty())
        return {};
    QDateTime iso = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (iso.isValid())
        return iso;

    // day-name, DD Mon YYYY HH:MM[:SS] zone; a two-digit year is read as RFC 822 wrote it.
    static const QRegularExpression rfc822(
        uR"(^(?:[A-Za-z]{3},\s*)?(\d{1,2})\s+([A-Za-z]{3})\s+(\d{2}|\d{4})\s+(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([A-Za-z]+|[+-]\d{4})?$)"_s);
    const QRegularExpressionMatch m = rfc822.match(s);
    if (!m.hasMatch())
        return {};
    static const QStringList months{u"jan"_s, u"feb"_s, u"mar"_s, u"apr"_s, u"may"_s, u"jun"_s,
                                    u"jul"_s, u"aug"_s, u"sep"_s, u"oct"_s, u"nov"_s, u"dec"_s};
    // An unknown month name gives -1 + 1 = 0, which is refused below.
    const int month = int(months.indexOf(m.captured(2).toLower())) + 1;
    int year = m.captured(3).toInt();
    // 24 becomes 2024 and 99 becomes 1999; the turning point is 50.
    if (m.captured(3).size() == 2)
        year += year < 50 ? 2000 : 1900;
    const QDate date(year, month, m.captured(1).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).isEmpty() ? 0 : m.captured(6).toInt());
    if (month == 0 || !date.isValid() || !time.isValid())
        return {};

    const QString zone = m.captured(7);
    // A date without a zone is taken as UTC.
    int offsetMinutes = 0;
    if (zone.startsWith(u'+') || zone.startsWith(u'-')) {
        // The digits are hours and minutes, not a plain number: "+0530" gives 530, then 5 * 60 +
        // 30 = 330 minutes. The sign is applied afterwards, so "-0330" gives -210.
        const int hhmm = zone.mid(1).toInt();
        offsetMinutes = (hhmm / 100) * 60 + hhmm % 100;
        if (zone.startsWith(u'-'))
            offsetMinutes = -offsetMinutes;
    } else if (!zone.isEmpty()) {
        static const QHash<QString, int> named{{u"GMT"_s, 0},    {u"UT"_s, 0},     {u"UTC"_s, 0},    {u"Z"_s, 0},
                                               {u"EST"_s, -300}, {u"EDT"_s, -240}, {u"CST"_s, -360}, {u"CDT"_s, -300},
                                               {u"MST"_s, -420}, {u"MDT"_s, -360}, {u"PST"_s, -480}, {u"PDT"_s, -420}};
        const auto found = named.constFind(zone.toUpper());
        // An unknown zone name makes the whole date invalid, since reading it as UTC could be
        // hours off.
        if (found == named.constEnd())
            return {};
        offsetMinutes = *found;
    }
    // QTimeZone takes seconds east of UTC: "EST" is -300 minutes, so -18000.
    return QDateTime(date, time, QTimeZone(offsetMinutes * 60));
}
