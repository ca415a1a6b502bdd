/*
 * Pings a local HTTP server with canned answers, so that both the rows on screen and the number of
 * requests can be checked. openWindow() writes the settings with the given ping sections, builds
 * the main window, triggers the menu action and sets m_ping, through which the small helpers work.
 * Outcomes are read from three places: the table, the settings file and the history file. The last
 * test takes another way in, through the feed check, and does without openWindow() and m_ping.
 */
#include "FeedCheck.h"
#include "FileBackup.h"
#include "ModalAnswerer.h"
#include "PingHistory.h"
#include "SampleData.h"
#include "TestHttpServer.h"
#include "TestUtil.h"
#include "checks/FeedCheckWindow.h"
#include "checks/PingServerDialog.h"
#include "checks/PingWindow.h"
#include "window/uMain.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

// The ping servers' window as the author reaches it from the catalogue menu: its rows, the pings and what
// they leave in the rows and the history, the question before a repeat, adding and removing servers.
class TestPingWindow final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pingsAndRecords();
    void addsAndRemoves();
    void closingCancels();
    void feedCheckOffersHub();

private:
    void openWindow(const QByteArray &pingSections);
    QString cellText(int row, int column) const;
    int rowCount() const { return m_ping->findChild<QTableView *>(u"lstPingServers"_s)->model()->rowCount(); }
    void click(const QString &button) { m_ping->findChild<QPushButton *>(button)->click(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<TfrmMain> m_window;
    // Owned by m_window as its child, so it is valid only from openWindow() until cleanup().
    PingWindow *m_ping = nullptr;
    QString m_settings;
};

void TestPingWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->listen());
    // A flerror of 0 means the ping was accepted, and the message is what the row shows after the
    // colon, as in "принят: Thanks". The length is computed from the body, so the text can be
    // changed freely.
    m_server->setResponder(u"/RPC2"_s, [](const QByteArray &) -> QByteArray {
        const QByteArray body = "<?xml version=\"1.0\"?><methodResponse><params><param><value><struct><member>"
                                "<name>flerror</name><value><boolean>0</boolean></value></member><member><name>"
                                "message</name><value>Thanks</value></member></struct></value></param></params>"
                                "</methodResponse>";
        return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    });
    // An empty 202 is an acceptance without a message, so the row has the bare word "принят".
    m_server->setResponder(u"/hub"_s, [](const QByteArray &) -> QByteArray {
        return "HTTP/1.1 202 Accepted\r\nContent-Length: 0\r\n\r\n";
    });
    // The empty answer leaves the ping running after its request has arrived, and closingCancels()
    // needs that state.
    m_server->setResponder(u"/silent"_s, [](const QByteArray &) { return QByteArray(); });
    FileBackup::startNewRun();
}

void TestPingWindow::cleanup()
{
    // The window may still have requests under way, so it goes before the server that they are
    // addressed to.
    m_window.reset();
    m_server.reset();
    m_dir.reset();
}

void TestPingWindow::openWindow(const QByteArray &pingSections)
{
    m_settings = m_dir->filePath(u"Tarvelo.ini"_s);
    // The caller passes whole sections with their [PINGn] headers. They follow the blog section,
    // whose address the history records.
    TestUtil::writeFile(m_settings, SampleData::blogSection() + "\n" + pingSections);
    m_window = std::make_unique<TfrmMain>(SettingsLocation(m_settings));
    auto *action = m_window->findChild<QAction *>(u"actPingServers"_s);
    QVERIFY(action);
    QCOMPARE(action->text(), u"Пинг-серверы…"_s);
    QVERIFY(m_window->findChild<QMenu *>(u"mnuCatalogue"_s)->actions().contains(action));
    action->trigger();
    // Found right after the trigger, so the action has to create the window at once. It must not
    // be modal, because the catalogue stays in use beside it.
    m_ping = m_window->findChild<PingWindow *>(u"frmPingServers"_s);
    QVERIFY(m_ping);
    QVERIFY(m_ping->isVisible());
    QVERIFY(!m_ping->isModal());
}

