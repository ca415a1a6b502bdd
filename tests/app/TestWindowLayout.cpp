/*
 * Checks that the main window's geometry, splitter sizes and maximised state pass from one window
 * to the next, and that stored values which would put the window or a pane out of sight are not
 * taken over. Each test plays runs of the program by building one window after another in the same
 * process, with WindowLayoutMemory::settings() as the link between them. The tests of bad values
 * write into those settings directly. init() and cleanup() empty them, so no test starts with
 * another's layout.
 */
#include "TestUtil.h"
#include "window/WindowLayoutMemory.h"
#include "window/uMain.h"

#include <QDataStream>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

class TestWindowLayout final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartKeepsOwnSizeAndCentre();
    void geometryAndSplitterComeBack();
    void savedGeometryNoScreenShowsIsIgnored_data();
    void savedGeometryNoScreenShowsIsIgnored();
    void catalogueTabIsActiveAtEveryStart();
    void splitterSizesKeepEachPaneShown_data();
    void splitterSizesKeepEachPaneShown();
    void maximisedWindowComesBackMaximised_data();
    void maximisedWindowComesBackMaximised();

private:
    std::unique_ptr<TfrmMain> createWindow();

    // Owns the folder that m_path lies in, so it has to outlive the windows built on that file;
    // cleanup() drops it last.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestWindowLayout::init()
{
    WindowLayoutMemory::settings()->clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(u"Tarvelo.ini"_s);
    QVERIFY(TestUtil::writeFile(m_path, "[BLOG]\r\n[SITE1]\r\nurl=http://one.example/\r\n"));
}

void TestWindowLayout::cleanup()
{
    WindowLayoutMemory::settings()->clear();
    m_dir.reset();
}

std::unique_ptr<TfrmMain> TestWindowLayout::createWindow()
{
    return std::make_unique<TfrmMain>(m_path);
}

void TestWindowLayout::firstStartKeepsOwnSizeAndCentre()
{
    const std::unique_ptr<TfrmMain> window = createWindow();
    QCOMPARE(window->size(), QSize(895, 685));
    const QRect screen = window->screen()->availableGeometry();
    // The two pixels allow for rounding: QRect::center() gives whole pixels, and a centre that is
    // one off in both directions adds up to 1 + 1 = 2.
    QVERIFY((window->frameGeometry().center() - screen.center()).manhattanLength() <= 2);
    // The settings file beside the program is not where the layout goes.
    QVERIFY(!WindowLayoutMemory::settings()->fileName().endsWith(u"/Tarvelo.ini"_s));
}

void TestWindowLayout::geometryAndSplitterComeBack()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Small enough for the test platform's screen, large enough for the window's least size.
    const QRect geometry(screen.left() + 20, screen.top() + 30, 760, 540);
    QList<int> sizes;
    {
        // This window is gone before the next one is built, which can then know the layout only
        // from the settings.
        const std::unique_ptr<TfrmMain> window = createWindow();
        window->setGeometry(geometry);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *splitter = window->findChild<QSplitter *>(u"cxSplitter1"_s);
        // Both sizes and the handle add up to the splitter's width, so QSplitter has nothing to
        // share out and the list gets exactly 300. With a width of 760 and a handle of 5 the
        // browser gets 455. The width is the real one only because the window is already exposed.
        splitter->setSizes({300, splitter->width() - 300 - splitter->handleWidth()});
        sizes = splitter->sizes();
        QCOMPARE(sizes.first(), 300);
        QVERIFY(window->close());
    }
    const std::unique_ptr<TfrmMain> window = createWindow();
    QCOMPARE(window->geometry(), geometry);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->findChild<QSplitter *>(u"cxSplitter1"_s)->sizes(), sizes);
}

void TestWindowLayout::savedGeometryNoScreenShowsIsIgnored_data()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::addColumn<QRect>("saved");
    QTest::newRow("right of every screen") << QRect(screen.right() + 2000, screen.top() + 10, 640, 480);
    // With the screen's top at 0 the rectangle covers rows -400 to 79: its lower 80 rows are on
    // the screen, yet it has to be ignored, since nobody could reach the title bar to drag it.
    QTest::newRow("title bar above the screen") << QRect(screen.left() + 10, screen.top() - 400, 640, 480);
    // With bottom() at 599 the window would start at 594 and show only six rows.
    QTest::newRow("a sliver at the bottom") << QRect(screen.left() + 10, screen.bottom() - 5, 640, 480);
    QTest::newRow("empty") << QRect(screen.left() + 10, screen.top() + 10, 0, 0);
}

void TestWindowLayout::savedGeometryNoScreenShowsIsIgnored()
{
    QFETCH(QRect, saved);
    // Taken while the settings are still empty, so it is the geometry of a first start. The
    // temporary window is destroyed at the end of this statement, before the bad values are
    // written.
    const QRect fresh = createWindow()->geometry();
    WindowLayoutMemory::settings()->setValue(u"window/geometry"_s, saved);
    WindowLayoutMemory::settings()->setValue(u"window/maximized"_s, false);

    const std::unique_ptr<TfrmMain> window = createWindow();
    QCOMPARE(window->geometry(), fresh);
}

