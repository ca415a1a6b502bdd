#include "CrashReporter.h"
#include "FieldPicker.h"
#include "FillCommands.h"
#include "IniFile.h"
#include "ModalAnswerer.h"
#include "SampleData.h"
#include "TestHttpServer.h"
#include "TestUtil.h"
#include "catalogue/AgregatorListModel.h"
#include "viewer/HtmlViewerTab.h"
#include "window/uMain.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QWebEngineView>

#include <memory>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// A submission form with its fields at fixed places, so clicks at known points land on known fields.
const QByteArray FormPage = R"(<!doctype html><html><head><title> Каталог  блогов </title></head>
<body style="margin:0"><form>
<input name=blog_address style="position:absolute;left:10px;top:10px;width:160px;height:24px">
<input name=feed_address style="position:absolute;left:10px;top:50px;width:160px;height:24px">
<input id=feed_title style="position:absolute;left:10px;top:90px;width:160px;height:24px">
<textarea name=about style="position:absolute;left:10px;top:130px;width:160px;height:40px"></textarea>
<input name=tags style="position:absolute;left:10px;top:190px;width:160px;height:24px">
<input name=mail type=email style="position:absolute;left:10px;top:230px;width:160px;height:24px">
</form></body></html>)";

// Widget coordinates inside the fields of FormPage, and they have to move with its styles. Each
// field spans x from 10 to 170, so 90 is its middle. The inputs are 24 high, which puts the first
// at 10 + 12 = 22; the textarea is 40 high from 130, hence 150.
const QPoint BlogAddress(90, 22);
const QPoint FeedAddress(90, 62);
const QPoint FeedTitle(90, 102);
const QPoint About(90, 150);
const QPoint Tags(90, 202);
const QPoint Mail(90, 242);

// Row 0 of the list is SITE1 and row 1 is SITE7. The gap in the numbers matters: a new entry is
// expected as SITE8, one past the highest, and not as SITE2. The hand-written comment and the CRLF
// line ends are there to show that edits leave the rest of the file as it was.
const QByteArray Settings = SampleData::blogSection()
    + "; hand-written comment\r\n"
      "[SITE1]\r\nurl=http://one.example/add\r\nfield_url=u\r\n"
      "[SITE7]\r\nurl=http://seven.example/add\r\nfield_url=site\r\nkey_delimiter=;\r\n";

const QStringList FieldEdits = {u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"Edit5"_s, u"Edit6"_s, u"Edit7"_s};

} // namespace

// Qt Test runs each private slot as a test, once for each row that the slot of the same name with
// "_data" adds. init() and cleanup() run around every such row, so rows do not see each other's
// file or window.
class TestCatalogueEditing final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pickFillsFocusedEditAndMovesOn();
    void pickSkipsFilledEdits();
    void pickOfFieldRenamedAfterHoverTakesNewName();
    void guessFillsOnlyEmptyEdits();
    void guessOffersReplacingRenamedFields_data();
    void guessOffersReplacingRenamedFields();
    void repickingMappedFieldMakesItsEditCurrent();
    void pickToggleLetsClicksReachPage();
    void addAppendsSectionAndFocusesRow();
    void addGeneratesWhenMemoIsEmpty();
    void addKeepsBlanksOfDelimiter();
    void addSameUrlAsksToUpdate_data();
    void addSameUrlAsksToUpdate();
    void addWithMissingFileWritesNothing();
    void addWritesWhatChangedSinceGenerate_data();
    void addWritesWhatChangedSinceGenerate();
    void addWritesPageTitleAsName();
    void menuOpensEntryInInspector_data();
    void menuOpensEntryInInspector();
    void menuCommandsNeedAnEntry();
    void removeAfterConfirmation_data();
    void removeAfterConfirmation();
    void deleteKeyRemovesSelectedEntries_data();
    void deleteKeyRemovesSelectedEntries();
    void addedEntryFillsItsPage();
    void addInLongListShowsNewRow();
    void refusedWriteIsWarnedWithReason_data();
    void refusedWriteIsWarnedWithReason();

private:
    // These lookups go by object name, and findChild() gives null for a name that no widget has.
    // Callers such as click() use the result at once, so a widget renamed in the window has to be
    // renamed here too.
    QLineEdit *edit(const QString &name) const { return m_window->findChild<QLineEdit *>(name); }
    QPlainTextEdit *memo() const { return m_window->findChild<QPlainTextEdit *>(u"Memo1"_s); }
    QTreeView *list() const { return m_window->findChild<QTreeView *>(u"gRSS"_s); }
    QWebEngineView *inspectorBrowser() const { return m_window->findChild<HtmlViewerTab *>()->view(); }
    void click(const QString &button) { m_window->findChild<QPushButton *>(button)->click(); }
    // The address behind a row, which may show a name.
    QString rowUrl(int row) const
    {
        // Asks for UrlRole because the display text is the entry's name when it has one, as
        // addWritesPageTitleAsName() shows.
        return list()->model()->index(row, 0).data(AgregatorListModel::UrlRole).toString();
    }
    // Empty when the list has no current row, since an invalid index yields an invalid variant.
    QString currentUrl() const { return list()->currentIndex().data(AgregatorListModel::UrlRole).toString(); }
    // Loads the form page on the inspector tab and waits until it is annotated.
    bool loadForm(const QString &path = u"/form"_s);
    // Hovers, then clicks, at a point in the page view's own coordinates. The click is handled by
    // the page later, so callers wait for its effect.
    void clickPage(QPoint point);
    // Mouse events that arrive before the page's first frame is drawn miss it: clicks the page's
    // background until the page sees one.
    bool waitUntilPageTakesClicks();
    // Opens the list's context menu for a row, by mouse or by keyboard, and returns it once
    // visible, or null if it has not shown within 5 seconds.
    QMenu *openListMenu(int row, QContextMenuEvent::Reason reason);
    // Sets Edit1 to Edit8 in order; a value that is empty or left off the end clears its edit.
    void setFields(const QStringList &values);

    // Lives as long as the test object, so a page set by one test is still served to the ones
    // after it.
    TestHttpServer m_server;
    // Declared before the window, so that even without cleanup() the window would be destroyed
    // before the directory that holds its file.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    std::unique_ptr<TfrmMain> m_window;
};

