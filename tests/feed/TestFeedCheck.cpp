/*
 * Runs FeedCheck against pages served on loopback and FeedDocument::parseDate() against single
 * date strings. initTestCase() publishes the feeds once, while findings() and endlessAnswers()
 * replace the blog page for each row, because the feed it announces is part of the case. Both
 * start a check, wait for its finished signal and then look for expected lines among the findings.
 * endlessAnswers() takes its feed from a StreamingServer, so that only the check's own limits can
 * end the fetch. The expected lines are in Russian, which initTestCase() selects before anything
 * else.
 */
#include "TestHttpServer.h"

#include "FeedCheck.h"
#include "FeedDocument.h"
#include "StreamingServer.h"
#include "TestUtil.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Severity = FeedFinding::Severity;

namespace {

// A fixture of tests/data/feed with "{base}" standing for the server's address and "{feed}" for the feed's.
QByteArray fixture(const QString &name, const QString &base, const QString &feed = {})
{
    // Fixtures cannot hold a fixed address, since the server's port is known only at run time.
    // With no feed given, "{feed}" is replaced by nothing.
    QString text = QString::fromUtf8(TestUtil::readFile(TestUtil::dataPath(u"feed/"_s + name)));
    return text.replace(u"{base}"_s, base).replace(u"{feed}"_s, feed).toUtf8();
}

} // namespace

// The feed check against feeds and blog pages served on loopback: each case's findings, counted by
// severity, with the lines that must and must not be there.
class TestFeedCheck final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findings_data();
    void findings();
    void endlessAnswers_data();
    void endlessAnswers();
    void dates_data();
    void dates();

private:
    // The paths in the rows start with a slash and are appended to this as they are.
    QString base() const { return m_server.url({}).toString(); }

    TestHttpServer m_server;
};

void TestFeedCheck::initTestCase()
{
    // Dates in the findings follow the language, as in the program.
    TestUtil::useRussian();
    // Has to come before the fixtures are filled in, since base() contains the port.
    QVERIFY(m_server.listen());
    // Publishes a fixture under its name up to the first dot: "unescaped-amp-link.xml" becomes
    // "/unescaped-amp-link". Its content type is set apart from the page, as some rows depend on
    // it.
    const auto feed = [this](const QString &name, const QByteArray &type = "application/rss+xml") {
        const QString path = u'/' + name.section(u'.', 0, 0);
        m_server.setPage(path, fixture(name, base()));
        m_server.setContentType(path, type);
    };
    feed(u"rss2.xml"_s);
    feed(u"rss1.xml"_s, "application/rdf+xml");
    feed(u"atom.xml"_s, "application/atom+xml; charset=utf-8");
    feed(u"plain.xml"_s, "text/xml");
    feed(u"malformed.xml"_s);
    feed(u"unescaped-amp.xml"_s);
    feed(u"unescaped-amp-link.xml"_s);
    feed(u"html-feed.html"_s, "text/html; charset=utf-8");
    feed(u"empty.xml"_s);
    feed(u"bad-date.xml"_s);
    feed(u"bare.xml"_s);
    feed(u"other-self.xml"_s);
    feed(u"other-host.xml"_s);
    // The body does not matter here; the row for this path is about the status.
    m_server.setPage(u"/bad-request"_s, "bad request", 400);
    // Two hops, one given as a bare path and one as a full address, so that both forms of redirect
    // target are followed.
    m_server.setRedirect(u"/old"_s, "/mid");
    m_server.setRedirect(u"/mid"_s, base().toUtf8() + "/plain");
}

