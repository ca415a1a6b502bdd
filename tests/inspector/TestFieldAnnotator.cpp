/*
 * Checks FieldAnnotator against real web pages from a local HTTP server. The common pages are
 * registered once, while each test starts with a fresh browser page and annotator. Most tests load
 * an address through annotate(), which waits for the annotated signal, and then read field values
 * by running script in the page. The others spy on the signal themselves, because they start loads
 * that fail, are overtaken by a newer one or have an unusable address.
 */
#include "FieldAnnotator.h"
#include "PageAddress.h"
#include "TestHttpServer.h"
#include "TestUtil.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QWebEnginePage>

#include <memory>

using namespace Qt::StringLiterals;

class TestFieldAnnotator final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void labelsTextFields_data();
    void labelsTextFields();
    void announcesNewValuesToThePage();
    void labelsFieldsInShadowRootsAndFrames();
    void labelsFieldsInFrameOfAnotherOrigin();
    void labelsOffGiveFieldsTheirOwnValues_data();
    void labelsOffGiveFieldsTheirOwnValues();
    void labelsOffReachFrameOfAnotherOrigin();
    void loadWithLabelsOffLabelsNothing();
    void reportsAddressAsTyped_data();
    void reportsAddressAsTyped();
    void failedLoadReportsNothing();
    void newerLoadSupersedesOlder_data();
    void newerLoadSupersedesOlder();
    void unusableAddressDoesNotStopLaterLoads_data();
    void unusableAddressDoesNotStopLaterLoads();

private:
    // Loads the address as the viewer does: resolved first, reported back as typed.
    void load(const QString &address) { m_annotator->load(address, PageAddress::resolve(address, {})); }
    // Loads `address` through the annotator and waits for its report; false when none came.
    bool annotate(const QString &address);
    QVariant pageValue(const QString &script);
    QString fieldValue(const QString &dataCase);

    // Shared by the tests, so a page set in one test is still there in the next; tests that add
    // pages use paths of their own.
    TestHttpServer m_server;
    QByteArray m_form;
    std::unique_ptr<QWebEnginePage> m_page;
    // Declared after m_page, so member order would also destroy it first, before the page it was
    // given.
    std::unique_ptr<FieldAnnotator> m_annotator;
};

void TestFieldAnnotator::initTestCase()
{
    QFile form(QFINDTESTDATA("data/form.html"));
    QVERIFY(form.open(QIODevice::ReadOnly));
    m_form = form.readAll();
    m_server.setPage(u"/form"_s, m_form);
    m_server.setPage(u"/second"_s, "<!DOCTYPE html><input name=\"second\" value=\"typed\">");
    // The key is the percent-encoded UTF-8 of "/форма", the form in which a browser sends that
    // path. The cyrillic row of reportsAddressAsTyped depends on it.
    m_server.setPage(u"/%D1%84%D0%BE%D1%80%D0%BC%D0%B0"_s, m_form);
    // The same form under two more paths lets newerLoadSupersedesOlder hold an answer back while
    // "/form" itself stays free for the tests that need it at once.
    m_server.setPage(u"/held"_s, m_form);
    m_server.setPage(u"/held-shown"_s, m_form);
    // One field sits in a shadow root and one in a frame. The root is open, or the test could not
    // reach the field through shadowRoot.
    m_server.setPage(u"/nested"_s,
                     "<!DOCTYPE html><div id=host></div><iframe src=\"/inner\"></iframe><script>"
                     "document.getElementById('host').attachShadow({mode: 'open'}).innerHTML ="
                     " '<input name=shadowed>';</script>");
    m_server.setPage(u"/own"_s, "<!DOCTYPE html><input name=lang value=ru><textarea id=about>Привет</textarea>");
    m_server.setPage(u"/inner"_s, "<!DOCTYPE html><textarea id=framed></textarea>");
    QVERIFY(m_server.listen());
}

void TestFieldAnnotator::init()
{
    m_page = std::make_unique<QWebEnginePage>();
    m_annotator = std::make_unique<FieldAnnotator>(m_page.get());
}

void TestFieldAnnotator::cleanup()
{
    // The annotator goes first, since it was built on a plain pointer to the page.
    m_annotator.reset();
    m_page.reset();
}

bool TestFieldAnnotator::annotate(const QString &address)
{
    // The spy has to exist before the load starts, or an early report would be missed.
    QSignalSpy done(m_annotator.get(), &FieldAnnotator::annotated);
    load(address);
    // wait() returns at the first report or after 30 seconds. The report must be the only one so
    // far and must carry the address exactly as passed in, not as the browser rewrote it.
    return done.wait(30000) && done.count() == 1 && done.at(0).at(0).toString() == address;
}

