#include "BrowserProfile.h"
#include "CrashLog.h"
#include "CrashReportDialog.h"
#include "CrashReporter.h"
#include "FillCommands.h"
#include "ModalAnswerer.h"
#include "SampleData.h"
#include "SubmissionWatcher.h"
#include "TestHttpServer.h"
#include "TestUtil.h"
#include "browser/FillReportPanel.h"
#include "window/uMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Fields of both catalogue entries on one page, so a fill with the wrong entry's names shows.
const QByteArray FormPage = "<!doctype html><html><body><form>"
                            "<input name=one_url><input name=one_title>"
                            "<input name=two_url><input name=two_title><textarea name=two_keys></textarea>"
                            "</form></body></html>";

// Its script never returns once the page has loaded.
const QByteArray LoopingPage = "<!doctype html><html><body><form><input name=one_url></form><script>"
                               "addEventListener('load', function () { setTimeout(function () { for (;;) {} }); });"
                               "</script></body></html>";

// What pageValues() returns for an untouched FormPage: the names in document order, joined by
// single spaces, with nothing after the equals signs.
const QString EmptyForm = u"one_url= one_title= two_url= two_title= two_keys="_s;

// The page the view holds, found without asking the view, which would make one of the default profile.
QWebEnginePage *heldPage(const QWebEngineView *view)
{
    return view->findChild<QWebEnginePage *>(QString(), Qt::FindDirectChildrenOnly);
}

// Runs `act` once, as the next posted event after the first paint of any widget.
class AfterFirstPaint final : public QObject
{
public:
    explicit AfterFirstPaint(std::function<void()> act)
        : m_act(std::move(act))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_act)
            QMetaObject::invokeMethod(this, std::exchange(m_act, {}), Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> m_act;
};

} // namespace

class TestGoToSite final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void doubleClickLoadsAndFillsPage();
    void secondDoubleClickDuringLoadFillsWithSecondEntry();
    void fillButtonFillsPageShownNow();
    void refusedAddressIsToldOnTheStatusLine();
    void reportLineAfterDoubleClick();
    void statusTexts_data();
    void statusTexts();
    void hungPageGivesWayToTheNextGoToSite_data();
    void hungPageGivesWayToTheNextGoToSite();
    void pageNoticesInStatusLine_data();
    void pageNoticesInStatusLine();
    void browserStartsOnceTheWindowIsPainted();
    void goToSiteBeforeTheBrowserStarted();
    void windowClosedBeforeTheBrowserStarted();

private:
    QString statusLine() const { return m_window->findChild<QAbstractButton *>(u"btnFillStatus"_s)->text(); }
    // Shown, the window is waited for until its browser has started.
    void createWindow(const QString &firstUrl, const QString &secondUrl, bool shown = true);
    void doubleClickRow(int row);
    QString pageValues();
    QWebEngineView *browser() const { return m_window->findChild<QWebEngineView *>(u"WebBrowser"_s); }
    QLineEdit *edit(const QString &name) const { return m_window->findChild<QLineEdit *>(name); }

    // Outlives the single test, so pages set inside a test, such as /slow, stay served until the
    // run ends.
    TestHttpServer m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_window;
};

// The /away page has a full address of this server written into it, so the server must be
// listening before that page is built.
void TestGoToSite::initTestCase()
{
    QVERIFY(m_server.listen());
    m_server.setPage(u"/one"_s, FormPage);
    m_server.setPage(u"/two"_s, FormPage);
    // The same form under an error status: the load brings a page with fields that can be filled,
    // which the "HTTP 404" row relies on.
    m_server.setPage(u"/gone"_s, FormPage, 404);
    m_server.setPage(u"/loop"_s, LoopingPage);
    // Same port and path under another host name, so the redirect leaves the site the catalogue
    // entry names.
    QUrl elsewhere = m_server.url(u"/one"_s);
    elsewhere.setHost(u"localhost"_s);
    m_server.setPage(u"/away"_s,
                     "<!doctype html><script>location.replace('" + elsewhere.toString().toUtf8() + "')</script>");
    // The form is complete before the load event fires, and then twenty alerts come in a row. The
    // form must still be filled after them.
    m_server.setPage(u"/flood"_s,
                     FormPage
                         + "<script>addEventListener('load', function () {"
                           " for (let i = 0; i < 20; ++i) alert(i); });</script>");
}

