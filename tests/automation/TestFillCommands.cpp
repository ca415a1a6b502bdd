/*
 * Runs FillCommands on a real web page fed by a local HTTP server, to pin down which entry's
 * values are typed into which page, and when. goToSite() loads the entry's address, lets the page
 * settle after the load and then types; fillForm() types into the page already shown; a watch can
 * go on filling fields that appear later. The tests follow this through the signals filled,
 * reportReady and fillRefused, then read the fields back. The server and its pages serve the whole
 * run, while init() gives each test a new page, commands and profile.
 */
#include "FillCommands.h"
#include "PageAddress.h"
#include "SampleData.h"
#include "TestHttpServer.h"
#include "TestUtil.h"
#include "WebPage.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Every profile field and both catalogue entries' names, so a fill with the wrong entry shows.
const QByteArray FormPage = "<!doctype html><html><body><form>"
                            "<input name=a_url><input name=a_title><textarea name=a_dsc></textarea>"
                            "<input name=b_url><input name=b_title><input type=email name=b_mail>"
                            "<input name=b_keys>"
                            "</form></body></html>";

// Lists the fields in document order as name=value with blanks between, so one comparison shows
// both what was typed and what stayed empty: a filled b_url beside an untouched b_keys ends in
// "b_keys=". A NodeList has no map() of its own, hence the call through Array.prototype.
const QString ValuesScript = u"Array.prototype.map.call(document.querySelectorAll('input,textarea'),"
                             u" function (e) { return e.name + '=' + e.value; }).join(' ')"_s;

// Names only fields that begin with a_, so anything typed for this entry cannot be mistaken for
// entryB's. Tests that only fill the shown page pass an empty QUrl.
TRSSAgregator entryA(const QUrl &url)
{
    TRSSAgregator entry;
    entry.url = url.toString();
    entry.field_url = u"a_url"_s;
    entry.field_rss_name = u"a_title"_s;
    entry.field_dsc = u"a_dsc"_s;
    return entry;
}

// Names four fields, which is where the counts of 4 in the tests come from. The delimiter is not a
// field; it shows in the typed keywords as "news, travel".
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

    void newerGoToSiteStillLoadingWhenOlderSettleEnds();
    void formBuiltAfterLoadIsFilledBySettle();
    void refusedAddressKeepsWaitingRequest();
    void siteUrlAccepts_data();
    void siteUrlAccepts();

    void reportOfGoToSite();
    void httpErrorPageIsFilled();
    void lateFormIsFilled();
    void replacedFieldRefilledTypedValueKept();
    void newerFillEndsOlderWatch();
    void placeholderSwappedForField();
    void pageRedrawingOnEveryInputIsNotFedForever();
    void pageOnAnotherSiteIsNotFilled_data();
    void pageOnAnotherSiteIsNotFilled();

private:
    // Go to site as the window runs it: the entry's address resolved first.
    Status goTo(const TRSSAgregator &entry)
    {
        // The profile goes in as a function and not as a value, so it is read when the fill comes
        // and not when the request starts. An accepted request returns an empty Status, which is
        // why tests write !goTo(...) for success and goTo(...) for a refusal.
        return m_commands->goToSite(entry, PageAddress::resolve(entry.url, {}), [this] { return m_profile; });
    }
    QString pageValues() { return TestUtil::evaluateJavaScriptSync(m_page.get(), ValuesScript).toString(); }
    // Gives a fill that should not come time to show up.
    void waitPastSettle() { QTest::qWait(FillCommands::SettleMs + 1000); }

    TestHttpServer m_server;
    std::unique_ptr<QWebEnginePage> m_page;
    // Works on m_page through a plain pointer. It is declared after the page, and cleanup() resets
    // it first, so it normally goes before the page; pageGoneWhileWaiting() turns that order round
    // on purpose.
    std::unique_ptr<FillCommands> m_commands;
    BlogProfile m_profile;
};

