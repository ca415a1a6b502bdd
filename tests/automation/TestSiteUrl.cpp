/*
 * Passes addresses to PageAddress::resolve() and compares the URL that comes back, or checks that
 * it is invalid. The files are created once before the first row, because their presence decides
 * whether an address becomes a file or a web address. Rows write the temporary folder as %1, and
 * resolves() puts its real path into both the address and the expectation.
 */
#include "PageAddress.h"
#include "TestUtil.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

// How go to site turns a catalogue address into the page it opens, with the settings file's folder as the
// starting point of relative file names.
class TestSiteUrl final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resolves_data();
    void resolves();

private:
    QTemporaryDir m_dir;
    QString m_base;
};

void TestSiteUrl::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // One level below the temporary folder, so that ../outside.html leaves the base and still
    // finds a file.
    m_base = m_dir.filePath(u"settings"_s);
    QVERIFY(QDir().mkpath(m_base + u"/demo"_s));
    for (const QString &file :
         {u"settings/demo/index.html"_s, u"outside.html"_s, u"settings/javascript:alert(1)"_s, u"settings/data:text"_s})
        QVERIFY(TestUtil::writeFile(m_dir.filePath(file), "<html></html>"));
}

void TestSiteUrl::resolves_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("withBase");
    // `%1` is the temporary folder; an empty expectation means the address is refused.
    QTest::addColumn<QString>("expected");

    QTest::newRow("relative file") << u"demo/index.html"_s << true << u"file://%1/settings/demo/index.html"_s;
    QTest::newRow("relative file with ./") << u"./demo/index.html"_s << true << u"file://%1/settings/demo/index.html"_s;
    QTest::newRow("relative file with blanks")
        << u"  demo/index.html "_s << true << u"file://%1/settings/demo/index.html"_s;
    // With no folder to search, the first part is taken as a host name: demo becomes the server
    // and index.html the path.
    QTest::newRow("relative file without a base: a web address")
        << u"demo/index.html"_s << false << u"http://demo/index.html"_s;
    QTest::newRow("no such file: a web address") << u"demo/missing.html"_s << true << u"http://demo/missing.html"_s;
    QTest::newRow("host without scheme") << u"aggregator.example/add"_s << true << u"http://aggregator.example/add"_s;
    QTest::newRow("full web address") << u"https://rss.example.com/add?x=1"_s << true
                                      << u"https://rss.example.com/add?x=1"_s;
    QTest::newRow("folder is not a page, still a file") << u"demo"_s << true << u"file://%1/settings/demo"_s;

    // Leaving the folder still opens a file, never anything else.
    QTest::newRow("up and out to a file") << u"../outside.html"_s << true << u"file://%1/outside.html"_s;
    // A leading .. cannot be a host name, so unlike demo/missing.html this has no web address to
    // fall back to.
    QTest::newRow("up and out to nothing") << u"../../nothing-here.html"_s << true << u""_s;
    QTest::newRow("absolute path") << u"%1/outside.html"_s << true << u"file://%1/outside.html"_s;
    QTest::newRow("script through a folder")
        << u"demo/../javascript:alert(1)"_s << true << u"file://%1/settings/javascript:alert(1)"_s;
    // A file that happens to be named like another scheme's address is still only that file.
    QTest::newRow("file named like a script")
        << u"javascript:alert(1)"_s << true << u"file://%1/settings/javascript:alert(1)"_s;
    QTest::newRow("file named like data") << u"data:text"_s << true << u"file://%1/settings/data:text"_s;
    // No file has this name, unlike javascript:alert(1) above, so the address is refused.
    QTest::newRow("script") << u"javascript:void(0)"_s << true << u""_s;
    // The missing folder's name becomes the host, which leaves the script text as a mere part of a
    // web path.
    QTest::newRow("script through a missing folder")
        << u"nothing/../javascript:void(0)"_s << true << u"http://nothing/../javascript:void(0)"_s;
    QTest::newRow("data page") << u"data:text/html,<b>x</b>"_s << true << u""_s;
    // An absolute path stays a file address even if nothing is there.
    QTest::newRow("absolute path to nothing") << u"/nonexistent/x.html"_s << true << u"file:///nonexistent/x.html"_s;
}

void TestSiteUrl::resolves()
{
    QFETCH(QString, address);
    QFETCH(bool, withBase);
    QFETCH(QString, expected);
    const QString root = m_dir.path();

    // Without a base a null string is passed, the case in which relative names are not looked up
    // as files.
    const QUrl url = PageAddress::resolve(address.arg(root), withBase ? m_base : QString());
    if (expected.isEmpty())
        QVERIFY2(!url.isValid(), qPrintable(url.toString()));
    else
        QCOMPARE(url, QUrl(expected.arg(root)));
}

QTEST_GUILESS_MAIN(TestSiteUrl)
#include "TestSiteUrl.moc"
