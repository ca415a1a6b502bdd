/*
 * Loads pages that hang, load slowly or open a dialog in a real web view and counts how often
 * PageWatchdog drops their renderer. The server and its pages are set up once, while every test
 * row gets a new view, page, watchdog and FillCommands. A typical test sets its signal spies
 * first, starts a load, waits in multiples of PageWatchdog::AnswerTimeoutMs or of the reading
 * time, and then compares the drop count, the address and what a script in the page answers. The
 * tests that fill a form also go through FillCommands, to show that the page is still usable after
 * a drop.
 */
#include "BrowserProfile.h"
#include "FillCommands.h"
#include "ModalAnswerer.h"
#include "PageWatchdog.h"
#include "TestHttpServer.h"
#include "TestUtil.h"
#include "WebPage.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The input's name is the one entry() puts into field_url, so the fill tests can read the result
// back from document.forms[0].a_url.
const QByteArray FormPage = "<!doctype html><html><body><form><input name=a_url></form></body></html>";

// Its script never returns once the page has loaded, so its renderer answers nothing from then on.
const QByteArray LoopingPage = "<!doctype html><html><body><form><input name=a_url></form><script>"
                               "addEventListener('load', function () { setTimeout(function () { for (;;) {} }); });"
                               "</script></body></html>";

// Its inline script never returns, so the page never finishes loading and its renderer never answers.
const QByteArray SpinningPage = "<!doctype html><html><body><form><input name=a_url></form>"
                                "<script>for (;;) {}</script></body></html>";

// As long as an author reads a dialog before answering it: longer than the watchdog waits for an answer.
constexpr int ReadingMs = 3000;

// Greets the visitor while it loads: the rest of the page waits for the author's answer.
const QByteArray GreetingPage = "<!doctype html><html><body><script>alert('Добро пожаловать')</script>"
                                "<script>window.answer = 'read'</script></body></html>";

// The answer is kept in the window, so the test can tell an accepted dialog (true) from one closed
// for the page (false).
const QByteArray ConfirmPage = "<!doctype html><html><body><script>window.answer = confirm('Продолжить?')</script>"
                               "</body></html>";

// The second argument is the prefilled text: accepting the prompt without typing returns it
// unchanged, and the data row expects exactly that.
const QByteArray PromptPage = "<!doctype html><html><body><script>window.answer = prompt('Ваше имя?', 'гость')</script>"
                              "</body></html>";

// Alerts in a loop as its load ends; the fourth and later are not shown.
const QByteArray FloodPage = "<!doctype html><html><body><script>"
                             "window.alerts = 0;"
                             "addEventListener('load', function () {"
                             "  for (let i = 0; i < 40; ++i) { alert('alert ' + i); ++window.alerts; }"
                             "  window.answer = String(window.alerts);"
                             "});"
                             "</script></body></html>";

// Once its alert is answered, its script never returns and its load never ends.
const QByteArray GreetingThenSpinningPage = "<!doctype html><html><body><script>alert('Добро пожаловать');"
                                            "for (;;) {}</script></body></html>";

// Asks before it is left, once the author has clicked in it. Its padding keeps its load going while the
// test server holds back the second half.
const QByteArray GuardedPage
    = "<!doctype html><html><body style='height:100%'><script>"
      "addEventListener('beforeunload', function (e) { e.preventDefault(); e.returnValue = ''; });"
      "</script>"
    + QByteArray(4096, ' ') + "</body></html>";

// Only the address and the name of the URL field are set, so a fill has a single field to write in
// the test forms.
TRSSAgregator entry(const QUrl &url)
{
    TRSSAgregator agregator;
    agregator.url = url.toString();
    agregator.field_url = u"a_url"_s;
    return agregator;
}

// The same server under a name of another site: Chromium gives another site another renderer.
QUrl onAnotherSite(QUrl url)
{
    // Only the host is replaced: port and path stay, so the request still asks the test server for
    // the same page.
    url.setHost(u"localhost"_s);
    return url;
}

} // namespace

