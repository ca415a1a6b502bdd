#include "BrowserProfile.h"
#include "FillCommands.h"
#include "TestHttpServer.h"
#include "TestUtil.h"
#include "WebPage.h"
#include "browser/BrowserBar.h"
#include "window/uMain.h"

#include <QAction>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QWebEngineView>

#include <memory>

using namespace Qt::StringLiterals;

class TestBrowserBar final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void backForwardAndAddress();
    void reloadLoadsAgainAndStopEndsALoad();
    void openedEntryStaysMarkedAndOtherPageShows();
    void signOutForgetsEveryCookie();

private:
    QWebEngineView *createView();
    QToolButton *button(const QString &name) const { return m_bar->findChild<QToolButton *>(name); }

    TestHttpServer m_server;
    std::unique_ptr<QWidget> m_host;
    // A child of m_host, so it goes when cleanup() resets the host. It may be used only after
    // createView() has run in the same test, and the same holds for the bar that button()
    // searches.
    QWebEngineView *m_view = nullptr;
    BrowserBar *m_bar = nullptr;
};

void TestBrowserBar::initTestCase()
{
    QVERIFY(m_server.listen());
    m_server.setPage(u"/a"_s, "<p>a</p>");
    m_server.setPage(u"/b"_s, "<p>b</p>");
    m_server.setPage(u"/slow"_s, "<p>slow</p>");
}

void TestBrowserBar::cleanup()
{
    m_host.reset();
    // Ends the hold that the stop test puts on /slow, so it does not last into later tests.
    m_server.releaseHeld();
}

QWebEngineView *TestBrowserBar::createView()
{
    m_host = std::make_unique<QWidget>();
    m_view = new QWebEngineView(m_host.get());
    m_view->setPage(new WebPage(sharedBrowserProfile(), m_view));
    m_bar = new BrowserBar(m_host.get());
    m_bar->attach(m_view);
    m_host->show();
    return m_view;
}

void TestBrowserBar::backForwardAndAddress()
{
    createView();
    auto *address = m_bar->findChild<QLineEdit *>(u"edtAddress"_s);
    QVERIFY(address->isReadOnly());
    QVERIFY(!button(u"btnBack"_s)->isEnabled());

    QVERIFY(TestUtil::loadSync(m_view->page(), m_server.url(u"/a"_s)));
    QVERIFY(TestUtil::loadSync(m_view->page(), m_server.url(u"/b"_s)));
    QCOMPARE(address->text(), m_server.url(u"/b"_s).toString());
    QTRY_VERIFY_WITH_TIMEOUT(button(u"btnBack"_s)->isEnabled(), 10000);
    // The page loaded last is the end of the history, so there is nothing to go forward to.
    QVERIFY(!button(u"btnForward"_s)->isEnabled());

    // One spy serves both clicks, since each wait() looks for a new signal after the call.
    QSignalSpy loaded(m_view->page(), &QWebEnginePage::loadFinished);
    QTest::mouseClick(button(u"btnBack"_s), Qt::LeftButton);
    QVERIFY(loaded.wait(20000));
    QCOMPARE(m_view->url(), m_server.url(u"/a"_s));
    QCOMPARE(address->text(), m_server.url(u"/a"_s).toString());
    QTRY_VERIFY_WITH_TIMEOUT(button(u"btnForward"_s)->isEnabled(), 10000);

    QTest::mouseClick(button(u"btnForward"_s), Qt::LeftButton);
    QVERIFY(loaded.wait(20000));
    QCOMPARE(m_view->url(), m_server.url(u"/b"_s));
}

