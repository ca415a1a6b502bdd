/*
 * Puts the health, listing and feed check windows through the same three situations: exporting an
 * empty table, failing to write the export, and being closed with Esc in the middle of a check.
 * makeWindow turns a Check from the data row into a Window record, so the test bodies need to know
 * only the object names and the running probe. The status export has no such window and joins the
 * refused write alone, as an empty optional. A local server with one held page keeps a check
 * running until the test ends it.
 */
#include "AgregatorList.h"
#include "FeedCheck.h"
#include "HealthCheck.h"
#include "ModalAnswerer.h"
#include "SubmissionStatusStore.h"
#include "TestHttpServer.h"
#include "TestUtil.h"
#include "checks/FeedCheckWindow.h"
#include "checks/HealthCheckWindow.h"
#include "checks/ListingCheckWindow.h"
#include "status/StatusExportCommand.h"
#include "widgets/FileDialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

enum class Check { Health, Listing, Feed };

// One check's window, with what tells it from the others.
struct Window
{
    // Owns the window through the shared base class; a test that needs the concrete type casts
    // back by the same Check.
    std::unique_ptr<CheckWindow> widget;
    // This name and the two after it are object names, to be looked up with findChild below the
    // widget.
    QString exportButton;
    QString cancelButton;
    QString summary;
    // Asks the engine through a raw pointer taken from the window, so call it only while widget is
    // alive.
    std::function<bool()> running;
};

Window makeWindow(Check check)
{
    switch (check) {
    case Check::Health: {
        auto window = std::make_unique<HealthCheckWindow>();
        // Taken before the return statement: its first initializer moves the window away, and the
        // pointer is null by the time the lambda is made.
        HealthCheck *engine = window->check();
        return {std::move(window), u"btnExportCsv"_s, u"btnCancelCheck"_s, u"lblHealthCheck"_s,
                [engine] { return engine->isRunning(); }};
    }
    case Check::Listing: {
        auto window = std::make_unique<ListingCheckWindow>(nullptr);
        ListingCheck *engine = window->check();
        return {std::move(window), u"btnExportListingCsv"_s, u"btnCancelListingCheck"_s, u"lblListingCheck"_s,
                [engine] { return engine->isRunning(); }};
    }
    case Check::Feed: {
        auto window = std::make_unique<FeedCheckWindow>();
        FeedCheck *engine = window->check();
        return {std::move(window), u"btnExportFeedCsv"_s, u"btnCancelFeedCheck"_s, u"lblFeedCheck"_s,
                [engine] { return engine->isRunning(); }};
    }
    }
    // Reached only by a value outside the enumeration; the record then has no widget.
    return {};
}

} // namespace

// The frame every check's results window shares, and the one export flow every CSV export takes.
class TestCheckWindow final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void emptyTableExportsItsHeader_data();
    void emptyTableExportsItsHeader();
    void refusedExportIsReportedOnce_data();
    void refusedExportIsReportedOnce();
    void escapeClosesAndCancels_data();
    void escapeClosesAndCancels();

private:
    TestHttpServer m_server;
};

void TestCheckWindow::initTestCase()
{
    QVERIFY(m_server.listen());
    m_server.setPage(u"/held"_s, "<!doctype html><p>held</p>");
    // Requests for the page are still counted but get no answer, which leaves a check waiting for
    // as long as a test needs.
    m_server.holdPage(u"/held"_s);
}

void TestCheckWindow::cleanup()
{
    // The name is kept in the dialog class and not in a test, so one that was set but not taken
    // would reach the next test's export.
    FileDialog::setNextFileName({});
}

void TestCheckWindow::emptyTableExportsItsHeader_data()
{
    QTest::addColumn<Check>("check");
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("health") << Check::Health
                            << QByteArray("\"№\",\"Адрес\",\"Название\",\"Результат\",\"Отсутствующие поля\"\r\n");
    QTest::newRow("listing") << Check::Listing
                             << QByteArray(
                                    "\"№\",\"Адрес\",\"Название\",\"Страница с публикациями\",\"Результат\"\r\n");
    // The feed check's table has a single column, so its header is one name.
    QTest::newRow("feed") << Check::Feed << QByteArray("\"Результат\"\r\n");
}

// Before any run the table is empty: its export is the header alone, and the window says where it went.
void TestCheckWindow::emptyTableExportsItsHeader()
{
    QFETCH(Check, check);
    QFETCH(QByteArray, header);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"table.csv"_s);
    ModalAnswerer answerer;
    Window window = makeWindow(check);
    FileDialog::setNextFileName(path);
    window.widget->findChild<QPushButton *>(window.exportButton)->click();
    // A successful export shows no box; the summary label alone reports it.
    QVERIFY(answerer.shown.isEmpty());
    // The file starts with the UTF-8 byte order mark, and the header line ends in CR LF even with
    // no rows after it.
    QCOMPARE(TestUtil::readFile(path), "\xEF\xBB\xBF" + header);
    QCOMPARE(window.widget->findChild<QLabel *>(window.summary)->text(),
             u"Таблица сохранена в %1"_s.arg(QDir::toNativeSeparators(path)));
}

