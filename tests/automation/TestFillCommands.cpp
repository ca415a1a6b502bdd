#include "FillCommands.h"
#include "TestHttpServer.h"
#include "TestUtil.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QWebEnginePage>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every profile field and both catalogue entries' names, so a fill with the wrong entry shows.
const QByteArray FormPage = "<!doctype html><html><body><form>"
                            "<input name=a_url><input name=a_title><textarea name=a_dsc></textarea>"
                            "<input name=b_url><input name=b_title><input type=email name=b_mail>"
                            "<input name=b_keys>"
                            "</form></body></html>";

const QString ValuesScript = u"Array.prototype.map.call(document.querySelectorAll('input,textarea'),"
                             u" function (e) { return e.name + '=' + e.value; }).join(' ')"_s;

TRSSAgregator entryA(const QUrl &url)
{
    TRSSAgregator entry;
    entry.url = url.toString();
    entry.field_url = u"a_url"_s;
    entry.field_rss_name = u"a_title"_s;
    entry.field_dsc = u"a_dsc"_s;
    return entry;
}

TRSSAgregator entryB(const QUrl &url)
{
    TRSSAgregator entry;
    entry.url = url.toString();
    entry.field_url = u"b_url"_s;
    entry.field_rss_name = u"b_title"_s;
    entry.field_email = u"b_mail"_s;
    entry.field_keys = u"b_keys"_s;
    entry.key_delimiter = u", "_s;
    return entry;
}

BlogProfile sampleProfile()
{
    return {u"http://blog.example/"_s, u"Заметки"_s,     u"http://blog.example/feed"_s,
            u"me@blog.example"_s,      u"news,travel"_s, u"Описание"_s};
}

} // namespace

class TestFillCommands final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void goToSiteFillsWithProfileAtFillTime();
    void newerGoToSiteDuringLoadWins_data();
    void newerGoToSiteDuringLoadWins();
    void newerGoToSiteDuringSettleWins();
    void failedLoadFillsNothing();
    void refusedAddress_data();
    void refusedAddress();
    void fillFormFillsPageShownNow();
    void fillFormWithoutEntryDoesNothing();
    void pageGoneWhileWaiting();

private:
    QString pageValues() { return TestUtil::evaluateJavaScriptSync(m_page.get(), ValuesScript).toString(); }
    // Gives a fill that should not come time to show up.
    void waitPastSettle() { QTest::qWait(FillCommands::SettleMs + 1000); }

    TestHttpServer m_server;
    std::unique_ptr<QWebEnginePage> m_page;
    std::unique_ptr<FillCommands> m_commands;
    BlogProfile m_profile;
};

void TestFillCommands::initTestCase()
{
    QVERIFY(m_server.listen());
    m_server.setPage(u"/form"_s, FormPage);
    m_server.setPage(u"/other"_s, FormPage);
    m_server.setPage(u"/slow"_s, FormPage);
}

void TestFillCommands::init()
{
    m_page = std::make_unique<QWebEnginePage>();
    m_commands = std::make_unique<FillCommands>(m_page.get());
    m_profile = sampleProfile();
}

void TestFillCommands::cleanup()
{
    m_commands.reset();
    m_page.reset();
    m_server.releaseHeld();
}

void TestFillCommands::goToSiteFillsWithProfileAtFillTime()
{
    QSignalSpy filled(m_commands.get(), &FillCommands::filled);
    QVERIFY(!m_commands->goToSite(entryB(m_server.url(u"/form"_s)), [this] { return m_profile; }));
    QVERIFY(m_commands->isWaiting());
    // The user edits the profile while the page loads: the fill types what the edits hold then.
    m_profile.title = u"Новое название"_s;

    QVERIFY(filled.wait(20000));
    QCOMPARE(filled.first().first().toStringList().size(), 4);
    QCOMPARE(pageValues(),
             u"a_url= a_title= a_dsc= b_url=http://blog.example/ b_title=Новое название"
             u" b_mail=me@blog.example b_keys=news, travel"_s);
    QVERIFY(!m_commands->isWaiting());
}

void TestFillCommands::newerGoToSiteDuringLoadWins_data()
{
    QTest::addColumn<bool>("pageShowing");
    QTest::newRow("before the answer") << false;
    QTest::newRow("while the page arrives") << true;
}

void TestFillCommands::newerGoToSiteDuringLoadWins()
{
    QFETCH(bool, pageShowing);
    m_server.holdPage(u"/slow"_s, pageShowing);
    QSignalSpy requested(&m_server, &TestHttpServer::requested);
    QSignalSpy filled(m_commands.get(), &FillCommands::filled);

    QVERIFY(!m_commands->goToSite(entryA(m_server.url(u"/slow"_s)), [this] { return m_profile; }));
    QTRY_VERIFY_WITH_TIMEOUT(requested.contains({u"/slow"_s}), 20000);
    if (pageShowing) {
        QTRY_VERIFY_WITH_TIMEOUT(
            TestUtil::evaluateJavaScriptSync(m_page.get(), u"document.getElementsByTagName('input').length"_s).toInt()
                > 0,
            20000);
        QVERIFY(m_page->isLoading());
    }
    QVERIFY(!m_commands->goToSite(entryB(m_server.url(u"/form"_s)), [this] { return m_profile; }));
    m_server.releaseHeld();

    QVERIFY(filled.wait(20000));
    waitPastSettle();
    QCOMPARE(filled.size(), 1);
    QCOMPARE(m_page->url(), m_server.url(u"/form"_s));
    QCOMPARE(pageValues(),
             u"a_url= a_title= a_dsc= b_url=http://blog.example/ b_title=Заметки"
             u" b_mail=me@blog.example b_keys=news, travel"_s);
}

