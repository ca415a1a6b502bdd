#include "FillCommands.h"
#include "ModalAnswerer.h"
#include "TestHttpServer.h"
#include "TestUtil.h"
#include "window/uMain.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QWebEngineView>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One field for each entry, so the field that gets the address shows which entry was used.
const QByteArray FormPage = "<!doctype html><html><body><form>"
                            "<input name=one_url><input name=two_url>"
                            "</form></body></html>";

} // namespace

// The window's keyboard paths: every command a mouse user has, a keyboard user reaches too.
class TestKeyboard final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startupFocusesListWithFirstRowCurrent();
    void enterOnRowLoadsAndFillsPage();
    void ctrlReturnFillsForm();
    void ctrlSSavesProfileFromEitherTab();
    void f5RefreshesListOnCatalogueTabOnly();
    void tooltipsShowShortcuts_data();
    void tooltipsShowShortcuts();
    void tabLeavesMemo1();
    void enterInViewerAddressLoadsPage();
    void altDTogglesPickingOnALatinLayout();
    void focusFrameShows_data();
    void focusFrameShows();

private:
    void createWindow();
    QTreeView *list() const { return m_window->findChild<QTreeView *>(u"gRSS"_s); }
    QWebEngineView *browser() const { return m_window->findChild<QWebEngineView *>(u"WebBrowser"_s); }
    QString pageValues();
    // The key goes to the focused widget, as from a real keyboard, so a test fails if the focus is
    // in the wrong place. Some widget must have the focus, which is why createWindow() waits for
    // activation.
    void press(QKeyCombination key)
    {
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    }

    TestHttpServer m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    // The window keeps using this file, so tests can change it behind the window's back or read
    // what was saved.
    QString m_path;
    std::unique_ptr<TfrmMain> m_window;
};

// Both addresses serve the same form, so the two differ only in the address and in the field the
// entry names.
void TestKeyboard::initTestCase()
{
    QVERIFY(m_server.listen());
    m_server.setPage(u"/one"_s, FormPage);
    m_server.setPage(u"/two"_s, FormPage);
}

void TestKeyboard::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(u"Tarvelo.ini"_s);
}

// The window is closed while its catalogue file still exists.
void TestKeyboard::cleanup()
{
    m_window.reset();
    m_dir.reset();
}

void TestKeyboard::createWindow()
{
    QVERIFY(TestUtil::writeFile(m_path,
                                "[BLOG]\r\nURL=http://blog.example/\r\nTITLE=Notes\r\n"
                                "[SITE1]\r\nurl="
                                    + m_server.url(u"/one"_s).toString().toUtf8()
                                    + "\r\nfield_url=one_url\r\n"
                                      "[SITE2]\r\nurl="
                                    + m_server.url(u"/two"_s).toString().toUtf8() + "\r\nfield_url=two_url\r\n"));
    m_window = std::make_unique<TfrmMain>(m_path);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(TestUtil::waitForMainBrowser(*m_window));
}

QString TestKeyboard::pageValues()
{
    return TestUtil::evaluateJavaScriptSync(browser()->page(),
                                            u"Array.prototype.map.call(document.querySelectorAll('input'),"
                                            u" function (e) { return e.name + '=' + e.value; }).join(' ')"_s)
        .toString();
}

// No focus is set here, since the start-up state itself is under test. Current and selected are
// separate states in Qt, so both are checked, along with the entry the window derives from them.
void TestKeyboard::startupFocusesListWithFirstRowCurrent()
{
    createWindow();
    QCOMPARE(QApplication::focusWidget(), list());
    QCOMPARE(list()->currentIndex().row(), 0);
    QVERIFY(list()->selectionModel()->isRowSelected(0));
    QCOMPARE(m_window->selectedAgregator()->field_url, u"one_url"_s);
}

