#include "TestUtil.h"
#include "WindowLayoutMemory.h"
#include "uMain.h"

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

private:
    std::unique_ptr<TfrmMain> createWindow();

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
        const std::unique_ptr<TfrmMain> window = createWindow();
        window->setGeometry(geometry);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *splitter = window->findChild<QSplitter *>(u"cxSplitter1"_s);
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
    QTest::newRow("title bar above the screen") << QRect(screen.left() + 10, screen.top() - 400, 640, 480);
    QTest::newRow("a sliver at the bottom") << QRect(screen.left() + 10, screen.bottom() - 5, 640, 480);
    QTest::newRow("empty") << QRect(screen.left() + 10, screen.top() + 10, 0, 0);
}

void TestWindowLayout::savedGeometryNoScreenShowsIsIgnored()
{
    QFETCH(QRect, saved);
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

TARVELO_TEST_MAIN(TestWindowLayout)
#include "TestWindowLayout.moc"