void TestFeedCheck::findings_data()
{
    // A path on the test server; an empty one stands for a blog with no feed address set.
    QTest::addColumn<QString>("feed");
    // The feed the blog page announces: "" none, "=" the checked one.
    QTest::addColumn<QString>("announced");
    // The blog's name as handed to the check, which compares it with the title in the feed.
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("warnings");
    // "E:", "W:" or "F:" and a piece of the line.
    QTest::addColumn<QStringList>("present");
    // Unlike the pieces above, these are searched for in all lines whatever their severity, and a
    // "%1" in them would not be filled in.
    QTest::addColumn<QStringList>("absent");

    const QString t = u"Заметки"_s;
    // The later of the fixture's two dates, shown as the check shows it.
    const QString newest
        = QDateTime(QDate(2026, 12, 15), QTime(10, 30), Qt::UTC).toLocalTime().toString(u"dd.MM.yyyy HH:mm"_s);
    // The case with nothing to complain of: eight good findings and no errors or warnings. Later
    // rows reuse this feed and change one thing about the blog.
    QTest::newRow("RSS 2.0")
        << u"/rss2"_s << u"="_s << t << 0 << 0
        << QStringList{u"F:Адрес блога отвечает: HTTP 200"_s, u"F:Адрес ленты отвечает: HTTP 200"_s,
                       u"F:RSS 2.0, кодировка UTF-8"_s,       u"F:Заголовок ленты: «Заметки»"_s,
                       u"F:Записей: 2, у каждой"_s,           u"F:Самая новая запись: "_s + newest,
                       u"F:rel=\"self\" совпадает"_s,         u"F:объявляет эту ленту"_s}
        << QStringList{u"перенаправление"_s};
    // The blog's name is in Latin letters here because it has to equal this feed's title;
    // otherwise a title warning would spoil the count of 0.
    QTest::newRow("RSS 1.0") << u"/rss1"_s << u"="_s << u"Zametki"_s << 0 << 0
                             << QStringList{u"F:RSS 1.0 (RDF), кодировка windows-1251"_s, u"F:Записей: 1"_s}
                             << QStringList{u"rel=\"self\""_s};
    QTest::newRow("Atom") << u"/atom"_s << u"="_s << t << 0 << 0
                          << QStringList{u"F:Atom 1.0"_s, u"F:Записей: 1"_s, u"F:rel=\"self\" совпадает"_s}
                          << QStringList{};
    // One error and no more: a feed that cannot be parsed must not also be faulted for its
    // entries, so no line about them may appear.
    QTest::newRow("malformed XML") << u"/malformed"_s << u"="_s << t << 1 << 0
                                   << QStringList{u"E:неправильный документ RSS или Atom"_s}
                                   << QStringList{u"Записей"_s, u"правильный XML"_s, u"неэкранированный"_s};
    // The parser's own text follows the sentence: its wording is Qt's.
    QTest::newRow("unescaped & in text")
        << u"/unescaped-amp"_s << u"="_s << t << 1 << 0
        << QStringList{u"E:Лента — неправильный документ RSS или Atom. В ленте есть неэкранированный символ «&» "
                       u"(строка 3, столбец 18). Разбор XML: "_s}
        << QStringList{u"Записей"_s};
    QTest::newRow("unescaped & in an address")
        << u"/unescaped-amp-link"_s << u"="_s << t << 1 << 0
        << QStringList{u"E:В ленте есть неэкранированный символ «&» (строка 3, столбец 31). Разбор XML: "_s}
        << QStringList{u"Записей"_s};
    // Two findings of different weight for one mistake: the content type alone is a warning, a
    // body that is no feed is an error.
    QTest::newRow("HTML as feed") << u"/html-feed"_s << u"="_s << t << 1 << 1
                                  << QStringList{u"W:с типом text/html"_s, u"E:неправильный документ"_s}
                                  << QStringList{u"Записей"_s};
    // The document itself is a valid feed and is recognized as RSS 2.0; the lack of entries is an
    // error of its own, and no newest entry may be named.
    QTest::newRow("empty channel") << u"/empty"_s << u"="_s << t << 1 << 0
                                   << QStringList{u"E:В ленте нет ни одной записи"_s, u"F:RSS 2.0"_s}
                                   << QStringList{u"Самая новая"_s};
    // An unreadable date is not a missing one, so the line for entries without a date must stay
    // away. The newest entry is taken from the date that could be read.
    QTest::newRow("bad date") << u"/bad-date"_s << u"="_s << t << 1 << 0
                              << QStringList{u"E:Записей с нечитаемой датой: 1 из 2 (например, «вчера вечером»)"_s,
                                             u"F:Самая новая запись: "_s}
                              << QStringList{u"без даты"_s};
    // A single entry lacks all three parts, and each lack is counted as a separate error.
    QTest::newRow("items without title, link, date")
        << u"/bare"_s << u"="_s << t << 3 << 0
        << QStringList{u"E:Записей без заголовка: 1 из 1"_s, u"E:Записей без ссылки: 1 из 1"_s,
                       u"E:Записей без даты: 1 из 1"_s}
        << QStringList{u"у каждой"_s};
    // Each hop is a warning of its own, hence 2, and the good answer is shown with the address
    // where the chain ended. No redirect may be put down to the blog page.
    QTest::newRow("redirect chain") << u"/old"_s << u"="_s << t << 0 << 2
                                    << QStringList{u"W:Адрес ленты: перенаправление 302 с %1/old на %1/mid"_s,
                                                   u"W:Адрес ленты: перенаправление 302 с %1/mid на %1/plain"_s,
                                                   u"F:Адрес ленты отвечает: HTTP 200 OK (%1/plain"_s,
                                                   u"F:Записей: 1"_s}
                                    << QStringList{u"Адрес блога: перенаправление"_s};
    // Nothing is published under this path. The blog still announces it, so that check must pass
    // whatever the feed answers.
    QTest::newRow("404") << u"/missing"_s << u"="_s << t << 1 << 0
                         << QStringList{u"E:Адрес ленты отвечает ошибкой HTTP 404"_s, u"F:объявляет эту ленту"_s}
                         << QStringList{u"правильный"_s, u"Записей"_s};
    QTest::newRow("400") << u"/bad-request"_s << u"="_s << t << 1 << 0
                         << QStringList{u"E:Адрес ленты отвечает ошибкой HTTP 400"_s}
                         << QStringList{u"правильный"_s, u"Записей"_s};
    QTest::newRow("self link differs") << u"/other-self"_s << u"="_s << t << 0 << 1
                                       << QStringList{u"W:rel=\"self\" указывает на http://feeds.example.net/blog"_s}
                                       << QStringList{u"совпадает с адресом ленты"_s};
    QTest::newRow("link to another site")
        << u"/other-host"_s << u"="_s << t << 0 << 1
        << QStringList{u"W:Ссылка ленты ведёт на https://www.elsewhere.example.org/"_s} << QStringList{};
    // The same feed as in the first row; only the blog's name differs.
    QTest::newRow("title differs")
        << u"/rss2"_s << u"="_s << u"Путевые заметки"_s << 0 << 1
        << QStringList{u"W:Заголовок ленты «Заметки» не совпадает с названием блога «Путевые заметки»"_s}
        << QStringList{};
    QTest::newRow("blog without autodiscovery")
        << u"/rss2"_s << QString() << t << 0 << 1 << QStringList{u"W:Страница блога не объявляет ленту"_s}
        << QStringList{u"объявляет эту ленту"_s};
    // The page does announce a feed, just not the checked one, and the warning must name the
    // address found.
    QTest::newRow("blog announces another feed")
        << u"/rss2"_s << u"/atom"_s << t << 0 << 1 << QStringList{u"W:Страница блога объявляет другую ленту: %1/atom"_s}
        << QStringList{u"объявляет эту ленту"_s};
    // With no feed to look for, the blog page is still fetched, but nothing is said about what it
    // announces, neither good nor bad.
    QTest::newRow("no feed address") << QString() << QString() << t << 1 << 0
                                     << QStringList{u"E:Адрес ленты не указан"_s, u"F:Адрес блога отвечает"_s}
                                     << QStringList{u"объявляет"_s};
}

