#include "../automation/TestHttpServer.h"
#include "FillCommands.h"
#include "HealthCheck.h"
#include "HealthCheckWindow.h"
#include "ModalAnswerer.h"
#include "SubmissionStatusModel.h"
#include "SubmissionStatusStore.h"
#include "TestUtil.h"
#include "uMain.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QWebEngineView>

#include <memory>

using namespace Qt::StringLiterals;
using State = SubmissionStatus::State;

namespace {

const QByteArray FormPage = "<!doctype html><html><body>"
                            "<form action=/done method=post><input name=site_url>"
                            "<input type=submit id=go value=Send></form>"
                            "<a id=away href=/elsewhere>away</a></body></html>";
// Reached by a link: a form here is not the one the program filled.
const QByteArray ElsewherePage = "<!doctype html><html><body>"
                                 "<form action=/done-elsewhere method=post><input name=q>"
                                 "<input type=submit id=go value=Search></form></body></html>";

} // namespace

class TestSubmissionTracking final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void statusesShowAndKeyboardSetsThem();
    void damagedFileKeptAsideWithMessage();
    void submittingFilledFormMarksEntry();
    void linkClickThenSubmitMarksNothing();
    void nextUnsubmittedGoesToSite();
    void contextMenuOnKeyboard();
    void healthCheckMarksDeadAndExports();
    void closingCheckWindowCancels();
    void closingMainWindowClosesCheck();

private:
    void createWindow();
    void goToRow(int row);
    QTreeView *list() const { return m_window->findChild<QTreeView *>(u"gRSS"_s); }
    QWebEngineView *browser() const { return m_window->findChild<QWebEngineView *>(u"WebBrowser"_s); }
    QString countText() const { return m_window->findChild<QLabel *>(u"lblSubmitted"_s)->text(); }
    QString countHeard() const;
    State stateOnDisk(const QString &url) const;
    QString statusPath() const { return m_dir->filePath(u"Tarvelo.status.json"_s); }
    QString url(const QString &path) const { return m_server.url(path).toString(); }

    TestHttpServer m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_window;
};

void TestSubmissionTracking::initTestCase()
{
    QVERIFY(m_server.listen());
    for (const QString &path : {u"/one"_s, u"/two"_s, u"/three"_s})
        m_server.setPage(path, FormPage);
    m_server.setPage(u"/elsewhere"_s, ElsewherePage);
    m_server.setPage(u"/done"_s, "<p>thanks</p>");
    m_server.setPage(u"/done-elsewhere"_s, "<p>results</p>");
}

void TestSubmissionTracking::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSubmissionTracking::cleanup()
{
    m_window.reset();
    m_dir.reset();
    m_server.releaseHeld();
    HealthCheckWindow::setAutoExportPath({});
}

void TestSubmissionTracking::createWindow()
{
    QByteArray ini = "[BLOG]\r\nURL=http://blog.example/\r\nTITLE=Notes\r\n";
    int n = 0;
    for (const QString &path : {u"/one"_s, u"/two"_s, u"/three"_s})
        ini += "[SITE" + QByteArray::number(++n) + "]\r\nurl=" + url(path).toUtf8() + "\r\nfield_url=site_url\r\n";
    QVERIFY(TestUtil::writeFile(m_dir->filePath(u"Tarvelo.ini"_s), ini));
    ModalAnswerer answerer;
    m_window = std::make_unique<TfrmMain>(m_dir->filePath(u"Tarvelo.ini"_s));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(answerer.shown.isEmpty());
}

void TestSubmissionTracking::goToRow(int row)
{
    QSignalSpy filled(m_window->findChild<FillCommands *>(), &FillCommands::filled);
    list()->setCurrentIndex(list()->model()->index(row, 0));
    m_window->findChild<QAction *>(u"actGoToSite"_s)->trigger();
    QVERIFY(filled.wait(20000));
}

QString TestSubmissionTracking::countHeard() const
{
    QAccessibleInterface *count
        = QAccessible::queryAccessibleInterface(m_window->findChild<QLabel *>(u"lblSubmitted"_s));
    return count ? count->text(QAccessible::Name) : QString();
}

SubmissionStatus::State TestSubmissionTracking::stateOnDisk(const QString &address) const
{
    SubmissionStatusStore store(statusPath());
    if (store.load())
        return State::None;
    return store.status(address).state;
}

