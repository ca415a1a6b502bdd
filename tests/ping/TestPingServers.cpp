/*
 * Checks how ping servers are kept in the settings file beside the catalogue, which hub of a feed
 * is offered for adding, and when a repeated ping is asked about. Edits go through a real file in
 * a temporary directory and are compared byte by byte, then read back through IniFile. The history
 * test writes with one object and loads with another, so it relies on the file alone.
 */
#include "AgregatorList.h"
#include "CatalogueEditor.h"
#include "FeedDocument.h"
#include "FileBackup.h"
#include "IniFile.h"
#include "PingHistory.h"
#include "PingServer.h"
#include "TestUtil.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Defined before WithPings, which is built from it: constants in one source file are initialised
// in the order they are written.
const QByteArray WithoutPings = "[BLOG]\r\nurl=https://blog.example/\r\n\r\n[SITE1]\r\nurl=https://dir.example/add\r\n"
                                "field_url=u\r\nfield_rss_url=r\r\nfield_rss_name=n\r\nfield_dsc=d\r\nfield_keys=k\r\n"
                                "field_email=e\r\nkey_delimiter=,\r\n";

// The numbers skip from 2 to 5, key names vary in case, one kind is unknown and [PINGX] has no
// number. Tests below rely on these oddities, so a tidier sample would weaken them.
const QByteArray WithPings = WithoutPings
    + "\r\n[PING1]\r\nurl=http://rpc.example/RPC2\r\n\r\n[PING2]\r\nURL=https://hub.example/\r\nKind=WebSub\r\n"
      "name=Hub\r\n\r\n[PING5]\r\nurl=http://old.example/\r\nmethod=ping\r\nkind=gopher\r\n\r\n[PINGX]\r\nurl=x\r\n";

} // namespace

class TestPingServers final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void read();
    void appendAndRemove_data();
    void appendAndRemove();
    void refusesLineBreaks();
    void hubs_data();
    void hubs();
    void repeatQuestion_data();
    void repeatQuestion();

private:
    QString writeSettings(const QByteArray &bytes);

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test method and again before each data row, so no row sees a file
// or backup left by another.
void TestPingServers::init()
{
    // The question's time follows the language, as in the program.
    TestUtil::useRussian();
    m_dir = std::make_unique<QTemporaryDir>();
    FileBackup::startNewRun();
}

// Writes the bytes as given, line ends included, so that tests can compare the file with them
// exactly. It needs the directory made by init().
QString TestPingServers::writeSettings(const QByteArray &bytes)
{
    const QString path = m_dir->filePath(u"Tarvelo.ini"_s);
    TestUtil::writeFile(path, bytes);
    return path;
}

void TestPingServers::read()
{
    const IniFile ini = IniFile::fromBytes(WithPings);
    // The unknown kind of PING5 is read as XML-RPC while its method is kept, and [PINGX] is left
    // out.
    const QList<PingServer> expected{
        {u"PING1"_s, u"http://rpc.example/RPC2"_s},
        {u"PING2"_s, u"https://hub.example/"_s, PingServer::Kind::WebSub, PingServer::Method::ExtendedPing, u"Hub"_s},
        {u"PING5"_s, u"http://old.example/"_s, PingServer::Kind::XmlRpc, PingServer::Method::Ping},
    };
    QCOMPARE(PingServers::read(ini), expected);
    // The catalogue is as without them.
    AgregatorList with;
    // Both files hold the same [SITE1], so the lists are equal only if no ping section is taken
    // for a catalogue entry.
    with.load(ini);
    AgregatorList without;
    without.load(IniFile::fromBytes(WithoutPings));
    QCOMPARE(with.entries(), without.entries());
}

void TestPingServers::appendAndRemove_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");

    QTest::newRow("without pings") << WithoutPings << u"PING1"_s;
    // The new number is one past the highest, not the first gap: after 1, 2 and 5 comes 6.
    QTest::newRow("with pings") << WithPings << u"PING6"_s;
}