void TestCatalogueEditing::initTestCase()
{
    m_server.setPage(u"/form"_s, FormPage);
    // The field is renamed 300 ms after the mouse comes over it, between the hover and the click.
    m_server.setPage(u"/renaming"_s,
                     R"(<!doctype html><html><body style="margin:0"><form>
<input name=rss style="position:absolute;left:10px;top:10px;width:160px;height:24px">
</form><script>
const field = document.querySelector('[name=rss]');
field.addEventListener('mouseover', () => setTimeout(() => { field.name = '<b>spoofed</b>'; }, 300));
</script></body></html>)");
    // Pages can still be added once the server listens, as addWritesPageTitleAsName() does.
    QVERIFY(m_server.listen());
}

void TestCatalogueEditing::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(u"Tarvelo.ini"_s);
    QVERIFY(TestUtil::writeFile(m_path, Settings));
    m_window = std::make_unique<TfrmMain>(m_path);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(TestUtil::waitForMainBrowser(*m_window));
}

void TestCatalogueEditing::cleanup()
{
    // The window goes first, while its file still exists; destroying the QTemporaryDir then
    // deletes the directory with everything in it. This also runs after a failed test.
    m_window.reset();
    m_dir.reset();
}

bool TestCatalogueEditing::loadForm(const QString &path)
{
    // Index 1 is the inspector tab and index 0 the one with the browser that fills forms.
    m_window->findChild<QTabWidget *>(u"PageControl"_s)->setCurrentIndex(1);
    const QString address = m_server.url(path).toString();
    edit(u"edtURLHTML"_s)->setText(address);
    click(u"btnLoadHTML"_s);
    // Edit1 taking over the address is the sign that the page has been processed. The window is
    // new for each test, so the address cannot be left over from an earlier load. The clicks are
    // tried after that, because their counter has to be put into the finished page.
    return QTest::qWaitFor([&] { return edit(u"Edit1"_s)->text() == address; }, 20000) && waitUntilPageTakesClicks();
}

bool TestCatalogueEditing::waitUntilPageTakesClicks()
{
    QWebEnginePage *page = inspectorBrowser()->page();
    // The counter lives in the page's window object and is lost with the next load, so this has to
    // be called again for each page whose clicks matter.
    TestUtil::evaluateJavaScriptSync(page, u"window.clicks = 0; addEventListener('mousedown', () => ++clicks); 0"_s);
    return QTest::qWaitFor(
        [&] {
            // The point is right of the fields, which end at x = 170, so no name is picked while
            // probing. The condition is polled, and each poll clicks again: the counter may well
            // end above 1, and tests that use it compare with a value read beforehand.
            clickPage(QPoint(500, 150));
            return TestUtil::evaluateJavaScriptSync(page, u"window.clicks"_s).toInt() > 0;
        },
        20000);
}

void TestCatalogueEditing::clickPage(QPoint point)
{
    // QWebEngineView does not take input itself; the child widget that draws the page does, and it
    // is the view's focus proxy. Events sent to the view would not reach the page.
    QWidget *target = inspectorBrowser()->focusProxy();
    // The pointer moves first, so the page sees the field hovered before it is pressed.
    QTest::mouseMove(target, point);
    QTest::mouseClick(target, Qt::LeftButton, {}, point);
}

QMenu *TestCatalogueEditing::openListMenu(int row, QContextMenuEvent::Reason reason)
{
    QTreeView *view = list();
    // visualRect() is in viewport coordinates, which is why the mouse event below goes to the
    // viewport and not to the view.
    const QPoint local = view->visualRect(view->model()->index(row, 0)).center();
    if (reason == QContextMenuEvent::Mouse) {
        // The row is not made current here, so a caller can check that opening the menu by mouse
        // does that.
        QContextMenuEvent event(reason, local, view->viewport()->mapToGlobal(local));
        QApplication::sendEvent(view->viewport(), &event);
    } else {
        // A key press carries no row, so the menu applies to the current one, which has to be set
        // before the event is sent.
        view->setFocus();
        view->setCurrentIndex(view->model()->index(row, 0));
        // The desktop platforms turn the menu key into this event; the offscreen one does not.
        QContextMenuEvent event(reason, QPoint(), view->mapToGlobal(QPoint()));
        QApplication::sendEvent(view, &event);
    }
    // Looked up after the event, which sendEvent() delivers before it returns, so a menu built on
    // demand is found as well.
    auto *menu = m_window->findChild<QMenu *>(u"mnuAgregatorList"_s);
    return menu && QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000) ? menu : nullptr;
}

void TestCatalogueEditing::setFields(const QStringList &values)
{
    // The order matches the entry's keys as the tests read them back: Edit1 is url, Edit2
    // field_url, Edit4 the feed title's field, Edit7 field_email and Edit8 key_delimiter.
    const QStringList names
        = {u"Edit1"_s, u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"Edit5"_s, u"Edit6"_s, u"Edit7"_s, u"Edit8"_s};
    // value(i) gives an empty string past the end of the list, so a short list clears the
    // remaining edits and no text stays from before.
    for (qsizetype i = 0; i < names.size(); ++i)
        edit(names[i])->setText(values.value(i));
}

void TestCatalogueEditing::pickFillsFocusedEditAndMovesOn()
{
    QVERIFY(loadForm());
    edit(u"Edit4"_s)->setFocus();
    // This input has an id and no name, so the pick has to fall back to the id.
    clickPage(FeedTitle);
    QTRY_COMPARE_WITH_TIMEOUT(edit(u"Edit4"_s)->text(), u"feed_title"_s, 20000);
    QTRY_VERIFY(edit(u"Edit5"_s)->hasFocus());

    // No edit is focused by hand here: the text lands in Edit5 because the first pick moved on to
    // it.
    clickPage(About);
    QTRY_COMPARE_WITH_TIMEOUT(edit(u"Edit5"_s)->text(), u"about"_s, 20000);
    // A pick into a filled edit replaces its text.
    edit(u"Edit4"_s)->setFocus();
    // Edit4 already holds "feed_title" at this point, so the pick has to overwrite it and not look
    // for an empty edit.
    clickPage(BlogAddress);
    QTRY_COMPARE_WITH_TIMEOUT(edit(u"Edit4"_s)->text(), u"blog_address"_s, 20000);
    // The page field kept its annotation: the click did not reach it.
    QCOMPARE(TestUtil::evaluateJavaScriptSync(inspectorBrowser()->page(),
                                              u"document.querySelector('[name=blog_address]').value"_s)
                 .toString(),
             u"name = blog_address; "_s);
}