// The window is not built here, because each test needs its own pair of catalogue addresses.
void TestGoToSite::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// The window goes before the directory that holds its catalogue file. Held answers are released
// here as well, so a test that failed before its own releaseHeld() leaves none waiting for the
// next one.
void TestGoToSite::cleanup()
{
    m_window.reset();
    m_dir.reset();
    m_server.releaseHeld();
}

void TestGoToSite::createWindow(const QString &firstUrl, const QString &secondUrl, bool shown)
{
    const QString path = m_dir->filePath(u"Tarvelo.ini"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(SampleData::blogSection() + "[SITE1]\r\nurl=" + firstUrl.toUtf8()
               + "\r\nfield_url=one_url\r\nfield_rss_name=one_title\r\n"
                 "[SITE2]\r\nurl="
               + secondUrl.toUtf8()
               + "\r\nfield_url=two_url\r\nfield_rss_name=two_title\r\n"
                 "field_keys=two_keys\r\nkey_delimiter=|\r\n");
    file.close();

    ModalAnswerer answerer;
    m_window = std::make_unique<TfrmMain>(path);
    if (!shown)
        return;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(TestUtil::waitForMainBrowser(*m_window));
    QVERIFY(answerer.shown.isEmpty());
    QCOMPARE(m_window->findChild<QTreeView *>(u"gRSS"_s)->model()->rowCount(), 2);
}

void TestGoToSite::doubleClickRow(int row)
{
    auto *list = m_window->findChild<QTreeView *>(u"gRSS"_s);
    const QModelIndex index = list->model()->index(row, 0);
    // visualRect() gives viewport coordinates, so the clicks below are sent to the viewport and
    // not to the view.
    const QPoint centre = list->visualRect(index).center();
    // A widget double click in Qt Test is the second click only; the view wants the first one too.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

// Reads every input and textarea of the page in document order as name=value, so one comparison
// shows both what was filled and what was left alone.
QString TestGoToSite::pageValues()
{
    return TestUtil::evaluateJavaScriptSync(browser()->page(),
                                            u"Array.prototype.map.call(document.querySelectorAll('input,textarea'),"
                                            u" function (e) { return e.name + '=' + e.value; }).join(' ')"_s)
        .toString();
}

void TestGoToSite::doubleClickLoadsAndFillsPage()
{
    createWindow(m_server.url(u"/one"_s).toString(), m_server.url(u"/two"_s).toString());
    // The spy is set up before the click, so a signal cannot slip by between the action and the
    // wait.
    QSignalSpy filled(m_window->findChild<FillCommands *>(), &FillCommands::filled);
    // The fill types what the edits hold, not what the file says.
    edit(u"edtTitle"_s)->setText(u"Заметки «в пути»"_s);

    doubleClickRow(1);
    QVERIFY(filled.wait(20000));
    QCOMPARE(browser()->url(), m_server.url(u"/two"_s));
    QCOMPARE(pageValues(),
             u"one_url= one_title= two_url=http://blog.example/ two_title=Заметки «в пути»"
             u" two_keys=news|travel"_s);
}

// A go-to-site started while another is still loading must replace it: the page ends up with the
// second entry's values, and just one fill is reported.
void TestGoToSite::secondDoubleClickDuringLoadFillsWithSecondEntry()
{
    m_server.setPage(u"/slow"_s, FormPage);
    // Keeps the first load unfinished for as long as the test needs, independent of how fast the
    // machine is.
    m_server.holdPage(u"/slow"_s);
    QSignalSpy requested(&m_server, &TestHttpServer::requested);
    createWindow(m_server.url(u"/slow"_s).toString(), m_server.url(u"/two"_s).toString());
    QSignalSpy filled(m_window->findChild<FillCommands *>(), &FillCommands::filled);

    doubleClickRow(0);
    // The second click waits until the server has seen the first request. Otherwise the first load
    // might not have begun, and nothing would be interrupted.
    QTRY_VERIFY_WITH_TIMEOUT(requested.contains({u"/slow"_s}), 20000);
    doubleClickRow(1);
    m_server.releaseHeld();

    QVERIFY(filled.wait(20000));
    // One signal has already arrived. Waiting a second past the settle time lets a late fill from
    // the abandoned load show up as a second signal.
    QTest::qWait(FillCommands::SettleMs + 1000);
    QCOMPARE(filled.size(), 1);
    QCOMPARE(pageValues(), u"one_url= one_title= two_url=http://blog.example/ two_title=Notes two_keys=news|travel"_s);
}

// The button fills the page already in the browser and does not navigate. The page is /two but the
// chosen entry is SITE1, so one_url and one_title get values and the address stays /two.
void TestGoToSite::fillButtonFillsPageShownNow()
{
    createWindow(m_server.url(u"/one"_s).toString(), m_server.url(u"/two"_s).toString());
    QSignalSpy filled(m_window->findChild<FillCommands *>(), &FillCommands::filled);
    QVERIFY(TestUtil::loadSync(browser()->page(), m_server.url(u"/two"_s)));

    auto *list = m_window->findChild<QTreeView *>(u"gRSS"_s);
    list->setCurrentIndex(list->model()->index(0, 0));
    m_window->findChild<QPushButton *>(u"btnFill"_s)->click();
    QVERIFY(filled.wait(20000));
    QCOMPARE(browser()->url(), m_server.url(u"/two"_s));
    QCOMPARE(pageValues(), u"one_url=http://blog.example/ one_title=Notes two_url= two_title= two_keys="_s);
}

// The page shown has the one_url field the script address aims at. Had the script run, the field
// would hold x and the comparison with EmptyForm would fail.
void TestGoToSite::refusedAddressIsToldOnTheStatusLine()
{
    createWindow(u"javascript:document.forms[0].one_url.value='x'"_s, m_server.url(u"/two"_s).toString());
    QVERIFY(TestUtil::loadSync(browser()->page(), m_server.url(u"/one"_s)));
    auto *list = m_window->findChild<QTreeView *>(u"gRSS"_s);
    list->setCurrentIndex(list->model()->index(0, 0));

    // A refused address is no fault of the program: the author is told, and nothing reaches the crash log.
    const QString logPath = m_dir->filePath(u"errors.elf"_s);
    // The log is pointed into the test's own directory and the error count is set to zero, so both
    // checks after the trigger speak of this action alone.
    CrashReporter::instance().setLog(CrashLog(logPath, m_dir->filePath(u"fallback.elf"_s)));
    CrashReporter::instance().resetErrorCount();
    // If a crash report did appear, it would be answered at once and the test would fail on the
    // count instead of hanging. The answer is taken back right after the trigger.
    CrashReportDialog::setAutoAnswer([](CrashReportDialog &) { return CrashReportDialog::Answer::Ok; });
    ModalAnswerer answerer;
    m_window->findChild<QAction *>(u"actGoToSite"_s)->trigger();
    CrashReportDialog::setAutoAnswer({});
    QCOMPARE(CrashReporter::instance().errorCount(), 0);
    QVERIFY(!QFile::exists(logPath));
    QVERIFY(answerer.shown.isEmpty());
    // The message has two lines. The first must quote the address as the catalogue has it; the
    // second is not compared.
    const QStringList lines = m_window->findChild<QStatusBar *>(u"StatusBar"_s)->currentMessage().split(u'\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.first(), u"Не удалось открыть адрес «javascript:document.forms[0].one_url.value='x'»"_s);

    // A fill that should not happen needs time to happen, so the page is read only after the
    // settle time has passed.
    QTest::qWait(FillCommands::SettleMs + 1000);
    QCOMPARE(browser()->url(), m_server.url(u"/one"_s));
    QCOMPARE(pageValues(), EmptyForm);
}

// One page brings out three outcomes: two_url is a text field and is filled, two_title is a
// password field and is left alone, and two_keys is absent. That gives 1 из 3.
void TestGoToSite::reportLineAfterDoubleClick()
{
    createWindow(m_server.url(u"/one"_s).toString(), m_server.url(u"/missing-fields"_s).toString());
    m_server.setPage(u"/missing-fields"_s,
                     "<!doctype html><html><body><input name=two_url>"
                     "<input type=password name=two_title></body></html>");
    QSignalSpy reported(m_window->findChild<FillCommands *>(), &FillCommands::reportReady);

    // The answer is held back so the loading state lasts until the test has seen it.
    m_server.holdPage(u"/missing-fields"_s);
    doubleClickRow(1);
    QTRY_VERIFY_WITH_TIMEOUT(statusLine().startsWith(u"Загрузка: "_s), 20000);
    m_server.releaseHeld();
    QVERIFY(reported.wait(20000));
    QCOMPARE(statusLine(),
             u"Заполнено полей: 1 из 3; нет на странице: two_keys; не текстовое поле: two_title (password)"_s);
    QVERIFY(!m_window->findChild<QProgressBar *>(u"pbPageLoad"_s)->isVisible());

    // A click on the line opens the report, one line per row; the window stays usable meanwhile.
    auto *line = m_window->findChild<QAbstractButton *>(u"btnFillStatus"_s);
    QTest::mouseClick(line, Qt::LeftButton);
    auto *panel = m_window->findChild<FillReportPanel *>(u"FillReportPanel"_s);
    QVERIFY(panel);
    QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 20000);
    QVERIFY(!panel->isModal());
    // The report has a row for each of six profile values, while the status line counts only those
    // the entry names a field for. Three are named here, and the other three are listed as
    // skipped.
    QCOMPARE(panel->lines(),
             (QStringList{
                 u"Адрес блога «two_url»: заполнено: поле ввода"_s,
                 u"Адрес RSS-фида: пропущено: имя поля в каталоге не задано"_s,
                 u"Название блога «two_title»: найдено, но не текстовое поле (password)"_s,
                 u"Описание: пропущено: имя поля в каталоге не задано"_s,
                 u"E-mail: пропущено: имя поля в каталоге не задано"_s,
                 u"Ключевые слова «two_keys»: нет на странице"_s,
             }));
    panel->close();
    QVERIFY(!panel->isVisible());

    // The keyboard opens it too.
    m_window->activateWindow();
    // A window shortcut fires only in the active window, and the panel has just been closed.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window.get(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 20000);
}

void TestGoToSite::statusTexts_data()
{
    QTest::addColumn<QString>("path"); // empty: a closed port
    QTest::addColumn<QString>("expected");
    // Only the beginning of the line is given here, because the rest is the engine's wording. The
    // next row gives the whole line.
    QTest::newRow("failed load") << QString() << u"Страница не открылась: "_s;
    QTest::newRow("HTTP 404") << u"/gone"_s << u"HTTP 404: Заполнено полей: 3 из 3"_s;
}

void TestGoToSite::statusTexts()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);

    QString address = m_server.url(path).toString();
    // The server listens just long enough to be given a free port. Once it is closed nothing
    // answers there, so the load fails without leaving the machine.
    if (path.isEmpty()) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        address = u"http://127.0.0.1:%1/form"_s.arg(closed.serverPort());
        closed.close();
    }
    createWindow(m_server.url(u"/one"_s).toString(), address);
    // loadFinished comes for failed loads as well, so the same wait serves both rows.
    QSignalSpy loaded(browser()->page(), &QWebEnginePage::loadFinished);
    doubleClickRow(1);
    QVERIFY(loaded.wait(20000));
    QTRY_VERIFY_WITH_TIMEOUT(statusLine().startsWith(expected), 20000);
    if (path.isEmpty()) {
        // The engine's own words follow.
        QVERIFY(statusLine().size() > expected.size());
        QVERIFY2(!statusLine().contains(u'<'), qPrintable(statusLine()));
        // Past the settle time a fill would have reported. The line must still tell of the failed
        // load.
        QTest::qWait(FillCommands::SettleMs + 1000);
        QVERIFY(statusLine().startsWith(expected));
    } else {
        QCOMPARE(statusLine(), expected);
        QCOMPARE(pageValues(),
                 u"one_url= one_title= two_url=http://blog.example/ two_title=Notes two_keys=news|travel"_s);
    }
}

