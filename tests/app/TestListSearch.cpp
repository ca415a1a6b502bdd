/*
 * Checks the search box over the catalogue list on two levels: the row lookup by itself, and the
 * box inside a real main window. The lookup runs as a table of cases, each against a plain string
 * model and again against the list's own model. The window tests write a small ini file, open the
 * window on it, send key events to the box and read back the current row, the focus and the
 * accessible description. Each test makes its own temporary directory ahead of the window, so that
 * the window is destroyed while its files still exist.
 */
#include "FillCommands.h"
#include "TestHttpServer.h"
#include "TestUtil.h"
#include "catalogue/AgregatorListModel.h"
#include "catalogue/ListSearch.h"
#include "window/uMain.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QWebEngineView>

#include <memory>

using namespace Qt::StringLiterals;

class TestListSearch final : public QObject
{
    Q_OBJECT

private slots:
    void findRow_data();
    void findRow();
    void typingMovesCurrentRowWithoutReordering();
    void enterOpensFoundEntry();
    void findKeyReachesSearchOnItsTabOnly();
    void namesShownAndSearched();

private:
    std::unique_ptr<TfrmMain> createWindow(QTemporaryDir &dir, const QStringList &urls);
};

// Each case gives the text, the row to start from, the direction and the row expected, with -1 for
// no match.
void TestListSearch::findRow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("row");
    // Rows: 0 alpha.example/add, 1 beta.example, 2 ALPHA.org/submit, 3 gamma.example
    QTest::newRow("first match from the top") << u"alpha"_s << 0 << true << 0;
    // The start row is itself a candidate. Typing relies on this: a row that still matches the
    // longer text stays current.
    QTest::newRow("the current row counts") << u"beta"_s << 1 << true << 1;
    QTest::newRow("next after the current") << u"alpha"_s << 1 << true << 2;
    QTest::newRow("case does not matter") << u"Alpha.ORG"_s << 0 << true << 2;
    // Starting at row 2, the search tries rows 2 and 3, goes round to 0 and ends at 1.
    QTest::newRow("wraps round at the end") << u"beta"_s << 2 << true << 1;
    // Row 2 is ALPHA.org and has no "example" in it, so the step back lands on row 1.
    QTest::newRow("backwards") << u"example"_s << 2 << false << 1;
    QTest::newRow("backwards wraps round") << u"gamma"_s << 0 << false << 3;
    QTest::newRow("inside the address") << u"/sub"_s << 0 << true << 2;
    QTest::newRow("no match") << u"delta"_s << 0 << true << -1;
    QTest::newRow("empty text matches nothing") << QString() << 0 << true << -1;
}

void TestListSearch::findRow()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(bool, forward);
    QFETCH(int, row);
    // The last url has no scheme, so the lookup can't count on one being there.
    const QStringListModel model(
        {u"http://alpha.example/add"_s, u"http://beta.example/"_s, u"http://ALPHA.org/submit"_s, u"gamma.example"_s});
    QCOMPARE(ListSearch::findRow(model, text, from, forward), row);
    // The list's own rows are searched through their text at once.
    AgregatorListModel rows;
    rows.setUrls(model.stringList());
    QCOMPARE(ListSearch::findRow(rows, text, from, forward), row);
}

// Writes one [SITEn] section per url, numbered from 1, and opens a shown, active window on the
// file. Failure is reported as null, since QVERIFY can't be used in a function that returns a
// value; callers check the pointer. The caller's `dir` must outlive the window.
std::unique_ptr<TfrmMain> TestListSearch::createWindow(QTemporaryDir &dir, const QStringList &urls)
{
    QByteArray ini = "[BLOG]\r\nURL=http://blog.example/\r\n";
    for (int i = 0; i < urls.size(); ++i)
        ini += "[SITE" + QByteArray::number(i + 1) + "]\r\nurl=" + urls[i].toUtf8() + "\r\nfield_url=u\r\n";
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    if (!TestUtil::writeFile(path, ini))
        return nullptr;
    auto window = std::make_unique<TfrmMain>(path);
    window->show();
    window->activateWindow();
    // Focus checks such as hasFocus() need an active window, so being exposed is not enough here.
    if (!QTest::qWaitForWindowActive(window.get()) || !TestUtil::waitForMainBrowser(*window))
        return nullptr;
    return window;
}