// The trace is: the pick into Edit5 passes over Edit6 ("typed") to Edit7; the pick into Edit7
// passes over Edit9 ("rubric") and wraps round to Edit2, which is still empty.
void TestCatalogueEditing::pickSkipsFilledEdits()
{
    QVERIFY(loadForm());
    edit(u"Edit6"_s)->setText(u"typed"_s);
    // The category edit follows the e-mail one; filled, it is skipped too.
    edit(u"Edit9"_s)->setText(u"rubric"_s);
    edit(u"Edit5"_s)->setFocus();
    clickPage(About);
    QTRY_COMPARE_WITH_TIMEOUT(edit(u"Edit5"_s)->text(), u"about"_s, 20000);
    QTRY_VERIFY(edit(u"Edit7"_s)->hasFocus());
    clickPage(Mail);
    QTRY_COMPARE_WITH_TIMEOUT(edit(u"Edit7"_s)->text(), u"mail"_s, 20000);
    // After the last edit the focus wraps to the first empty one.
    QTRY_VERIFY(edit(u"Edit2"_s)->hasFocus());
    // Checked last, so that it covers both picks: neither may have touched the text typed by hand.
    QCOMPARE(edit(u"Edit6"_s)->text(), u"typed"_s);
}

void TestCatalogueEditing::guessFillsOnlyEmptyEdits()
{
    QVERIFY(loadForm());
    edit(u"Edit3"_s)->setText(u"my_feed"_s);
    // "my_feed" is not on the page: the question about it is answered "Нет".
    ModalAnswerer answerer(Qt::Key_Escape);
    // The answerer is made before the click because a dialog opened from the click would otherwise
    // wait for a person.
    click(u"btnGuessFields"_s);
    // The guess comes back from the page later, so the first edit is waited for. The ones below
    // are compared at once and rely on all the edits being filled in the same step.
    QTRY_COMPARE_WITH_TIMEOUT(edit(u"Edit2"_s)->text(), u"blog_address"_s, 20000);
    QCOMPARE(edit(u"Edit3"_s)->text(), u"my_feed"_s);
    QCOMPARE(edit(u"Edit4"_s)->text(), u"feed_title"_s);
    QCOMPARE(edit(u"Edit5"_s)->text(), u"about"_s);
    QCOMPARE(edit(u"Edit6"_s)->text(), u"tags"_s);
    QCOMPARE(edit(u"Edit7"_s)->text(), u"mail"_s);
}

// Hover and click are sent apart here, not through clickPage(), because the page has to rename the
// field between them. A name remembered at hover time would be out of date by the click.
void TestCatalogueEditing::pickOfFieldRenamedAfterHoverTakesNewName()
{
    QVERIFY(loadForm(u"/renaming"_s));
    QWebEnginePage *page = inspectorBrowser()->page();
    edit(u"Edit2"_s)->setFocus();
    QWidget *target = inspectorBrowser()->focusProxy();
    // The pointer was last at the probing point (500, 150), so this move enters the field and
    // raises its mouseover event. The field sits where blog_address does on the other page, so the
    // same point fits.
    QTest::mouseMove(target, BlogAddress);
    QTRY_COMPARE_WITH_TIMEOUT(
        TestUtil::evaluateJavaScriptSync(page, u"document.forms[0].elements[0].name"_s).toString(), u"<b>spoofed</b>"_s,
        20000);
    // Sent after the new name is seen in the page; an earlier click could still pick "rss" and
    // prove nothing.
    QTest::mouseClick(target, Qt::LeftButton, {}, BlogAddress);
    QTRY_COMPARE_WITH_TIMEOUT(edit(u"Edit2"_s)->text(), u"<b>spoofed</b>"_s, 20000);
    // The status line names what was picked, literally.
    QCOMPARE(m_window->statusBar()->currentMessage(), u"Выбрано поле: <b>spoofed</b>"_s);
}

void TestCatalogueEditing::guessOffersReplacingRenamedFields_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("feedAfter");
    QTest::addColumn<QString>("titleAfter");

    // The two last columns are what Edit3 and Edit4 hold after the answer. Return presses the
    // "yes" button, Escape stands for "no".
    QTest::newRow("yes replaces just the missing ones") << int(Qt::Key_Return) << u"feed_address"_s << u"feed_title"_s;
    QTest::newRow("no keeps them") << int(Qt::Key_Escape) << u"old_feed"_s << u"OLD_TITLE"_s;
}