class TestPageWatchdog final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void goToSiteAfterAHungPageFills_data();
    void goToSiteAfterAHungPageFills();
    void goToSiteAfterAPageSpinningBeforeItsLoadEndsFills_data();
    void goToSiteAfterAPageSpinningBeforeItsLoadEndsFills();
    void slowLoadWithAnAnsweringRendererIsLeftAlone();
    void busyPageNobodyLeavesIsLeftAlone();
    void answeringPageIsNeverDropped();
    void dialogReadSlowlyKeepsThePage_data();
    void dialogReadSlowlyKeepsThePage();
    void pageSpinningAfterItsAlertIsDropped();
    void promptBeforeLeavingReadSlowly_data();
    void promptBeforeLeavingReadSlowly();

private:
    // Loads the looping page and waits until its script has taken the renderer.
    void loadLoopingPage();

    // Lives as long as the test object, so its request counts add up over tests and data rows.
    TestHttpServer m_server;
    std::unique_ptr<QWebEngineView> m_view;
    // Owned by m_view through its parent, so it dies with the view and cleanup() only clears the
    // pointer.
    WebPage *m_page = nullptr;
    // Built on m_page, as m_commands is, so both have to be gone before the view takes the page
    // with it.
    std::unique_ptr<PageWatchdog> m_watchdog;
    std::unique_ptr<FillCommands> m_commands;
};

void TestPageWatchdog::initTestCase()
{
    QVERIFY(m_server.listen());
    m_server.setPage(u"/form"_s, FormPage);
    // The same form at a second address, so that moving from /form to it is a real change of page.
    m_server.setPage(u"/again"_s, FormPage);
    m_server.setPage(u"/loop"_s, LoopingPage);
    m_server.setPage(u"/spin"_s, SpinningPage);
    m_server.setPage(u"/slow"_s, FormPage);
    m_server.setPage(u"/greeting"_s, GreetingPage);
    m_server.setPage(u"/confirm"_s, ConfirmPage);
    m_server.setPage(u"/prompt"_s, PromptPage);
    m_server.setPage(u"/flood"_s, FloodPage);
    m_server.setPage(u"/greeting-spin"_s, GreetingThenSpinningPage);
    m_server.setPage(u"/guarded"_s, GuardedPage);
}

void TestPageWatchdog::init()
{
    // A page shown on screen, as in the window: a visible page cannot be discarded as it is.
    m_view = std::make_unique<QWebEngineView>();
    m_page = new WebPage(sharedBrowserProfile(), m_view.get());
    m_view->setPage(m_page);
    m_view->resize(400, 300);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_watchdog = std::make_unique<PageWatchdog>(m_page);
    m_commands = std::make_unique<FillCommands>(m_page);
}

void TestPageWatchdog::cleanup()
{
    // Reverse order of init(): the helpers that were given the page go first, then the view that
    // owns it.
    m_commands.reset();
    m_watchdog.reset();
    m_view.reset();
    m_page = nullptr;
}

void TestPageWatchdog::loadLoopingPage()
{
    // The load can end normally because the loop starts from a timer set in the load handler. The
    // hang is only certain once the watchdog reports it.
    QVERIFY(TestUtil::loadSync(m_page, m_server.url(u"/loop"_s)));
    QTRY_VERIFY_WITH_TIMEOUT(m_watchdog->isUnresponsive(), 20000);
}

void TestPageWatchdog::goToSiteAfterAHungPageFills_data()
{
    QTest::addColumn<bool>("sameSite");
    // When false, the test leaves right after the load, without waiting for the watchdog to have
    // noticed the hang.
    QTest::addColumn<bool>("waitForHang");

    QTest::newRow("same site, hang already seen") << true << true;
    QTest::newRow("same site, at once after the load") << true << false;
    QTest::newRow("another site") << false << true;
}