void TestListSearch::typingMovesCurrentRowWithoutReordering()
{
    QTemporaryDir dir;
    const QStringList urls{u"http://zeta.example/add"_s, u"http://news.example/rss"_s, u"http://alpha.example/"_s,
                           u"http://more-news.example/"_s};
    const std::unique_ptr<TfrmMain> window = createWindow(dir, urls);
    QVERIFY(window);
    auto *list = window->findChild<QTreeView *>(u"gRSS"_s);
    auto *search = window->findChild<QLineEdit *>(u"edtSearch"_s);
    QCOMPARE(search->placeholderText(), u"Поиск"_s);
    // Reads the texts in the order shown, to prove that searching moves the current row and sorts
    // or hides nothing.
    const auto rows = [list] {
        QStringList shown;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            shown.append(list->model()->index(row, 0).data().toString());
        return shown;
    };

    search->setFocus();
    QTest::keyClicks(search, u"ne"_s);
    QCOMPARE(list->currentIndex().row(), 1);
    QTest::keyClicks(search, u"ws"_s); // still matches: the row stays
    QCOMPARE(list->currentIndex().row(), 1);
    // Down looks for the next match after the current row: row 2 has no "news", so it goes from 1
    // to 3, and the next press wraps round to 1.
    QTest::keyClick(search, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 3);
    QTest::keyClick(search, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 1);
    // Up from row 1 finds nothing in row 0 and wraps round backwards to row 3.
    QTest::keyClick(search, Qt::Key_Up);
    QCOMPARE(list->currentIndex().row(), 3);
    QCOMPARE(window->selectedAgregator()->url, urls[3]);

    // The text is now "newsxyz". A miss leaves the current row where it was and tells of it
    // through the accessible description.
    QTest::keyClicks(search, u"xyz"_s);
    QCOMPARE(list->currentIndex().row(), 3);
    QCOMPARE(search->accessibleDescription(), u"Не найдено"_s);

    search->clear();
    QTest::keyClicks(search, u"ALPHA"_s);
    QCOMPARE(list->currentIndex().row(), 2);
    // The next match must take the "not found" description away again.
    QCOMPARE(search->accessibleDescription(), QString());
    QCOMPARE(rows(), urls);

    // Escape empties the box and hands the keyboard to the list, with the found row still current.
    QTest::keyClick(search, Qt::Key_Escape);
    QCOMPARE(search->text(), QString());
    QVERIFY(list->hasFocus());
    QCOMPARE(list->currentIndex().row(), 2);
    for (int row = 0; row < urls.size(); ++row)
        QCOMPARE(TestUtil::shownText(list->model()->index(row, 0).data(Qt::ToolTipRole).toString()), urls[row]);
}

// An entry with a name shows the name instead of its url, yet must be found by either; one without
// a name shows its url.
void TestListSearch::namesShownAndSearched()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    QVERIFY(TestUtil::writeFile(path,
                                "[BLOG]\r\nURL=http://blog.example/\r\n"
                                "[SITE1]\r\nurl=http://zeta.example/add\r\nname=Лента Зета\r\n"
                                "[SITE2]\r\nurl=http://news.example/rss\r\n"
                                "[SITE3]\r\nurl=http://alpha.example/\r\nname=Каталог новостей\r\n"));
    TfrmMain window(path);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(TestUtil::waitForMainBrowser(window));
    auto *list = window.findChild<QTreeView *>(u"gRSS"_s);
    auto *search = window.findChild<QLineEdit *>(u"edtSearch"_s);
    const QAbstractItemModel *model = list->model();
    QCOMPARE(model->index(0, 0).data().toString(), u"Лента Зета"_s);
    QCOMPARE(model->index(1, 0).data().toString(), u"http://news.example/rss"_s);
    QCOMPARE(model->index(2, 0).data().toString(), u"Каталог новостей"_s);
    // The tooltip gives the address behind the name.
    QVERIFY(model->index(2, 0).data(Qt::ToolTipRole).toString().contains(u"http://alpha.example/"_s));

    // QTest's key clicks know Latin letters only: Cyrillic text comes as one key event carrying it.
    const auto type = [search](const QString &text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(search, &press);
    };
    // A name is found, and so is the address behind a name.
    type(u"новост"_s);
    QCOMPARE(list->currentIndex().row(), 2);
    QCOMPARE(window.selectedAgregator()->url, u"http://alpha.example/"_s);
    search->clear();
    QTest::keyClicks(search, u"zeta.example"_s);
    QCOMPARE(list->currentIndex().row(), 0);
    // A row without a name is found by its address as before.
    search->clear();
    QTest::keyClicks(search, u"news.example"_s);
    QCOMPARE(list->currentIndex().row(), 1);
    search->clear();
    // Lower case typed against "Лента Зета" shows that case is ignored for Cyrillic too.
    type(u"лента з"_s);
    QCOMPARE(list->currentIndex().row(), 0);
    QTest::keyClicks(search, u"x"_s);
    QCOMPARE(search->accessibleDescription(), u"Не найдено"_s);
}

