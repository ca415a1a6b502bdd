/*
 * Drives the real main window and looks at the pages its web views end up on. A local HTTP server
 * is set up once for all tests, while each test gets its own temporary folder with a demo page;
 * start() then writes a settings file there and opens the window on it. Page loads are
 * asynchronous, so their outcome is polled with a time limit.
 */
#include "ModalAnswerer.h"
#include "TestHttpServer.h"
#include "TestUtil.h"
#include "viewer/HtmlViewerTab.h"
#include "window/uMain.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QWebEngineView>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The field names match field_url and field_rss_url in the catalogue entry below, and the title is
// what the script test expects to find unchanged.
const QByteArray DemoPage = "<!doctype html><html><head><title>Demo</title></head><body><form>"
                            "<input name=site><input name=feed></form></body></html>";

} // namespace

// One way from a catalogue or typed address to a page: go to site, the health check, the list's
// "Открыть в HTML Form Viewer" and the viewer's own address line all open the same page, and none of
// them runs a script address.
class TestAddressResolution final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void relativeEntryOpensEverywhere();
    void typedAddressWithoutSchemeLoadsWebPage();
    void scriptAddressesNeverRun_data();
    void scriptAddressesNeverRun();

private:
    void start(const QByteArray &catalogue);
    // These helpers look widgets up by object name on each call, since each test builds a new
    // window. They need start() to have run: m_window is null before it.
    QTreeView *list() const { return m_window->findChild<QTreeView *>(u"gRSS"_s); }
    QWebEngineView *view(const QString &name) const { return m_window->findChild<QWebEngineView *>(name); }
    QWebEngineView *viewer() const { return m_window->findChild<HtmlViewerTab *>()->view(); }
    QLineEdit *edit(const QString &name) const { return m_window->findChild<QLineEdit *>(name); }
    void openInViewer(int row);

    TestHttpServer m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_window;
    QUrl m_demoUrl;
};

void TestAddressResolution::initTestCase()
{
    m_server.setPage(u"/form"_s, DemoPage);
    QVERIFY(m_server.listen());
}

void TestAddressResolution::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkdir(u"demo"_s));
    QVERIFY(TestUtil::writeFile(m_dir->filePath(u"demo/index.html"_s), DemoPage));
    // The absolute file URL that the relative address demo/index.html has to resolve to.
    m_demoUrl = QUrl::fromLocalFile(m_dir->filePath(u"demo/index.html"_s));
}

void TestAddressResolution::cleanup()
{
    // The window goes before the folder, because its settings file and demo page lie in there.
    m_window.reset();
    m_dir.reset();
}

// The catalogue text is appended after the [BLOG] keys, so it has to open with a section header of
// its own; empty text gives a file with no entries.
void TestAddressResolution::start(const QByteArray &catalogue)
{
    const QString path = m_dir->filePath(u"Tarvelo.ini"_s);
    QVERIFY(
        TestUtil::writeFile(path, "[BLOG]\nURL=http://blog.example/\nRSSURL=http://blog.example/feed\n" + catalogue));
    m_window = std::make_unique<TfrmMain>(path);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(TestUtil::waitForMainBrowser(*m_window));
}

void TestAddressResolution::openInViewer(int row)
{
    // The action takes no argument: the list's current row tells it which entry to open, so the
    // row is set first.
    list()->setCurrentIndex(list()->model()->index(row, 0));
    m_window->findChild<QAction *>(u"actOpenInHTMLViewer"_s)->trigger();
}

