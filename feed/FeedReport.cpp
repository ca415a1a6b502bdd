#include "FeedReport.h"

#include "FeedDocument.h"
#include "FeedLinks.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using Severity = FeedFinding::Severity;

namespace {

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

bool isXmlType(const QString &contentType)
{
    const QString type = contentType.section(u';', 0, 0).trimmed().toLower();
    return type.isEmpty() || type.endsWith(u"xml"_s);
}

} // namespace

namespace FeedReport {

QList<FeedFinding> addressFindings(const QString &label, const AddressFetch::Outcome &outcome)
{
    QList<FeedFinding> findings;
    for (const AddressFetch::Hop &hop : outcome.redirects) {
        findings.append(
            {Severity::Warning,
             u"%1: перенаправление %2 с %3 на %4"_s.arg(label).arg(hop.status).arg(shown(hop.from), shown(hop.to))});
    }
    for (const QString &tls : outcome.tlsErrors)
        findings.append({Severity::Error, u"%1: ошибка TLS: %2"_s.arg(label, tls)});

    const QString took = u"за %1 мс"_s.arg(outcome.elapsedMs);
    if (!outcome.failure.isEmpty()) {
        findings.append({Severity::Error,
                         u"%1 не открывается: %2 (%3, %4)"_s.arg(label, outcome.failure, shown(outcome.final), took)});
    } else if (outcome.status == 0) {
        findings.append({Severity::Fine, u"%1: файл %2 прочитан %3"_s.arg(label, shown(outcome.final), took)});
    } else if (!outcome.ok()) {
        findings.append({Severity::Error,
                         u"%1 отвечает ошибкой HTTP %2 %3 (%4, %5)"_s.arg(label)
                             .arg(outcome.status)
                             .arg(outcome.reason, shown(outcome.final), took)});
    } else {
        findings.append({Severity::Fine,
                         u"%1 отвечает: HTTP %2 %3 (%4, %5)"_s.arg(label)
                             .arg(outcome.status)
                             .arg(outcome.reason, shown(outcome.final), took)});
    }
    return findings;
}

QList<FeedFinding> documentFindings(const AddressFetch::Outcome &feed, const QUrl &blog, const QString &profileTitle)
{
    QList<FeedFinding> findings;
    if (feed.status != 0 && !isXmlType(feed.contentType)) {
        findings.append({Severity::Warning,
                         u"Лента отдаётся с типом %1, а не как XML (application/rss+xml, application/atom+xml)"_s.arg(
                             feed.contentType.section(u';', 0, 0).trimmed())});
    }
    const Result<FeedDocument> parsed = FeedDocument::parse(feed.body);
    if (!parsed) {
        // A fault the check can name goes first in words of its own, and the parser's text after it.
        const Error &error = parsed.error();
        findings.append({Severity::Error,
                         error.reason().isEmpty()
                             ? u"Лента — неправильный документ RSS или Atom: %1"_s.arg(error.message())
                             : u"Лента — неправильный документ RSS или Atom. %1 Разбор XML: %2"_s.arg(error.message(),
                                                                                                      error.reason())});
        return findings;
    }
    const FeedDocument &doc = parsed.value();
    findings.append(
        {Severity::Fine,
         u"Лента — правильный XML: %1, кодировка %2"_s.arg(
             FeedDocument::kindName(doc.kind), doc.encoding.isEmpty() ? u"UTF-8 (не указана)"_s : doc.encoding)});

    if (doc.title.isEmpty()) {
        findings.append({Severity::Error, u"У ленты нет заголовка"_s});
    } else if (!profileTitle.trimmed().isEmpty()
               && doc.title.compare(profileTitle.simplified(), Qt::CaseInsensitive) != 0) {
        findings.append(
            {Severity::Warning,
             u"Заголовок ленты «%1» не совпадает с названием блога «%2»"_s.arg(doc.title, profileTitle.simplified())});
    } else {
        findings.append({Severity::Fine, u"Заголовок ленты: «%1»"_s.arg(doc.title)});
    }

    if (doc.link.isEmpty()) {
        findings.append({Severity::Error, u"У ленты нет ссылки на блог"_s});
    } else {
        const QUrl link = feed.final.resolved(QUrl(doc.link));
        if (siteHost(link) != siteHost(blog)) {
            findings.append({Severity::Warning,
                             u"Ссылка ленты ведёт на %1, а адрес блога — на %2"_s.arg(shown(link), shown(blog))});
        } else {
            findings.append({Severity::Fine, u"Ссылка ленты: %1"_s.arg(shown(link))});
        }
    }

    const int total = int(doc.items.size());
    if (total == 0) {
        findings.append({Severity::Error, u"В ленте нет ни одной записи"_s});
    } else {
        int noTitle = 0, noLink = 0, noDate = 0, badDate = 0;
        QString badExample;
        QDateTime newest;
        for (const FeedDocument::Item &item : doc.items) {
            noTitle += item.title.isEmpty();
            noLink += item.link.isEmpty();
            if (item.dateText.isEmpty()) {
                ++noDate;
            } else if (!item.date.isValid()) {
                if (badDate++ == 0)
                    badExample = item.dateText.left(60);
            } else if (!newest.isValid() || item.date > newest) {
                newest = item.date;
            }
        }
        const auto count = [&](int n, const QString &what) {
            if (n > 0)
                findings.append({Severity::Error, u"Записей %1: %2 из %3"_s.arg(what).arg(n).arg(total)});
        };
        count(noTitle, u"без заголовка"_s);
        count(noLink, u"без ссылки"_s);
        count(noDate, u"без даты"_s);
        if (badDate > 0) {
            findings.append(
                {Severity::Error,
                 u"Записей с нечитаемой датой: %1 из %2 (например, «%3»)"_s.arg(badDate).arg(total).arg(badExample)});
        }
        if (noTitle + noLink + noDate + badDate == 0)
            findings.append({Severity::Fine, u"Записей: %1, у каждой есть заголовок, ссылка и дата"_s.arg(total)});
        if (newest.isValid()) {
            findings.append({Severity::Fine,
                             u"Самая новая запись: %1"_s.arg(newest.toLocalTime().toString(u"dd.MM.yyyy HH:mm"_s))});
        }
    }

    if (!doc.selfLink.isEmpty()) {
        const QUrl self = feed.final.resolved(QUrl(doc.selfLink));
        if (FeedLinks::sameAddress(self, feed.requested)) {
            findings.append({Severity::Fine, u"atom:link rel=\"self\" совпадает с адресом ленты"_s});
        } else {
            findings.append({Severity::Warning,
                             u"atom:link rel=\"self\" указывает на %1, а проверялся адрес %2"_s.arg(
                                 shown(self), shown(feed.requested))});
        }
    }
    return findings;
}

QList<FeedFinding> announcementFindings(const AddressFetch::Outcome &blog, const QUrl &feedUrl)
{
    const QList<QUrl> feeds = FeedLinks::announced(blog.body, blog.final);
    if (feeds.isEmpty()) {
        return {{Severity::Warning,
                 u"Страница блога не объявляет ленту: нет <link rel=\"alternate\"> с типом "
                 u"application/rss+xml или application/atom+xml"_s}};
    }
    const bool announced = std::any_of(feeds.begin(), feeds.end(),
                                       [&](const QUrl &url) { return FeedLinks::sameAddress(url, feedUrl); });
    if (announced)
        return {{Severity::Fine, u"Страница блога объявляет эту ленту (<link rel=\"alternate\">)"_s}};
    QStringList others;
    for (const QUrl &url : feeds)
        others.append(shown(url));
    return {{Severity::Warning, u"Страница блога объявляет другую ленту: %1"_s.arg(others.join(u", "_s))}};
}

} // namespace FeedReport