// Takes one file through append, a catalogue edit and removal. The steps build on each other, so
// their order matters.
void TestPingServers::appendAndRemove()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);

    const QString path = writeSettings(before);
    const PingServer server{
        {}, u"https://hub.example/new"_s, PingServer::Kind::WebSub, PingServer::Method::ExtendedPing, u"Новый хаб"_s};
    const Result<QString> added = PingServers::append(path, server);
    QVERIFY(added);
    QCOMPARE(added.value(), section);
    const QByteArray written = TestUtil::readFile(path);
    // The old bytes must stay untouched at the front, with a blank line before the new section. No
    // method line is written for this hub, and the name is stored as UTF-8.
    QCOMPARE(written,
             before + "\r\n[" + section.toLatin1()
                 + "]\r\nurl=https://hub.example/new\r\nkind=websub\r\nname=" + u"Новый хаб"_s.toUtf8() + "\r\n");
    QCOMPARE(PingServers::read(IniFile::fromBytes(written)).last(),
             (PingServer{section, server.url, server.kind, server.method, server.name}));

    // A catalogue edit leaves the ping sections as they are.
    QVERIFY(!CatalogueEditor::remove(path, u"https://dir.example/add"_s));
    // CatalogueEditor::remove() returns an optional error, so the negation above means success. It
    // has rewritten the same file, and the new ping section must have come through.
    QVERIFY(TestUtil::readFile(path).contains(
        QByteArray("[" + section.toLatin1() + "]\r\nurl=https://hub.example/new\r\n")));

    const QString backup = FileBackup::backupPath(path);
    // An earlier step may have left a backup. Deleting it first means that the one found below was
    // made by remove() itself.
    QFile::remove(backup);
    QCOMPARE(PingServers::remove(path, {section}), std::nullopt);
    QVERIFY(QFile::exists(backup));
    // The count is back to what it was at the start: none for the first row, three for the second.
    QCOMPARE(PingServers::read(IniFile::load(path).value()).size(),
             PingServers::read(IniFile::fromBytes(before)).size());

    // Either all named sections go, or none.
    const Result<QString> another = PingServers::append(path, {{}, u"http://x.example/"_s});
    QVERIFY(another);
    const QByteArray kept = TestUtil::readFile(path);
    // One section exists and PING99 does not. The call must return an error and leave even the
    // existing section in place, or a caller could not tell what was removed.
    QVERIFY(PingServers::remove(path, {another.value(), u"PING99"_s}).has_value());
    QCOMPARE(TestUtil::readFile(path), kept);
}

void TestPingServers::refusesLineBreaks()
{
    const QString path = writeSettings(WithoutPings);
    // Written as it stands, this name would put "[SITE9]" on a line of its own, where it would
    // read as a new section. The name is refused and the file keeps its bytes.
    const Result<QString> added = PingServers::append(
        path, {{}, u"http://a.example/"_s, PingServer::Kind::XmlRpc, PingServer::Method::Ping, u"two\n[SITE9]"_s});
    QVERIFY(!added);
    QCOMPARE(added.error().kind(), Error::Kind::InvalidInput);
    QCOMPARE(TestUtil::readFile(path), WithoutPings);
}

void TestPingServers::hubs_data()
{
    // "listed" holds the servers already in the settings, and an empty "offered" means that
    // nothing is to be suggested.
    QTest::addColumn<QByteArray>("feed");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("offered");

    // The second hub sits inside an item. It must not count as a hub of the feed, which the "rss,
    // listed" row proves: with the channel's hub known, nothing is left to offer.
    const QByteArray rss = "<rss version=\"2.0\" xmlns:atom=\"http://www.w3.org/2005/Atom\"><channel><title>t</title>"
                           "<atom:link rel=\"self\" href=\"https://blog.example/feed\"/>"
                           "<atom:link rel=\"hub\" href=\"https://hub.example/\"/><item><title>i</title>"
                           "<atom:link rel=\"hub\" href=\"https://item-hub.example/\"/></item></channel></rss>";
    const QByteArray atom = "<feed xmlns=\"http://www.w3.org/2005/Atom\"><title>t</title>"
                            "<link rel=\"alternate\" href=\"https://blog.example/\"/>"
                            "<link rel=\"hub\" href=\"https://one.example/hub\"/>"
                            "<link rel=\"hub\" href=\"https://two.example/hub\"/></feed>";
    QTest::newRow("rss") << rss << QStringList() << u"https://hub.example/"_s;
    // Differs from the feed's address only in the case of the host, and still counts as listed.
    QTest::newRow("rss, listed") << rss << QStringList{u"https://HUB.example/"_s} << QString();
    // "xmlrpc:" is a mark of this test, not part of the address. An XML-RPC server at the hub's
    // address does not make the hub listed.
    QTest::newRow("rss, listed as xml-rpc")
        << rss << QStringList{u"xmlrpc:https://hub.example/"_s} << u"https://hub.example/"_s;
    QTest::newRow("atom") << atom << QStringList() << u"https://one.example/hub"_s;
    // Hubs are tried in document order, so with the first one known the second is offered.
    QTest::newRow("atom, first listed") << atom << QStringList{u"https://one.example/hub"_s}
                                        << u"https://two.example/hub"_s;
    QTest::newRow("no hub") << QByteArray("<rss version=\"2.0\"><channel><title>t</title></channel></rss>")
                            << QStringList() << QString();
}