void TestCheckWindow::refusedExportIsReportedOnce_data()
{
    // An empty value stands for the status export, which is started from a menu action and not
    // from a check window.
    QTest::addColumn<std::optional<Check>>("check");
    QTest::newRow("health") << std::optional(Check::Health);
    QTest::newRow("listing") << std::optional(Check::Listing);
    QTest::newRow("feed") << std::optional(Check::Feed);
    QTest::newRow("statuses") << std::optional<Check>();
}

// Every export reports a refused write alike: one warning, the file on the first line and the system's
// reason on the next, and nothing that claims the table was saved.
void TestCheckWindow::refusedExportIsReportedOnce()
{
    QFETCH(std::optional<Check>, check);
    QTemporaryDir dir;
    // A folder stands where the file would go.
    const QString path = dir.filePath(u"taken.csv"_s);
    // Opening a folder for writing fails whatever the permissions, so the refusal does not depend
    // on who runs the test.
    QVERIFY(QDir().mkpath(path));
    ModalAnswerer answerer;
    FileDialog::setNextFileName(path);
    // Receives the text of the place where a success would be announced: the summary label or the
    // status bar. It is copied out because the widgets end with their branch.
    QString claimed;
    if (check) {
        Window window = makeWindow(*check);
        window.widget->findChild<QPushButton *>(window.exportButton)->click();
        claimed = window.widget->findChild<QLabel *>(window.summary)->text();
    } else {
        // A bare window, a menu, a store and an empty catalogue are all the command needs; its
        // action is then found among the window's descendants.
        QMainWindow main;
        QMenu menu;
        SubmissionStatusStore store(dir.filePath(u"Tarvelo.status.json"_s));
        const AgregatorList catalogue;
        new StatusExportCommand(&menu, &store, catalogue, main.statusBar(), &main);
        main.findChild<QAction *>(u"actExportStatuses"_s)->trigger();
        claimed = main.statusBar()->currentMessage();
    }
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().icon, QMessageBox::Warning);
    const QStringList lines = answerer.shown.first().text.split(u'\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.first(), u"Не удалось записать %1"_s.arg(QDir::toNativeSeparators(path)));
    QVERIFY(!lines.last().trimmed().isEmpty());
    // The stem is enough to catch the success message: "Таблица сохранена в ..." contains it.
    QVERIFY2(!claimed.contains(u"сохранен"_s), qPrintable(claimed));
}

void TestCheckWindow::escapeClosesAndCancels_data()
{
    QTest::addColumn<Check>("check");
    QTest::newRow("health") << Check::Health;
    QTest::newRow("listing") << Check::Listing;
    QTest::newRow("feed") << Check::Feed;
}

// Each window runs its check against a page that never answers; Esc closes it and cancels the check.
void TestCheckWindow::escapeClosesAndCancels()
{
    QFETCH(Check, check);
    const QString held = m_server.url(u"/held"_s).toString();
    // The server and its counter last for all rows, so a new request shows only as growth over
    // this value.
    const int before = m_server.requestCount(u"/held"_s);
    Window window = makeWindow(check);
    TRSSAgregator entry;
    // Both addresses lead to the held page, so the check waits whichever of them it loads.
    entry.url = held;
    entry.listing_url = held;
    // The three start functions take different arguments and are called on the concrete types. The
    // casts hold because makeWindow built the window from the same value.
    switch (check) {
    case Check::Health:
        static_cast<HealthCheckWindow *>(window.widget.get())->start(AgregatorList({entry}));
        break;
    case Check::Listing:
        static_cast<ListingCheckWindow *>(window.widget.get())->start({entry}, {}, BlogProfile());
        break;
    case Check::Feed:
        static_cast<FeedCheckWindow *>(window.widget.get())->start({held, held, u"Blog"_s, {}});
        break;
    }
    QVERIFY(window.widget->isVisible());
    // Only once the request has arrived is the check surely under way; pressing Esc earlier could
    // prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(m_server.requestCount(u"/held"_s) > before, 20000);
    QVERIFY(window.running());
    QVERIFY(window.widget->findChild<QPushButton *>(window.cancelButton)->isEnabled());

    // The window has to be active before the key press, as it would be for a user.
    QApplication::setActiveWindow(window.widget.get());
    QVERIFY(QTest::qWaitForWindowActive(window.widget.get()));
    // The key goes to the table, so the window has to react to Esc while the focus is on a child.
    QTest::keyClick(window.widget->findChild<QTableView *>(), Qt::Key_Escape);
    QVERIFY(!window.widget->isVisible());
    // The window is hidden but still owned by the record, so its engine can be asked whether the
    // check has stopped.
    QVERIFY(!window.running());
}

TARVELO_TEST_MAIN(TestCheckWindow)
#include "TestCheckWindow.moc"
