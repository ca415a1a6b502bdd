#include "BrowserProfile.h"
#include "FillCommands.h"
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

const QByteArray FormPage = "<!doctype html><html><body><form><input name=a_url></form></body></html>";

// Its script never returns once the page has loaded, so its renderer answers nothing from then on.
const QByteArray LoopingPage = "<!doctype html><html><body><form><input name=a_url></form><script>"
                               "addEventListener('load', function () { setTimeout(function () { for (;;) {} }); });"
                               "</script></body></html>";

// Its inline script never returns, so the page never finishes loading and its renderer never answers.
const QByteArray SpinningPage = "<!doctype html><html><body><form><input name=a_url></form>"
                                "<script>for (;;) {}</script></body></html>";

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

private:
    // Loads the looping page and waits until its script has taken the renderer.
    void loadLoopingPage();

    TestHttpServer m_server;
    std::unique_ptr<QWebEngineView> m_view;
    QWebEnginePage *m_page = nullptr;
    std::unique_ptr<PageWatchdog> m_watchdog;
    std::unique_ptr<FillCommands> m_commands;
};

void TestPageWatchdog::initTestCase()
{
    QVERIFY(m_server.listen());
    m_server.setPage(u"/form"_s, FormPage);
    m_server.setPage(u"/again"_s, FormPage);
    m_server.setPage(u"/loop"_s, LoopingPage);
    m_server.setPage(u"/spin"_s, SpinningPage);
    m_server.setPage(u"/slow"_s, FormPage);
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
    m_commands.reset();
    m_watchdog.reset();
    m_view.reset();
    m_page = nullptr;
}

void TestPageWatchdog::loadLoopingPage()
{
    QVERIFY(TestUtil::loadSync(m_page, m_server.url(u"/loop"_s)));
    QTRY_VERIFY_WITH_TIMEOUT(m_watchdog->isUnresponsive(), 20000);
}

void TestPageWatchdog::goToSiteAfterAHungPageFills_data()
{
    QTest::addColumn<bool>("sameSite");
    QTest::addColumn<bool>("waitForHang");

    QTest::newRow("same site, hang already seen") << true << true;
    QTest::newRow("same site, at once after the load") << true << false;
    QTest::newRow("another site") << false << true;
}

void TestPageWatchdog::goToSiteAfterAHungPageFills()
{
    QFETCH(bool, sameSite);
    QFETCH(bool, waitForHang);
    QSignalSpy dropped(m_watchdog.get(), &PageWatchdog::rendererDropped);
    if (waitForHang)
        loadLoopingPage();
    else
        QVERIFY(TestUtil::loadSync(m_page, m_server.url(u"/loop"_s)));

    QSignalSpy filled(m_commands.get(), &FillCommands::filled);
    const QUrl target = sameSite ? m_server.url(u"/form"_s) : onAnotherSite(m_server.url(u"/form"_s));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!m_commands->goToSite(entry(target), target, [] {
        BlogProfile profile;
        profile.url = u"http://blog.example/"_s;
        return profile;
    }));
    QVERIFY(filled.wait(20000));
    qInfo("filled %lld ms after go to site", qlonglong(clock.elapsed()));
    QCOMPARE(m_page->url(), target);
    QCOMPARE(TestUtil::evaluateJavaScriptSync(m_page, u"document.forms[0].a_url.value"_s).toString(),
             u"http://blog.example/"_s);
    if (sameSite)
        QCOMPARE(dropped.size(), 1);
    QVERIFY(m_page->isVisible());
    QVERIFY(!m_watchdog->isUnresponsive());
}

void TestPageWatchdog::goToSiteAfterAPageSpinningBeforeItsLoadEndsFills_data()
{
    QTest::addColumn<bool>("sameSite");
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
    const int before = m_server.requestCount(u"/spin"_s);
    m_page->load(m_server.url(u"/spin"_s));
    QTRY_VERIFY_WITH_TIMEOUT(m_server.requestCount(u"/spin"_s) > before, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(m_page->url(), m_server.url(u"/spin"_s), 20000);
    // The loop has started once the renderer leaves a script unanswered for a while.
    QVERIFY(QTest::qWaitFor(
        [this] {
            auto answered = std::make_shared<bool>(false);
            m_page->runJavaScript(u"1"_s, [answered](const QVariant &) { *answered = true; });
            QTest::qWait(PageWatchdog::AnswerTimeoutMs / 3);
            return !*answered;
        },
        20000));
    if (waitForDrop) {
        QTRY_COMPARE_WITH_TIMEOUT(dropped.size(), 1, 20000);
        // The spinning page is not loaded again: it would only spin again.
        QTRY_VERIFY_WITH_TIMEOUT(m_page->url() == QUrl(u"about:blank"_s) && !m_page->isLoading(), 20000);
        QCOMPARE(dropped.size(), 1);
    }

    QSignalSpy filled(m_commands.get(), &FillCommands::filled);
    const QUrl target = sameSite ? m_server.url(u"/form"_s) : onAnotherSite(m_server.url(u"/form"_s));
    QVERIFY(!m_commands->goToSite(entry(target), target, [] {
        BlogProfile profile;
        profile.url = u"http://blog.example/"_s;
        return profile;
    }));
    QVERIFY(filled.wait(30000));
    QCOMPARE(m_page->url(), target);
    QCOMPARE(TestUtil::evaluateJavaScriptSync(m_page, u"document.forms[0].a_url.value"_s).toString(),
             u"http://blog.example/"_s);
    QCOMPARE(dropped.size(), 1);
    QVERIFY(m_page->isVisible());
}

void TestPageWatchdog::slowLoadWithAnAnsweringRendererIsLeftAlone()
{
    QSignalSpy dropped(m_watchdog.get(), &PageWatchdog::rendererDropped);
    QSignalSpy finished(m_page, &QWebEnginePage::loadFinished);
    m_server.holdPage(u"/slow"_s, true);
    m_page->load(m_server.url(u"/slow"_s));
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(u"/slow"_s), 1, 20000);
    QTest::qWait(PageWatchdog::AnswerTimeoutMs * 3);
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
    QTest::qWait(PageWatchdog::AnswerTimeoutMs);
    QCOMPARE(dropped.size(), 0);
    QCOMPARE(m_page->lifecycleState(), QWebEnginePage::LifecycleState::Active);
    QCOMPARE(m_page->url(), m_server.url(u"/loop"_s));
}

void TestPageWatchdog::answeringPageIsNeverDropped()
{
    QSignalSpy dropped(m_watchdog.get(), &PageWatchdog::rendererDropped);
    QVERIFY(TestUtil::loadSync(m_page, m_server.url(u"/form"_s)));
    QTest::qWait(PageWatchdog::AnswerTimeoutMs * 2);
    QVERIFY(!m_watchdog->isUnresponsive());
    QVERIFY(TestUtil::loadSync(m_page, m_server.url(u"/again"_s)));
    QCOMPARE(dropped.size(), 0);
}

TARVELO_TEST_MAIN(TestPageWatchdog)
#include "TestPageWatchdog.moc"
