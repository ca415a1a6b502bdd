/*
 * Drives a WebPage shown in a real QWebEngineView through JavaScript dialogs, with ModalAnswerer
 * pressing keys in whatever modal box opens. The pages come from a local TestHttpServer and record
 * in window variables what alert, confirm and prompt returned, so each test can check both the
 * boxes shown and the answers the script received. Pages that run to the end of their load handler
 * set the title to "done", which loadAndWaitDone() waits for. View and page are rebuilt for each
 * test, so no dialog count carries over from one to the next.
 */
#include "BrowserProfile.h"
#include "ModalAnswerer.h"
#include "TestHttpServer.h"
#include "TestUtil.h"
#include "WebPage.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEngineView>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Alerts in a loop as the page loads, then one confirm and one prompt; it notes what each answered.
const QByteArray FloodPage = "<!doctype html><html><body><script>"
                             "window.alerts = 0;"
                             "addEventListener('load', function () {"
                             "  for (let i = 0; i < 40; ++i) { alert('alert ' + i); ++window.alerts; }"
                             "  window.confirmed = confirm('confirm?');"
                             "  window.prompted = prompt('prompt?', 'default');"
                             "  document.title = 'done';"
                             "});"
                             "</script></body></html>";

// Three dialogs: no flood.
const QByteArray ThreeDialogsPage = "<!doctype html><html><body><script>"
                                    "addEventListener('load', function () {"
                                    "  alert('one'); window.confirmed = confirm('two');"
                                    "  window.prompted = prompt('three', 'default');"
                                    "  document.title = 'done';"
                                    "});"
                                    "</script></body></html>";

// Floods, and asks before it is left.
const QByteArray GuardedFloodPage = "<!doctype html><html><body style='height:100%'><script>"
                                    "addEventListener('beforeunload', function (e) {"
                                    "  e.preventDefault(); e.returnValue = ''; });"
                                    "addEventListener('load', function () {"
                                    "  for (let i = 0; i < 10; ++i) alert('alert ' + i);"
                                    "  document.title = 'done';"
                                    "});"
                                    "document.addEventListener('click', function () { window.clicked = true; });"
                                    "</script></body></html>";

// These three open their dialog from an inline script while the document is still being parsed, so
// the page stays blocked until the dialog closes. They never set the "done" title, so
// loadAndWaitDone() cannot be used with them.
const QByteArray AlertPage = "<!doctype html><html><body><script>alert('Добро пожаловать')</script></body></html>";
const QByteArray ConfirmPage = "<!doctype html><html><body><script>confirm('Продолжить?')</script></body></html>";
const QByteArray PromptPage = "<!doctype html><html><body><script>prompt('Ваше имя?', 'гость')</script></body></html>";

const QString Suppressed = u"Страница показывает слишком много окон: они отключены до следующей загрузки"_s;

} // namespace

class TestWebPage final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dialogFloodIsSuppressedUntilNextLoad();
    void fewDialogsAreAllShown();
    void beforeUnloadPromptStillShownAfterFlood();
    void discardWhileADialogIsOpenClosesItFirst_data();
    void discardWhileADialogIsOpenClosesItFirst();

private:
    QVariant pageValue(const QString &script) { return TestUtil::evaluateJavaScriptSync(m_page, script); }
    // Loads the page and waits until its load handler has run to its end.
    void loadAndWaitDone(const QString &path);

    TestHttpServer m_server;
    std::unique_ptr<QWebEngineView> m_view;
    // Child of m_view, so it is not deleted here; it is valid only between init() and cleanup().
    WebPage *m_page = nullptr;
};

void TestWebPage::initTestCase()
{
    QVERIFY(m_server.listen());
    m_server.setPage(u"/flood"_s, FloodPage);
    m_server.setPage(u"/three"_s, ThreeDialogsPage);
    m_server.setPage(u"/guarded"_s, GuardedFloodPage);
    m_server.setPage(u"/plain"_s, "<!doctype html><html><body>plain</body></html>");
    m_server.setPage(u"/alert"_s, AlertPage);
    m_server.setPage(u"/confirm"_s, ConfirmPage);
    m_server.setPage(u"/prompt"_s, PromptPage);
}

void TestWebPage::init()
{
    // Dialogs are shown on the view, as in the window.
    m_view = std::make_unique<QWebEngineView>();
    m_page = new WebPage(sharedBrowserProfile(), m_view.get());
    m_view->setPage(m_page);
    m_view->resize(400, 300);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestWebPage::cleanup()
{
    // Destroying the view destroys the page with it, so the raw pointer is cleared right after.
    m_view.reset();
    m_page = nullptr;
}

void TestWebPage::loadAndWaitDone(const QString &path)
{
    // The spy has to exist before load(), or an early signal would be missed.
    QSignalSpy finished(m_page, &QWebEnginePage::loadFinished);
    m_page->load(m_server.url(path));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 30000);
    // The title is set by the last statement of the load handler, after its dialogs have been
    // answered. Once it reads "done", the window variables hold their final values.
    QTRY_COMPARE_WITH_TIMEOUT(m_page->title(), u"done"_s, 30000);
}