void TestPingServers::hubs()
{
    QFETCH(QByteArray, feed);
    QFETCH(QStringList, listed);
    QFETCH(QString, offered);

    const Result<FeedDocument> document = FeedDocument::parse(feed);
    QVERIFY(document);
    QList<QUrl> hubs;
    for (const QString &hub : document->hubs)
        hubs.append(QUrl(hub));
    QList<PingServer> servers;
    for (const QString &url : listed) {
        // The mark is 7 characters long, hence mid(7); an address without it is listed as a WebSub
        // hub.
        const bool xmlRpc = url.startsWith(u"xmlrpc:"_s);
        servers.append({{}, xmlRpc ? url.mid(7) : url, xmlRpc ? PingServer::Kind::XmlRpc : PingServer::Kind::WebSub});
    }
    // No hub gives an empty optional, turned here into an empty address so that it compares equal
    // to the empty "offered" string.
    QCOMPARE(PingServers::unlistedHub(servers, hubs).value_or(QUrl()).toString(), offered);
}

void TestPingServers::repeatQuestion_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("blog");
    QTest::addColumn<int>("minutesLater");
    QTest::addColumn<bool>("asked");

    // 29 minutes still asks and 30 no longer does, so the limit itself is outside the span. Server
    // and blog must both match.
    QTest::newRow("same server and blog") << u"http://rpc.example/"_s << u"https://blog.example/"_s << 29 << true;
    QTest::newRow("after 30 minutes") << u"http://rpc.example/"_s << u"https://blog.example/"_s << 30 << false;
    QTest::newRow("another server") << u"http://other.example/"_s << u"https://blog.example/"_s << 1 << false;
    QTest::newRow("another blog") << u"http://rpc.example/"_s << u"https://other-blog.example/"_s << 1 << false;
}

void TestPingServers::repeatQuestion()
{
    QFETCH(QString, server);
    QFETCH(QString, blog);
    QFETCH(int, minutesLater);
    QFETCH(bool, asked);

    // A fixed time, since the question below quotes it as 14:05.
    const QDateTime when(QDate(2026, 3, 1), QTime(14, 5));
    PingHistory history(m_dir->filePath(QStringView(PingHistory::FileName).toString()));
    QCOMPARE(history.add({when, u"http://rpc.example/"_s, u"https://blog.example/"_s, u"принят"_s, true}),
             std::nullopt);
    // The answer is kept across runs.
    PingHistory again(history.path());
    QCOMPARE(again.load(), std::nullopt);
    QCOMPARE(again.records(), history.records());

    // The time is passed in, not read from the clock: 29 minutes become 29 × 60 = 1740 seconds
    // after the ping.
    const std::optional<QDateTime> recent = again.recent(server, blog, when.addSecs(minutesLater * 60));
    QCOMPARE(recent.has_value(), asked);
    // The optional is read only in rows that expect a value; the check above has already ended the
    // test if it were empty.
    if (asked)
        QCOMPARE(PingHistory::repeatQuestion(*recent), u"Этот сервер уже пинговали в 14:05. Пинговать снова?"_s);
}

QTEST_GUILESS_MAIN(TestPingServers)
#include "TestPingServers.moc"