void TestFillCommands::initTestCase()
{
    QVERIFY(m_server.listen());
    // The same form under several addresses: the page's url() then tells whose request won, and
    // one address can be held back while another answers.
    m_server.setPage(u"/form"_s, FormPage);
    m_server.setPage(u"/other"_s, FormPage);
    m_server.setPage(u"/slow"_s, FormPage);
    m_server.setPage(u"/missing"_s, FormPage, 404);
    // The form comes 1.5 s (or 4 s) after the load has finished, as from a slow script.
    for (const auto &[path, delay] : {std::pair{u"/late"_s, "1500"}, std::pair{u"/later"_s, "4000"}})
        m_server.setPage(path,
                         QByteArray("<!doctype html><html><body><form id=f></form><script>"
                                    "addEventListener('load', function () { setTimeout(function () {"
                                    "  document.getElementById('f').innerHTML = '<input name=b_url>"
                                    "<input name=b_title><input type=email name=b_mail><input name=b_keys>';"
                                    " }, ")
                             + delay + "); });</script></body></html>");
    // The form comes within the settle pause, after the load has finished: the page asks the server for it.
    m_server.setPage(u"/settle"_s,
                     "<!doctype html><html><body><form id=f></form><script>"
                     "addEventListener('load', function () { fetch('/fragment')"
                     "  .then(function (r) { return r.text(); })"
                     "  .then(function (html) { document.getElementById('f').innerHTML = html; }); });"
                     "</script></body></html>");
    // Served apart from /settle so that a test can hold it back and choose the moment at which the
    // form appears.
    m_server.setPage(u"/fragment"_s,
                     "<input name=b_url><input name=b_title><input type=email name=b_mail><input name=b_keys>");
    // Every value typed into the keywords field makes the page draw the field anew, empty, as soon as the
    // script that typed it is done.
    m_server.setPage(u"/redraw-always"_s,
                     "<!doctype html><html><body><input name=b_url><span id=k><input name=b_keys></span><script>"
                     "window.redraws = 0;"
                     "document.addEventListener('input', function (e) { if (e.target.name !== 'b_keys') return;"
                     "  ++window.redraws; Promise.resolve().then(function () {"
                     "    document.getElementById('k').innerHTML = '<input name=b_keys>'; }); });"
                     "</script></body></html>");
    // A second after the fill the page swaps a placeholder for the keywords field: as many inputs as before.
    m_server.setPage(u"/swap"_s,
                     "<!doctype html><html><body><input name=b_url><span id=k><input name=wait></span>"
                     "<script>document.querySelector('[name=b_url]').addEventListener('change',"
                     " function () { setTimeout(function () {"
                     "  document.getElementById('k').innerHTML = '<input name=b_keys>'; }, 1000); });"
                     "</script></body></html>");
    // A second after the fill the page draws two of its fields anew, the title empty and the e-mail with
    // what the author had typed meanwhile, and adds the keywords field.
    m_server.setPage(u"/redraw"_s,
                     "<!doctype html><html><body><form><input name=b_url><span id=t><input name=b_title></span>"
                     "<span id=m><input type=email name=b_mail></span><span id=k></span></form><script>"
                     "document.querySelector('[name=b_mail]').addEventListener('change', function () {"
                     "  setTimeout(function () {"
                     "    document.getElementById('t').innerHTML = '<input name=b_title>';"
                     "    document.getElementById('m').innerHTML = '<input type=email name=b_mail value=typed>';"
                     "    document.getElementById('k').innerHTML = '<input name=b_keys>';"
                     "  }, 1000); });"
                     "</script></body></html>");
    // Pages that move on, once loaded, to the form on another host or on another name of the same site.
    const auto onHost = [this](const QString &host) {
        // Only the host is swapped; the port and the path /form stay, so every name has to lead
        // back to this same server.
        QUrl url = m_server.url(u"/form"_s);
        url.setHost(host);
        return url.toString().toUtf8();
    };
    m_server.setPage(u"/away"_s, "<!doctype html><script>location.replace('" + onHost(u"localhost"_s) + "')</script>");
    // A plain page would not follow this; the test puts in a WebPage, which opens the new window
    // in itself, so the form replaces the page after its load.
    m_server.setPage(u"/popup-away"_s, "<!doctype html><body><script>addEventListener('load', function () {"
                                       " window.open('" + onHost(u"localhost"_s) + "'); });</script>");
    m_server.setPage(u"/to-www"_s,
                     "<!doctype html><script>location.replace('" + onHost(u"www.a.localhost"_s) + "')</script>");
}

void TestFillCommands::init()
{
    m_page = std::make_unique<QWebEnginePage>();
    m_commands = std::make_unique<FillCommands>(m_page.get());
    // Set anew for each test because a test may edit the profile while its page loads.
    m_profile = SampleData::profile();
}