QVariant TestFieldAnnotator::pageValue(const QString &script)
{
    return TestUtil::evaluateJavaScriptSync(m_page.get(), script);
}

QString TestFieldAnnotator::fieldValue(const QString &dataCase)
{
    // The case name goes into a quoted selector unescaped, so it must not contain quotes.
    return pageValue(u"document.querySelector('[data-case=\"%1\"]').value"_s.arg(dataCase)).toString();
}

void TestFieldAnnotator::labelsFieldsInShadowRootsAndFrames()
{
    QVERIFY(annotate(m_server.url(u"/nested"_s).toString()));
    QCOMPARE(pageValue(u"document.getElementById('host').shadowRoot.querySelector('input').value"_s).toString(),
             u"name = shadowed; "_s);
    // contentDocument is readable here because "/inner" comes from the same origin as the page
    // around it.
    QCOMPARE(pageValue(u"document.querySelector('iframe').contentDocument.getElementById('framed').value"_s).toString(),
             u"id= framed"_s);
}

void TestFieldAnnotator::labelsFieldsInFrameOfAnotherOrigin()
{
    // The frame's page tells the page above what its field shows now, the one way across origins.
    m_server.setPage(u"/foreign"_s,
                     "<!DOCTYPE html><input name=foreign><script>"
                     "document.addEventListener('change', function (e) {"
                     " parent.postMessage(e.target.value, '*'); }, true);</script>");
    QUrl frame = m_server.url(u"/foreign"_s);
    // The server is the same, but a browser compares origins by host name, so the frame becomes
    // foreign to the page that embeds it.
    frame.setHost(u"localhost"_s);
    m_server.setPage(u"/with-foreign"_s,
                     "<!DOCTYPE html><iframe src=\"" + frame.toEncoded()
                         + "\"></iframe><script>window.got = '';"
                           "window.addEventListener('message', function (e) {"
                           " window.got = String(e.data); });</script>");
    QVERIFY(annotate(m_server.url(u"/with-foreign"_s).toString()));
    // The value comes by a message from the frame, which may arrive after the annotator's report,
    // so it is polled instead of read once.
    QTRY_COMPARE_WITH_TIMEOUT(pageValue(u"window.got"_s).toString(), u"name = foreign; "_s, 20000);
}

void TestFieldAnnotator::labelsOffGiveFieldsTheirOwnValues_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("about");

    // With the labels untouched, both fields get back what the page gave them. In the second row
    // the field shows "name = lang; en" when labels go off: the label is cut away and "en" stays,
    // not the old "ru". In the third the label is already gone, so "de" is kept as it stands.
    QTest::newRow("labels untouched") << QString() << u"ru"_s << u"Привет"_s;
    QTest::newRow("typed after the label") << u"f.value += 'en'"_s << u"en"_s << u"Привет"_s;
    QTest::newRow("written over by the page") << u"f.value = 'de'"_s << u"de"_s << u"Привет"_s;
}

void TestFieldAnnotator::labelsOffGiveFieldsTheirOwnValues()
{
    QFETCH(QString, change);
    QFETCH(QString, lang);
    QFETCH(QString, about);

    QVERIFY(annotate(m_server.url(u"/own"_s).toString()));
    QCOMPARE(pageValue(u"document.querySelector('input').value"_s).toString(), u"name = lang; "_s);
    // For the first row the change is empty, which leaves "var f = ...; ; 0", still a valid
    // script. The closing 0 gives the script the same plain result in every row.
    pageValue(u"var f = document.querySelector('input'); "_s + change + u"; 0"_s);
    m_annotator->setLabelsShown(false);

    // The switch takes effect in the page some time after the call, so the input is polled. The
    // textarea is then compared at once, which needs both fields to be restored in the same pass.
    QTRY_COMPARE(pageValue(u"document.querySelector('input').value"_s).toString(), lang);
    QCOMPARE(pageValue(u"document.querySelector('textarea').value"_s).toString(), about);
}