void TestWebPage::dialogFloodIsSuppressedUntilNextLoad()
{
    // Spans both loads: the count must be 1 after the flood and still 1 after the second page.
    QSignalSpy suppressed(m_page, &WebPage::dialogsSuppressed);
    {
        ModalAnswerer answerer(Qt::Key_Return);
        loadAndWaitDone(u"/flood"_s);
        // Of the 40 alerts only those for i = 0, 1 and 2 reach the screen, so the last one shown
        // reads "alert 2". The other 37, the confirm and the prompt are answered without a box.
        QCOMPARE(answerer.shown.size(), 3);
        QCOMPARE(answerer.shown.at(2).text, u"alert 2"_s);
    }
    // One signal for the whole flood, not one for each of the 39 dialogs held back.
    QCOMPARE(suppressed.size(), 1);
    // Every alert returned, as if answered OK; the confirm and the prompt as if cancelled.
    QCOMPARE(pageValue(u"window.alerts"_s).toInt(), 40);
    QCOMPARE(pageValue(u"window.confirmed"_s).toBool(), false);
    // Compared inside the page, where the null of a cancelled prompt differs from the undefined of
    // a prompt that never ran.
    QCOMPARE(pageValue(u"window.prompted === null"_s).toBool(), true);

    // The next load shows dialogs again.
    ModalAnswerer answerer(Qt::Key_Return);
    loadAndWaitDone(u"/three"_s);
    QCOMPARE(answerer.shown.size(), 2); // the alert and the confirm; the prompt is an input dialog
    QCOMPARE(suppressed.size(), 1);
    QCOMPARE(pageValue(u"window.confirmed"_s).toBool(), true);
    QCOMPARE(pageValue(u"window.prompted"_s).toString(), u"default"_s);
}

void TestWebPage::fewDialogsAreAllShown()
{
    QSignalSpy suppressed(m_page, &WebPage::dialogsSuppressed);
    ModalAnswerer answerer(Qt::Key_Return);
    loadAndWaitDone(u"/three"_s);
    QCOMPARE(answerer.shown.size(), 2);
    // Three dialogs are exactly as many as the flood test sees before suppression starts, so this
    // pins the limit from below.
    QCOMPARE(suppressed.size(), 0);
    QCOMPARE(pageValue(u"window.confirmed"_s).toBool(), true);
    QCOMPARE(pageValue(u"window.prompted"_s).toString(), u"default"_s);
}

void TestWebPage::beforeUnloadPromptStillShownAfterFlood()
{
    QSignalSpy suppressed(m_page, &WebPage::dialogsSuppressed);
    {
        ModalAnswerer answerer(Qt::Key_Return);
        loadAndWaitDone(u"/guarded"_s);
    }
    QCOMPARE(suppressed.size(), 1);
    // The engine asks before leaving only a page the user has interacted with.
    QWidget *target = m_view->focusProxy();
    QVERIFY(target);
    // Clicks are repeated until the page's own listener has set its flag, since a single click
    // could come before the page handles input. The point (200, 150) is the middle of the 400 by
    // 300 view set in init().
    QVERIFY(QTest::qWaitFor(
        [&] {
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(200, 150));
            return pageValue(u"window.clicked === true"_s).toBool();
        },
        20000));

    // The author answers "stay": the page stays.
    ModalAnswerer stay(Qt::Key_Escape);
    m_page->load(m_server.url(u"/plain"_s));
    QTRY_COMPARE_WITH_TIMEOUT(stay.shown.size(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->isLoading(), 20000);
    QCOMPARE(m_page->url(), m_server.url(u"/guarded"_s));
    // The refused navigation must not even reach the server; the unchanged URL alone would not
    // show that.
    QCOMPARE(m_server.requestCount(u"/plain"_s), 0);
}

void TestWebPage::discardWhileADialogIsOpenClosesItFirst_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("alert") << u"/alert"_s;
    QTest::newRow("confirm") << u"/confirm"_s;
    QTest::newRow("prompt") << u"/prompt"_s;
}

void TestWebPage::discardWhileADialogIsOpenClosesItFirst()
{
    QFETCH(QString, path);
    // Answers a dialog that the discard would leave open, so that the test fails instead of hanging.
    ModalAnswerer fallback(Qt::Key_Return);
    // Shorter than the 30 s wait for the plain page below, so a dialog left open is answered first
    // and then shows up in fallback.shown.
    fallback.answerAfter(20000);
    // The dialog runs its own event loop: the discard comes from a timer, as the watchdog's does.
    int dialogResult = -1;
    QTimer discarder;
    connect(&discarder, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // Polled every 10 ms until the box is really visible and the page itself reports it; an
        // earlier discard would not test the open-dialog case.
        if (!dialog || !dialog->isVisible() || !m_page->isShowingDialog())
            return;
        // Stopped before the discard, so that no later tick can start a second one.
        discarder.stop();
        // Connected before the discard, which is what closes the dialog. The initial -1 is neither
        // Rejected (0) nor Accepted (1), so a dialog that never finished fails the comparison
        // below.
        connect(dialog, &QDialog::finished, this, [&](int result) { dialogResult = result; });
        m_page->discardAndLoad(m_server.url(u"/plain"_s));
    });
    discarder.start(10);
    m_page->load(m_server.url(path));
    QTRY_COMPARE_WITH_TIMEOUT(m_page->url(), m_server.url(u"/plain"_s), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->isLoading(), 20000);
    // Closed, answered neither OK nor with the prompt's text.
    QCOMPARE(dialogResult, int(QDialog::Rejected));
    QVERIFY(fallback.shown.isEmpty());
    QVERIFY(!m_page->isShowingDialog());
    QCOMPARE(pageValue(u"document.body.textContent"_s).toString(), u"plain"_s);
}

TARVELO_TEST_MAIN(TestWebPage)
#include "TestWebPage.moc"