void TestFeedCheck::findings()
{
    QFETCH(QString, feed);
    QFETCH(QString, announced);
    QFETCH(QString, title);
    QFETCH(int, errors);
    QFETCH(int, warnings);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    // An empty path has to stay empty: with base() in front it would become the address of the
    // server's root.
    const QString feedUrl = feed.isEmpty() ? QString() : base() + feed;
    // Tests for a null string, which is what QString() in the rows gives.
    if (announced.isNull()) {
        m_server.setPage(u"/blog"_s, fixture(u"blog-without-feed.html"_s, base()));
    } else {
        // "=" gives the address of the checked feed; "/atom" gives base() with "/atom" after it.
        const QString href = announced == u"="_s ? feedUrl : base() + announced;
        m_server.setPage(u"/blog"_s, fixture(u"blog-with-feed.html"_s, base(), href));
    }

    FeedCheck check;
    // Set up before start(), so that no signal can be missed.
    QSignalSpy finished(&check, &FeedCheck::finished);
    check.start({base() + u"/blog"_s, feedUrl, title, QString()});
    QVERIFY(check.isRunning() || !finished.isEmpty());
    QVERIFY(finished.wait(15000));
    const QList<FeedFinding> found = check.findings();
    QStringList lines;
    for (const FeedFinding &f : found)
        lines.append(f.line());
    // Serves the search for unwanted lines and is shown in full when a check fails.
    const QString all = lines.join(u'\n');

    // Counting catches findings that no row lists: an extra error or warning fails the row even if
    // all the expected lines are there.
    QCOMPARE(FeedFinding::count(found, Severity::Error), errors);
    QCOMPARE(FeedFinding::count(found, Severity::Warning), warnings);
    for (const QString &expected : std::as_const(present)) {
        const Severity severity = expected.startsWith(u"E:"_s) ? Severity::Error
            : expected.startsWith(u"W:"_s)                     ? Severity::Warning
                                                               : Severity::Fine;
        // mid(2) cuts off the severity prefix, and arg() puts the server's address in place of
        // "%1": "W:… %1/old" is looked for as the text with the full address.
        const QString piece = expected.mid(2).arg(base());
        // Severity and text must match in the same finding, so the right sentence with the wrong
        // weight does not pass.
        const bool seen = std::any_of(found.begin(), found.end(), [&](const FeedFinding &f) {
            return f.severity == severity && f.text.contains(piece);
        });
        QVERIFY2(seen, qPrintable(u"missing %1 in:\n%2"_s.arg(expected.arg(base()), all)));
    }
    for (const QString &unexpected : std::as_const(absent))
        QVERIFY2(!all.contains(unexpected), qPrintable(u"unexpected %1 in:\n%2"_s.arg(unexpected, all)));
}