void TestBrowserBar::reloadLoadsAgainAndStopEndsALoad()
{
    createView();
    QWebEnginePage *page = m_view->page();
    QVERIFY(TestUtil::loadSync(page, m_server.url(u"/a"_s)));
    auto *reloadStop = button(u"btnReloadStop"_s);
    // The button's state is read from its default action, which is the page's own Reload or Stop
    // action.
    QCOMPARE(reloadStop->defaultAction(), page->action(QWebEnginePage::Reload));

    // Earlier loads of /a count too, so the test looks for one more request. That also shows the
    // reload went to the server and was not answered from a cache.
    const int before = m_server.requestCount(u"/a"_s);
    QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
    QTest::mouseClick(reloadStop, Qt::LeftButton);
    QVERIFY(loaded.wait(20000));
    QCOMPARE(m_server.requestCount(u"/a"_s), before + 1);

    // Without the hold, the short page could finish before the button was seen to offer Stop.
    m_server.holdPage(u"/slow"_s);
    QSignalSpy requested(&m_server, &TestHttpServer::requested);
    page->load(m_server.url(u"/slow"_s));
    QTRY_VERIFY_WITH_TIMEOUT(requested.contains({u"/slow"_s}), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(reloadStop->defaultAction(), page->action(QWebEnginePage::Stop), 10000);
    // Drops earlier signals, so that what is caught next belongs to the stop.
    loaded.clear();
    QTest::mouseClick(reloadStop, Qt::LeftButton);
    QVERIFY(loaded.wait(20000));
    QVERIFY(!page->isLoading());
    QCOMPARE(reloadStop->defaultAction(), page->action(QWebEnginePage::Reload));
}

void TestBrowserBar::openedEntryStaysMarkedAndOtherPageShows()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    QVERIFY(TestUtil::writeFile(
        path,
        "[BLOG]\r\nURL=http://blog.example/\r\n[SITE1]\r\nurl=" + m_server.url(u"/b"_s).toString().toUtf8()
            + "\r\n[SITE2]\r\nurl=" + m_server.url(u"/a"_s).toString().toUtf8() + "\r\nfield_url=u\r\n"));
    TfrmMain window(path);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(TestUtil::waitForMainBrowser(window));
    auto *list = window.findChild<QTreeView *>(u"gRSS"_s);
    auto *view = window.findChild<QWebEngineView *>(u"WebBrowser"_s);
    auto *notice = window.findChild<QLabel *>(u"lblOtherPage"_s);
    auto *address = window.findChild<QLineEdit *>(u"edtAddress"_s);
    const auto bold = [list](int row) { return list->model()->index(row, 0).data(Qt::FontRole).value<QFont>().bold(); };

    // Until a page loads, a blank sheet stands in its place; the first entry opened shows it.
    QVERIFY(!view->isVisible());
    QVERIFY(view->width() >= 100);
    list->setCurrentIndex(list->model()->index(1, 0));
    QSignalSpy filled(window.findChild<FillCommands *>(), &FillCommands::filled);
    window.findChild<QAction *>(u"actGoToSite"_s)->trigger();
    QVERIFY(filled.wait(20000));
    QVERIFY(view->isVisible());
    QVERIFY(bold(1));
    QVERIFY(!bold(0));
    QVERIFY(notice->isHidden());

    // Moving the current row marks nothing; another page leaves the entry's page.
    list->setCurrentIndex(list->model()->index(0, 0));
    QVERIFY(bold(1));
    QVERIFY(TestUtil::loadSync(view->page(), m_server.url(u"/b"_s)));
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 10000);
    QVERIFY(notice->toolTip().contains(m_server.url(u"/a"_s).toString()));
    QCOMPARE(address->accessibleDescription(), TestUtil::shownText(notice->toolTip()));

    view->page()->triggerAction(QWebEnginePage::Back);
    QTRY_COMPARE_WITH_TIMEOUT(view->url(), m_server.url(u"/a"_s), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(notice->isHidden(), 10000);
    QCOMPARE(address->accessibleDescription(), QString());

    // A refresh builds the list anew: no row is the opened one any more.
    window.findChild<QAction *>(u"actRefresh"_s)->trigger();
    QVERIFY(!bold(1));
}

void TestBrowserBar::signOutForgetsEveryCookie()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    QVERIFY(TestUtil::writeFile(path, "[BLOG]\r\nURL=http://blog.example/\r\n"));
    TfrmMain window(path);
    window.show();
    QVERIFY(TestUtil::waitForMainBrowser(window));
    auto *view = window.findChild<QWebEngineView *>(u"WebBrowser"_s);
    QVERIFY(TestUtil::loadSync(view->page(), m_server.url(u"/a"_s)));
    // A login's session cookie and a remembered one.
    TestUtil::evaluateJavaScriptSync(view->page(),
                                     u"document.cookie = 'sid=1; path=/';"
                                     u"document.cookie = 'remember=1; path=/; max-age=86400'; true"_s);
    const auto cookies
        = [view] { return TestUtil::evaluateJavaScriptSync(view->page(), u"document.cookie"_s).toString(); };
    QTRY_COMPARE_WITH_TIMEOUT(cookies(), u"sid=1; remember=1"_s, 10000);

    auto *signOut = window.findChild<QAction *>(u"actSignOutEverywhere"_s);
    QVERIFY(signOut);
    QCOMPARE(signOut->text(), u"Выйти со всех сайтов"_s);
    QVERIFY(window.findChild<QMenu *>(u"mnuCatalogue"_s)->actions().contains(signOut));
    signOut->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(cookies(), QString(), 10000);
    QVERIFY(TestUtil::loadSync(view->page(), m_server.url(u"/b"_s)));
    QCOMPARE(cookies(), QString());
}

TARVELO_TEST_MAIN(TestBrowserBar)
#include "TestBrowserBar.moc"