void TestPageWatchdog::goToSiteAfterAHungPageFills()
{
    QFETCH(bool, sameSite);
    QFETCH(bool, waitForHang);
    // Created before the load, so a drop at any moment of the test is counted.
    QSignalSpy dropped(m_watchdog.get(), &PageWatchdog::rendererDropped);
    if (waitForHang)
        loadLoopingPage();
    else
        QVERIFY(TestUtil::loadSync(m_page, m_server.url(u"/loop"_s)));

    // Has to exist before goToSite() is called, or an early signal would be missed and the wait
    // below would run out.
    QSignalSpy filled(m_commands.get(), &FillCommands::filled);
    const QUrl target = sameSite ? m_server.url(u"/form"_s) : onAnotherSite(m_server.url(u"/form"_s));
    QElapsedTimer clock;
    clock.start();
    // The profile carries nothing but the blog's address, the same text that is read back from the
    // form below.
    QVERIFY(!m_commands->goToSite(entry(target), target, [] {
        BlogProfile profile;
        profile.url = u"http://blog.example/"_s;
        return profile;
    }));
    QVERIFY(filled.wait(20000));
    // The time is only logged: the test's real limit is the 20 seconds of the wait above.
    qInfo("filled %lld ms after go to site", qlonglong(clock.elapsed()));
    QCOMPARE(m_page->url(), target);
    QCOMPARE(TestUtil::evaluateJavaScriptSync(m_page, u"document.forms[0].a_url.value"_s).toString(),
             u"http://blog.example/"_s);
    // A page of the same site would get the hung renderer again, so exactly one drop is required.
    // Another site can get a renderer of its own, so the count is left open there.
    if (sameSite)
        QCOMPARE(dropped.size(), 1);
    // Whatever the drop does to the page on the way, the author must end up with it on screen.
    QVERIFY(m_page->isVisible());
    QVERIFY(!m_watchdog->isUnresponsive());
}

void TestPageWatchdog::goToSiteAfterAPageSpinningBeforeItsLoadEndsFills_data()
{
    QTest::addColumn<bool>("sameSite");
    // When true, the watchdog must act by itself before the author goes anywhere; when false, the
    // author leaves while the loop is still running.
    QTest::addColumn<bool>("waitForDrop");

    QTest::newRow("same site, after the page was dropped") << true << true;
    QTest::newRow("same site, while the page spins") << true << false;
    QTest::newRow("another site, after the page was dropped") << false << true;
}

void TestPageWatchdog::goToSiteAfterAPageSpinningBeforeItsLoadEndsFills()
{
    QFETCH(bool, sameSite);
    QFETCH(bool, waitForDrop);
    QSignalSpy dropped(m_watchdog.get(), &PageWatchdog::rendererDropped);
    // Earlier rows have already asked for this page, so the test waits for the count to rise above
    // this value, not for a fixed number.
    const int before = m_server.requestCount(u"/spin"_s);
    // Not loadSync(): this load never finishes, so the test follows it by the server's count and
    // the page's address instead.
    m_page->load(m_server.url(u"/spin"_s));
    QTRY_VERIFY_WITH_TIMEOUT(m_server.requestCount(u"/spin"_s) > before, 20000);
    // Until the address changes, a script would still run in the document shown before, and its
    // answer would say nothing about the spinning page.
    QTRY_COMPARE_WITH_TIMEOUT(m_page->url(), m_server.url(u"/spin"_s), 20000);
    // The loop has started once the renderer leaves a script unanswered for a while.
    QVERIFY(QTest::qWaitFor(
        [this] {
            // Shared with the callback, which may still run after this function has returned and
            // its locals are gone.
            auto answered = std::make_shared<bool>(false);
            m_page->runJavaScript(u"1"_s, [answered](const QVariant &) { *answered = true; });
            // A third of the watchdog's own limit, so the loop is noticed early enough for the row
            // that leaves while the page still spins. An answer in that time means another round.
            QTest::qWait(PageWatchdog::AnswerTimeoutMs / 3);
            return !*answered;
        },
        20000));
    if (waitForDrop) {
        // Nobody has asked to leave here. A page that hangs before its load ends is dropped
        // anyway, unlike the loaded page in busyPageNobodyLeavesIsLeftAlone().
        QTRY_COMPARE_WITH_TIMEOUT(dropped.size(), 1, 20000);
        // The spinning page is not loaded again: it would only spin again.
        QTRY_VERIFY_WITH_TIMEOUT(m_page->url() == QUrl(u"about:blank"_s) && !m_page->isLoading(), 20000);
        // Checked again now that the blank page has settled, since loading it must not cause a
        // second drop.
        QCOMPARE(dropped.size(), 1);
    }

    QSignalSpy filled(m_commands.get(), &FillCommands::filled);
    const QUrl target = sameSite ? m_server.url(u"/form"_s) : onAnotherSite(m_server.url(u"/form"_s));
    QVERIFY(!m_commands->goToSite(entry(target), target, [] {
        BlogProfile profile;
        profile.url = u"http://blog.example/"_s;
        return profile;
    }));
    // In the row that does not wait for the drop, the drop may still have to happen within this
    // time.
    QVERIFY(filled.wait(30000));
    QCOMPARE(m_page->url(), target);
    QCOMPARE(TestUtil::evaluateJavaScriptSync(m_page, u"document.forms[0].a_url.value"_s).toString(),
             u"http://blog.example/"_s);
    // Holds for another site too, because that row has already seen its drop before going there.
    QCOMPARE(dropped.size(), 1);
    QVERIFY(m_page->isVisible());
}