void TestCatalogueEditing::guessOffersReplacingRenamedFields()
{
    QFETCH(int, key);
    QFETCH(QString, feedAfter);
    QFETCH(QString, titleAfter);

    QVERIFY(loadForm());
    // Two renamed fields, one that is still there (in other case: the fill folds a to z) and empty ones.
    edit(u"Edit2"_s)->setText(u"BLOG_address"_s);
    edit(u"Edit3"_s)->setText(u"old_feed"_s);
    edit(u"Edit4"_s)->setText(u"OLD_TITLE"_s);
    // The answer differs by row, but the question is the same, so the checks on its text and
    // buttons below hold for both.
    ModalAnswerer answerer(key);
    click(u"btnGuessFields"_s);
    // Edit5 starts empty and gets filled whatever the answer is, so it marks the end of the guess
    // in both rows.
    QTRY_COMPARE_WITH_TIMEOUT(edit(u"Edit5"_s)->text(), u"about"_s, 20000);

    QCOMPARE(answerer.shown.size(), 1);
    // One question covers both missing names, in the order of the edits. "BLOG_address" is not
    // among them because it matches blog_address when case is ignored, and it is left as typed.
    QCOMPARE(answerer.shown.first().text, u"Этих полей нет на странице: old_feed, OLD_TITLE. Подобрать вместо них?"_s);
    QCOMPARE(answerer.shown.first().buttons, (QStringList{u"Да"_s, u"Нет"_s}));
    QCOMPARE(edit(u"Edit2"_s)->text(), u"BLOG_address"_s);
    QCOMPARE(edit(u"Edit3"_s)->text(), feedAfter);
    QCOMPARE(edit(u"Edit4"_s)->text(), titleAfter);
    QCOMPARE(edit(u"Edit6"_s)->text(), u"tags"_s);
    QCOMPARE(edit(u"Edit7"_s)->text(), u"mail"_s);

    // Asked again only while a missing name is still there.
    click(u"btnGuessFields"_s);
    // With the empty edits filled the first time, this round is recognised by the status line and
    // not by an edit.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->statusBar()->currentMessage().startsWith(u"Подходящих"_s), 20000);
    // After "yes" the edits hold names the page has, so the count stays at 1. After "no" old_feed
    // and OLD_TITLE are still missing, and the second question makes it 2.
    QCOMPARE(answerer.shown.size(), key == Qt::Key_Return ? 1 : 2);
}

void TestCatalogueEditing::repickingMappedFieldMakesItsEditCurrent()
{
    QVERIFY(loadForm());
    edit(u"Edit5"_s)->setFocus();
    clickPage(About);
    QTRY_COMPARE_WITH_TIMEOUT(edit(u"Edit5"_s)->text(), u"about"_s, 20000);
    // Waits for the move to Edit6, so that the next check really sees the focus come back to
    // Edit5.
    QTRY_VERIFY(edit(u"Edit6"_s)->hasFocus());

    // "about" is in Edit5 already: Edit5 becomes current, Edit6 stays empty, nothing is copied twice.
    clickPage(About);
    QTRY_VERIFY_WITH_TIMEOUT(edit(u"Edit5"_s)->hasFocus(), 20000);
    QCOMPARE(edit(u"Edit6"_s)->text(), QString());
    QCOMPARE(edit(u"Edit5"_s)->text(), u"about"_s);
    // A field not held anywhere still goes to the current edit, now Edit5.
    clickPage(Tags);
    // "about" is replaced by "tags" here, although Edit6 is empty: the current edit wins over the
    // first empty one.
    QTRY_COMPARE_WITH_TIMEOUT(edit(u"Edit5"_s)->text(), u"tags"_s, 20000);
}