void TestAddressResolution::relativeEntryOpensEverywhere()
{
    start("[SITE1]\nurl=demo/index.html\nfield_url=site\nfield_rss_url=feed\n");

    // Go to site fills the file's form.
    list()->setCurrentIndex(list()->model()->index(0, 0));
    m_window->findChild<QAction *>(u"actGoToSite"_s)->trigger();
    QWebEnginePage *page = view(u"WebBrowser"_s)->page();
    QTRY_COMPARE_WITH_TIMEOUT(page->url(), m_demoUrl, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(
        TestUtil::evaluateJavaScriptSync(page, u"document.querySelector('[name=site]').value"_s).toString(),
        u"http://blog.example/"_s, 20000);
    // The bar knows the file as the entry's page.
    QVERIFY(!m_window->findChild<QWidget *>(u"lblOtherPage"_s)->isVisible());

    // The viewer opens it from the list's menu, and from its own address line.
    openInViewer(0);
    QTRY_COMPARE_WITH_TIMEOUT(viewer()->url(), m_demoUrl, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(edit(u"Edit1"_s)->text(), u"demo/index.html"_s, 20000);
    QCOMPARE(edit(u"Edit2"_s)->text(), u"site"_s);
    // Here the field shows its own name instead of the blog's address: site becomes "name = site;
    // ".
    QTRY_COMPARE_WITH_TIMEOUT(
        TestUtil::evaluateJavaScriptSync(viewer()->page(), u"document.querySelector('[name=site]').value"_s).toString(),
        u"name = site; "_s, 20000);
    // The viewer already stands on the demo page. Without leaving it first, the comparison after
    // the click would pass even if the button did nothing.
    viewer()->setUrl(QUrl(u"about:blank"_s));
    QTRY_COMPARE_WITH_TIMEOUT(viewer()->url(), QUrl(u"about:blank"_s), 20000);
    edit(u"edtURLHTML"_s)->setText(u"demo/index.html"_s);
    m_window->findChild<QPushButton *>(u"btnLoadHTML"_s)->click();
    QTRY_COMPARE_WITH_TIMEOUT(viewer()->url(), m_demoUrl, 20000);

    // The health check opens it too.
    m_window->findChild<QAction *>(u"actCheckCatalogue"_s)->trigger();
    auto *table = m_window->findChild<QTableView *>(u"tblHealthCheck"_s);
    QVERIFY(table);
    QTRY_COMPARE_WITH_TIMEOUT(table->model()->rowCount(), 1, 30000);
    bool opens = false;
    // Every column of the single row is searched, so the test doesn't depend on the order of
    // columns.
    for (int column = 0; column < table->model()->columnCount(); ++column)
        opens = opens || table->model()->index(0, column).data().toString() == u"открывается"_s;
    QVERIFY(opens);
}

void TestAddressResolution::typedAddressWithoutSchemeLoadsWebPage()
{
    start({});
    m_window->findChild<QTabWidget *>(u"PageControl"_s)->setCurrentIndex(1);
    const QString typed = u"127.0.0.1:%1/form"_s.arg(m_server.url(u"/"_s).port());
    edit(u"edtURLHTML"_s)->setText(typed);
    m_window->findChild<QPushButton *>(u"btnLoadHTML"_s)->click();
    // Edit1 shows the address as typed, still without a scheme, while the viewer's URL is the
    // complete one.
    QTRY_COMPARE_WITH_TIMEOUT(edit(u"Edit1"_s)->text(), typed, 20000);
    QCOMPARE(viewer()->url(), m_server.url(u"/form"_s));
}

// Either address would leave the title "ran" if it took effect: the first by changing the current
// page, the second by replacing it.
void TestAddressResolution::scriptAddressesNeverRun_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("javascript") << u"javascript:document.title='ran'"_s;
    QTest::newRow("data") << u"data:text/html,<title>ran</title>"_s;
}

void TestAddressResolution::scriptAddressesNeverRun()
{
    QFETCH(QString, address);
    // The javascript address contains "=" itself, but a value starts after the first "=" of its
    // line, so the address is read back whole.
    start("[SITE1]\nurl=" + address.toUtf8() + "\nfield_url=site\n");
    QWebEngineView *viewer = this->viewer();
    // A known page is loaded first, so that an address taking effect would show as a changed title
    // or URL.
    QVERIFY(TestUtil::loadSync(viewer->page(), m_server.url(u"/form"_s)));

    // From the catalogue, through the list's menu.
    openInViewer(0);
    // From the address line.
    edit(u"edtURLHTML"_s)->setText(address);
    m_window->findChild<QPushButton *>(u"btnLoadHTML"_s)->click();
    // A later load still works, and the page never ran the address.
    QTest::qWait(500);
    // Nothing signals that a load did not happen, hence the fixed wait before these checks instead
    // of polling. The title shows a script that ran, the URL a page that was replaced.
    QCOMPARE(TestUtil::evaluateJavaScriptSync(viewer->page(), u"document.title"_s).toString(), u"Demo"_s);
    QCOMPARE(viewer->url(), m_server.url(u"/form"_s));
}

// A Q_OBJECT class defined in a .cpp file needs its moc output included after the class, as below.
TARVELO_TEST_MAIN(TestAddressResolution)
#include "TestAddressResolution.moc"