void TestFeedCheck::endlessAnswers_data()
{
    QTest::addColumn<int>("intervalMs");
    QTest::addColumn<int>("timeLimitMs");
    QTest::addColumn<QString>("failure");
    // Each byte comes well within the limit: only a limit on the whole fetch ends it.
    QTest::newRow("one byte every 500 ms") << 500 << 2000 << u"нет ответа за 2 с"_s;
    // No length announced: only the bytes that came show the cap is reached.
    QTest::newRow("endless, no length") << 0 << int(FeedCheck::DefaultTimeLimitMs) << u"ответ больше 10 МБ"_s;
}

void TestFeedCheck::endlessAnswers()
{
    QFETCH(int, intervalMs);
    QFETCH(int, timeLimitMs);
    QFETCH(QString, failure);

    // No length is announced and the connection closes at the end, so the client cannot know how
    // much is still to come. The body opens like a real feed and goes on with spaces. The slow row
    // sends one at a time, about four within its 2 seconds; the fast one sends 64 KiB at a time
    // and passes 10 MB after roughly 160 chunks.
    StreamingServer feed("HTTP/1.1 200 OK\r\nContent-Type: application/rss+xml\r\nConnection: close\r\n\r\n"
                         "<rss version=\"2.0\"><channel>",
                         intervalMs > 0 ? QByteArray(" ") : QByteArray(64 * 1024, ' '), intervalMs);
    QVERIFY(feed.listen());
    m_server.setPage(u"/blog"_s, fixture(u"blog-with-feed.html"_s, base(), feed.url().toString()));

    FeedCheck check;
    // Set before start(), so that it holds for the whole check.
    check.setTimeLimit(timeLimitMs);
    QSignalSpy finished(&check, &FeedCheck::finished);
    check.start({base() + u"/blog"_s, feed.url().toString(), u"Заметки"_s, QString()});
    // The allowance beyond the limit covers the blog page and a slow machine: in the first row the
    // wait is at most 17 seconds.
    QVERIFY(finished.wait(timeLimitMs + 15000));
    QStringList lines;
    for (const FeedFinding &f : check.findings())
        lines.append(f.line());
    // The reason and then the feed's address in brackets; the limit of 2000 ms has to appear in it
    // as 2 seconds.
    const QString expected = u"Адрес ленты не открывается: %1 (%2"_s.arg(failure, feed.url().toString());
    const bool seen = std::any_of(check.findings().begin(), check.findings().end(), [&](const FeedFinding &f) {
        return f.severity == Severity::Error && f.text.startsWith(expected);
    });
    QVERIFY2(seen, qPrintable(u"missing %1 in:\n%2"_s.arg(expected, lines.join(u'\n'))));
}