void TestFillCommands::cleanup()
{
    m_commands.reset();
    m_page.reset();
    // A test that fails half-way may leave an answer held, and the server lives on into the next
    // test.
    m_server.releaseHeld();
}

void TestFillCommands::goToSiteFillsWithProfileAtFillTime()
{
    // The spies are set up before the request so that no signal can slip by between the call and
    // the wait.
    QSignalSpy filled(m_commands.get(), &FillCommands::filled);
    QVERIFY(!goTo(entryB(m_server.url(u"/form"_s))));
    QVERIFY(m_commands->isWaiting());
    // The user edits the profile while the page loads: the fill types what the edits hold then.
    m_profile.title = u"Новое название"_s;

    QVERIFY(filled.wait(20000));
    // The signal carries one string for each field typed, here the four that entryB names.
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
    // With pageShowing the server sends enough for the inputs to appear but leaves the load
    // unfinished; without it the page gets no answer yet.
    m_server.holdPage(u"/slow"_s, pageShowing);
    QSignalSpy requested(&m_server, &TestHttpServer::requested);
    QSignalSpy filled(m_commands.get(), &FillCommands::filled);

    QVERIFY(!goTo(entryA(m_server.url(u"/slow"_s))));
    // The older request has to be on its way before the newer one starts, or the two would never
    // overlap and the test would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(requested.contains({u"/slow"_s}), 20000);
    if (pageShowing) {
        QTRY_VERIFY_WITH_TIMEOUT(
            TestUtil::evaluateJavaScriptSync(m_page.get(), u"document.getElementsByTagName('input').length"_s).toInt()
                > 0,
            20000);
        // The form is already there to be filled, yet the load is not over: a fill that went by
        // the fields alone would type entryA's values here.
        QVERIFY(m_page->isLoading());
    }
    QVERIFY(!goTo(entryB(m_server.url(u"/form"_s))));
    // The older answer is let go only after the newer request, so it arrives when nobody should be
    // waiting for it.
    m_server.releaseHeld();

    QVERIFY(filled.wait(20000));
    // One fill has come; the further wait gives a fill for the older entry time to show up as a
    // second signal.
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

    QVERIFY(!goTo(entryA(m_server.url(u"/form"_s))));
    QVERIFY(loaded.wait(20000));
    // The load is over but nothing is typed yet, so the next request falls into the settle pause.
    QVERIFY(filled.isEmpty());
    QVERIFY(!goTo(entryB(m_server.url(u"/other"_s))));

    QVERIFY(filled.wait(20000));
    waitPastSettle();
    QCOMPARE(filled.size(), 1);
    QCOMPARE(m_page->url(), m_server.url(u"/other"_s));
    QVERIFY(pageValues().startsWith(u"a_url= a_title= a_dsc= b_url=http://blog.example/"_s));
}

void TestFillCommands::failedLoadFillsNothing()
{
    // Listening and closing again yields a port number that nothing answers on, so the load fails
    // at once instead of running into a timeout.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();

    QSignalSpy loaded(m_page.get(), &QWebEnginePage::loadFinished);
    QSignalSpy filled(m_commands.get(), &FillCommands::filled);
    // The address itself is in order and so the request is accepted; the failure comes only from
    // the load.
    QVERIFY(!goTo(entryA(QUrl(u"http://127.0.0.1:%1/form"_s.arg(port)))));
    QVERIFY(loaded.wait(20000));
    QCOMPARE(loaded.first().first().toBool(), false);
    // A failed load has to end the request. Were it still waiting, the next page to load would be
    // filled with entryA, which the second half of this test looks for.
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
    // If this or the next address were opened, the page would end up with just an a_url field, the
    // one entryA fills, so a slip would show in the values compared at the end.
    QTest::newRow("script") << u"javascript:document.body.innerHTML='<input name=a_url>'"_s;
    QTest::newRow("data") << u"data:text/html,<input name=a_url>"_s;
}