// Relies on the start-up focus: Down moves from row 0 to row 1, and Return goes to that site, so
// two_url is the one filled.
void TestKeyboard::enterOnRowLoadsAndFillsPage()
{
    createWindow();
    QSignalSpy filled(m_window->findChild<FillCommands *>(), &FillCommands::filled);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    QVERIFY(filled.wait(20000));
    QCOMPARE(browser()->url(), m_server.url(u"/two"_s));
    QCOMPARE(pageValues(), u"one_url= two_url=http://blog.example/"_s);
}

void TestKeyboard::enterInViewerAddressLoadsPage()
{
    createWindow();
    // The address line cannot take the focus while its tab is hidden, so the tab is switched
    // first.
    m_window->findChild<QTabWidget *>(u"PageControl"_s)->setCurrentIndex(1);
    auto *address = m_window->findChild<QLineEdit *>(u"edtURLHTML"_s);
    address->setFocus();
    address->setText(m_server.url(u"/two"_s).toString());
    auto *viewer = m_window->findChild<QWebEngineView *>(u"WB_HTML"_s);
    QSignalSpy loaded(viewer->page(), &QWebEnginePage::loadFinished);
    press(Qt::Key_Return);
    QVERIFY(loaded.wait(20000));
    QCOMPARE(viewer->url(), m_server.url(u"/two"_s));
}

// The focus is in a line edit, where keys would normally be typed. The shortcut is pressed twice
// to see the button go off and come back on.
void TestKeyboard::altDTogglesPickingOnALatinLayout()
{
    createWindow();
    m_window->findChild<QTabWidget *>(u"PageControl"_s)->setCurrentIndex(1);
    auto *toggle = m_window->findChild<QPushButton *>(u"btnPickFields"_s);
    m_window->findChild<QLineEdit *>(u"edtURLHTML"_s)->setFocus();
    QVERIFY(toggle->isChecked());
    // The key of the underlined В, as a Latin layout gives it.
    press(QKeyCombination(Qt::AltModifier, Qt::Key_D));
    QTRY_VERIFY(!toggle->isChecked());
    press(QKeyCombination(Qt::AltModifier, Qt::Key_D));
    QTRY_VERIFY(toggle->isChecked());
}

// The page is loaded directly, and the entry is the first row, current since start-up. The focus
// is in an edit, so the shortcut must work away from the list.
void TestKeyboard::ctrlReturnFillsForm()
{
    createWindow();
    QVERIFY(TestUtil::loadSync(browser()->page(), m_server.url(u"/one"_s)));
    QSignalSpy filled(m_window->findChild<FillCommands *>(), &FillCommands::filled);
    m_window->findChild<QLineEdit *>(u"edtURL"_s)->setFocus();
    press(Qt::CTRL | Qt::Key_Return);
    QVERIFY(filled.wait(20000));
    QCOMPARE(pageValues(), u"one_url=http://blog.example/ two_url="_s);
}

// The second save happens with the focus on the other tab, and the title is changed in between, so
// the file can tell the two saves apart. It is read right after the key, so the save must be done
// by then.
void TestKeyboard::ctrlSSavesProfileFromEitherTab()
{
    createWindow();
    auto *title = m_window->findChild<QLineEdit *>(u"edtTitle"_s);
    title->setText(u"Первое"_s);
    title->setFocus();
    press(Qt::CTRL | Qt::Key_S);
    QVERIFY(TestUtil::readFile(m_path).contains("TITLE=Первое\r\n"));

    title->setText(u"Второе"_s);
    m_window->findChild<QTabWidget *>(u"PageControl"_s)->setCurrentIndex(1);
    m_window->findChild<QPlainTextEdit *>(u"Memo1"_s)->setFocus();
    press(Qt::CTRL | Qt::Key_S);
    QVERIFY(TestUtil::readFile(m_path).contains("TITLE=Второе\r\n"));
}

