/*
 * Tests the listing check in three layers: address patterns are expanded, addresses are matched
 * against links and text, and the whole check runs on pages from a local server. One fixed blog
 * profile feeds the three, so the served pages, the query strings they are registered under and
 * the expected results have to change together with it. The server is filled once, before the
 * first row, and each page row then builds its own check and waits for its signals.
 */
#include "TestHttpServer.h"

#include "HealthCheck.h"
#include "ListingAddress.h"
#include "ListingCheck.h"
#include "ListingMatch.h"
#include "TestUtil.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using Outcome = ListingCheck::Result::Outcome;

// Outcome travels through a QTest data column, and Result comes out of the QVariant in which
// QSignalSpy keeps the signal's argument, so both pass through the meta-type system.
Q_DECLARE_METATYPE(ListingCheck::Result::Outcome)
Q_DECLARE_METATYPE(ListingCheck::Result)

namespace {

// The title has spaces and Cyrillic letters to exercise the percent encoding. The feed is on
// another host than the blog, so a match on one cannot pass for a match on the other.
const BlogProfile Profile{
    u"https://blog.example.org/"_s, u"Заметки в пути"_s, u"https://feeds.example.net/zametki"_s, {}, {}, {}};

// The address and name are fixed because pages() compares them with those of the result; only the
// listing page varies.
TRSSAgregator entry(const QString &listing)
{
    TRSSAgregator entry;
    entry.url = u"https://dir.example/add"_s;
    entry.name = u"Каталог «Пример»"_s;
    entry.listing_url = listing;
    return entry;
}

QByteArray page(const QByteArray &body)
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>" + body + "</body></html>";
}

} // namespace

// The listing check on listing pages served on loopback: the blog linked, the feed in the text, address
// variants, a page that does not list the blog, a search page given the encoded address, a page drawn by
// its script, and one that never loads. Also the address expansion and the match on their own.
class TestListingCheck final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test; if it fails, no test function runs. A slot
    // ending in _data supplies the rows for the slot it is named after.
    void initTestCase();
    void expand_data();
    void expand();
    void match_data();
    void match();
    void pages_data();
    void pages();

private:
    TestHttpServer m_server;
};

void TestListingCheck::initTestCase()
{
    QVERIFY(m_server.listen());
    m_server.setPage(u"/linked"_s, page("<ul><li><a href=\"https://blog.example.org/\">Заметки</a></li></ul>"));
    m_server.setPage(u"/text"_s, page("<p>Лента: https://feeds.example.net/zametki (RSS)</p>"));
    // Differs from the profile's address in scheme, www, letter case and final slash, and still
    // has to count as the blog.
    m_server.setPage(u"/variants"_s, page("<a href=\"http://WWW.Blog.Example.org\">blog</a>"));
    // Three near misses: a longer host that starts with the blog's, a longer last label, and a
    // subdomain.
    m_server.setPage(u"/not-listed"_s,
                     page("<a href=\"https://blog.example.org.other.example/\">x</a>"
                          "<p>blog.example.organic, my.blog.example.org</p>"));
    // The key is what "/search?q={url}&t={title}" expands to for Profile. The link itself names
    // the blog only inside its "to" parameter.
    m_server.setPage(
        u"/search?q=https%3A%2F%2Fblog.example.org%2F&t=%D0%97%D0%B0%D0%BC%D0%B5%D1%82%D0%BA%D0%B8%20%D0%B2%20%D0%BF%D1%83%D1%82%D0%B8"_s,
        page("<a href=\"/go?to=https%3A%2F%2Fblog.example.org%2F\">Заметки в пути</a>"));
    // The link is added by a 400 ms timer, so a check that read only the served HTML would not
    // find it.
    m_server.setPage(u"/drawn"_s,
                     page("<div id=list></div><script>setTimeout(function () {"
                          "document.getElementById('list').innerHTML ="
                          " '<a href=\"https://blog.example.org/\">blog</a>'; }, 400);</script>"));
    // The address occurs in the text and in the next-page link, but both merely repeat the query,
    // so NotFound is expected.
    m_server.setPage(u"/echo?q=https%3A%2F%2Fblog.example.org%2F"_s,
                     page("<p>По запросу «https://blog.example.org/» ничего не найдено</p>"
                          "<a href=\"/echo?q=https%3A%2F%2Fblog.example.org%2F&amp;page=2\">Дальше</a>"));
    // The same echo as above plus one direct link to the blog, which alone turns the outcome into
    // Found.
    m_server.setPage(u"/lists?q=https%3A%2F%2Fblog.example.org%2F"_s,
                     page("<p>По запросу «https://blog.example.org/» найдено:</p>"
                          "<a href=\"https://blog.example.org/\">Заметки в пути</a>"
                          "<a href=\"/lists?q=https%3A%2F%2Fblog.example.org%2F&amp;page=2\">Дальше</a>"));
    m_server.holdPage(u"/never"_s);
}