void TestSubmissionTracking::statusesShowAndKeyboardSetsThem()
{
    const QDate day(2026, 2, 3);
    SubmissionStatusStore before(statusPath());
    before.load();
    before.setStatus(url(u"/two"_s), {State::Refused, day});
    before.setStatus(u"http://gone.example/add"_s, {State::Submitted, day});
    createWindow();

    QAbstractItemModel *model = list()->model();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->index(1, 0).data(Qt::DisplayRole).toString(), url(u"/two"_s));
    QVERIFY(model->index(1, 0).data(Qt::ToolTipRole).toString().contains(u"отклонено 03.02.2026"_s));
    // A status for a url no entry has counts for nothing and stays in the file.
    QCOMPARE(countText(), u"Отправлено: 0 из 3"_s);
    QCOMPARE(countHeard(), u"Отправлено: 0 из 3"_s);

    list()->setFocus();
    list()->setCurrentIndex(model->index(0, 0));
    QTest::keyClick(list(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(countText(), u"Отправлено: 1 из 3"_s);
    QCOMPARE(countHeard(), u"Отправлено: 1 из 3"_s);
    QVERIFY(model->index(0, 0)
                .data(Qt::ToolTipRole)
                .toString()
                .contains(u"отправлено "_s + QDate::currentDate().toString(u"dd.MM.yyyy"_s)));
    QCOMPARE(stateOnDisk(url(u"/one"_s)), State::Submitted);
    QCOMPARE(stateOnDisk(u"http://gone.example/add"_s), State::Submitted);

    QTest::keyClick(list(), Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(stateOnDisk(url(u"/one"_s)), State::Dead);
    QCOMPARE(countText(), u"Отправлено: 0 из 3"_s);

    // A refresh rereads the file and keeps every status.
    m_window->findChild<QPushButton *>(u"btnRefresh"_s)->click();
    QCOMPARE(model->index(0, 0).data(SubmissionStatusModel::StateRole).toInt(), int(State::Dead));
    QCOMPARE(model->index(1, 0).data(SubmissionStatusModel::StateRole).toInt(), int(State::Refused));

    list()->setCurrentIndex(model->index(0, 0));
    QTest::keyClick(list(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(stateOnDisk(url(u"/one"_s)), State::None);
    QCOMPARE(stateOnDisk(url(u"/two"_s)), State::Refused);
}

void TestSubmissionTracking::damagedFileKeptAsideWithMessage()
{
    QVERIFY(TestUtil::writeFile(statusPath(), "{\"format\":1,\"statuses\":"));
    createWindow();
    QVERIFY(QFileInfo::exists(statusPath() + u".bad"_s));
    QCOMPARE(TestUtil::readFile(statusPath() + u".bad"_s), QByteArray("{\"format\":1,\"statuses\":"));
    const QString message = m_window->findChild<QStatusBar *>(u"StatusBar"_s)->currentMessage();
    QVERIFY2(message.contains(u"Tarvelo.status.json.bad"_s), qPrintable(message));
    QCOMPARE(countText(), u"Отправлено: 0 из 3"_s);
}

void TestSubmissionTracking::submittingFilledFormMarksEntry()
{
    createWindow();
    goToRow(1);
    TestUtil::evaluateJavaScriptSync(browser()->page(), u"document.getElementById('go').click()"_s);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(u"/done"_s), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(stateOnDisk(url(u"/two"_s)), State::Submitted, 10000);
    QCOMPARE(countText(), u"Отправлено: 1 из 3"_s);
    QCOMPARE(stateOnDisk(url(u"/one"_s)), State::None);
}

void TestSubmissionTracking::linkClickThenSubmitMarksNothing()
{
    createWindow();
    goToRow(0);
    QSignalSpy loaded(browser()->page(), &QWebEnginePage::loadFinished);
    TestUtil::evaluateJavaScriptSync(browser()->page(), u"document.getElementById('away').click()"_s);
    QVERIFY(loaded.wait(20000));
    QCOMPARE(browser()->url(), m_server.url(u"/elsewhere"_s));
    TestUtil::evaluateJavaScriptSync(browser()->page(), u"document.getElementById('go').click()"_s);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(u"/done-elsewhere"_s), 1, 20000);
    QTest::qWait(300);
    QCOMPARE(stateOnDisk(url(u"/one"_s)), State::None);
    QCOMPARE(countText(), u"Отправлено: 0 из 3"_s);
}

void TestSubmissionTracking::nextUnsubmittedGoesToSite()
{
    SubmissionStatusStore before(statusPath());
    before.load();
    before.setStatus(url(u"/two"_s), {State::Refused, QDate(2026, 1, 1)});
    createWindow();
    list()->setCurrentIndex(list()->model()->index(0, 0));

    QSignalSpy filled(m_window->findChild<FillCommands *>(), &FillCommands::filled);
    QTest::keyClick(m_window.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(list()->currentIndex().row(), 2);
    QVERIFY(filled.wait(20000));
    QCOMPARE(browser()->url(), m_server.url(u"/three"_s));

    // From the last row it goes round to the first.
    QTest::keyClick(m_window.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(list()->currentIndex().row(), 0);
    QVERIFY(filled.wait(20000));
    QCOMPARE(browser()->url(), m_server.url(u"/one"_s));
}

void TestSubmissionTracking::contextMenuOnKeyboard()
{
    createWindow();
    list()->setFocus();
    list()->setCurrentIndex(list()->model()->index(2, 0));
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(1, 1), list()->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(list(), &event);
    auto *menu = m_window->findChild<QMenu *>(u"mnuAgregatorList"_s);
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(list()->currentIndex().row(), 2);
    auto *statusMenu = menu->findChild<QMenu *>(u"mnuSubmissionStatus"_s);
    QVERIFY(statusMenu);
    QStringList texts;
    for (QAction *action : statusMenu->actions())
        texts.append(action->text());
    QCOMPARE(texts,
             (QStringList{u"Отправлено"_s, u"Отклонено"_s, u"Не работает"_s, u"Опубликовано"_s, u"Нужно обновить"_s,
                          u"Снять статус"_s}));
    // The focused row's status is the checked one.
    statusMenu->actions().at(1)->trigger();
    QCOMPARE(stateOnDisk(url(u"/three"_s)), State::Refused);
    Q_EMIT statusMenu->aboutToShow();
    QVERIFY(statusMenu->actions().at(1)->isChecked());
    QVERIFY(!statusMenu->actions().at(0)->isChecked());
    menu->close();
}

void TestSubmissionTracking::healthCheckMarksDeadAndExports()
{
    createWindow();
    // The second directory's page is gone: the server answers 404.
    QVERIFY(TestUtil::writeFile(m_dir->filePath(u"Tarvelo.ini"_s),
                                "[SITE1]\r\nurl=" + url(u"/one"_s).toUtf8()
                                    + "\r\n[SITE2]\r\nurl=" + url(u"/no-such-page"_s).toUtf8() + "\r\n"));
    m_window->findChild<QPushButton *>(u"btnRefresh"_s)->click();
    QCOMPARE(list()->model()->rowCount(), 2);

    m_window->findChild<QAction *>(u"actCheckCatalogue"_s)->trigger();
    auto *window = m_window->findChild<HealthCheckWindow *>(u"frmHealthCheck"_s);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QSignalSpy finished(window->check(), &HealthCheck::finished);
    QVERIFY(finished.wait(30000));
    auto *table = window->findChild<QTableView *>(u"tblHealthCheck"_s);
    QCOMPARE(table->model()->rowCount(), 2);
    QCOMPARE(window->findChild<QProgressBar *>(u"pbHealthCheck"_s)->value(), 2);

    // Sorted by outcome, "HTTP 404" comes before "открывается".
    table->sortByColumn(HealthCheckWindow::OutcomeColumn, Qt::AscendingOrder);
    QCOMPARE(table->model()->index(0, HealthCheckWindow::OutcomeColumn).data().toString(), u"HTTP 404"_s);
    QCOMPARE(table->model()->index(0, HealthCheckWindow::AddressColumn).data().toString(), url(u"/no-such-page"_s));
    table->selectRow(0);
    window->findChild<QPushButton *>(u"btnMarkDead"_s)->click();
    QCOMPARE(stateOnDisk(url(u"/no-such-page"_s)), State::Dead);
    QCOMPARE(stateOnDisk(url(u"/one"_s)), State::None);
    QCOMPARE(list()->model()->index(1, 0).data(SubmissionStatusModel::StateRole).toInt(), int(State::Dead));

    const QString csv = m_dir->filePath(u"check.csv"_s);
    HealthCheckWindow::setAutoExportPath(csv);
    window->findChild<QPushButton *>(u"btnExportCsv"_s)->click();
    const QByteArray bytes = TestUtil::readFile(csv);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(QString::fromUtf8(bytes.mid(3)),
             u"\"№\",\"Адрес\",\"Результат\",\"Отсутствующие поля\"\r\n"
             u"\"2\",\""_s
                 + url(u"/no-such-page"_s) + u"\",\"HTTP 404\",\"\"\r\n\"1\",\""_s + url(u"/one"_s)
                 + u"\",\"открывается\",\"\"\r\n"_s);
}

void TestSubmissionTracking::closingCheckWindowCancels()
{
    m_server.holdPage(u"/one"_s);
    m_server.holdPage(u"/two"_s);
    createWindow();
    const int before = m_server.requestCount(u"/two"_s);
    m_window->findChild<QAction *>(u"actCheckCatalogue"_s)->trigger();
    auto *window = m_window->findChild<HealthCheckWindow *>(u"frmHealthCheck"_s);
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(u"/two"_s), before + 1, 20000);
    QVERIFY(window->check()->isRunning());
    // The main window stays usable meanwhile.
    QApplication::setActiveWindow(m_window.get());
    list()->setFocus();
    list()->setCurrentIndex(list()->model()->index(2, 0));
    QTest::keyClick(list(), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(stateOnDisk(url(u"/three"_s)), State::Refused);

    window->close();
    QVERIFY(!window->check()->isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(window->check()->livePages(), 0, 10000);
}

void TestSubmissionTracking::closingMainWindowClosesCheck()
{
    m_server.holdPage(u"/one"_s);
    createWindow();
    const int before = m_server.requestCount(u"/one"_s);
    m_window->findChild<QAction *>(u"actCheckCatalogue"_s)->trigger();
    auto *window = m_window->findChild<HealthCheckWindow *>(u"frmHealthCheck"_s);
    QVERIFY(window && window->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(u"/one"_s), before + 1, 20000);

    // A check window left open would keep the program running after its main window is gone.
    m_window->close();
    QVERIFY(!window->isVisible());
    QVERIFY(!window->check()->isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(window->check()->livePages(), 0, 10000);
}

TARVELO_TEST_MAIN(TestSubmissionTracking)
#include "TestSubmissionTracking.moc"
