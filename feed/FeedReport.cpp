/*
 * Turns fetch outcomes into findings with texts for the user. One function reports how an address
 * answered, one parses the feed body and checks its title, link, items and self link, and one
 * looks in the blog page for links to the feed. They share no state and each returns its own list,
 * so the order of the whole report is up to the caller. Relative links are resolved against the
 * address the fetch ended at, not the one it began with.
 */
#include "FeedReport.h"

#include "FeedDocument.h"
#include "FeedLinks.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLocale>

using namespace Qt::StringLiterals;
using Severity = FeedFinding::Severity;

namespace {

// A local file is shown as a plain path; for other addresses toDisplayString leaves out a
// password.
QString shown(const QUrl &url)
{
    return url.isLocalFile() ? url.toLocalFile() : url.toDisplayString();
}

QString siteHost(const QUrl &url)
{
    QString host = url.host().toLower();
    if (host.startsWith(u"www."_s))
        host.remove(0, 4);
    return host;
}

// Parameters after ";" are cut off first, so "application/rss+xml; charset=utf-8" passes by its
// ending while "text/html" does not. A missing type passes as well and brings no warning.
bool isXmlType(const QString &contentType)
{
    const QString type = contentType.section(u';', 0, 0).trimmed().toLower();
    return type.isEmpty() || type.endsWith(u"xml"_s);
}

} // namespace