void TestListSearch::enterOpensFoundEntry()
{
    TestHttpServer server;
    QVERIFY(server.listen());
    server.setPage(u"/one"_s, "<form><input name=u></form>");
    server.setPage(u"/two"_s, "<form><input name=u></form>");
    QTemporaryDir dir;
    const std::unique_ptr<TfrmMain> window
        = createWindow(dir, {server.url(u"/one"_s).toString(), server.url(u"/two"_s).toString()});
    QVERIFY(window);
    auto *search = window->findChild<QLineEdit *>(u"edtSearch"_s);
    // The spy is connected before Enter is pressed, so the signal can't be missed. It serves the
    // second half as well, where no further signal may come.
    QSignalSpy filled(window->findChild<FillCommands *>(), &FillCommands::filled);

    search->setFocus();
    QTest::keyClicks(search, u"two"_s);
    QTest::keyClick(search, Qt::Key_Return);
    QVERIFY(filled.wait(20000));
    QCOMPARE(window->findChild<QWebEngineView *>(u"WebBrowser"_s)->url(), server.url(u"/two"_s));

    // With no match Enter opens nothing, not even the row that stays current.
    QTest::keyClicks(search, u"nowhere"_s);
    QTest::keyClick(search, Qt::Key_Return);
    // The wait has to outlast FillCommands::SettleMs, with a margin, or a fill started by mistake
    // could come too late to be seen.
    QVERIFY(!filled.wait(FillCommands::SettleMs + 1500));
}

void TestListSearch::findKeyReachesSearchOnItsTabOnly()
{
    QTemporaryDir dir;
    const std::unique_ptr<TfrmMain> window = createWindow(dir, {u"http://one.example/"_s});
    QVERIFY(window);
    auto *search = window->findChild<QLineEdit *>(u"edtSearch"_s);
    auto *blogUrl = window->findChild<QLineEdit *>(u"edtURL"_s);
    QTest::keyClicks(search, u"one"_s);

    blogUrl->setFocus();
    QTRY_VERIFY(blogUrl->hasFocus());
    // Ctrl+F is pressed while another field of the same tab has the keyboard; it must move the
    // focus and leave that field's text alone.
    QTest::keyClick(blogUrl, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(search->hasFocus());
    // What was searched for last is selected, so typing starts a new search.
    QCOMPARE(search->selectedText(), u"one"_s);
    QCOMPARE(blogUrl->text(), u"http://blog.example/"_s);

    // On the second tab the same key must not pull the focus to a box that isn't in view.
    window->findChild<QTabWidget *>(u"PageControl"_s)->setCurrentIndex(1);
    auto *inspectorUrl = window->findChild<QLineEdit *>(u"edtURLHTML"_s);
    inspectorUrl->setFocus();
    QTRY_VERIFY(inspectorUrl->hasFocus());
    QTest::keyClick(inspectorUrl, Qt::Key_F, Qt::ControlModifier);
    // Time for a wrong change of focus to happen before the check that nothing moved.
    QTest::qWait(100);
    QVERIFY(inspectorUrl->hasFocus());
}

TARVELO_TEST_MAIN(TestListSearch)
#include "TestListSearch.moc"