void TestCatalogueEditing::pickToggleLetsClicksReachPage()
{
    auto *toggle = m_window->findChild<QPushButton *>(u"btnPickFields"_s);
    QVERIFY(toggle);
    QCOMPARE(toggle->text(), u"&Выбор полей"_s);
    QVERIFY(toggle->isCheckable());
    QVERIFY(toggle->isChecked());
    // The picker comes with the viewer's page view.
    QVERIFY(inspectorBrowser());
    // The toggle and the picker object have to agree: a checked button over a disabled picker
    // would ignore clicks.
    auto *picker = m_window->findChild<FieldPicker *>();
    QVERIFY(picker && picker->isEnabled());
    QVERIFY(loadForm());
    QWebEnginePage *page = inspectorBrowser()->page();
    // The crosshair cursor is how the page itself shows that picking is on, so it tells when a
    // switch has reached the page.
    const QString cursor = u"getComputedStyle(document.querySelector('[name=tags]')).cursor"_s;
    QCOMPARE(TestUtil::evaluateJavaScriptSync(page, cursor).toString(), u"crosshair"_s);

    toggle->click();
    QVERIFY(!toggle->isChecked());
    QVERIFY(!picker->isEnabled());
    // The picker object changes at once, but the page follows later. Clicking before the cursor
    // has changed could still be taken as a pick.
    QTRY_VERIFY_WITH_TIMEOUT(TestUtil::evaluateJavaScriptSync(page, cursor).toString() != u"crosshair"_s, 20000);
    edit(u"Edit6"_s)->setFocus();
    // Read as a baseline, since probing the page may have counted more than one click.
    const int clicks = TestUtil::evaluateJavaScriptSync(page, u"window.clicks"_s).toInt();
    clickPage(Tags);
    // The page has the click (its field the focus), and no edit has the name.
    QTRY_COMPARE_WITH_TIMEOUT(TestUtil::evaluateJavaScriptSync(page, u"window.clicks"_s).toInt(), clicks + 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(TestUtil::evaluateJavaScriptSync(page, u"document.activeElement.name"_s).toString(),
                              u"tags"_s, 20000);
    // Checked after the page is known to have the click; any earlier, an empty edit would say
    // nothing.
    QCOMPARE(edit(u"Edit6"_s)->text(), QString());

    // Picking has to come back on the loaded page without a reload.
    toggle->click();
    QVERIFY(picker->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(TestUtil::evaluateJavaScriptSync(page, cursor).toString(), u"crosshair"_s, 20000);
    // The click that reached the page gave its field the focus, so the edit is focused again
    // before the next pick.
    edit(u"Edit6"_s)->setFocus();
    clickPage(Tags);
    QTRY_COMPARE_WITH_TIMEOUT(edit(u"Edit6"_s)->text(), u"tags"_s, 20000);
}

// The plain path: generate, then add with nothing changed in between, which has to go through
// without a question.
void TestCatalogueEditing::addAppendsSectionAndFocusesRow()
{
    ModalAnswerer answerer;
    setFields({u"http://new.example/add"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u","_s});
    click(u"btnGenerate"_s);
    click(u"btnAddToCatalogue"_s);
    QVERIFY(answerer.shown.isEmpty());

    const QByteArray written = TestUtil::readFile(m_path);
    // A prefix check on bytes: the new section is appended, and the existing text, comments and
    // line ends included, stays as it was.
    QVERIFY(written.startsWith(Settings));
    const IniFile ini = IniFile::fromBytes(written);
    // The highest number in the file is 7, so the new section is SITE8.
    QCOMPARE(ini.sectionNames().last(), u"SITE8"_s);
    QCOMPARE(ini.value(u"SITE8"_s, u"url"_s), u"http://new.example/add"_s);
    QCOMPARE(ini.value(u"SITE8"_s, u"field_email"_s), u"f"_s);

    QCOMPARE(list()->model()->rowCount(), 3);
    QCOMPARE(currentUrl(), u"http://new.example/add"_s);
    // selectedAgregator() returns an optional, so the current row is checked first: without an
    // entry there would be nothing to dereference.
    QCOMPARE(m_window->selectedAgregator()->field_rss_name, u"c"_s);
    // The profile edits were not reloaded from the file.
    QCOMPARE(edit(u"edtTitle"_s)->text(), u"Notes"_s);
}

void TestCatalogueEditing::addGeneratesWhenMemoIsEmpty()
{
    ModalAnswerer answerer;
    setFields({u"http://new.example/add"_s, u"a"_s, {}, {}, {}, {}, {}, u","_s});
    // Precondition of the test: with code already in the memo the button would take another path.
    QVERIFY(memo()->toPlainText().isEmpty());
    click(u"btnAddToCatalogue"_s);
    // The memo shows the header with the placeholder "xx"; the real number is put in on the way to
    // the file, where the next check looks for SITE8.
    QVERIFY(memo()->toPlainText().startsWith(u"[SITExx]\nurl=http://new.example/add\n"_s));
    QCOMPARE(IniFile::fromBytes(TestUtil::readFile(m_path)).value(u"SITE8"_s, u"field_url"_s), u"a"_s);
    QVERIFY(answerer.shown.isEmpty());
}

// Blanks around a value carry meaning for a delimiter: ", " and "," join tags differently. The
// values are read back through the list's entry, so both writing and reading have to keep them.
void TestCatalogueEditing::addKeepsBlanksOfDelimiter()
{
    ModalAnswerer answerer;
    setFields({u"http://new.example/add"_s, u" padded "_s, {}, {}, {}, u"tags"_s, {}, u", "_s});
    click(u"btnAddToCatalogue"_s);
    QCOMPARE(list()->model()->rowCount(), 3);
    const std::optional<TRSSAgregator> added = m_window->selectedAgregator();
    QVERIFY(added);
    QCOMPARE(added->key_delimiter, u", "_s);
    QCOMPARE(added->field_url, u" padded "_s);
}

void TestCatalogueEditing::addSameUrlAsksToUpdate_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("updated");

    QTest::newRow("yes updates the entry") << int(Qt::Key_Return) << true;
    QTest::newRow("no leaves the file") << int(Qt::Key_Escape) << false;
}

// The address is that of SITE7, so adding it would make a duplicate. The question has to name the
// address and the section, and either answer leaves two rows.
void TestCatalogueEditing::addSameUrlAsksToUpdate()
{
    QFETCH(int, key);
    QFETCH(bool, updated);

    ModalAnswerer answerer(key);
    setFields({u"http://seven.example/add"_s, u"renamed"_s, {}, {}, {}, {}, {}, u";"_s});
    // The answers are checked right after this call without waiting, so the dialog has to open and
    // be answered within the click.
    click(u"btnAddToCatalogue"_s);

    QCOMPARE(answerer.shown.size(), 1);
    QVERIFY(answerer.shown.first().text.contains(u"http://seven.example/add"_s));
    QVERIFY(answerer.shown.first().text.contains(u"[SITE7]"_s));
    QCOMPARE(answerer.shown.first().buttons, (QStringList{u"Да"_s, u"Нет"_s}));
    const QByteArray written = TestUtil::readFile(m_path);
    QCOMPARE(list()->model()->rowCount(), 2);
    if (updated) {
        const IniFile ini = IniFile::fromBytes(written);
        // The section is updated in place: same number, same order, no SITE8.
        QCOMPARE(ini.sectionNames(), (QStringList{u"BLOG"_s, u"SITE1"_s, u"SITE7"_s}));
        QCOMPARE(ini.value(u"SITE7"_s, u"field_url"_s), u"renamed"_s);
        QCOMPARE(currentUrl(), u"http://seven.example/add"_s);
        QCOMPARE(m_window->selectedAgregator()->field_url, u"renamed"_s);
    } else {
        // Compared as bytes, so "no" may not even rewrite the file in another form.
        QCOMPARE(written, Settings);
    }
}

void TestCatalogueEditing::addWithMissingFileWritesNothing()
{
    ModalAnswerer answerer;
    // Removed after the window has read it, so the list still holds the two entries while the file
    // they came from is gone.
    QVERIFY(QFile::remove(m_path));
    setFields({u"http://new.example/add"_s, u"a"_s, {}, {}, {}, {}, {}, u","_s});
    click(u"btnAddToCatalogue"_s);
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().text, u"Без файла Tarvelo.ini ничего не будет работать"_s);
    // A warning alone is not enough: writing must not create a new file with just the one entry.
    QVERIFY(!QFile::exists(m_path));
    QCOMPARE(list()->model()->rowCount(), 2);
}

void TestCatalogueEditing::addWritesWhatChangedSinceGenerate_data()
{
    QTest::addColumn<bool>("editsChanged");
    QTest::addColumn<bool>("codeChanged");
    // Text of the button to press; empty means that no question may come up.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written"); // field_email in the file afterwards; empty: nothing added

    // A question is due just when both sides changed, because then either choice would lose work.
    // With one side changed that side wins, and with neither the generated code is written as it
    // is.
    QTest::newRow("only the edits: generated again") << true << false << QString() << u"mail_new"_s;
    QTest::newRow("only the code: as typed") << false << true << QString() << u"by_hand"_s;
    QTest::newRow("neither: the generated code") << false << false << QString() << u"contact_email"_s;
    QTest::newRow("both, by the fields") << true << true << u"По полям"_s << u"mail_new"_s;
    QTest::newRow("both, as in the code") << true << true << u"Как в коде"_s << u"by_hand"_s;
    QTest::newRow("both, cancelled") << true << true << u"Отмена"_s << QString();
}