void TestGoToSite::hungPageGivesWayToTheNextGoToSite_data()
{
    QTest::addColumn<bool>("sameSite");

    // The same site goes to the hung page's own renderer; another site gets a renderer of its own.
    QTest::newRow("same site") << true;
    QTest::newRow("another site") << false;
}

// The first page blocks its own script thread for good, and the next go-to-site must still load
// and fill its page within the time limit.
void TestGoToSite::hungPageGivesWayToTheNextGoToSite()
{
    QFETCH(bool, sameSite);
    QUrl next = m_server.url(u"/two"_s);
    if (!sameSite)
        next.setHost(u"localhost"_s);
    createWindow(m_server.url(u"/loop"_s).toString(), next.toString());
    QSignalSpy loaded(browser()->page(), &QWebEnginePage::loadFinished);
    QSignalSpy messages(m_window->findChild<QStatusBar *>(u"StatusBar"_s), &QStatusBar::messageChanged);
    doubleClickRow(0);
    // The loop starts from a timer set in the load handler, so the load can still finish before
    // the page stops answering.
    QVERIFY(loaded.wait(20000));
    QCOMPARE(browser()->url(), m_server.url(u"/loop"_s));

    QSignalSpy filled(m_window->findChild<FillCommands *>(), &FillCommands::filled);
    QElapsedTimer clock;
    clock.start();
    doubleClickRow(1);
    // The address is checked together with the signal, so a fill reported while the old page is
    // still shown does not end the wait.
    QTRY_VERIFY_WITH_TIMEOUT(browser()->url() == next && !filled.isEmpty(), 20000);
    qInfo("the next page was filled %lld ms after the double click", qlonglong(clock.elapsed()));
    QCOMPARE(pageValues(), u"one_url= one_title= two_url=http://blog.example/ two_title=Notes two_keys=news|travel"_s);
    // Demanded only for the same site, where the next page depends on the hung renderer. For the
    // other site the notice is not checked.
    if (sameSite)
        QVERIFY(messages.contains({u"Страница не отвечает"_s}));
    // The fill's report takes the status bar back.
    QCOMPARE(m_window->findChild<QStatusBar *>(u"StatusBar"_s)->currentMessage(), QString());

    // The window still answers the user.
    edit(u"edtTitle"_s)->clear();
    QTest::keyClicks(edit(u"edtTitle"_s), u"ok"_s);
    QCOMPARE(edit(u"edtTitle"_s)->text(), u"ok"_s);
}