// The file is cut down to one entry after the window has read two. The row count then tells
// whether a refresh took place: 2 means not, 1 means it did.
void TestKeyboard::f5RefreshesListOnCatalogueTabOnly()
{
    createWindow();
    QVERIFY(TestUtil::writeFile(m_path, "[BLOG]\r\n[SITE7]\r\nurl=http://seven.example/\r\n"));
    auto *pages = m_window->findChild<QTabWidget *>(u"PageControl"_s);
    pages->setCurrentIndex(1);
    m_window->findChild<QLineEdit *>(u"edtURLHTML"_s)->setFocus();
    press(Qt::Key_F5);
    QCOMPARE(list()->model()->rowCount(), 2);

    pages->setCurrentIndex(0);
    list()->setFocus();
    // Catches a dialog the refresh might raise, which would otherwise block the test.
    ModalAnswerer answerer;
    press(Qt::Key_F5);
    QVERIFY(answerer.shown.isEmpty());
    QCOMPARE(list()->model()->rowCount(), 1);
    QCOMPARE(list()->model()->index(0, 0).data().toString(), u"http://seven.example/"_s);
}

// The key in brackets is part of the expected text, so changing a shortcut means changing its row
// here.
void TestKeyboard::tooltipsShowShortcuts_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("save") << u"btnSave"_s << u"Сохранить данные об RSS (Ctrl+S)"_s;
    QTest::newRow("refresh") << u"btnRefresh"_s << u"Обновить список из INI (F5)"_s;
    QTest::newRow("fill") << u"btnFill"_s << u"Заполнить форму (Ctrl+Return)"_s;
}

void TestKeyboard::tooltipsShowShortcuts()
{
    QFETCH(QString, button);
    QFETCH(QString, tooltip);
    createWindow();
    QCOMPARE(m_window->findChild<QPushButton *>(button)->toolTip(), tooltip);
}

// A plain text edit takes Tab as a character by default, which would trap a keyboard user. Here
// Tab must move on, and the empty text shows that no tab was typed.
void TestKeyboard::tabLeavesMemo1()
{
    createWindow();
    m_window->findChild<QTabWidget *>(u"PageControl"_s)->setCurrentIndex(1);
    auto *memo = m_window->findChild<QPlainTextEdit *>(u"Memo1"_s);
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    press(Qt::Key_Tab);
    QVERIFY(!memo->hasFocus());
    QCOMPARE(memo->toPlainText(), QString());
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so it is sent in that form.
    press(Qt::SHIFT | Qt::Key_Backtab);
    QVERIFY(memo->hasFocus());
}

void TestKeyboard::focusFrameShows_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("list") << u"gRSS"_s;
    QTest::newRow("glyph button") << u"SpeedButton1"_s;
    QTest::newRow("push button") << u"btnSave"_s;
    QTest::newRow("browser bar button") << u"btnReloadStop"_s;
    // The name Qt itself gives to the tab bar inside a QTabWidget.
    QTest::newRow("tabs") << u"qt_tabwidget_tabbar"_s;
    QTest::newRow("search line") << u"edtSearch"_s;
}

// Compares pictures of the control without and with the focus. Any visible difference passes, so
// the test does not depend on how the frame is drawn.
void TestKeyboard::focusFrameShows()
{
    QFETCH(QString, control);
    createWindow();
    auto *widget = m_window->findChild<QWidget *>(control);
    QVERIFY(widget);
    // A mouse user's focus counts too: no Tab key press has come before.
    m_window->findChild<QLineEdit *>(u"edtURL"_s)->setFocus();
    QTRY_VERIFY(!widget->hasFocus());
    // The control's rectangle in window coordinates, so the picture shows it as painted within the
    // window, background included.
    const QRect area(widget->mapTo(m_window.get(), QPoint(0, 0)), widget->size());
    const QImage unfocused = m_window->grab(area).toImage();
    widget->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(widget->hasFocus());
    // The picture is taken again on every try, which gives a delayed repaint time to show.
    QTRY_VERIFY(m_window->grab(area).toImage() != unfocused);
}

TARVELO_TEST_MAIN(TestKeyboard)
#include "TestKeyboard.moc"