// Column 0 has the name, or the address when there is no name, and column 1 the protocol. Column 2
// is empty until a ping, and column 3 has the outcome.
QString TestPingWindow::cellText(int row, int column) const
{
    const QAbstractItemModel *model = m_ping->findChild<QTableView *>(u"lstPingServers"_s)->model();
    return model->index(row, column).data().toString();
}

void TestPingWindow::pingsAndRecords()
{
    // PING1 has a name and no kind, PING2 a kind and no name. Between them they cover both
    // defaults: a missing kind reads as XML-RPC and a missing name shows the address.
    openWindow("[PING1]\nurl=" + m_server->url(u"/RPC2"_s).toEncoded()
               + "\nname=Weblogs\n\n[PING2]\nurl=" + m_server->url(u"/hub"_s).toEncoded() + "\nkind=websub\n");
    QTRY_VERIFY(m_ping->isVisible());
    QCOMPARE(rowCount(), 2);
    QCOMPARE((QStringList{cellText(0, 0), cellText(0, 1), cellText(0, 2), cellText(0, 3)}),
             (QStringList{u"Weblogs"_s, u"XML-RPC"_s, {}, {}}));
    QCOMPARE(cellText(1, 0), m_server->url(u"/hub"_s).toString());
    QCOMPARE(cellText(1, 1), u"WebSub"_s);

    // The spy is connected before the click, so a run that ends quickly is not missed.
    QSignalSpy finished(m_ping->check(), &PingRun::finished);
    click(u"btnPing"_s);
    QVERIFY(finished.wait(20000));
    QCOMPARE(cellText(0, 3), u"принят: Thanks"_s);
    QCOMPARE(cellText(1, 3), u"принят"_s);
    QVERIFY(!cellText(0, 2).isEmpty());
    QCOMPARE(m_ping->findChild<QLabel *>(u"lblPing"_s)->text(), u"Пинг завершён. Принято: 2 из 2."_s);

    // A separate history object reads the file, so the records must really be on disk. load()
    // gives nullopt on success.
    PingHistory history(PingHistory::pathForSettings(m_settings));
    QCOMPARE(history.load(), std::nullopt);
    QCOMPARE(history.records().size(), 2);
    // Kept as a copy, because the question checked below is built from the time of this very ping.
    const PingRecord first = history.records().first();
    QCOMPARE(first.blog, SampleData::profile().url);

    // Within 30 minutes each server asks first; "Нет" sends nothing.
    {
        // Each of the two servers has its own recent record, so two questions come. The request
        // counts below stay at 1, which shows that both refusals were obeyed.
        ModalAnswerer no(u"Нет"_s);
        click(u"btnPing"_s);
        QCOMPARE(no.shown.size(), 2);
        QCOMPARE(no.shown.first().text, PingHistory::repeatQuestion(first.when));
    }
    QVERIFY(!m_ping->check()->isRunning());
    QCOMPARE(m_server->requestCount(u"/RPC2"_s), 1);
    QCOMPARE(m_server->requestCount(u"/hub"_s), 1);
}

void TestPingWindow::addsAndRemoves()
{
    openWindow("[PING1]\nurl=http://rpc.example/RPC2\n");
    // The answer is set before the click, so the dialog needs no typing. A method is given too,
    // but the section expected for a WebSub server has no line for it.
    PingServerDialog::setNextAnswer(PingServer{
        {}, u"https://hub.example/"_s, PingServer::Kind::WebSub, PingServer::Method::ExtendedPing, u"Хаб"_s});
    click(u"btnAddPingServer"_s);
    QCOMPARE(rowCount(), 2);
    QCOMPARE(cellText(1, 0), u"Хаб"_s);
    const QByteArray added = "[PING2]\nurl=https://hub.example/\nkind=websub\nname=" + u"Хаб"_s.toUtf8() + "\n";
    // The line endings are evened out first, so the check is about the section's content and its
    // place at the end of the file.
    QVERIFY(TestUtil::readFile(m_settings).replace("\r\n", "\n").endsWith(added));

    auto *table = m_ping->findChild<QTableView *>(u"lstPingServers"_s);
    TestUtil::selectOnly(table, 0);
    {
        ModalAnswerer yes;
        click(u"btnRemovePingServer"_s);
        QCOMPARE(yes.shown.size(), 1);
        QCOMPARE(yes.shown.first().text, u"Удалить пинг-сервер http://rpc.example/RPC2?"_s);
    }
    QCOMPARE(rowCount(), 1);
    QCOMPARE(cellText(0, 0), u"Хаб"_s);
    // The server that is left has to keep its section name PING2. Renumbering it to PING1 would
    // fail here.
    QVERIFY(!TestUtil::readFile(m_settings).contains("PING1"));
    // The removal leaves the earlier file as a backup, with the removed section still in it.
    QVERIFY(TestUtil::readFile(FileBackup::backupPath(m_settings)).contains("[PING1]"));
}