void TestCatalogueEditing::addWritesWhatChangedSinceGenerate()
{
    QFETCH(bool, editsChanged);
    QFETCH(bool, codeChanged);
    QFETCH(QString, answer);
    QFETCH(QString, written);

    setFields({u"http://new.example/add"_s, u"a"_s, {}, {}, {}, {}, u"contact_email"_s, u","_s});
    // Sets the state that later changes are measured against: both the edits and the memo now say
    // "contact_email".
    click(u"btnGenerate"_s);
    if (editsChanged)
        edit(u"Edit7"_s)->setText(u"mail_new"_s);
    // Relies on the exact line that Generate writes. If that format changes, replace() finds
    // nothing, the memo stays as generated and the rows with changed code fail.
    if (codeChanged)
        memo()->setPlainText(memo()->toPlainText().replace(u"field_email=contact_email"_s, u"field_email=by_hand"_s));
    // Rows that expect no question get a name that fits no button, so a dialog that does appear is
    // not quietly accepted.
    ModalAnswerer answerer(answer.isEmpty() ? u"no such button"_s : answer);
    click(u"btnAddToCatalogue"_s);

    if (answer.isEmpty()) {
        QVERIFY(answerer.shown.isEmpty());
    } else {
        QCOMPARE(answerer.shown.size(), 1);
        QCOMPARE(answerer.shown.first().buttons, QStringList({u"По полям"_s, u"Как в коде"_s, u"Отмена"_s}));
    }
    if (written.isEmpty()) {
        // Cancelling keeps the file byte for byte and also leaves the hand-made change in the
        // memo, so the user can go on from there.
        QCOMPARE(TestUtil::readFile(m_path), Settings);
        QCOMPARE(list()->model()->rowCount(), 2);
        QVERIFY(memo()->toPlainText().contains(u"field_email=by_hand"_s));
        return;
    }
    const IniFile ini = IniFile::fromBytes(TestUtil::readFile(m_path));
    QCOMPARE(ini.sectionNames().last(), u"SITE8"_s);
    QCOMPARE(ini.value(u"SITE8"_s, u"field_email"_s), written);
    QCOMPARE(m_window->selectedAgregator()->field_email, written);
}

// The name goes from the page's title into its edit, then into the file and the list. It contains
// tags on purpose: they have to come through each step as plain characters.
void TestCatalogueEditing::addWritesPageTitleAsName()
{
    ModalAnswerer answerer;
    QVERIFY(loadForm());
    auto *name = edit(u"edtCatalogueName"_s);
    QVERIFY(name);
    // The title on one line, as the list shows it.
    QTRY_COMPARE_WITH_TIMEOUT(name->text(), u"Каталог блогов"_s, 20000);
    // Typed after the title has arrived; set earlier, it could be overwritten by it.
    name->setText(u"Блоги <b>и</b> ленты"_s);
    edit(u"Edit2"_s)->setText(u"blog_address"_s);
    click(u"btnAddToCatalogue"_s);
    QVERIFY(answerer.shown.isEmpty());

    const IniFile ini = IniFile::fromBytes(TestUtil::readFile(m_path));
    QCOMPARE(ini.value(u"SITE8"_s, u"name"_s), u"Блоги <b>и</b> ленты"_s);
    // No address was typed: loading the page put it into Edit1.
    QCOMPARE(ini.value(u"SITE8"_s, u"url"_s), m_server.url(u"/form"_s).toString());
    // The list names it, as plain text; the other rows, without names, show their addresses.
    const QModelIndex added = list()->currentIndex();
    QCOMPARE(added.data().toString(), u"Блоги <b>и</b> ленты"_s);
    // With the name shown in the row, the tooltip is where the address can still be seen.
    QVERIFY(added.data(Qt::ToolTipRole).toString().contains(m_server.url(u"/form"_s).toString()));
    QCOMPARE(rowUrl(0), u"http://one.example/add"_s);
    QCOMPARE(m_window->selectedAgregator()->name, u"Блоги <b>и</b> ленты"_s);

    // A page without a title leaves the name to the author.
    m_server.setPage(u"/untitled"_s, "<!doctype html><form><input name=x></form>");
    edit(u"edtURLHTML"_s)->setText(m_server.url(u"/untitled"_s).toString());
    click(u"btnLoadHTML"_s);
    // The edit goes from the form's address to this one, which shows that the second page has been
    // taken over. After that an old name still in its edit would belong to the wrong page.
    QTRY_COMPARE_WITH_TIMEOUT(edit(u"Edit1"_s)->text(), m_server.url(u"/untitled"_s).toString(), 20000);
    QCOMPARE(name->text(), QString());
}

void TestCatalogueEditing::menuOpensEntryInInspector_data()
{
    QTest::addColumn<int>("reason");
    QTest::newRow("mouse") << int(QContextMenuEvent::Mouse);
    QTest::newRow("menu key") << int(QContextMenuEvent::Keyboard);
}