void TestFillCommands::newerGoToSiteDuringSettleWins()
{
    QSignalSpy loaded(m_page.get(), &QWebEnginePage::loadFinished);
    QSignalSpy filled(m_commands.get(), &FillCommands::filled);

    QVERIFY(!m_commands->goToSite(entryA(m_server.url(u"/form"_s)), [this] { return m_profile; }));
    QVERIFY(loaded.wait(20000));
    QVERIFY(filled.isEmpty());
    QVERIFY(!m_commands->goToSite(entryB(m_server.url(u"/other"_s)), [this] { return m_profile; }));

    QVERIFY(filled.wait(20000));
    waitPastSettle();
    QCOMPARE(filled.size(), 1);
    QCOMPARE(m_page->url(), m_server.url(u"/other"_s));
    QVERIFY(pageValues().startsWith(u"a_url= a_title= a_dsc= b_url=http://blog.example/"_s));
}

void TestFillCommands::failedLoadFillsNothing()
{
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();

    QSignalSpy loaded(m_page.get(), &QWebEnginePage::loadFinished);
    QSignalSpy filled(m_commands.get(), &FillCommands::filled);
    QVERIFY(!m_commands->goToSite(entryA(QUrl(u"http://127.0.0.1:%1/form"_s.arg(port))), [this] { return m_profile; }));
    QVERIFY(loaded.wait(20000));
    QCOMPARE(loaded.first().first().toBool(), false);
    QVERIFY(!m_commands->isWaiting());

    // A page the user opens afterwards is not filled with the failed request's entry.
    QVERIFY(TestUtil::loadSync(m_page.get(), m_server.url(u"/form"_s)));
    waitPastSettle();
    QVERIFY(filled.isEmpty());
    QCOMPARE(pageValues(), u"a_url= a_title= a_dsc= b_url= b_title= b_mail= b_keys="_s);
}

void TestFillCommands::refusedAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << u"   "_s;
    QTest::newRow("script") << u"javascript:document.body.innerHTML='<input name=a_url>'"_s;
    QTest::newRow("data") << u"data:text/html,<input name=a_url>"_s;
}

void TestFillCommands::refusedAddress()
{
    QFETCH(QString, address);
    QVERIFY(TestUtil::setHtmlSync(m_page.get(), QString::fromUtf8(FormPage)));
    QSignalSpy started(m_page.get(), &QWebEnginePage::loadStarted);
    QSignalSpy filled(m_commands.get(), &FillCommands::filled);

    TRSSAgregator entry = entryA(QUrl());
    entry.url = address;
    const std::optional<QString> error = m_commands->goToSite(entry, [this] { return m_profile; });
    QVERIFY(error);
    QVERIFY(!error->isEmpty());
    QVERIFY(!m_commands->isWaiting());
    waitPastSettle();
    QVERIFY(started.isEmpty());
    QVERIFY(filled.isEmpty());
    QCOMPARE(pageValues(), u"a_url= a_title= a_dsc= b_url= b_title= b_mail= b_keys="_s);
}

void TestFillCommands::fillFormFillsPageShownNow()
{
    QVERIFY(TestUtil::loadSync(m_page.get(), m_server.url(u"/form"_s)));
    QSignalSpy filled(m_commands.get(), &FillCommands::filled);
    // The entry's own page need not be the one shown.
    TRSSAgregator entry = entryA(QUrl(u"http://elsewhere.example/"_s));
    entry.key_delimiter = u";"_s; // without a keywords field no keywords are typed
    m_commands->fillForm(entry, m_profile);
    QVERIFY(filled.wait(20000));
    QCOMPARE(pageValues(),
             u"a_url=http://blog.example/ a_title=Заметки a_dsc=Описание b_url= b_title= b_mail= b_keys="_s);
}

void TestFillCommands::fillFormWithoutEntryDoesNothing()
{
    QVERIFY(TestUtil::loadSync(m_page.get(), m_server.url(u"/form"_s)));
    QSignalSpy filled(m_commands.get(), &FillCommands::filled);
    m_commands->fillForm(std::nullopt, m_profile);
    waitPastSettle();
    QVERIFY(filled.isEmpty());
    QCOMPARE(pageValues(), u"a_url= a_title= a_dsc= b_url= b_title= b_mail= b_keys="_s);
}

void TestFillCommands::pageGoneWhileWaiting()
{
    QSignalSpy loaded(m_page.get(), &QWebEnginePage::loadFinished);
    QSignalSpy filled(m_commands.get(), &FillCommands::filled);
    QVERIFY(!m_commands->goToSite(entryA(m_server.url(u"/form"_s)), [this] { return m_profile; }));
    QVERIFY(loaded.wait(20000));
    m_page.reset();
    waitPastSettle();
    QVERIFY(filled.isEmpty());
    m_commands->fillForm(entryA(QUrl()), m_profile);
    QVERIFY(!m_commands->goToSite(entryA(m_server.url(u"/form"_s)), [this] { return m_profile; }));
}

TARVELO_TEST_MAIN(TestFillCommands)
#include "TestFillCommands.moc"