void TestFillCommands::refusedAddress()
{
    QFETCH(QString, address);
    QVERIFY(TestUtil::setHtmlSync(m_page.get(), QString::fromUtf8(FormPage)));
    // Set up after the form was put in place, so that load is not counted and the spy can be
    // expected to stay empty.
    QSignalSpy started(m_page.get(), &QWebEnginePage::loadStarted);
    QSignalSpy filled(m_commands.get(), &FillCommands::filled);

    TRSSAgregator entry = entryA(QUrl());
    entry.url = address;
    // The refusal comes back from the call itself, before any load starts, and leaves nothing
    // waiting.
    const Status error = goTo(entry);
    QVERIFY(error);
    QCOMPARE(error->kind(), Error::Kind::AddressRefused);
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
    // fillForm() goes by the page shown and does not compare its host with the entry's address.
    m_commands->fillForm(entry, m_profile);
    QVERIFY(filled.wait(20000));
    QCOMPARE(pageValues(),
             u"a_url=http://blog.example/ a_title=Заметки a_dsc=Описание b_url= b_title= b_mail= b_keys="_s);
}

void TestFillCommands::fillFormWithoutEntryDoesNothing()
{
    QVERIFY(TestUtil::loadSync(m_page.get(), m_server.url(u"/form"_s)));
    QSignalSpy filled(m_commands.get(), &FillCommands::filled);
    // std::nullopt means that there is no entry to fill from. The form is on the page, so anything
    // typed would show.
    m_commands->fillForm(std::nullopt, m_profile);
    waitPastSettle();
    QVERIFY(filled.isEmpty());
    QCOMPARE(pageValues(), u"a_url= a_title= a_dsc= b_url= b_title= b_mail= b_keys="_s);
}

void TestFillCommands::pageGoneWhileWaiting()
{
    QSignalSpy loaded(m_page.get(), &QWebEnginePage::loadFinished);
    QSignalSpy filled(m_commands.get(), &FillCommands::filled);
    QVERIFY(!goTo(entryA(m_server.url(u"/form"_s))));
    QVERIFY(loaded.wait(20000));
    // The page goes while the settle pause is still running, so the end of the pause finds no
    // page. Both commands must then also be callable without one; goTo() reports no error, since
    // the address itself is good.
    m_page.reset();
    waitPastSettle();
    QVERIFY(filled.isEmpty());
    m_commands->fillForm(entryA(QUrl()), m_profile);
    QVERIFY(!goTo(entryA(m_server.url(u"/form"_s))));
}

void TestFillCommands::newerGoToSiteStillLoadingWhenOlderSettleEnds()
{
    // Held before the request is made, so the newer load cannot finish until releaseHeld().
    m_server.holdPage(u"/slow"_s);
    QSignalSpy loaded(m_page.get(), &QWebEnginePage::loadFinished);
    QSignalSpy requested(&m_server, &TestHttpServer::requested);
    QSignalSpy filled(m_commands.get(), &FillCommands::filled);

    QVERIFY(!goTo(entryA(m_server.url(u"/form"_s))));
    QVERIFY(loaded.wait(20000));
    QVERIFY(!goTo(entryB(m_server.url(u"/slow"_s))));
    QTRY_VERIFY_WITH_TIMEOUT(requested.contains({u"/slow"_s}), 20000);
    // The older request's settle would have ended by now; the newer page is still on its way.
    waitPastSettle();
    // A pause left over from the older request would end about now and either type into the page
    // or clear the waiting state. The newer request must come through it untouched and still fill
    // once its page arrives.
    QVERIFY(filled.isEmpty());
    QVERIFY(m_commands->isWaiting());

    m_server.releaseHeld();
    QVERIFY(filled.wait(20000));
    QCOMPARE(m_page->url(), m_server.url(u"/slow"_s));
    QCOMPARE(filled.first().first().toStringList().size(), 4);
    QVERIFY(pageValues().startsWith(u"a_url= a_title= a_dsc= b_url=http://blog.example/"_s));
}

void TestFillCommands::formBuiltAfterLoadIsFilledBySettle()
{
    // With the fragment held, the load finishes on an empty form. A fill made straight at
    // loadFinished would type nothing, and the first signal would not list four fields.
    m_server.holdPage(u"/fragment"_s);
    QSignalSpy loaded(m_page.get(), &QWebEnginePage::loadFinished);
    QSignalSpy filled(m_commands.get(), &FillCommands::filled);
    QVERIFY(!goTo(entryB(m_server.url(u"/settle"_s))));
    QVERIFY(loaded.wait(20000));
    // Well within the settle pause, and well after a pause cut to a tenth of it would have ended.
    QTest::qWait(150);
    m_server.releaseHeld();
    QTRY_VERIFY_WITH_TIMEOUT(!filled.isEmpty(), 20000);
    // The settle fill itself finds the form; the late-field watch is not what typed it.
    QCOMPARE(filled.first().first().toStringList().size(), 4);
}