void TestListingCheck::expand_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no placeholders") << u"https://dir.example/cat/travel"_s << u"https://dir.example/cat/travel"_s;
    QTest::newRow("url") << u"https://dir.example/s?q={url}"_s
                         << u"https://dir.example/s?q=https%3A%2F%2Fblog.example.org%2F"_s;
    // Only the inserted values are encoded: the & of the pattern stays, while a space in the title
    // becomes %20, not a plus sign.
    QTest::newRow("rss and title") << u"s?f={rss}&t={title}"_s
                                   << u"s?f=https%3A%2F%2Ffeeds.example.net%2Fzametki&t=%D0%97%D0%B0%D0%BC%D0%B5%D1%82"
                                      u"%D0%BA%D0%B8%20%D0%B2%20%D0%BF%D1%83%D1%82%D0%B8"_s;
    // An unknown name and a placeholder without its closing brace are both left as written.
    QTest::newRow("unknown braces stay") << u"s?q={name}{url"_s << u"s?q={name}{url"_s;
}

void TestListingCheck::expand()
{
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(ListingAddress::expand(pattern, Profile), expected);
}

void TestListingCheck::match_data()
{
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("listing");
    QTest::addColumn<QString>("found");
    const QString blog = u"https://blog.example.org/"_s;
    const QString feed = u"https://feeds.example.net/zametki"_s;
    // The parameters are ordered for short calls, but the values must be streamed in the order of
    // the columns above. An empty found means no match; without a listing argument no search page
    // is involved.
    const auto row = [&](const char *name, const QStringList &links, const QString &text, const QString &found,
                         const QString &listing = {}, const QStringList &addresses = {Profile.url, Profile.rssUrl}) {
        QTest::newRow(name) << addresses << links << text << listing << found;
    };
    row("same link", {blog}, {}, blog);
    row("no scheme, www, no slash", {u"http://www.blog.example.org"_s}, {}, blog);
    row("host in upper case", {u"HTTPS://BLOG.EXAMPLE.ORG/"_s}, {}, blog);
    row("go-to link", {u"https://dir.example/go?u=https%3A%2F%2Fblog.example.org%2F"_s}, {}, blog);
    row("feed in text", {}, u"RSS: www.feeds.example.net/zametki/"_s, feed);
    row("longer host", {u"https://blog.example.org.evil.example/"_s}, {}, {});
    row("longer name in text", {}, u"blog.example.organic"_s, {});
    row("a page below the blog", {u"https://blog.example.org/2026/baikal"_s}, {}, blog);
    // The hyphen continues the host name, so blog.example.org is only the start of a longer one.
    row("another path on the host", {}, u"blog.example.org-old/feed"_s, {});
    row("subdomain", {u"https://my.blog.example.org/"_s}, {}, {});
    // A full stop that ends the sentence does not lengthen the host, unlike the one in
    // blog.example.org.evil.example.
    row("sentence end", {}, u"Читайте blog.example.org."_s, blog);
    row("blog on http, linked on https", {u"https://blog.example.org/"_s}, {}, u"http://blog.example.org/"_s, {},
        {u"http://blog.example.org/"_s});

    // A search page asked for the blog's address: what it shows back of the query is no listing.
    const QString search = u"https://dir.example/search?q=https%3A%2F%2Fblog.example.org%2F&t=x"_s;
    row("query shown back", {}, u"По запросу «https://blog.example.org/» ничего не найдено"_s, {}, search);
    // The echo is recognised although its case and final slash differ from the query's.
    row("query shown back without its slash", {}, u"Ничего не нашлось: https://BLOG.example.org"_s, {}, search);
    row("next page of the search", {u"https://dir.example/search?q=https%3A%2F%2Fblog.example.org%2F&p=2"_s}, {}, {},
        search);
    // Neither the changed path nor the unencoded address makes this a listing. The go-to link
    // below, with the address under "to" on /go, does count.
    row("next page under another path", {u"https://dir.example/search/2?q=https://blog.example.org/"_s}, {}, {},
        search);
    // The text holds the address twice: the quoted echo is discounted, the bare blog.example.org
    // after it is the match.
    row("listed beside the query", {u"https://dir.example/search?q=https%3A%2F%2Fblog.example.org%2F&p=2"_s},
        u"По запросу «https://blog.example.org/»: Заметки в пути, blog.example.org"_s, blog, search);
    row("go-to link beside the query", {u"https://dir.example/go?to=https%3A%2F%2Fblog.example.org%2F"_s}, {}, blog,
        search);
    // Only the address that was searched for is discounted, so the feed next to it still counts.
    row("feed in the text of a search for the blog", {}, u"По запросу «https://blog.example.org/»: "_s + feed, feed,
        search);
    // Here the blog's address is part of the listing page's path instead of its query; links below
    // that path repeat it in the same way.
    const QString site = u"https://dir.example/site/https%3A%2F%2Fblog.example.org%2F"_s;
    row("page of the site's card", {site + u"/reviews"_s}, {}, {}, site);
    row("site's card linking the blog", {site + u"/reviews"_s, blog}, {}, blog, site);
}

