/*
 * Checks how SameSite reduces a host to its registrable domain and how it decides whether two
 * addresses belong to one site. Both tests only feed table rows to one function and compare the
 * result, so rows share no state and need no server or window. Scheme, port and subdomain do not
 * separate two addresses, while public suffixes and IP addresses do.
 */
#include "SameSite.h"

#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

class TestSameSite final : public QObject
{
    Q_OBJECT

private slots:
    void registrableDomain_data();
    void registrableDomain();
    void matches_data();
    void matches();
};

void TestSameSite::registrableDomain_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << u"example.com"_s << u"example.com"_s;
    QTest::newRow("www") << u"www.example.com"_s << u"example.com"_s;
    QTest::newRow("deep subdomain") << u"a.b.example.com"_s << u"example.com"_s;
    // co.uk is a public suffix, so three labels remain. Keeping just the last two would turn every
    // site under co.uk into one.
    QTest::newRow("two-label suffix") << u"www.example.co.uk"_s << u"example.co.uk"_s;
    // github.io counts as a suffix as well, so each user's host is a site of its own.
    QTest::newRow("hosting suffix") << u"user.github.io"_s << u"user.github.io"_s;
    // With no label in front of the suffix there is nothing to cut, and the host comes back whole,
    // not empty.
    QTest::newRow("suffix itself") << u"co.uk"_s << u"co.uk"_s;
    QTest::newRow("single label") << u"localhost"_s << u"localhost"_s;
    QTest::newRow("under localhost") << u"www.localhost"_s << u"www.localhost"_s;
    QTest::newRow("deeper under localhost") << u"www.a.localhost"_s << u"a.localhost"_s;
    QTest::newRow("unknown top-level label") << u"a.b.test"_s << u"b.test"_s;
    // An IP address is not made of domain labels; cut like a name, it would become 0.1.
    QTest::newRow("IPv4") << u"127.0.0.1"_s << u"127.0.0.1"_s;
    QTest::newRow("IPv6") << u"::1"_s << u"::1"_s;
    QTest::newRow("upper case") << u"WWW.Example.COM"_s << u"example.com"_s;
}

void TestSameSite::registrableDomain()
{
    QFETCH(QString, host);
    QFETCH(QString, expected);
    QCOMPARE(SameSite::registrableDomain(host), expected);
}

void TestSameSite::matches_data()
{
    QTest::addColumn<QUrl>("requested");
    QTest::addColumn<QUrl>("shown");
    QTest::addColumn<bool>("expected");

    QTest::newRow("same address") << QUrl(u"http://dir.example/add"_s) << QUrl(u"http://dir.example/add"_s) << true;
    QTest::newRow("http to https") << QUrl(u"http://dir.example/add"_s) << QUrl(u"https://dir.example/add"_s) << true;
    QTest::newRow("to www") << QUrl(u"http://dir.example/add"_s) << QUrl(u"https://www.dir.example/a"_s) << true;
    QTest::newRow("from www") << QUrl(u"http://www.dir.example/"_s) << QUrl(u"http://dir.example/"_s) << true;
    QTest::newRow("to a subdomain") << QUrl(u"http://dir.example/"_s) << QUrl(u"http://submit.dir.example/"_s)
                                    << true;
    QTest::newRow("other port") << QUrl(u"http://dir.example/"_s) << QUrl(u"http://dir.example:8080/"_s) << true;
    QTest::newRow("another site") << QUrl(u"http://dir.example/"_s) << QUrl(u"http://other.example/"_s) << false;
    // The shown host merely begins with the requested one; its registrable domain is example.net.
    QTest::newRow("same name, another suffix") << QUrl(u"http://dir.example/"_s) << QUrl(u"http://dir.example.net/"_s)
                                               << false;
    QTest::newRow("sibling under a public suffix") << QUrl(u"https://a.github.io/"_s) << QUrl(u"https://b.github.io/"_s)
                                                   << false;
    QTest::newRow("sibling under co.uk") << QUrl(u"http://a.co.uk/"_s) << QUrl(u"http://b.co.uk/"_s) << false;
    QTest::newRow("loopback names differ") << QUrl(u"http://127.0.0.1:1/"_s) << QUrl(u"http://localhost:1/"_s)
                                           << false;
    QTest::newRow("IP neighbours") << QUrl(u"http://10.0.0.1/"_s) << QUrl(u"http://10.0.0.2/"_s) << false;
    // File addresses have no host to compare, and two of them match even from different folders.
    QTest::newRow("files") << QUrl(u"file:///a/form.html"_s) << QUrl(u"file:///b/other.html"_s) << true;
    QTest::newRow("file to a site") << QUrl(u"file:///a/form.html"_s) << QUrl(u"http://other.example/"_s) << false;
    QTest::newRow("site to a data page") << QUrl(u"http://dir.example/"_s) << QUrl(u"data:text/html,x"_s) << false;
}

void TestSameSite::matches()
{
    QFETCH(QUrl, requested);
    QFETCH(QUrl, shown);
    QFETCH(bool, expected);
    QCOMPARE(SameSite::matches(requested, shown), expected);
}

QTEST_GUILESS_MAIN(TestSameSite)
#include "TestSameSite.moc"