void TestFeedCheck::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    // The readable rows name the same moment in different ways: 13:30 at +0300 and 05:30 EST, five
    // hours behind UTC, are both 10:30 UTC.
    const auto utc = [](int h, int m) { return QDateTime(QDate(2026, 12, 15), QTime(h, m), Qt::UTC); };
    QTest::newRow("RFC 822, GMT") << u"Tue, 15 Dec 2026 10:30:00 GMT"_s << utc(10, 30);
    QTest::newRow("RFC 822, offset") << u"Tue, 15 Dec 2026 13:30:00 +0300"_s << utc(10, 30);
    QTest::newRow("RFC 822, US zone, no day, no seconds") << u"15 Dec 2026 05:30 EST"_s << utc(10, 30);
    // Year 26 has to be read as 2026, not 1926.
    QTest::newRow("RFC 822, two-digit year") << u"15 Dec 26 10:30:00 Z"_s << utc(10, 30);
    QTest::newRow("ISO 8601, Z") << u"2026-12-15T10:30:00Z"_s << utc(10, 30);
    // The fraction must be kept: .250 is 250 ms after the common moment.
    QTest::newRow("ISO 8601, offset, fraction") << u"2026-12-15T13:30:00.250+03:00"_s << utc(10, 30).addMSecs(250);
    // From here on the text must be refused; an invalid QDateTime is the expected answer.
    QTest::newRow("words") << u"вчера вечером"_s << QDateTime();
    // An unknown zone makes the whole date unreadable; taking it for UTC would show a wrong time
    // without a hint.
    QTest::newRow("unknown zone") << u"Tue, 15 Dec 2026 10:30:00 XYZ"_s << QDateTime();
    // February 31 must not roll over into March.
    QTest::newRow("no such day") << u"31 Feb 2026 10:30:00 GMT"_s << QDateTime();
    QTest::newRow("empty") << QString() << QDateTime();
}

void TestFeedCheck::dates()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    const QDateTime parsed = FeedDocument::parseDate(text);
    // Validity is compared first, so a refused date fails here with a plain true or false; the
    // moments are compared only when there is one to compare.
    QCOMPARE(parsed.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(parsed.toUTC(), expected);
}

// Network code needs an event loop but no window, so a core application is enough and the test
// runs without a display.
QTEST_GUILESS_MAIN(TestFeedCheck)
#include "TestFeedCheck.moc"