void TestFillCommands::refusedAddressKeepsWaitingRequest()
{
    m_server.holdPage(u"/slow"_s);
    QSignalSpy requested(&m_server, &TestHttpServer::requested);
    QSignalSpy filled(m_commands.get(), &FillCommands::filled);
    QVERIFY(!goTo(entryB(m_server.url(u"/slow"_s))));
    QTRY_VERIFY_WITH_TIMEOUT(requested.contains({u"/slow"_s}), 20000);

    TRSSAgregator refused = entryA(QUrl());
    refused.url = u"javascript:alert(1)"_s;
    // Here an error is expected. The refused address must not cancel the request already under
    // way, so the commands keep waiting and later fill with entryB.
    QVERIFY(goTo(refused));
    QVERIFY(m_commands->isWaiting());

    m_server.releaseHeld();
    QVERIFY(filled.wait(20000));
    QCOMPARE(filled.first().first().toStringList().size(), 4);
    QVERIFY(pageValues().startsWith(u"a_url= a_title= a_dsc= b_url=http://blog.example/"_s));
}

void TestFillCommands::siteUrlAccepts_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QUrl>("expected");
    QTest::newRow("http") << u"http://agg.example/add"_s << QUrl(u"http://agg.example/add"_s);
    QTest::newRow("https") << u"https://agg.example/add?x=1"_s << QUrl(u"https://agg.example/add?x=1"_s);
    QTest::newRow("file") << u"file:///tmp/form.html"_s << QUrl(u"file:///tmp/form.html"_s);
    // Without a scheme the text is read as a web address and given http, not taken as a relative
    // path.
    QTest::newRow("no scheme") << u"agg.example/add"_s << QUrl(u"http://agg.example/add"_s);
}

void TestFillCommands::siteUrlAccepts()
{
    QFETCH(QString, address);
    QFETCH(QUrl, expected);
    QCOMPARE(PageAddress::resolve(address, {}), expected);
}

void TestFillCommands::reportOfGoToSite()
{
    QSignalSpy reported(m_commands.get(), &FillCommands::reportReady);
    TRSSAgregator entry = entryB(m_server.url(u"/form"_s));
    // A fifth field that the page does not have: the form's four are filled and this one is named
    // as missing, hence 4 of 5.
    entry.field_rss_url = u"nowhere"_s;
    QVERIFY(!goTo(entry));
    QVERIFY(reported.wait(20000));
    const auto report = reported.first().first().value<FillReport>();
    QCOMPARE(report.statusLine(), u"Заполнено полей: 4 из 5; нет на странице: nowhere"_s);
    // The five counted rows are all filled or missing, so a skipped row lies outside that total: a
    // field the entry names no input for still has its row but does not count.
    QCOMPARE(report.rows.at(3).outcome, FillReportRow::Outcome::Skipped);
    QCOMPARE(report.httpStatus, 200);
}

void TestFillCommands::pageOnAnotherSiteIsNotFilled_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("landsOn");
    QTest::addColumn<bool>("fills");

    // The two refused cases differ in when the host changes: here while the page is still loading,
    // in the next row only after its load event.
    QTest::newRow("redirect to another host") << u"127.0.0.1"_s << u"/away"_s << u"localhost"_s << false;
    QTest::newRow("window that replaces the page") << u"127.0.0.1"_s << u"/popup-away"_s << u"localhost"_s << false;
    QTest::newRow("redirect to www. of the same site")
        << u"a.localhost"_s << u"/to-www"_s << u"www.a.localhost"_s << true;
    // Lands on the same host as the refused rows and is filled all the same, which shows that the
    // change of host decides and not the name localhost.
    QTest::newRow("no redirect") << u"localhost"_s << u"/form"_s << u"localhost"_s << true;
}