void TestGoToSite::pageNoticesInStatusLine_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("values");

    // The redirect lands on /one, whose form has every field the entry names. Empty values
    // therefore mean the profile was held back because of the host, not for want of fields.
    QTest::newRow("redirect to another site")
        << u"/away"_s << u"Страница перенаправила на localhost: профиль не заполнен"_s << EmptyForm;
    QTest::newRow("flood of dialogs")
        << u"/flood"_s
        << u"Страница показывает слишком много окон: они отключены до следующей загрузки; Заполнено полей: 3 из 3"_s
        << u"one_url= one_title= two_url=http://blog.example/ two_title=Notes two_keys=news|travel"_s;
}

// The answerer is in place before the click, because an alert is modal and would otherwise wait
// for a user. Of the twenty alerts in /flood at most three may reach it.
void TestGoToSite::pageNoticesInStatusLine()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QFETCH(QString, values);
    createWindow(m_server.url(u"/one"_s).toString(), m_server.url(path).toString());
    ModalAnswerer answerer;
    doubleClickRow(1);
    QTRY_COMPARE_WITH_TIMEOUT(statusLine(), expected, 30000);
    QCOMPARE(pageValues(), values);
    QVERIFY(answerer.shown.size() <= 3);
}

void TestGoToSite::browserStartsOnceTheWindowIsPainted()
{
    createWindow(m_server.url(u"/one"_s).toString(), m_server.url(u"/two"_s).toString(), false);
    // The engine's start would hold the window's first frame back.
    QVERIFY(!heldPage(browser()));
    QVERIFY(!m_window->findChild<FillCommands *>());

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(TestUtil::waitForMainBrowser(*m_window));
    QWebEnginePage *page = heldPage(browser());
    QCOMPARE(browser()->page(), page);
    QCOMPARE(page->profile(), sharedBrowserProfile());
    QCOMPARE(m_window->findChild<QToolButton *>(u"btnBack"_s)->defaultAction(), page->action(QWebEnginePage::Back));
    QCOMPARE(m_window->findChildren<FillCommands *>().size(), 1);

    doubleClickRow(0);
    QSignalSpy filled(m_window->findChild<FillCommands *>(), &FillCommands::filled);
    QVERIFY(filled.wait(20000));
    QCOMPARE(browser()->url(), m_server.url(u"/one"_s));
    QCOMPARE(m_window->findChild<QLineEdit *>(u"edtAddress"_s)->text(), m_server.url(u"/one"_s).toDisplayString());
}