void TestCatalogueEditing::menuOpensEntryInInspector()
{
    QFETCH(int, reason);
    const QString address = m_server.url(u"/form"_s).toString();
    QByteArray settings = Settings;
    // Points SITE7 at the local server, so that opening row 1 loads a page that exists. Its other
    // keys stay as they were and are checked in the edits below.
    settings.replace("http://seven.example/add", address.toUtf8());
    QVERIFY(TestUtil::writeFile(m_path, settings));
    click(u"btnRefresh"_s);

    QMenu *menu = openListMenu(1, QContextMenuEvent::Reason(reason));
    QVERIFY(menu);
    // For the mouse row this also shows that the right click itself made the entry current.
    QCOMPARE(currentUrl(), address);
    menu->findChild<QAction *>(u"actOpenInHTMLViewer"_s)->trigger();
    menu->close();

    QCOMPARE(m_window->findChild<QTabWidget *>(u"PageControl"_s)->currentIndex(), 1);
    QCOMPARE(edit(u"edtURLHTML"_s)->text(), address);
    QTRY_COMPARE_WITH_TIMEOUT(inspectorBrowser()->url(), QUrl(address), 20000);
    // Once annotated, the edits still hold the entry, ready to re-pick a renamed field.
    QTRY_COMPARE_WITH_TIMEOUT(
        TestUtil::evaluateJavaScriptSync(inspectorBrowser()->page(), u"document.querySelector('[name=tags]').value"_s)
            .toString(),
        u"name = tags; "_s, 20000);
    QCOMPARE(edit(u"Edit1"_s)->text(), address);
    // "site" is not a field of this page. It stays all the same, so that the user can see which
    // field needs a new name.
    QCOMPARE(edit(u"Edit2"_s)->text(), u"site"_s);
    QCOMPARE(edit(u"Edit3"_s)->text(), QString());
    QCOMPARE(edit(u"Edit8"_s)->text(), u";"_s);

    // Re-pick a field and update the entry. The offscreen platform leaves the window inactive after a popup.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The page was opened from the menu and not by loadForm(), so it has not yet been shown to
    // take clicks.
    QVERIFY(waitUntilPageTakesClicks());
    edit(u"Edit2"_s)->setFocus();
    clickPage(BlogAddress);
    QTRY_COMPARE_WITH_TIMEOUT(edit(u"Edit2"_s)->text(), u"blog_address"_s, 20000);
    ModalAnswerer answerer;
    click(u"btnAddToCatalogue"_s);
    // One question, because the address is already that of SITE7; the default answer accepts it,
    // as the changed field_url shows.
    QCOMPARE(answerer.shown.size(), 1);
    const IniFile ini = IniFile::fromBytes(TestUtil::readFile(m_path));
    QCOMPARE(ini.value(u"SITE7"_s, u"field_url"_s), u"blog_address"_s);
    // The delimiter was not touched in the edits and has to survive the update.
    QCOMPARE(ini.value(u"SITE7"_s, u"key_delimiter"_s), u";"_s);
}

// A file with just the profile gives an empty list. openListMenu() needs a row, so the keyboard
// event is sent to the view directly.
void TestCatalogueEditing::menuCommandsNeedAnEntry()
{
    QVERIFY(TestUtil::writeFile(m_path, "[BLOG]\r\nURL=x\r\n"));
    click(u"btnRefresh"_s);
    QTreeView *view = list();
    view->setFocus();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), view->mapToGlobal(QPoint()));
    QApplication::sendEvent(view, &event);
    auto *menu = m_window->findChild<QMenu *>(u"mnuAgregatorList"_s);
    QTRY_VERIFY(menu->isVisible());
    // The menu still opens on an empty list, but commands that act on an entry have none to act
    // on.
    QVERIFY(!menu->findChild<QAction *>(u"actOpenInHTMLViewer"_s)->isEnabled());
    QVERIFY(!menu->findChild<QAction *>(u"actRemoveFromCatalogue"_s)->isEnabled());
    menu->close();
}

void TestCatalogueEditing::removeAfterConfirmation_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("removed");

    QTest::newRow("confirmed") << int(Qt::Key_Return) << true;
    QTest::newRow("declined") << int(Qt::Key_Escape) << false;
}

void TestCatalogueEditing::removeAfterConfirmation()
{
    QFETCH(int, key);
    QFETCH(bool, removed);

    QMenu *menu = openListMenu(0, QContextMenuEvent::Mouse);
    QVERIFY(menu);
    ModalAnswerer answerer(key);
    // The action asks first, so the answer is already checked on the line after the menu is
    // closed.
    menu->findChild<QAction *>(u"actRemoveFromCatalogue"_s)->trigger();
    menu->close();

    QCOMPARE(answerer.shown.size(), 1);
    QVERIFY(answerer.shown.first().text.contains(u"http://one.example/add"_s));
    if (removed) {
        QByteArray expected = Settings;
        // The expected file is the old one with just this section cut out. The comment line above
        // the section belongs to what stays.
        expected.replace("[SITE1]\r\nurl=http://one.example/add\r\nfield_url=u\r\n", "");
        QCOMPARE(TestUtil::readFile(m_path), expected);
        QCOMPARE(list()->model()->rowCount(), 1);
        QCOMPARE(rowUrl(0), u"http://seven.example/add"_s);
    } else {
        QCOMPARE(TestUtil::readFile(m_path), Settings);
        QCOMPARE(list()->model()->rowCount(), 2);
    }
}

void TestCatalogueEditing::deleteKeyRemovesSelectedEntries_data()
{
    QTest::addColumn<bool>("both");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QByteArray>("left");

    // The columns are: whether both rows are selected, a text the question must contain, and bytes
    // the file must still hold. For one entry the question gives its address, for two it gives the
    // count.
    QTest::newRow("current row") << false << u"http://one.example/add"_s
                                 << QByteArray("[SITE7]\r\nurl=http://seven.example/add\r\n");
    QTest::newRow("two selected") << true << u"(2)"_s << QByteArray();
}

void TestCatalogueEditing::deleteKeyRemovesSelectedEntries()
{
    QFETCH(bool, both);
    QFETCH(QString, question);
    QFETCH(QByteArray, left);

    QTreeView *view = list();
    view->setFocus();
    // Sets both the current row and the start of the selection that Shift+Down extends to the
    // second row.
    view->setCurrentIndex(view->model()->index(0, 0));
    if (both)
        QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    ModalAnswerer answerer(Qt::Key_Return);
    QTest::keyClick(view, Qt::Key_Delete);

    QCOMPARE(answerer.shown.size(), 1);
    QVERIFY2(answerer.shown.first().text.contains(question), qPrintable(answerer.shown.first().text));
    const QByteArray file = TestUtil::readFile(m_path);
    QVERIFY(!file.contains("one.example"));
    // With one row deleted SITE7 has to remain, with two it has to go.
    QCOMPARE(file.contains("seven.example"), !both);
    QVERIFY(file.contains("; hand-written comment\r\n"));
    if (!left.isEmpty())
        QVERIFY(file.contains(left));
    QCOMPARE(list()->model()->rowCount(), both ? 0 : 1);
    // After the deletion the next entry becomes current, so the list is not left without a current
    // row. With both gone there is nothing to select.
    if (!both)
        QCOMPARE(currentUrl(), u"http://seven.example/add"_s);
}