void TestFillCommands::pageOnAnotherSiteIsNotFilled()
{
    QFETCH(QString, host);
    QFETCH(QString, path);
    QFETCH(QString, landsOn);
    QFETCH(bool, fills);
    // The window's page, which opens a window's links in itself.
    m_commands.reset();
    // The commands made in init() point to the old page, so they are dropped before it is replaced
    // and then built again on the new one.
    m_page = std::make_unique<WebPage>(QWebEngineProfile::defaultProfile());
    m_commands = std::make_unique<FillCommands>(m_page.get());

    QUrl url = m_server.url(path);
    url.setHost(host);
    QSignalSpy filled(m_commands.get(), &FillCommands::filled);
    QSignalSpy refused(m_commands.get(), &FillCommands::fillRefused);
    QVERIFY(!goTo(entryB(url)));
    // Waits for whichever signal comes first; a wrong outcome then fails at once in the counts
    // below instead of as a timeout.
    QTRY_VERIFY_WITH_TIMEOUT(filled.size() + refused.size() > 0, 20000);
    QCOMPARE(m_page->url().host(), landsOn);
    QCOMPARE(m_page->url().path(), u"/form"_s);
    const QString typed = u"b_url=http://blog.example/ b_title=Заметки b_mail=me@blog.example b_keys=news, travel"_s;
    if (fills) {
        QCOMPARE(filled.size(), 1);
        QCOMPARE(refused.size(), 0);
        // Only the end is compared, since entryB's fields come last in the form and the empty a_
        // fields stand before them.
        QVERIFY(pageValues().endsWith(typed));
        return;
    }
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.first().first().toString(), u"Страница перенаправила на %1: профиль не заполнен"_s.arg(landsOn));
    waitPastSettle();
    // The refusal is final: no later pause or watch types into the page after all.
    QCOMPARE(filled.size(), 0);
    QCOMPARE(pageValues(), u"a_url= a_title= a_dsc= b_url= b_title= b_mail= b_keys="_s);

    // The author's own fill form still fills the page.
    m_commands->fillForm(entryB(url), m_profile);
    // fillForm() is asked for with this page in view, so the move to another host does not matter
    // to it.
    QVERIFY(filled.wait(20000));
    QVERIFY(pageValues().endsWith(typed));
}

void TestFillCommands::httpErrorPageIsFilled()
{
    QSignalSpy reported(m_commands.get(), &FillCommands::reportReady);
    QVERIFY(!goTo(entryB(m_server.url(u"/missing"_s))));
    QVERIFY(reported.wait(20000));
    const auto report = reported.first().first().value<FillReport>();
    // The server's 404 comes with a body, so there is a page with a form to fill; the status is
    // kept in the report and put in front of its line.
    QCOMPARE(report.httpStatus, 404);
    QCOMPARE(report.statusLine(), u"HTTP 404: Заполнено полей: 4 из 4"_s);
    QVERIFY(pageValues().startsWith(u"a_url= a_title= a_dsc= b_url=http://blog.example/"_s));
}

void TestFillCommands::lateFormIsFilled()
{
    QSignalSpy reported(m_commands.get(), &FillCommands::reportReady);
    QVERIFY(!goTo(entryB(m_server.url(u"/late"_s))));
    QVERIFY(reported.wait(20000));
    // The settle pause ends before the form is there, so the first report counts 0, and the watch
    // has to stay on for the fields still missing.
    QCOMPARE(reported.first().first().value<FillReport>().filledCount(), 0);
    QVERIFY(m_commands->isWatching());

    QTRY_COMPARE_WITH_TIMEOUT(pageValues(),
                              u"b_url=http://blog.example/ b_title=Заметки b_mail=me@blog.example"
                              u" b_keys=news, travel"_s,
                              20000);
    // Each late fill can bring a further report, so the last one is looked at, and polled because
    // it may come after the values are already on the page.
    QTRY_VERIFY_WITH_TIMEOUT(reported.last().first().value<FillReport>().filledCount() == 4, 20000);
    // Every row filled: the watch is over.
    QTRY_VERIFY_WITH_TIMEOUT(!m_commands->isWatching(), 20000);
}