void TestGoToSite::goToSiteBeforeTheBrowserStarted()
{
    createWindow(m_server.url(u"/one"_s).toString(), m_server.url(u"/two"_s).toString(), false);
    QVERIFY(!heldPage(browser()));
    TestUtil::selectOnly(m_window->findChild<QTreeView *>(u"gRSS"_s), 1);

    // The command starts the browser itself, and everything that follows the page is there for its load.
    m_window->findChild<QAction *>(u"actGoToSite"_s)->trigger();
    auto *fill = m_window->findChild<FillCommands *>();
    QVERIFY(fill);
    QSignalSpy reported(fill, &FillCommands::reportReady);
    QVERIFY(reported.wait(20000));
    QCOMPARE(browser()->url(), m_server.url(u"/two"_s));
    QCOMPARE(pageValues(), u"one_url= one_title= two_url=http://blog.example/ two_title=Notes two_keys=news|travel"_s);
    QCOMPARE(statusLine(), reported.first().first().value<FillReport>().statusLine());
    QCOMPARE(m_window->findChild<SubmissionWatcher *>()->armedEntry().value_or(QString()),
             m_server.url(u"/two"_s).toString());

    // The first paint that follows starts nothing more.
    QWebEnginePage *page = heldPage(browser());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTest::qWait(100);
    QCOMPARE(heldPage(browser()), page);
    QCOMPARE(m_window->findChildren<FillCommands *>().size(), 1);
    QCOMPARE(m_window->findChildren<SubmissionWatcher *>().size(), 1);
    QCOMPARE(browser()->url(), m_server.url(u"/two"_s));
}

void TestGoToSite::windowClosedBeforeTheBrowserStarted()
{
    // Never shown: the window goes without ever starting the browser.
    createWindow(m_server.url(u"/one"_s).toString(), m_server.url(u"/two"_s).toString(), false);
    QVERIFY(!heldPage(browser()));
    m_window.reset();

    // Painted, and gone before the start its paint asked for.
    createWindow(m_server.url(u"/one"_s).toString(), m_server.url(u"/two"_s).toString(), false);
    bool pageWasMade = true;
    AfterFirstPaint close([this, &pageWasMade] {
        pageWasMade = heldPage(browser()) != nullptr;
        m_window.reset();
    });
    m_window->show();
    QTRY_VERIFY(!m_window);
    QVERIFY(!pageWasMade);
    QTest::qWait(100);
}

TARVELO_TEST_MAIN(TestGoToSite)
#include "TestGoToSite.moc"