namespace FeedReport {

// Redirects come first, then TLS errors, then exactly one closing line with the result, so the
// list is never empty.
QList<FeedFinding> addressFindings(const QString &label, const AddressFetch::Outcome &outcome)
{
    QList<FeedFinding> findings;
    for (const AddressFetch::Hop &hop : outcome.redirects) {
        // Both addresses go in with one arg call. Put in one after the other, a "%2F" inside the
        // first would pass for the marker %2 and take the second address.
        findings.append({Severity::Warning,
                         QCoreApplication::translate("FeedReport", "%1: перенаправление %2 с %3 на %4")
                             .arg(label)
                             .arg(hop.status)
                             .arg(shown(hop.from), shown(hop.to))});
    }
    for (const QString &tls : outcome.tlsErrors)
        findings.append(
            {Severity::Error, QCoreApplication::translate("FeedReport", "%1: ошибка TLS: %2").arg(label, tls)});

    const QString took = QCoreApplication::translate("FeedReport", "за %1 мс").arg(outcome.elapsedMs);
    // The failure is tested before the status, so a fetch that failed is not reported as a file
    // that was read, even when its status is 0. Without a failure, status 0 means a local file.
    if (!outcome.failure.isEmpty()) {
        findings.append({Severity::Error,
                         QCoreApplication::translate("FeedReport", "%1 не открывается: %2 (%3, %4)")
                             .arg(label, outcome.failure, shown(outcome.final), took)});
    } else if (outcome.status == 0) {
        findings.append({Severity::Fine,
                         QCoreApplication::translate("FeedReport", "%1: файл %2 прочитан %3")
                             .arg(label, shown(outcome.final), took)});
    } else if (!outcome.ok()) {
        findings.append({Severity::Error,
                         QCoreApplication::translate("FeedReport", "%1 отвечает ошибкой HTTP %2 %3 (%4, %5)")
                             .arg(label)
                             .arg(outcome.status)
                             .arg(outcome.reason, shown(outcome.final), took)});
    } else {
        findings.append({Severity::Fine,
                         QCoreApplication::translate("FeedReport", "%1 отвечает: HTTP %2 %3 (%4, %5)")
                             .arg(label)
                             .arg(outcome.status)
                             .arg(outcome.reason, shown(outcome.final), took)});
    }
    return findings;
}

// A document that does not parse ends the checks early. After a successful parse, the title, link,
// items and self link are checked one after another, and a fault in one does not stop the next.
QList<FeedFinding> documentFindings(const AddressFetch::Outcome &feed, const QUrl &blog, const QString &profileTitle)
{
    QList<FeedFinding> findings;
    // Status 0 is a file, as in addressFindings, and its type is not judged. The warning does not
    // stop the parse: a feed sent as "text/html" can still turn out to be correct.
    if (feed.status != 0 && !isXmlType(feed.contentType)) {
        findings.append(
            {Severity::Warning,
             QCoreApplication::translate(
                 "FeedReport", "Лента отдаётся с типом %1, а не как XML (application/rss+xml, application/atom+xml)")
                 .arg(feed.contentType.section(u';', 0, 0).trimmed())});
    }
    const Result<FeedDocument> parsed = FeedDocument::parse(feed.body);
    if (!parsed) {
        // A fault the check can name goes first in words of its own, and the parser's text after it.
        const Error &error = parsed.error();
        findings.append(
            {Severity::Error,
             error.reason().isEmpty()
                 ? QCoreApplication::translate("FeedReport", "Лента — неправильный документ RSS или Atom: %1")
                       .arg(error.message())
                 : QCoreApplication::translate("FeedReport",
                                               "Лента — неправильный документ RSS или Atom. %1 Разбор XML: %2")
                       .arg(error.message(), error.reason())});
        // There is no document to go on with; a type warning added above stays in the list.
        return findings;
    }
    const FeedDocument &doc = parsed.value();
    findings.append({Severity::Fine,
                     QCoreApplication::translate("FeedReport", "Лента — правильный XML: %1, кодировка %2")
                         .arg(FeedDocument::kindName(doc.kind),
                              doc.encoding.isEmpty() ? QCoreApplication::translate("FeedReport", "UTF-8 (не указана)")
                                                     : doc.encoding)});

    if (doc.title.isEmpty()) {
        // An empty title is an error, a title unlike the profile's only a warning. With a blank
        // profile title there is nothing to compare, and the feed's title is reported as fine.
        findings.append({Severity::Error, QCoreApplication::translate("FeedReport", "У ленты нет заголовка")});
    } else if (!profileTitle.trimmed().isEmpty()
               && doc.title.compare(profileTitle.simplified(), Qt::CaseInsensitive) != 0) {
        findings.append(
            {Severity::Warning,
             QCoreApplication::translate("FeedReport", "Заголовок ленты «%1» не совпадает с названием блога «%2»")
                 .arg(doc.title, profileTitle.simplified())});
    } else {
        findings.append(
            {Severity::Fine, QCoreApplication::translate("FeedReport", "Заголовок ленты: «%1»").arg(doc.title)});
    }

    if (doc.link.isEmpty()) {
        findings.append({Severity::Error, QCoreApplication::translate("FeedReport", "У ленты нет ссылки на блог")});
    } else {
        // The link may be relative: "/blog" takes its scheme and host from the feed's final
        // address.
        const QUrl link = feed.final.resolved(QUrl(doc.link));
        // Only the hosts are compared, so a link to another path or scheme of the same site is
        // fine.
        if (siteHost(link) != siteHost(blog)) {
            findings.append(
                {Severity::Warning,
                 QCoreApplication::translate("FeedReport", "Ссылка ленты ведёт на %1, а адрес блога — на %2")
                     .arg(shown(link), shown(blog))});
        } else {
            findings.append(
                {Severity::Fine, QCoreApplication::translate("FeedReport", "Ссылка ленты: %1").arg(shown(link))});
        }
    }

    const int total = int(doc.items.size());
    if (total == 0) {
        findings.append({Severity::Error, QCoreApplication::translate("FeedReport", "В ленте нет ни одной записи")});
    } else {
        // One item may add to several counters, but to only one of noDate and badDate, since an
        // item without a date text is not tested for validity.
        int noTitle = 0, noLink = 0, noDate = 0, badDate = 0;
        QString badExample;
        QDateTime newest;
        for (const FeedDocument::Item &item : doc.items) {
            noTitle += item.title.isEmpty();
            noLink += item.link.isEmpty();
            if (item.dateText.isEmpty()) {
                ++noDate;
            } else if (!item.date.isValid()) {
                // Only the first unreadable date is kept as the example, cut to 60 characters to
                // keep the line short.
                if (badDate++ == 0)
                    badExample = item.dateText.left(60);
            } else if (!newest.isValid() || item.date > newest) {
                // The first valid date is taken because newest starts invalid; later ones must be
                // greater. The order of items in the feed does not matter.
                newest = item.date;
            }
        }
        // Adds a line only for a counter above zero: two of five items without a date give
        // "Записей без даты: 2 из 5".
        const auto count = [&](int n, const QString &what) {
            if (n > 0)
                findings.append(
                    {Severity::Error,
                     QCoreApplication::translate("FeedReport", "Записей %1: %2 из %3").arg(what).arg(n).arg(total)});
        };
        count(noTitle, QCoreApplication::translate("FeedReport", "без заголовка"));
        count(noLink, QCoreApplication::translate("FeedReport", "без ссылки"));
        count(noDate, QCoreApplication::translate("FeedReport", "без даты"));
        if (badDate > 0) {
            findings.append(
                {Severity::Error,
                 QCoreApplication::translate("FeedReport", "Записей с нечитаемой датой: %1 из %2 (например, «%3»)")
                     .arg(badDate)
                     .arg(total)
                     .arg(badExample)});
        }
        // The sum may count an item twice, which does no harm here, as it is zero only when no
        // counter rose.
        if (noTitle + noLink + noDate + badDate == 0)
            findings.append(
                {Severity::Fine,
                 QCoreApplication::translate("FeedReport", "Записей: %1, у каждой есть заголовок, ссылка и дата")
                     .arg(total)});
        // Reported even beside date errors, as long as one item has a readable date.
        if (newest.isValid()) {
            findings.append({Severity::Fine,
                             QCoreApplication::translate("FeedReport", "Самая новая запись: %1")
                                 .arg(QLocale().toString(newest.toLocalTime(), QLocale::ShortFormat))});
        }
    }

    // A feed without a self link gets no finding about it.
    if (!doc.selfLink.isEmpty()) {
        const QUrl self = feed.final.resolved(QUrl(doc.selfLink));
        // Compared with the address that was asked for, so after a redirect a self link naming the
        // final address gives the warning.
        if (FeedLinks::sameAddress(self, feed.requested)) {
            findings.append(
                {Severity::Fine,
                 QCoreApplication::translate("FeedReport", "atom:link rel=\"self\" совпадает с адресом ленты")});
        } else {
            findings.append({Severity::Warning,
                             QCoreApplication::translate(
                                 "FeedReport", "atom:link rel=\"self\" указывает на %1, а проверялся адрес %2")
                                 .arg(shown(self), shown(feed.requested))});
        }
    }
    return findings;
}

QList<FeedFinding> announcementFindings(const AddressFetch::Outcome &blog, const QUrl &feedUrl)
{
    // The page's final address is the base for its relative links, since redirects may have moved
    // it.
    const QList<QUrl> feeds = FeedLinks::announced(blog.body, blog.final);
    if (feeds.isEmpty()) {
        return {{Severity::Warning,
                 QCoreApplication::translate("FeedReport",
                                             "Страница блога не объявляет ленту: нет <link rel=\"alternate\"> с типом "
                                             "application/rss+xml или application/atom+xml")}};
    }
    // One match is enough, so a page that announces further feeds besides this one is still fine.
    const bool announced = std::any_of(feeds.begin(), feeds.end(),
                                       [&](const QUrl &url) { return FeedLinks::sameAddress(url, feedUrl); });
    if (announced)
        return {{Severity::Fine,
                 QCoreApplication::translate("FeedReport",
                                             "Страница блога объявляет эту ленту (<link rel=\"alternate\">)")}};
    // Reached only when none of the announced feeds matched; all of them are listed, in page
    // order.
    QStringList others;
    for (const QUrl &url : feeds)
        others.append(shown(url));
    return {{Severity::Warning,
             QCoreApplication::translate("FeedReport", "Страница блога объявляет другую ленту: %1")
                 .arg(others.join(u", "_s))}};
}

} // namespace FeedReport