void TestFillCommands::replacedFieldRefilledTypedValueKept()
{
    QSignalSpy reported(m_commands.get(), &FillCommands::reportReady);
    QVERIFY(!goTo(entryB(m_server.url(u"/redraw"_s))));
    QVERIFY(reported.wait(20000));
    // The page starts without b_keys, so three of the four fields are filled at first.
    QCOMPARE(reported.first().first().value<FillReport>().filledCount(), 3);

    // Of the two fields drawn anew, the empty title is typed again, while the e-mail keeps
    // "typed". The new keywords field is filled for the first time.
    QTRY_COMPARE_WITH_TIMEOUT(pageValues(),
                              u"b_url=http://blog.example/ b_title=Заметки b_mail=typed b_keys=news, travel"_s, 20000);
    // The count is 3 again but for other fields: address, title and keywords. The e-mail drops out
    // of it because it no longer holds the profile's value.
    QTRY_COMPARE_WITH_TIMEOUT(reported.last().first().value<FillReport>().statusLine(),
                              u"Заполнено полей: 3 из 4; другое значение: b_mail"_s, 20000);
    // Later mutations of the page never type over the value it holds.
    TestUtil::evaluateJavaScriptSync(m_page.get(), u"document.body.appendChild(document.createElement('input'))"_s);
    // Nothing is expected to happen, so there is no signal to wait for; the pause gives a wrong
    // fill time to show.
    QTest::qWait(500);
    QVERIFY(pageValues().contains(u"b_mail=typed"_s));
}

void TestFillCommands::newerFillEndsOlderWatch()
{
    QSignalSpy reported(m_commands.get(), &FillCommands::reportReady);
    // /later waits 4 s with its form, which leaves time for the second command to start before the
    // fields exist.
    QVERIFY(!goTo(entryB(m_server.url(u"/later"_s))));
    QVERIFY(reported.wait(20000));
    QVERIFY(m_commands->isWatching());
    // Fill form with another entry on the same page, before the late form comes: only its rows count now.
    m_commands->fillForm(entryA(QUrl()), m_profile);
    QTRY_COMPARE_WITH_TIMEOUT(reported.size(), 2, 20000);
    // Four inputs mean that the late form has arrived. They carry the names entryB fills, so a
    // watch still running for it would type into them during the next second.
    QTRY_VERIFY_WITH_TIMEOUT(
        TestUtil::evaluateJavaScriptSync(m_page.get(), u"document.getElementsByTagName('input').length"_s).toInt() == 4,
        20000);
    QTest::qWait(1000);
    QCOMPARE(pageValues(), u"b_url= b_title= b_mail= b_keys="_s);
}

void TestFillCommands::placeholderSwappedForField()
{
    QSignalSpy reported(m_commands.get(), &FillCommands::reportReady);
    QVERIFY(!goTo(entryB(m_server.url(u"/swap"_s))));
    QVERIFY(reported.wait(20000));
    QVERIFY(m_commands->isWatching());
    // The page has two inputs before the swap, b_url and the placeholder, and two after it, b_url
    // and b_keys. Counting inputs would miss the change, so the watch has to notice the new field
    // itself.
    QTRY_COMPARE_WITH_TIMEOUT(pageValues(), u"b_url=http://blog.example/ b_keys=news, travel"_s, 20000);
}

void TestFillCommands::pageRedrawingOnEveryInputIsNotFedForever()
{
    QSignalSpy reported(m_commands.get(), &FillCommands::reportReady);
    QVERIFY(!goTo(entryB(m_server.url(u"/redraw-always"_s))));
    QVERIFY(reported.wait(20000));
    QVERIFY(m_commands->isWatching());
    // Long enough for the late fills to run out, so that the count read next is the final one.
    QTest::qWait(2000);
    const int redraws = TestUtil::evaluateJavaScriptSync(m_page.get(), u"window.redraws"_s).toInt();
    QCOMPARE(redraws, 4); // the fill and three late fills
    QTest::qWait(1000);
    // An unchanged count after another second shows that the filling has stopped and is not merely
    // slow. Of the four fields only b_url still holds its value, hence 1 of 4 in the report.
    QCOMPARE(TestUtil::evaluateJavaScriptSync(m_page.get(), u"window.redraws"_s).toInt(), redraws);
    // The report does not claim the field that the page emptied.
    QTRY_COMPARE_WITH_TIMEOUT(reported.last().first().value<FillReport>().statusLine(),
                              u"Заполнено полей: 1 из 4; нет на странице: b_title, b_mail, b_keys"_s, 20000);
}

TARVELO_TEST_MAIN(TestFillCommands)
#include "TestFillCommands.moc"