void TestPageWatchdog::slowLoadWithAnAnsweringRendererIsLeftAlone()
{
    QSignalSpy dropped(m_watchdog.get(), &PageWatchdog::rendererDropped);
    QSignalSpy finished(m_page, &QWebEnginePage::loadFinished);
    // With the rest of the page held back, the load stays open while the renderer is idle and free
    // to answer.
    m_server.holdPage(u"/slow"_s, true);
    m_page->load(m_server.url(u"/slow"_s));
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(u"/slow"_s), 1, 20000);
    QTest::qWait(PageWatchdog::AnswerTimeoutMs * 3);
    // Proves that the whole wait fell within the load; had it ended early, a count of no drops
    // would mean little.
    QVERIFY(m_page->isLoading());
    m_server.releaseHeld();
    QVERIFY(finished.wait(20000));
    QCOMPARE(dropped.size(), 0);
    QCOMPARE(m_page->url(), m_server.url(u"/slow"_s));
}

void TestPageWatchdog::busyPageNobodyLeavesIsLeftAlone()
{
    QSignalSpy dropped(m_watchdog.get(), &PageWatchdog::rendererDropped);
    loadLoopingPage();
    // The watchdog already calls the page unresponsive at this point; one more full timeout gives
    // it the chance to act on that wrongly.
    QTest::qWait(PageWatchdog::AnswerTimeoutMs);
    QCOMPARE(dropped.size(), 0);
    // Read from the page object, since a script sent to the looping renderer would get no answer.
    QCOMPARE(m_page->lifecycleState(), QWebEnginePage::LifecycleState::Active);
    QCOMPARE(m_page->url(), m_server.url(u"/loop"_s));
}

void TestPageWatchdog::answeringPageIsNeverDropped()
{
    QSignalSpy dropped(m_watchdog.get(), &PageWatchdog::rendererDropped);
    QVERIFY(TestUtil::loadSync(m_page, m_server.url(u"/form"_s)));
    QTest::qWait(PageWatchdog::AnswerTimeoutMs * 2);
    QVERIFY(!m_watchdog->isUnresponsive());
    // Leaving a page is also when a hung one gets dropped, so an answering page is left here to
    // show that it is spared.
    QVERIFY(TestUtil::loadSync(m_page, m_server.url(u"/again"_s)));
    QCOMPARE(dropped.size(), 0);
}

void TestPageWatchdog::dialogReadSlowlyKeepsThePage_data()
{
    QTest::addColumn<QString>("path");
    // Dialogs the author has to answer; it stretches the time limit, as each takes ReadingMs to be
    // read.
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<int>("messageBoxes"); // a prompt is an input dialog
    QTest::addColumn<QString>("answer"); // what the page's script got back, as text

    QTest::newRow("alert") << u"/greeting"_s << 1 << 1 << u"read"_s;
    QTest::newRow("confirm") << u"/confirm"_s << 1 << 1 << u"true"_s;
    QTest::newRow("prompt") << u"/prompt"_s << 1 << 0 << u"гость"_s;
    // Only three of the 40 alerts open a box, but the rest return to the script as well, so its
    // counter still reaches 40.
    QTest::newRow("alert flood") << u"/flood"_s << 3 << 3 << u"40"_s;
}