void TestListingCheck::match()
{
    QFETCH(QStringList, addresses);
    QFETCH(QStringList, links);
    QFETCH(QString, text);
    QFETCH(QString, listing);
    QFETCH(QString, found);
    // Without a listing the list stays empty instead of holding one empty QUrl.
    const QList<QUrl> pages = listing.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(listing)};
    QCOMPARE(ListingMatch::find(addresses, links, text, pages), found);
}

void TestListingCheck::pages_data()
{
    QTest::addColumn<QString>("listing");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("text");

    QTest::newRow("blog linked") << u"/linked"_s << Outcome::Found << u"найдено: https://blog.example.org/"_s;
    QTest::newRow("feed in the text only")
        << u"/text"_s << Outcome::Found << u"найдено: https://feeds.example.net/zametki"_s;
    QTest::newRow("www and slash variants")
        << u"/variants"_s << Outcome::Found << u"найдено: https://blog.example.org/"_s;
    QTest::newRow("not listed") << u"/not-listed"_s << Outcome::NotFound
                                << u"не найдено на "_s + QDate::currentDate().toString(u"dd.MM.yyyy"_s);
    QTest::newRow("search page, {url} and {title} encoded")
        << u"/search?q={url}&t={title}"_s << Outcome::Found << u"найдено: https://blog.example.org/"_s;
    // The expected text may be just a part, here without the date, since pages() tests it with
    // contains().
    QTest::newRow("search that found nothing shows the query back")
        << u"/echo?q={url}"_s << Outcome::NotFound << u"не найдено на "_s;
    QTest::newRow("search that lists the blog")
        << u"/lists?q={url}"_s << Outcome::Found << u"найдено: https://blog.example.org/"_s;
    QTest::newRow("list drawn by the page's script")
        << u"/drawn"_s << Outcome::Found << u"найдено: https://blog.example.org/"_s;
    QTest::newRow("page that never loads") << u"/never"_s << Outcome::Failed << u"нет ответа"_s;
    // This path is not registered in initTestCase(). It fails like the held page, but the text
    // tells the two apart.
    QTest::newRow("page not there") << u"/missing"_s << Outcome::Failed << u"404"_s;
}

void TestListingCheck::pages()
{
    QFETCH(QString, listing);
    QFETCH(Outcome, outcome);
    QFETCH(QString, text);

    ListingCheck check;
    // The limit has to run out before the 15000 ms of finished.wait(), so that the held page ends
    // in a Failed result and not in a failed wait.
    check.healthCheck()->setTimeLimit(3000);
    // Both spies are attached before start() so that no signal is missed.
    QSignalSpy results(&check, &ListingCheck::resultReady);
    QSignalSpy finished(&check, &ListingCheck::finished);
    // An entry without a listing page is left out.
    check.start({entry(QString()), entry(m_server.url({}).toString() + listing)}, QString(), Profile);
    QCOMPARE(check.total(), 1);
    QVERIFY(finished.wait(15000));
    QCOMPARE(results.size(), 1);
    const auto result = results.first().first().value<ListingCheck::Result>();
    QCOMPARE(result.url, u"https://dir.example/add"_s);
    QCOMPARE(result.name, u"Каталог «Пример»"_s);
    QCOMPARE(result.outcome, outcome);
    QVERIFY2(result.text().contains(text), qPrintable(result.text()));
    QCOMPARE(result.day, QDate::currentDate());
    // For a pattern, the reported page must be the expanded address: no brace left, and the
    // encoded :// of the blog's address in it.
    if (listing.contains(u'{'))
        QVERIFY2(!result.page.contains(u'{') && result.page.contains(u"%3A%2F%2F"_s), qPrintable(result.page));
}

TARVELO_TEST_MAIN(TestListingCheck)
#include "TestListingCheck.moc"