void TestFieldAnnotator::labelsOffReachFrameOfAnotherOrigin()
{
    m_server.setPage(u"/foreign-own"_s,
                     "<!DOCTYPE html><input name=foreign value=own><script>"
                     "document.addEventListener('change', function (e) {"
                     " parent.postMessage(e.target.value, '*'); }, true);</script>");
    QUrl frame = m_server.url(u"/foreign-own"_s);
    frame.setHost(u"localhost"_s);
    m_server.setPage(u"/with-foreign-own"_s,
                     "<!DOCTYPE html><iframe src=\"" + frame.toEncoded()
                         + "\"></iframe><script>window.got = '';"
                           "window.addEventListener('message', function (e) {"
                           " window.got = String(e.data); });</script>");
    QVERIFY(annotate(m_server.url(u"/with-foreign-own"_s).toString()));
    QTRY_COMPARE_WITH_TIMEOUT(pageValue(u"window.got"_s).toString(), u"name = foreign; "_s, 20000);

    m_annotator->setLabelsShown(false);
    // The frame posts only from its change listener, so this passes only when restoring the value
    // also fires a change event inside the frame.
    QTRY_COMPARE_WITH_TIMEOUT(pageValue(u"window.got"_s).toString(), u"own"_s, 20000);
}

void TestFieldAnnotator::loadWithLabelsOffLabelsNothing()
{
    m_annotator->setLabelsShown(false);
    // With labels off the load must still be reported, or annotate() would time out here.
    QVERIFY(annotate(m_server.url(u"/own"_s).toString()));
    QCOMPARE(pageValue(u"document.querySelector('input').value"_s).toString(), u"ru"_s);

    m_annotator->setLabelsShown(true);
    // Switching labels on has to reach the page already shown, because nothing is loaded again.
    QTRY_COMPARE(pageValue(u"document.querySelector('input').value"_s).toString(), u"name = lang; "_s);
    QCOMPARE(pageValue(u"document.querySelector('textarea').value"_s).toString(), u"id= about"_s);
}

void TestFieldAnnotator::labelsTextFields_data()
{
    QTest::addColumn<QString>("dataCase");
    QTest::addColumn<QString>("expected");

    // A label is "name = X; " followed by "id= Y", and a missing attribute drops its part. So a
    // name alone keeps the closing blank, and an id alone starts right with "id=".
    QTest::newRow("name and id") << u"name-and-id"_s << u"name = siteurl; id= site_url"_s;
    QTest::newRow("name only ends in a blank") << u"name-only"_s << u"name = rss; "_s;
    QTest::newRow("id only") << u"id-only"_s << u"id= feed_title"_s;
    QTest::newRow("neither empties the field") << u"neither"_s << QString();
    QTest::newRow("no type attribute") << u"no-type"_s << u"name = plain; "_s;
    // HTML knows no such input type, and browsers treat an unknown type as a plain text field, so
    // it is labelled like one.
    QTest::newRow("type textarea") << u"textarea-type"_s << u"name = odd; id= odd_id"_s;
    QTest::newRow("email") << u"email"_s << u"name = mail; id= mail_id"_s;
    QTest::newRow("cyrillic") << u"cyrillic"_s << u"name = адрес_блога; id= поле"_s;
    QTest::newRow("text area") << u"text-area"_s << u"name = description; id= dsc"_s;
    QTest::newRow("text area with neither") << u"bare-text-area"_s << QString();
    // From here on the expected text is the field's own value: these types are left out of the
    // labelling, unlike a text field without name and id, which is emptied.
    QTest::newRow("checkbox untouched") << u"checkbox"_s << u"yes"_s;
    QTest::newRow("submit untouched") << u"submit"_s << u"Отправить"_s;
    QTest::newRow("hidden untouched") << u"hidden"_s << u"secret"_s;
    QTest::newRow("password untouched") << u"password"_s << u"hunter2"_s;
}

void TestFieldAnnotator::labelsTextFields()
{
    QFETCH(QString, dataCase);
    QFETCH(QString, expected);

    QVERIFY(annotate(m_server.url(u"/form"_s).toString()));
    QCOMPARE(fieldValue(dataCase), expected);
}

void TestFieldAnnotator::announcesNewValuesToThePage()
{
    QVERIFY(annotate(m_server.url(u"/form"_s).toString()));
    // The entries have the shape "event:case", for example "input:neither".
    const QStringList heard = pageValue(u"window.heard"_s).toStringList();

    // The "neither" case is included because emptying a field is also a change that the page must
    // hear of.
    for (const QString &dataCase : {u"name-and-id"_s, u"neither"_s, u"text-area"_s}) {
        QVERIFY2(heard.contains(u"input:"_s + dataCase), qPrintable(dataCase));
        QVERIFY2(heard.contains(u"change:"_s + dataCase), qPrintable(dataCase));
    }
    QVERIFY(!heard.contains(u"input:checkbox"_s));
    QVERIFY(!heard.contains(u"change:hidden"_s));
}

void TestFieldAnnotator::reportsAddressAsTyped_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("upper-case scheme") << u"/form"_s;
    QTest::newRow("cyrillic path") << u"/форма"_s;
}