// The full round trip: pick the names from a page, store them as an entry, then use that entry to
// fill the same page.
void TestCatalogueEditing::addedEntryFillsItsPage()
{
    QVERIFY(loadForm());
    edit(u"Edit2"_s)->setFocus();
    // The clicks are sent without waiting in between. Six picks have to land in Edit2 to Edit7 in
    // the order of the clicks, each one moving the focus on for the next.
    for (QPoint field : {BlogAddress, FeedAddress, FeedTitle, About, Tags, Mail})
        clickPage(field);
    QTRY_COMPARE_WITH_TIMEOUT(edit(u"Edit7"_s)->text(), u"mail"_s, 20000);
    edit(u"Edit8"_s)->setText(u" | "_s);

    ModalAnswerer answerer;
    click(u"btnAddToCatalogue"_s);
    QVERIFY(answerer.shown.isEmpty());
    QCOMPARE(currentUrl(), m_server.url(u"/form"_s).toString());

    m_window->findChild<QTabWidget *>(u"PageControl"_s)->setCurrentIndex(0);
    auto *browser = m_window->findChild<QWebEngineView *>(u"WebBrowser"_s);
    // Connected before the action is triggered, so the signal cannot be missed.
    QSignalSpy filled(m_window->findChild<FillCommands *>(), &FillCommands::filled);
    m_window->findChild<QAction *>(u"actGoToSite"_s)->trigger();
    QVERIFY(filled.wait(20000));
    // The script joins the fields with a bare "|", while the tags field is joined with " | " from
    // Edit8. "news | travel" is therefore one field, and its blanks show that the delimiter was
    // stored whole.
    QCOMPARE(TestUtil::evaluateJavaScriptSync(
                 browser->page(), u"Array.from(document.querySelectorAll('input,textarea'), e => e.value).join('|')"_s)
                 .toString(),
             u"http://blog.example/|http://blog.example/feed|Notes|About|news | travel|me@blog.example"_s);
}

void TestCatalogueEditing::addInLongListShowsNewRow()
{
    QByteArray catalogue = Settings;
    // Adds sections 10 to 69, which is 60 more: 62 rows with the two already there, and the new
    // one becomes row 62 of 63.
    for (int i = 10; i < 70; ++i)
        catalogue += "[SITE" + QByteArray::number(i) + "]\nurl=http://site" + QByteArray::number(i) + ".example/\n";
    QVERIFY(TestUtil::writeFile(m_path, catalogue));
    m_window->findChild<QAction *>(u"actRefresh"_s)->trigger();
    QCOMPARE(list()->model()->rowCount(), 62);
    // Starts from the top of the list, so the new last row is out of sight unless the view scrolls
    // to it.
    list()->setCurrentIndex(list()->model()->index(0, 0));

    ModalAnswerer answerer;
    setFields({u"http://new.example/add"_s, u"a"_s, {}, {}, {}, {}, {}, u","_s});
    click(u"btnAddToCatalogue"_s);
    QCOMPARE(list()->model()->rowCount(), 63);
    const QModelIndex current = list()->currentIndex();
    QCOMPARE(current.model(), list()->model());
    QCOMPARE(current.row(), 62);
    QCOMPARE(currentUrl(), u"http://new.example/add"_s);
    // visualRect() is relative to the viewport, so a row that is scrolled away has a rectangle
    // outside it.
    QVERIFY(list()->viewport()->rect().intersects(list()->visualRect(current)));
}

void TestCatalogueEditing::refusedWriteIsWarnedWithReason_data()
{
    QTest::addColumn<bool>("remove");
    QTest::newRow("add") << false;
    QTest::newRow("remove") << true;
}

// The system refuses the write even to root: the file may not grow past a size limit.
void TestCatalogueEditing::refusedWriteIsWarnedWithReason()
{
    QFETCH(bool, remove);
    const QByteArray before = TestUtil::readFile(m_path);
    // A refused write is an expected failure: it has to end in a warning and may not be counted as
    // a crash.
    const int crashes = CrashReporter::instance().errorCount();
    // The remove action works on the current entry; the add row fills the edits instead.
    list()->setCurrentIndex(list()->model()->index(0, 0));
    if (!remove)
        setFields({u"http://new.example/add"_s, u"a"_s, {}, {}, {}, {}, {}, u","_s});

    ModalAnswerer answerer;
    // Going over the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error the program can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Just the soft limit is lowered, so it can be raised again afterwards. 16 bytes is less than
    // any catalogue written here.
    small.rlim_cur = 16;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    if (remove)
        m_window->findChild<QAction *>(u"actRemoveFromCatalogue"_s)->trigger();
    else
        click(u"btnAddToCatalogue"_s);
    // The limit holds for the whole process, so it is lifted before the checks: a failing check
    // returns from the function at once and would leave it in force for the tests after it.
    setrlimit(RLIMIT_FSIZE, &saved);

    QVERIFY(!answerer.shown.isEmpty());
    // Removing first asks for confirmation and warns after that, so the warning is the last
    // dialog, not always the first.
    const ModalAnswerer::Shown &warning = answerer.shown.last();
    QCOMPARE(warning.icon, QMessageBox::Warning);
    QCOMPARE(warning.text, u"Unable to write to %1\nФайл слишком велик"_s.arg(QDir::toNativeSeparators(m_path)));
    QCOMPARE(CrashReporter::instance().errorCount(), crashes);
    // The refused write must leave the old file whole, neither cut off nor emptied, and the list
    // must still agree with it.
    QCOMPARE(TestUtil::readFile(m_path), before);
    QCOMPARE(list()->model()->rowCount(), 2);
}

// The class with Q_OBJECT is declared in a .cpp file, so the code moc generates for it has to be
// included here, after the class.
TARVELO_TEST_MAIN(TestCatalogueEditing)
#include "TestCatalogueEditing.moc"