void TestPageWatchdog::dialogReadSlowlyKeepsThePage()
{
    QFETCH(QString, path);
    QFETCH(int, dialogs);
    QFETCH(int, messageBoxes);
    QFETCH(QString, answer);
    QSignalSpy dropped(m_watchdog.get(), &PageWatchdog::rendererDropped);
    QSignalSpy finished(m_page, &QWebEnginePage::loadFinished);
    // Return accepts each dialog, which is why confirm gives true and prompt gives its prefilled
    // text.
    ModalAnswerer author(Qt::Key_Return);
    author.answerAfter(ReadingMs);
    m_page->load(m_server.url(path));
    // For the flood this allows 3 × 3000 + 20000 = 29000 ms, for a single dialog 23000 ms.
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), ReadingMs * dialogs + 20000);
    QCOMPARE(author.shown.size(), messageBoxes);
    // The first load must have ended well; a drop in the middle of a dialog would have cut it
    // short.
    QVERIFY(finished.first().value(0).toBool());
    // String() turns a boolean and a text alike into text, so one column can hold every expected
    // answer.
    QCOMPARE(TestUtil::evaluateJavaScriptSync(m_page, u"String(window.answer)"_s).toString(), answer);
    QCOMPARE(m_page->url(), m_server.url(path));
    QCOMPARE(dropped.size(), 0);
    // Watched again once the author has answered.
    QTest::qWait(PageWatchdog::AnswerTimeoutMs * 2);
    QVERIFY(!m_watchdog->isUnresponsive());
    QCOMPARE(m_page->lifecycleState(), QWebEnginePage::LifecycleState::Active);
}

void TestPageWatchdog::pageSpinningAfterItsAlertIsDropped()
{
    QSignalSpy dropped(m_watchdog.get(), &PageWatchdog::rendererDropped);
    ModalAnswerer author(Qt::Key_Return);
    author.answerAfter(ReadingMs);
    m_page->load(m_server.url(u"/greeting-spin"_s));
    QTRY_COMPARE_WITH_TIMEOUT(dropped.size(), 1, ReadingMs + 20000);
    // Without the dialog, the drop would say nothing about a page that hangs after an answer.
    QCOMPARE(author.shown.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(m_page->url() == QUrl(u"about:blank"_s) && !m_page->isLoading(), 20000);
    QCOMPARE(dropped.size(), 1);
    QVERIFY(m_page->isVisible());
}

void TestPageWatchdog::promptBeforeLeavingReadSlowly_data()
{
    // Escape refuses to leave, so the guarded page stays; Return agrees, so the form is loaded.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expectedPath");

    QTest::newRow("stay") << int(Qt::Key_Escape) << u"/guarded"_s;
    QTest::newRow("leave") << int(Qt::Key_Return) << u"/form"_s;
}

// The author leaves a page that is still loading, and reads the prompt before leaving for a while.
void TestPageWatchdog::promptBeforeLeavingReadSlowly()
{
    QFETCH(int, key);
    QFETCH(QString, expectedPath);
    QSignalSpy dropped(m_watchdog.get(), &PageWatchdog::rendererDropped);
    // Keeps the guarded page loading, so that the prompt comes up in the middle of a load.
    m_server.holdPage(u"/guarded"_s, true);
    m_page->load(m_server.url(u"/guarded"_s));
    QTRY_COMPARE_WITH_TIMEOUT(m_page->url(), m_server.url(u"/guarded"_s), 20000);
    // The engine asks before leaving only a page the author has used.
    QVERIFY(TestUtil::authorClicks(m_view->focusProxy(), m_page, QPoint(200, 150)));
    // The click must not have ended the load, or the case under test would be gone.
    QVERIFY(m_page->isLoading());

    ModalAnswerer author(key);
    author.answerAfter(ReadingMs);
    m_page->load(m_server.url(u"/form"_s));
    QTRY_COMPARE_WITH_TIMEOUT(author.shown.size(), 1, ReadingMs + 20000);
    QTRY_COMPARE_WITH_TIMEOUT(m_page->url(), m_server.url(expectedPath), 20000);
    // In the row that stays, the guarded page can finish only once it gets its second half.
    m_server.releaseHeld();
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->isLoading(), 20000);
    QCOMPARE(m_page->url(), m_server.url(expectedPath));
    QCOMPARE(dropped.size(), 0);
    // A right address is not enough: the renderer behind it must still run a script and return its
    // result.
    QCOMPARE(TestUtil::evaluateJavaScriptSync(m_page, u"1 + 1"_s).toInt(), 2);
}

TARVELO_TEST_MAIN(TestPageWatchdog)
#include "TestPageWatchdog.moc"