void TestWindowLayout::catalogueTabIsActiveAtEveryStart()
{
    {
        const std::unique_ptr<TfrmMain> window = createWindow();
        window->show();
        window->findChild<QTabWidget *>(u"PageControl"_s)->setCurrentIndex(1);
        QVERIFY(window->close());
    }
    const std::unique_ptr<TfrmMain> window = createWindow();
    QCOMPARE(window->findChild<QTabWidget *>(u"PageControl"_s)->currentWidget()->objectName(), u"tsMain"_s);
}

void TestWindowLayout::splitterSizesKeepEachPaneShown_data()
{
    QTest::addColumn<QList<int>>("saved");
    // 0x7fffffff is the largest 32-bit int, so adding the 670 of the other pane in int arithmetic
    // already overflows. The rows with a zero ask for a pane that QSplitter would show collapsed.
    QTest::newRow("huge list") << QList<int>{0x7fffffff, 670};
    QTest::newRow("both huge") << QList<int>{0x7fffffff, 0x7fffffff};
    QTest::newRow("huge browser") << QList<int>{209, 0x7fffffff};
    QTest::newRow("browser at zero") << QList<int>{600, 0};
    QTest::newRow("list at zero") << QList<int>{0, 600};
}

// The saved state is a real one with only its sizes replaced, as an edited layout.ini would hold them.
void TestWindowLayout::splitterSizesKeepEachPaneShown()
{
    QFETCH(QList<int>, saved);
    QByteArray state;
    {
        const std::unique_ptr<TfrmMain> window = createWindow();
        QByteArray real = window->findChild<QSplitter *>(u"cxSplitter1"_s)->saveState();
        QDataStream in(&real, QIODevice::ReadOnly);
        qint32 magic = 0;
        qint32 version = 0;
        QList<int> sizes;
        in >> magic >> version >> sizes;
        QCOMPARE(sizes.size(), saved.size());
        // What follows the size list is carried over unread, so the test depends only on the first
        // three fields of the state, and the splitter gets a state it accepts as its own.
        const QByteArray rest = real.sliced(in.device()->pos());
        QDataStream out(&state, QIODevice::WriteOnly);
        out << magic << version << saved;
        state += rest;
    }
    WindowLayoutMemory::settings()->setValue(u"splitters/cxSplitter1"_s, state);

    const std::unique_ptr<TfrmMain> window = createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *splitter = window->findChild<QSplitter *>(u"cxSplitter1"_s);
    // Only the least widths and the sum are checked, not exact sizes. The sum below is widened to
    // qint64 because two panes of 0x7fffffff would overflow an int, and a negative result would
    // pass as fitting.
    const QList<int> sizes = splitter->sizes();
    QCOMPARE(sizes.size(), 2);
    for (int i = 0; i < 2; ++i)
        QVERIFY2(sizes[i] >= 100, qPrintable(u"pane %1 is %2 px wide"_s.arg(i).arg(sizes[i])));
    QVERIFY(window->findChild<QWidget *>(u"WebBrowser"_s)->width() >= 100);
    // Both panes within the splitter: none reaches past the window.
    QVERIFY2(qint64(sizes[0]) + sizes[1] + splitter->handleWidth() <= splitter->width(),
             qPrintable(u"%1 + %2 in %3 px"_s.arg(sizes[0]).arg(sizes[1]).arg(splitter->width())));
}

void TestWindowLayout::maximisedWindowComesBackMaximised_data()
{
    QTest::addColumn<bool>("shownNormalFirst");
    QTest::newRow("maximised after a normal start") << true;
    QTest::newRow("maximised before it first showed") << false;
}

void TestWindowLayout::maximisedWindowComesBackMaximised()
{
    QFETCH(bool, shownNormalFirst);
    {
        const std::unique_ptr<TfrmMain> window = createWindow();
        if (shownNormalFirst) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        }
        window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The window system applies the state in its own time, so it is polled; closing earlier
        // could store a window not yet maximised.
        QTRY_VERIFY(window->isMaximized());
        QVERIFY(window->close());
    }
    const std::unique_ptr<TfrmMain> window = createWindow();
    // Asked for only once the window is shown: some window managers ignore it for a window not yet mapped.
    QVERIFY(!window->windowState().testFlag(Qt::WindowMaximized));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(window->isMaximized());

    // Un-maximised and closed: the next start is a normal window.
    window->showNormal();
    QTRY_VERIFY(!window->isMaximized());
    QVERIFY(window->close());
    QVERIFY(!createWindow()->windowState().testFlag(Qt::WindowMaximized));
}

TARVELO_TEST_MAIN(TestWindowLayout)
#include "TestWindowLayout.moc"