void TestFieldAnnotator::reportsAddressAsTyped()
{
    QFETCH(QString, path);
    // The browser ends on a normalised address; the report keeps the text the user typed.
    const QString address = u"HTTP://127.0.0.1:%1%2"_s.arg(m_server.url(QString()).port()).arg(path);

    QVERIFY(annotate(address));
    // Checks the premise: had the browser kept the typed text, the address comparison in
    // annotate() could not tell the two spellings apart.
    QVERIFY(m_page->url().toString() != address);
    QCOMPARE(fieldValue(u"name-and-id"_s), u"name = siteurl; id= site_url"_s);
}

void TestFieldAnnotator::failedLoadReportsNothing()
{
    // Listening on port 0 and closing again yields a port number on which nothing answers, so the
    // load below fails quickly.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();

    QSignalSpy done(m_annotator.get(), &FieldAnnotator::annotated);
    // A failed load gives no annotated signal to wait for, so the page's own signal tells when it
    // has ended.
    QSignalSpy finished(m_page.get(), &QWebEnginePage::loadFinished);
    load(u"http://127.0.0.1:%1/form"_s.arg(port));
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.last().at(0).toBool(), false);

    // Reports arrive in order, so a stray one for the failed load would come before this one.
    const QString next = m_server.url(u"/second"_s).toString();
    load(next);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 30000);
    QCOMPARE(done.at(0).at(0).toString(), next);
}

void TestFieldAnnotator::newerLoadSupersedesOlder_data()
{
    // olderPath is the load to be overtaken, sendHead goes to holdPage() as it is, and
    // releaseOlder lets the held answer out after the newer load was reported.
    QTest::addColumn<QString>("olderPath");
    QTest::addColumn<bool>("sendHead");
    QTest::addColumn<bool>("releaseOlder");

    QTest::newRow("both started at once") << u"/form"_s << false << false;
    QTest::newRow("older waits for its server") << u"/held"_s << false << false;
    QTest::newRow("older page half shown") << u"/held-shown"_s << true << false;
    QTest::newRow("older answered late") << u"/held"_s << false << true;
}

void TestFieldAnnotator::newerLoadSupersedesOlder()
{
    QFETCH(QString, olderPath);
    QFETCH(bool, sendHead);
    QFETCH(bool, releaseOlder);

    // "/form" is not held: in that row the two loads simply start back to back.
    if (olderPath != u"/form"_s)
        m_server.holdPage(olderPath, sendHead);
    QSignalSpy done(m_annotator.get(), &FieldAnnotator::annotated);
    QSignalSpy requested(&m_server, &TestHttpServer::requested);
    load(m_server.url(olderPath).toString());
    // Once the server has seen the request, the older load is really under way and not merely
    // queued when the newer one starts.
    if (olderPath != u"/form"_s)
        QTRY_VERIFY_WITH_TIMEOUT(requested.contains(QVariantList{olderPath}), 30000);

    const QString newer = m_server.url(u"/second"_s).toString();
    load(newer);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 30000);
    QCOMPARE(done.at(0).at(0).toString(), newer);
    QCOMPARE(pageValue(u"document.querySelector('input').value"_s).toString(), u"name = second; "_s);

    if (releaseOlder)
        m_server.releaseHeld();
    // One more round trip to the page lets any late signal of the older load arrive.
    pageValue(u"1"_s);
    // The count is still 1, so the overtaken load was not reported, even when its answer came
    // late.
    QCOMPARE(done.count(), 1);
    // An overtaken load must not leave the annotator waiting for an end that does not come.
    QVERIFY(!m_annotator->isBusy());
    // Lets go of the requests in the rows that kept them held, since the server outlives this
    // test.
    m_server.releaseHeld();
}

void TestFieldAnnotator::unusableAddressDoesNotStopLaterLoads_data()
{
    QTest::addColumn<QString>("address");

    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << u"   "_s;
    QTest::newRow("malformed") << u"http://[::1"_s;
    QTest::newRow("unknown scheme") << u"nosuchscheme:form"_s;
}

void TestFieldAnnotator::unusableAddressDoesNotStopLaterLoads()
{
    QFETCH(QString, address);

    QSignalSpy done(m_annotator.get(), &FieldAnnotator::annotated);
    load(address);

    const QString next = m_server.url(u"/second"_s).toString();
    load(next);
    // Only the last report is compared, so a report for the unusable address itself is allowed.
    // What matters is that the load after it still gets its own.
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty() && done.last().at(0).toString() == next, 30000);
}

TARVELO_TEST_MAIN(TestFieldAnnotator)
#include "TestFieldAnnotator.moc"