void TestPingWindow::closingCancels()
{
    openWindow("[PING1]\nurl=" + m_server->url(u"/silent"_s).toEncoded() + "\n");
    click(u"btnPing"_s);
    // Waits until the request has reached the server. Closing sooner would cancel a ping that had
    // not been sent.
    QTRY_COMPARE(m_server->requestCount(u"/silent"_s), 1);
    QVERIFY(m_ping->check()->isRunning());
    m_ping->close();
    QVERIFY(!m_ping->check()->isRunning());
    PingHistory history(PingHistory::pathForSettings(m_settings));
    // The history loads without an error and is empty: a cancelled ping leaves no record.
    QCOMPARE(history.load(), std::nullopt);
    QVERIFY(history.records().isEmpty());
}

void TestPingWindow::feedCheckOffersHub()
{
    const QByteArray hub = m_server->url(u"/hub"_s).toEncoded();
    m_server->setPage(u"/"_s, "<html><head><title>t</title></head><body>blog</body></html>");
    // The feed names the local hub in an atom:link with rel "hub", and this is what the check can
    // offer.
    m_server->setPage(u"/feed"_s,
                      "<rss version=\"2.0\" xmlns:atom=\"http://www.w3.org/2005/Atom\"><channel><title>t</title>"
                      "<link>"
                          + m_server->url(u"/"_s).toEncoded() + "</link><atom:link rel=\"hub\" href=\"" + hub
                          + "\"/></channel></rss>");
    m_server->setContentType(u"/feed"_s, "application/rss+xml");
    m_settings = m_dir->filePath(u"Tarvelo.ini"_s);
    // The profile has to point at the local server for the feed to be fetched, so the settings are
    // written here and not by openWindow().
    TestUtil::writeFile(m_settings,
                        "[BLOG]\nURL=" + m_server->url(u"/"_s).toEncoded()
                            + "\nTITLE=t\nRSSURL=" + m_server->url(u"/feed"_s).toEncoded() + "\n");
    ModalAnswerer answerer;
    m_window = std::make_unique<TfrmMain>(SettingsLocation(m_settings));

    // The spy is connected after the trigger, which works because the check finishes later, from
    // the event loop. A failed check inside the lambda ends the lambda alone, not the test.
    const auto check = [this] {
        m_window->findChild<QAction *>(u"actCheckFeed"_s)->trigger();
        auto *window = m_window->findChild<FeedCheckWindow *>(u"frmFeedCheck"_s);
        QSignalSpy finished(window->check(), &FeedCheck::finished);
        QVERIFY(finished.wait(20000));
    };
    check();
    // The pointer is used again after the second check, so both checks must show their result in
    // the same window.
    auto *offer = m_window->findChild<QPushButton *>(u"btnAddHub"_s);
    QVERIFY(offer->isVisible());
    QCOMPARE(offer->text(), u"Добавить хаб в пинг-серверы"_s);
    offer->click();
    QVERIFY(!offer->isVisible());
    // There were no ping sections before, so the numbering starts at PING1. The feed gives no
    // name, and no name line is written.
    QVERIFY(TestUtil::readFile(m_settings).endsWith(QByteArray("\n[PING1]\nurl=" + hub + "\nkind=websub\n")));

    // Listed now: no offer.
    check();
    QVERIFY(!offer->isVisible());
}

TARVELO_TEST_MAIN(TestPingWindow)
#include "TestPingWindow.moc"
