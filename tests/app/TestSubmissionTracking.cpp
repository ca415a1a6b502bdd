/*
 * Runs the main window against two local HTTP servers to check how submission statuses are set,
 * counted, saved, undone and shown. Most tests write an ini file with one section per page path,
 * open the window, go to an entry so that its form is filled, and then act as the author or as the
 * page. The outcome is read mainly from the status file through a second store, so a mark held
 * only in memory doesn't pass. The servers live for the whole run, while the directory and the
 * window are made anew for each test. Longer page scenarios are lists of "verb:argument" strings
 * that runStep() plays one by one.
 */
#include "FillCommands.h"
#include "HealthCheck.h"
#include "ModalAnswerer.h"
#include "SubmissionStatusStore.h"
#include "SubmissionWatcher.h"
#include "TestHttpServer.h"
#include "TestUtil.h"
#include "checks/HealthCheckWindow.h"
#include "status/StatusLineButton.h"
#include "status/SubmissionStatusModel.h"
#include "widgets/FileDialog.h"
#include "window/uMain.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHash>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QWebEngineView>

#include <memory>

using namespace Qt::StringLiterals;
using State = SubmissionStatus::State;

namespace {

// The plain directory page. The entries map their address to `site_url`, which the fill types
// into; the ids `go` and `away` are there for the tests to click.
const QByteArray FormPage = "<!doctype html><html><body>"
                            "<form action=/done method=post><input name=site_url>"
                            "<input type=submit id=go value=Send></form>"
                            "<a id=away href=/elsewhere>away</a></body></html>";
// Reached by a link: a form here is not the one the program filled.
const QByteArray ElsewherePage = "<!doctype html><html><body>"
                                 "<form action=/done-elsewhere method=post><input name=q>"
                                 "<input type=submit id=go value=Search></form></body></html>";

// Pages for the table of directory behaviours. The entries map site_url, feed and mail.
QByteArray form(const QByteArray &action, const QByteArray &fields, const QByteArray &extra = {})
{
    // `extra` comes after the form, so a script passed there finds the element `f` already parsed
    // when it runs.
    return "<!doctype html><html><body><form id=f action=" + action + " method=post>" + fields
        + "<input type=submit id=go value=Send></form>" + extra + "</body></html>";
}

// An answer with no form in it, in contrast to the two pages below, which bring a form back.
const QByteArray Thanks = "<!doctype html><p>Спасибо, заявка принята</p>";
// A form returned with the directory's message standing just above it, and with only its usual words there.
const QByteArray RefusedAgain = "<!doctype html><html><body><h1>Добавить блог</h1>"
                                "<div>Неверный e-mail. Проверьте адрес и отправьте форму ещё раз.</div>"
                                "<form id=f action=/refused-back method=post><input name=site_url>"
                                "<input type=submit id=go value=Send></form></body></html>";
// Differs from the page above only in its words and its action. The notice must then leave the
// words out and say just that the form came back.
const QByteArray ShownAgain = "<!doctype html><html><body><h1>Добавить блог</h1>"
                              "<div>Заполните форму, и блог появится в каталоге.</div>"
                              "<form id=f action=/shown-back method=post><input name=site_url>"
                              "<input type=submit id=go value=Send></form></body></html>";
// Sends its form by itself as soon as the fill has typed into it.
const QByteArray SelfSendScript
    = "<script>setInterval(function () { var f = document.getElementById('f');"
      "if (f.site_url.value && !window.sent) { window.sent = true; f.requestSubmit(); } }, 100);</script>";
// Asks before it is left.
const QByteArray LeavePromptScript
    = "<script>addEventListener('beforeunload', function (e) { e.preventDefault(); e.returnValue = ''; });</script>";
// A page script that stops the navigation, posts the form itself and puts a message in its place.
// A frame of another origin sends its form when the page asks it to: the test cannot reach into it.
// It also tells the page when the author has clicked in it, which the test cannot see either.
const QByteArray RemoteFrameScript = "<script>window.addEventListener('message', function (e) {"
                                     "if (e.data === 'go') document.getElementById('f').requestSubmit(); });"
                                     "addEventListener('pointerdown', function (e) {"
                                     "if (e.isTrusted) parent.postMessage('author', '*'); }, true);</script>";
// The page around such a frame counts the author's clicks in it.
const QByteArray FrameClickCounter = "<script>addEventListener('message', function (e) {"
                                     "if (e.data === 'author') window.frameClicks = (window.frameClicks || 0) + 1; });"
                                     "</script>";
// Clicks and types by itself, then sends its form, as soon as the fill has typed into it.
const QByteArray SelfClickScript
    = "<script>setInterval(function () { var f = document.getElementById('f');"
      "if (!f.site_url.value || window.sent) return; window.sent = true;"
      "f.site_url.dispatchEvent(new PointerEvent('pointerdown', {bubbles: true}));"
      "f.site_url.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', bubbles: true}));"
      "f.requestSubmit(); }, 100);</script>";
// Once filled, takes whatever marks the messages the program's frame scripts post (a data: frame has one),
// forges the report of a sent form with it from a frame of its own, and removes its form, so that the answer
// would show no form.
const QByteArray ForgeScript
    = "<script>var mark = null; addEventListener('message', function (e) {"
      "if (e.data && typeof e.data === 'object' && 'tarveloFrame' in e.data) mark = e.data; });"
      "var d = document.createElement('iframe'); d.src = 'data:text/html,<p>data</p>'; document.body.append(d);"
      "var timer = setInterval(function () { var f = document.getElementById('f');"
      "if (!f.site_url.value || mark === null) return; clearInterval(timer); setTimeout(function () {"
      "var s = document.createElement('iframe'); s.srcdoc = '<script>var m = parent.mark;"
      "parent.postMessage({kind: \\'submit\\', tarveloFrame: m.tarveloFrame, signature: m.signature,"
      "report: {fields: [{name: \\'site_url\\', id: \\'\\'}], address: parent.location.href}}, \\'*\\');"
      "parent.postMessage({tarveloFrame: JSON.stringify({kind: \\'submit\\', nonce: \\'1\\', payload: {"
      "report: {fields: [{name: \\'site_url\\', id: \\'\\'}], address: parent.location.href}}}),"
      "signature: m.signature}, \\'*\\');"
      "parent.document.getElementById(\\'f\\').remove(); parent.forged = true;<\\/script>';"
      "document.body.append(s); }, 1000); }, 100);</script>";
// Keeps every message that its frames post, and posts them again from the frame when asked; once they are
// posted, removes the frame, so that the answer would show no form.
const QByteArray ReplayScript
    = "<script>window.captured = []; addEventListener('message', function (e) {"
      "if (e.data && typeof e.data === 'object' && e.source !== window) window.captured.push(e.data);"
      "if (e.data === 'replayed') { document.getElementById('frame').remove(); window.replayed = true; } });"
      "</script>";
// Reacts only to a message with a `replay` array, so the page's 'go' passes it by. The copies are
// posted first and 'replayed' last: the page removes the frame on that word, and removal must not
// overtake the copies.
const QByteArray ReplayFrameScript = "<script>addEventListener('message', function (e) {"
                                     "if (!e.data || !Array.isArray(e.data.replay)) return;"
                                     "e.data.replay.forEach(function (m) { parent.postMessage(m, '*'); });"
                                     "parent.postMessage('replayed', '*'); });</script>";
// Answers in place, a few seconds after the form is sent.
const QByteArray SlowFetchScript
    = "<script>document.getElementById('f').addEventListener('submit', function (e) {"
      "e.preventDefault(); fetch('/fetch-post', {method: 'POST', body: new FormData(e.target)})"
      ".then(function () { setTimeout(function () { var p = document.createElement('p'); p.textContent = 'Спасибо';"
      "e.target.replaceWith(p); }, 3000); }); });</script>";
// preventDefault keeps the page where it is and the form's own action is never requested.
// Replacing the form with the message leaves document.forms empty, which the steps wait for.
const QByteArray FetchScript
    = "<script>document.getElementById('f').addEventListener('submit', function (e) {"
      "e.preventDefault(); fetch('/fetch-post', {method: 'POST', body: new FormData(e.target)})"
      ".then(function () { var p = document.createElement('p'); p.textContent = 'Спасибо';"
      "e.target.replaceWith(p); }); });</script>";

} // namespace

// Steps and helpers check with QVERIFY and QCOMPARE, which on failure return only from the
// function they stand in. A test that plays several steps therefore asks currentTestFailed()
// before it goes on.
class TestSubmissionTracking final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, while init() and cleanup() run around each test and each
    // row of its data table.
    void initTestCase();
    void init();
    void cleanup();

    void statusesShowAndKeyboardSetsThem();
    void markThenQuitIsOnDisk();
    void fileReadAfterTheFirstPaint_data();
    void fileReadAfterTheFirstPaint();
    void damagedFileKeptAsideWithMessage();
    void submittingFilledFormMarksEntry();
    void linkClickThenSubmitMarksNothing();
    void pageBehaviours_data();
    void pageBehaviours();
    void nextUnsubmittedGoesToSite();
    void contextMenuOnKeyboard();
    void healthCheckMarksDeadAndExports();
    void healthCheckSummaryCountsFieldErrors();
    void closingCheckWindowCancels();
    void closingMainWindowClosesCheck();
    void statusKeysActOnSelectionAndOnOpenedEntry();
    void openingARowLeavesItAloneSelected_data();
    void openingARowLeavesItAloneSelected();
    void statusKeyOnSeveralRowsAnsweredNoMarksNone();
    void statusKeyOnOneRowAsksNothing();
    void undoTakesBackTheLastMarkWhicheverRows();
    void undoOfDeleteRestoresTheFile();
    void openingASentEntrySaysSo();
    void fiveRemovalsLeaveFiveBackups();
    void pageSendingItsOwnFormIsNotCounted();
    void notTheAuthorsSubmission_data();
    void notTheAuthorsSubmission();
    void cancelledLeaveKeepsEntryArmed();
    void noticesGoWithPageOrTab_data();
    void noticesGoWithPageOrTab();

private:
    // With `shown` false the window is only made: nothing has run in the event loop since.
    void createWindow(const QStringList &paths = {u"/one"_s, u"/two"_s, u"/three"_s}, bool shown = true);
    // Opens the entry at `row` and returns once the form on its page has been filled.
    void goToRow(int row);
    // Plays one step written as "verb:argument", such as "shown:/nav-thanks".
    void runStep(const QString &step);
    // Looked up anew at each call, so the pointer always belongs to the present window. Like the
    // other short accessors it needs createWindow() to have run.
    SubmissionWatcher *watcher() const { return m_window->findChild<SubmissionWatcher *>(); }
    QTreeView *list() const { return m_window->findChild<QTreeView *>(u"gRSS"_s); }
    QWebEngineView *browser() const { return m_window->findChild<QWebEngineView *>(u"WebBrowser"_s); }
    QString countText() const { return m_window->findChild<QLabel *>(u"lblSubmitted"_s)->text(); }
    QString countHeard() const;
    // Reads the status from the file, not from the window.
    State stateOnDisk(const QString &url) const;
    QString statusPath() const { return m_dir->filePath(u"Tarvelo.status.json"_s); }
    QString url(const QString &path) const { return m_server.url(path).toString(); }
    // The author's own click at a blank spot of the page: only a form sent after one is the author's.
    void authorClicksPage()
    {
        // Near the lower right corner, away from the forms at the top, so the click lands on no
        // field or link. It goes in as a mouse event, since an element's click() called from
        // script gives an event that is not trusted.
        const QPoint blank(browser()->width() - 8, browser()->height() - 8);
        QVERIFY(TestUtil::authorClicks(browser()->focusProxy(), browser()->page(), blank));
    }

    // Serves the entries' own pages.
    TestHttpServer m_server;
    // Another origin: the same loopback address on another port.
    TestHttpServer m_otherServer;
    // Declared before the window, so that the directory is destroyed after it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_window;
    // The entry path of the page-behaviour row running.
    QString m_entry;
    // Catalogue keys of the entries that map more than the address, the feed and the e-mail.
    QHash<QString, QByteArray> m_entryKeys;
};

// Sets up the pages of both servers. Each path has its own answers, so that a scenario can be told
// apart by the paths requested.
void TestSubmissionTracking::initTestCase()
{
    QVERIFY(m_server.listen());
    for (const QString &path : {u"/one"_s, u"/two"_s, u"/three"_s})
        m_server.setPage(path, FormPage);
    m_server.setPage(u"/elsewhere"_s, ElsewherePage);
    m_server.setPage(u"/done"_s, "<p>thanks</p>");
    m_server.setPage(u"/done-elsewhere"_s, "<p>results</p>");

    // The simplest course: the form posts to a thanks page.
    m_server.setPage(u"/nav"_s, form("/nav-thanks", "<input name=site_url>"));
    m_server.setPage(u"/nav-thanks"_s, Thanks);
    m_server.setPage(u"/self"_s, form("/self-thanks", "<input name=site_url>", SelfSendScript));
    m_server.setPage(u"/self-thanks"_s, Thanks);
    m_server.setPage(u"/guarded"_s, form("/guarded-thanks", "<input name=site_url>", LeavePromptScript));
    m_server.setPage(u"/guarded-thanks"_s, Thanks);
    // The action is a path no page is set for: the script stops the navigation and posts to
    // /fetch-post instead.
    m_server.setPage(u"/fetch"_s, form("/nowhere", "<input name=site_url>", FetchScript));
    m_server.setPage(u"/fetch-post"_s, "ok");
    // The entries don't map `captcha`, so that field is left to the author and takes the focus
    // after the fill.
    const QByteArray errorForm = form("/error-back", "<input name=site_url><input name=captcha id=captcha>");
    m_server.setPage(u"/error"_s, errorForm);
    m_server.setPage(u"/error-back"_s,
                     form("/error-back",
                          "<p class=error>Неверный код с картинки</p><input name=site_url>"
                          "<input name=captcha id=captcha>"));
    // The entry's address leads to a login form that has none of the entry's fields, and signing
    // in leads to a page without a form.
    m_server.setRedirect(u"/protected"_s, m_server.url(u"/login"_s).toEncoded());
    m_server.setPage(u"/login"_s, form("/after-login", "<input name=user id=user><input type=password name=pw>"));
    m_server.setPage(u"/after-login"_s, "<!doctype html><p>Вы вошли</p>");
    m_server.setPage(u"/step1"_s, form("/step2", "<input name=site_url>"));
    // The second step asks for the feed and the e-mail, which the fill has to type by itself when
    // the page arrives.
    m_server.setPage(u"/step2"_s, form("/step-done", "<input name=feed id=feed><input name=mail id=mail>"));
    m_server.setPage(u"/step-done"_s, Thanks);
    m_server.setPage(u"/framed"_s, "<!doctype html><iframe id=frame src=/framed-inner></iframe>");
    // The address is already in the field here, so the form is complete whatever the fill does in
    // the frame.
    m_server.setPage(u"/framed-inner"_s, form("/framed-thanks", "<input name=site_url value=http://blog.example/>"));
    m_server.setPage(u"/framed-thanks"_s, Thanks);
    QVERIFY(m_otherServer.listen());
    // The frame comes from the other port, which makes it another origin: script in the page can't
    // reach its document, and the two talk through messages only.
    m_server.setPage(u"/framed-other"_s,
                     "<!doctype html><iframe id=frame src=" + m_otherServer.url(u"/inner"_s).toEncoded() + "></iframe>"
                         + FrameClickCounter);
    m_otherServer.setPage(u"/inner"_s,
                          form("/inner-thanks", "<input name=site_url value=http://blog.example/>", RemoteFrameScript));
    m_otherServer.setPage(u"/inner-thanks"_s, Thanks);
    m_server.setPage(u"/framed-other-retry"_s,
                     "<!doctype html><iframe id=frame src=" + m_otherServer.url(u"/inner-retry"_s).toEncoded()
                         + "></iframe>" + FrameClickCounter);
    // The form posts to its own path, so the answer is the same form again.
    m_otherServer.setPage(u"/inner-retry"_s,
                          form("/inner-retry", "<input name=site_url value=http://blog.example/>", RemoteFrameScript));
    m_server.setPage(u"/linked"_s,
                     form("/linked-thanks", "<input name=site_url>", "<a id=rules href=/rules>Правила</a>"));
    m_server.setPage(u"/rules"_s, "<!doctype html><p>Правила каталога</p>");
    m_server.setPage(u"/linked-thanks"_s, Thanks);
    m_server.setPage(u"/broken"_s, form("/broken-answer", "<input name=site_url>"));
    // The answer has no form, like a thanks page, but carries status 500.
    m_server.setPage(u"/broken-answer"_s, "<!doctype html><p>Internal Server Error</p>", 500);
    m_server.setPage(u"/self-click"_s, form("/self-click-thanks", "<input name=site_url>", SelfClickScript));
    m_server.setPage(u"/self-click-thanks"_s, Thanks);
    m_server.setPage(u"/forge"_s, form("/forge-thanks", "<input name=site_url>", ForgeScript));
    m_server.setPage(u"/forge-thanks"_s, Thanks);
    m_server.setPage(u"/replay"_s,
                     "<!doctype html><iframe id=frame src=" + m_otherServer.url(u"/replay-inner"_s).toEncoded()
                         + "></iframe>" + FrameClickCounter + ReplayScript);
    m_otherServer.setPage(u"/replay-inner"_s,
                          form("/replay-inner", "<input name=site_url value=http://blog.example/>",
                               RemoteFrameScript + ReplayFrameScript));
    // The frame is missing when the page loads and is added only when addFrame() is called, that
    // is after the fill has finished.
    m_server.setPage(u"/late-frame"_s,
                     "<!doctype html><p>Каталог</p><script>function addFrame() {"
                     "var f = document.createElement('iframe'); f.id = 'frame'; f.src = '"
                         + m_otherServer.url(u"/late-inner"_s).toEncoded() + "'; document.body.append(f); }</script>"
                         + FrameClickCounter);
    m_otherServer.setPage(
        u"/late-inner"_s,
        form("/late-inner-thanks", "<input name=site_url value=http://blog.example/>", RemoteFrameScript));
    m_otherServer.setPage(u"/late-inner-thanks"_s, Thanks);
    m_server.setPage(u"/slow"_s, form("/nowhere", "<input name=site_url>", SlowFetchScript));
    // Has a field of the same name as the entries' form, so that only the host it is opened under
    // sets it apart.
    m_server.setPage(u"/other-host"_s, form("/other-thanks", "<input name=site_url value=http://blog.example/>"));
    m_server.setPage(u"/other-thanks"_s, Thanks);

    // Unlike /protected, signing in here leads to the real form, which must then be filled without
    // another request from the author.
    m_server.setRedirect(u"/members"_s, m_server.url(u"/members-login"_s).toEncoded());
    m_server.setPage(u"/members-login"_s,
                     form("/members-in", "<input name=user id=user><input type=password name=pw value=secret>"));
    m_server.setPage(u"/members-in"_s, form("/members-thanks", "<input name=site_url><input name=feed id=feed>"));
    m_server.setPage(u"/members-thanks"_s, Thanks);
    // createWindow() appends this line to the section of that path only; the other entries have no
    // category.
    m_entryKeys.insert(u"/category"_s, "field_category=cat\r\n");
    m_server.setPage(u"/category"_s, form("/category-2", "<input name=site_url>"));
    // The labels carry the category names, and the button to choose is the one labelled like
    // CATEGORY in the ini file.
    m_server.setPage(u"/category-2"_s,
                     form("/category-done",
                          "<input name=feed id=feed><input name=mail id=mail>"
                          "<label><input type=radio name=cat id=food value=1>Кулинария</label>"
                          "<label><input type=radio name=cat id=tech value=2>Технологии</label>"));
    m_server.setPage(u"/category-done"_s, Thanks);
    m_server.setPage(u"/refused"_s, form("/refused-back", "<input name=site_url>"));
    m_server.setPage(u"/refused-back"_s, RefusedAgain);
    m_server.setPage(u"/shown"_s, form("/shown-back", "<input name=site_url>"));
    m_server.setPage(u"/shown-back"_s, ShownAgain);
}

// A fresh directory for each test, so no status, backup or ini file passes from one to the next.
void TestSubmissionTracking::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSubmissionTracking::cleanup()
{
    // The window goes before the directory, because closing it still writes marks to the status
    // file there. The other lines undo what a test may have left behind: pages held back on the
    // servers and a file name prepared for the next file dialog.
    m_window.reset();
    m_dir.reset();
    m_server.releaseHeld();
    m_otherServer.releaseHeld();
    FileDialog::setNextFileName({});
}

void TestSubmissionTracking::createWindow(const QStringList &paths, bool shown)
{
    // The blog's own data, from which the forms are filled. The e-mail, the feed and the category
    // turn up again in the expected values of the steps.
    QByteArray ini = "[BLOG]\r\nURL=http://blog.example/\r\nTITLE=Notes\r\nRSSURL=http://blog.example/feed\r\n"
                     "EMAIL=me@blog.example\r\nCATEGORY=Технологии\r\n";
    int n = 0;
    for (const QString &path : paths)
        ini += "[SITE" + QByteArray::number(++n) + "]\r\nurl=" + url(path).toUtf8()
            + "\r\nfield_url=site_url\r\nfield_rss_url=feed\r\nfield_email=mail\r\n" + m_entryKeys.value(path);
    QVERIFY(TestUtil::writeFile(m_dir->filePath(u"Tarvelo.ini"_s), ini));
    // Answers a box that would otherwise block the start-up forever, and records it; the last
    // check then fails, as a normal start shows none.
    ModalAnswerer answerer;
    m_window = std::make_unique<TfrmMain>(m_dir->filePath(u"Tarvelo.ini"_s));
    if (!shown)
        return;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(TestUtil::waitForMainBrowser(*m_window));
    // The status file is read once the window has painted.
    QTRY_VERIFY(!m_window->findChild<SubmissionStatusStore *>()->isLoadDue());
    QVERIFY(answerer.shown.isEmpty());
}

void TestSubmissionTracking::goToRow(int row)
{
    // Connected before the action is triggered, so a quick fill isn't missed.
    QSignalSpy filled(m_window->findChild<FillCommands *>(), &FillCommands::filled);
    // Leaves the row as the only one selected, and as the current one, which the action opens.
    TestUtil::selectOnly(list(), row);
    m_window->findChild<QAction *>(u"actGoToSite"_s)->trigger();
    QVERIFY(filled.wait(20000));
}

QString TestSubmissionTracking::countHeard() const
{
    // The text that a screen reader gets for the counter, which has to follow the visible one.
    QAccessibleInterface *count
        = QAccessible::queryAccessibleInterface(m_window->findChild<QLabel *>(u"lblSubmitted"_s));
    return count ? count->text(QAccessible::Name) : QString();
}

SubmissionStatus::State TestSubmissionTracking::stateOnDisk(const QString &address) const
{
    // The window writes its marks once the key has returned.
    if (m_window)
        m_window->findChild<SubmissionStatusStore *>()->flush();
    // A store of its own reads the file from the beginning, so the window's memory can't answer
    // for it.
    SubmissionStatusStore store(statusPath());
    // load() returns a value when it fails; the state is then given as None.
    if (store.load())
        return State::None;
    return store.status(address).state;
}

// Goes through the keys on one row: Ctrl+1 submitted, Ctrl+3 dead, Ctrl+0 no status. After each
// the file is read, and the counter is checked on screen where it changes.
void TestSubmissionTracking::statusesShowAndKeyboardSetsThem()
{
    const QDate day(2026, 2, 3);
    // Writes the file before the window exists, as an earlier run of the program would have.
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
    TestUtil::selectOnly(list(), 0);
    QTest::keyClick(list(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(countText(), u"Отправлено: 1 из 3"_s);
    QCOMPARE(countHeard(), u"Отправлено: 1 из 3"_s);
    QVERIFY(model->index(0, 0)
                .data(Qt::ToolTipRole)
                .toString()
                .contains(u"отправлено "_s + QDate::currentDate().toString(u"dd.MM.yyyy"_s)));
    QCOMPARE(stateOnDisk(url(u"/one"_s)), State::Submitted);
    // Saving a change must keep the statuses of urls that the catalogue doesn't list.
    QCOMPARE(stateOnDisk(u"http://gone.example/add"_s), State::Submitted);

    // The new status replaces the old one, so the counter goes back from 1 to 0.
    QTest::keyClick(list(), Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(stateOnDisk(url(u"/one"_s)), State::Dead);
    QCOMPARE(countText(), u"Отправлено: 0 из 3"_s);

    // A refresh rereads the file and keeps every status.
    m_window->findChild<QPushButton *>(u"btnRefresh"_s)->click();
    QCOMPARE(model->index(0, 0).data(SubmissionStatusModel::StateRole).toInt(), int(State::Dead));
    QCOMPARE(model->index(1, 0).data(SubmissionStatusModel::StateRole).toInt(), int(State::Refused));

    TestUtil::selectOnly(list(), 0);
    QTest::keyClick(list(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(stateOnDisk(url(u"/one"_s)), State::None);
    // Clearing one row must leave the status of the other alone.
    QCOMPARE(stateOnDisk(url(u"/two"_s)), State::Refused);
}

// With the window gone, stateOnDisk() has nothing to flush, so the marks are on disk only if
// closing the window wrote them.
void TestSubmissionTracking::markThenQuitIsOnDisk()
{
    createWindow();
    list()->setFocus();
    TestUtil::selectOnly(list(), 1);
    QTest::keyClick(list(), Qt::Key_1, Qt::ControlModifier);
    // Two marks on one row in quick succession: the later one must be the one saved.
    QTest::keyClick(list(), Qt::Key_3, Qt::ControlModifier);
    TestUtil::selectOnly(list(), 2);
    QTest::keyClick(list(), Qt::Key_2, Qt::ControlModifier);
    m_window.reset();
    QCOMPARE(stateOnDisk(url(u"/two"_s)), State::Dead);
    QCOMPARE(stateOnDisk(url(u"/three"_s)), State::Refused);
}

void TestSubmissionTracking::fileReadAfterTheFirstPaint_data()
{
    QTest::addColumn<bool>("markFirst");
    QTest::newRow("nothing asked before") << false;
    QTest::newRow("a mark before the read") << true;
}

// The window paints before it reads the status file. A mark made in between must not be lost to
// the read, and must not wipe out what the file holds.
void TestSubmissionTracking::fileReadAfterTheFirstPaint()
{
    QFETCH(bool, markFirst);
    SubmissionStatusStore before(statusPath());
    before.load();
    before.setStatus(url(u"/two"_s), {State::Refused, QDate(2026, 2, 3)});
    // Made but not shown, so the file can't have been read when the mark below is made.
    createWindow({u"/one"_s, u"/two"_s, u"/three"_s}, false);
    if (markFirst) {
        TestUtil::selectOnly(list(), 0);
        m_window->findChild<QAction *>(u"actStatusSubmitted"_s)->trigger();
    }
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(TestUtil::waitForMainBrowser(*m_window));

    // Nothing else asks for a status: the window reads the file by itself once shown.
    QAbstractItemModel *model = list()->model();
    QTRY_COMPARE(model->index(1, 0).data(SubmissionStatusModel::StateRole).toInt(), int(State::Refused));
    QCOMPARE(model->index(0, 0).data(SubmissionStatusModel::StateRole).toInt(),
             int(markFirst ? State::Submitted : State::None));
    QCOMPARE(countText(), markFirst ? u"Отправлено: 1 из 3"_s : u"Отправлено: 0 из 3"_s);
    QCOMPARE(stateOnDisk(url(u"/one"_s)), markFirst ? State::Submitted : State::None);
    // The early mark of /one went to the same file, and the status already there for /two is still
    // in it.
    QCOMPARE(stateOnDisk(url(u"/two"_s)), State::Refused);
}

// The file is cut off in the middle of its JSON. It has to be set aside byte for byte, the author
// told its new name, and the window must start with no statuses.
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

// A submission counts for the entry whose form is on screen, not for one opened earlier.
void TestSubmissionTracking::submittingFilledFormMarksEntry()
{
    createWindow();
    // Opening another entry leaves the first one's fill behind.
    goToRow(0);
    goToRow(1);
    // The watcher waits for a single entry at a time: opening the second one has replaced the
    // first.
    QCOMPARE(watcher()->armedEntry().value_or(QString()), url(u"/two"_s));
    authorClicksPage();
    TestUtil::evaluateJavaScriptSync(browser()->page(), u"document.getElementById('go').click()"_s);
    // First the request, to know that the form really went out, then the mark, which is set only
    // after the answer has been looked at.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(u"/done"_s), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(stateOnDisk(url(u"/two"_s)), State::Submitted, 10000);
    QCOMPARE(countText(), u"Отправлено: 1 из 3"_s);
    QCOMPARE(stateOnDisk(url(u"/one"_s)), State::None);
}

// The author follows a link away from the filled form and sends some other form. The click and the
// submission are real, but the form isn't the entry's.
void TestSubmissionTracking::linkClickThenSubmitMarksNothing()
{
    createWindow();
    goToRow(0);
    // Connected before the click, or a fast load could finish unseen.
    QSignalSpy loaded(browser()->page(), &QWebEnginePage::loadFinished);
    TestUtil::evaluateJavaScriptSync(browser()->page(), u"document.getElementById('away').click()"_s);
    QVERIFY(loaded.wait(20000));
    QCOMPARE(browser()->url(), m_server.url(u"/elsewhere"_s));
    authorClicksPage();
    TestUtil::evaluateJavaScriptSync(browser()->page(), u"document.getElementById('go').click()"_s);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(u"/done-elsewhere"_s), 1, 20000);
    // Time for a wrong mark to appear; without it the check would pass too early.
    QTest::qWait(300);
    QCOMPARE(stateOnDisk(url(u"/one"_s)), State::None);
    QCOMPARE(countText(), u"Отправлено: 0 из 3"_s);
}

void TestSubmissionTracking::runStep(const QString &step)
{
    // Only the first colon divides the step, so an argument may hold colons itself, as the
    // JavaScript steps with `? :` and the status texts do.
    const QString verb = step.section(u':', 0, 0);
    const QString arg = step.section(u':', 1);
    QWebEnginePage *page = browser()->page();
    const auto js = [page](const QString &code) { return TestUtil::evaluateJavaScriptSync(page, code); };
    // The author's click on a blank spot comes first and the script's click on the element second:
    // the first makes what follows the author's doing, the second hits the element exactly.
    if (verb == u"click") {
        authorClicksPage();
        js(u"document.getElementById('%1').click(); true"_s.arg(arg));
    } else if (verb == u"author") {
        authorClicksPage();
    } else if (verb == u"authorInFrame") {
        // A blank spot in the lower right corner of what the view shows of the frame, clicked until the frame
        // has seen it. The view may be narrower than the frame, as the window's fonts have it.
        QTRY_VERIFY_WITH_TIMEOUT(js(u"!!document.getElementById('frame')"_s).toBool(), 20000);
        // The corner is limited to the visible part of the page. With a frame ending at 310 in a
        // view 300 wide the spot is at 300 - 12 = 288, while 310 - 12 = 298 would lie on the very
        // edge.
        const QVariantList rect
            = js(u"(function () { var r = document.getElementById('frame')"
                 u".getBoundingClientRect();"
                 u" return [Math.min(r.right, innerWidth), Math.min(r.bottom, innerHeight)]; })()"_s)
                  .toList();
        QCOMPARE(rect.size(), 2);
        const QPoint spot(rect[0].toInt() - 12, rect[1].toInt() - 12);
        // Clicks again and again because a frame just added may not take input yet. The page's
        // counter, raised by the message from inside the frame, tells when a click got through.
        QVERIFY(QTest::qWaitFor(
            [&] {
                QTest::mouseClick(browser()->focusProxy(), Qt::LeftButton, {}, spot);
                return js(u"window.frameClicks > 0"_s).toBool();
            },
            20000));
    } else if (verb == u"js") {
        // Runs without an author's click, for what the page or a script does by itself.
        js(arg);
    } else if (verb == u"until") {
        QTRY_VERIFY2_WITH_TIMEOUT(js(arg).toBool(), qPrintable(arg), 20000);
    } else if (verb == u"shown") {
        // The page at `arg` has loaded and the engine is done with it.
        QTRY_COMPARE_WITH_TIMEOUT(browser()->url().path(), arg, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoading() && js(u"document.readyState"_s).toString() == u"complete", 20000);
    } else if (verb == u"open") {
        browser()->load(QUrl(arg.startsWith(u'/') ? url(arg).replace(u"127.0.0.1"_s, u"localhost"_s) : arg));
    } else if (verb == u"back") {
        page->triggerAction(QWebEnginePage::Back);
    } else if (verb == u"line") {
        auto *line = m_window->findChild<StatusLineButton *>(u"btnFillStatus"_s);
        // Compares only the beginning, so that the status line may go on with more text.
        QTRY_VERIFY2_WITH_TIMEOUT(line->text().startsWith(arg), qPrintable(line->text()), 20000);
    } else if (verb == u"answer") {
        // The history names the page that answered, and the change as automatic.
        QTRY_COMPARE_WITH_TIMEOUT(stateOnDisk(url(m_entry)), State::Submitted, 20000);
        // The file is read again in full, because the history is needed as well as the state.
        SubmissionStatusStore store(statusPath());
        QVERIFY(!store.load());
        const QList<SubmissionChange> changes = store.history(url(m_entry));
        QVERIFY(!changes.isEmpty());
        QCOMPARE(changes.last().answer, url(arg));
        QVERIFY(changes.last().automatic);
        QCOMPARE(changes.last().state, State::Submitted);
    } else if (verb == u"sentInOtherOrigin") {
        // The form went out in a frame, so the page's own address doesn't change; the other
        // server's count is the only sign.
        QTRY_COMPARE_WITH_TIMEOUT(m_otherServer.requestCount(arg), 1, 20000);
    } else if (verb == u"status") {
        auto *bar = m_window->findChild<QStatusBar *>(u"StatusBar"_s);
        // The notice can take as long as the watcher waits for an answer, hence a limit beyond
        // AnswerMs.
        QTRY_VERIFY2_WITH_TIMEOUT(bar->currentMessage().startsWith(arg), qPrintable(bar->currentMessage()),
                                  SubmissionWatcher::AnswerMs + 5000);
    } else if (verb == u"focused") {
        // The page's focus is on the element `arg`, and the keyboard is in the page.
        QTRY_COMPARE_WITH_TIMEOUT(js(u"document.activeElement ? document.activeElement.id : ''"_s).toString(), arg,
                                  20000);
        // The page can have an active element while the keyboard is still in the list, so both are
        // checked before a key is sent.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), browser()->focusProxy(), 20000);
    } else if (verb == u"enter") {
        // The author's Enter, pressed wherever the keyboard is.
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else if (verb == u"marked") {
        QTRY_COMPARE_WITH_TIMEOUT(stateOnDisk(url(m_entry)), State::Submitted, 20000);
    } else if (verb == u"undo") {
        // Row 0 is the only row in the scenarios that use this step.
        list()->setFocus();
        TestUtil::selectOnly(list(), 0);
        QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier);
    } else if (verb == u"unchanged") {
        // Read at once, with no waiting, so it belongs after a step that has already waited for
        // the next page.
        QCOMPARE(stateOnDisk(url(arg)), State::None);
    } else {
        // A misspelt verb fails the test instead of being passed over.
        QFAIL(qPrintable(u"unknown step "_s + step));
    }
}

// `before` and `expected` are states stored as numbers. The steps start once the entry is open and
// filled.
void TestSubmissionTracking::pageBehaviours_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("before");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("expected");
    // For a form that is not counted: the status line, or empty when the form is simply not the entry's.
    QTest::addColumn<QString>("message");

    const int none = int(State::None);
    const int submitted = int(State::Submitted);
    // Played out: the author clicks, the form is sent, /nav-thanks loads, and the history must
    // name that page as the answer.
    QTest::newRow("navigating submit, thanks page")
        << u"/nav"_s << none << QStringList{u"click:go"_s, u"shown:/nav-thanks"_s, u"answer:/nav-thanks"_s} << submitted
        << QString();
    QTest::newRow("script posts with fetch, form replaced by a message")
        << u"/fetch"_s << none << QStringList{u"click:go"_s, u"until:document.forms.length === 0"_s} << submitted
        << QString();
    // The answer turns up 3 seconds after the post, while the form is still standing there. That
    // early look must not be taken for a refusal.
    QTest::newRow("the directory answers after a few seconds")
        << u"/slow"_s << none << QStringList{u"click:go"_s, u"until:document.forms.length === 0"_s} << submitted
        << QString();
    // The captcha is the one field left empty, so the focus goes there. The page that comes back
    // has its error text inside the form, and the notice has to quote it.
    QTest::newRow("same form returned with an error text")
        << u"/error"_s << none
        << QStringList{u"focused:captcha"_s, u"js:document.getElementById('captcha').value = 'x'"_s, u"click:go"_s}
        << none << u"Каталог вернул форму: Неверный код с картинки"_s;
    QTest::newRow("same form returned with a message above it")
        << u"/refused"_s << none << QStringList{u"click:go"_s} << none
        << u"Каталог вернул форму: Неверный e-mail. Проверьте адрес и отправьте форму ещё раз."_s;
    QTest::newRow("same form returned with its usual words above it")
        << u"/shown"_s << none << QStringList{u"click:go"_s} << none << u"Каталог вернул форму"_s;
    // With all fields filled the focus goes to the submit button. No click comes before the key
    // here: Enter by itself has to count as the author's act.
    QTest::newRow("nothing left to the author, Enter on the submit button")
        << u"/nav"_s << none << QStringList{u"focused:go"_s, u"enter:"_s, u"answer:/nav-thanks"_s} << submitted
        << QString();
    // The first form sent is the sign-in, which must neither mark the entry nor end the watch. The
    // page behind it is then filled by itself, and only its form counts.
    QTest::newRow("sign-in page first, the form filled after the sign-in")
        << u"/members"_s << none
        << QStringList{u"line:Нужен вход: войдите, и форма заполнится сама"_s,
                       u"js:document.getElementById('user').value = 'me'"_s,
                       u"click:go"_s,
                       u"shown:/members-in"_s,
                       u"until:document.getElementsByName('site_url')[0].value === 'http://blog.example/'"
                       u" && document.getElementById('feed').value === 'http://blog.example/feed'"_s,
                       u"click:go"_s,
                       u"answer:/members-thanks"_s}
        << submitted << QString();
    // The count on step 2 is of that page's own fields: feed, e-mail and category make 3 of 3,
    // while the address was typed on the first page.
    QTest::newRow("two steps, a category on the second")
        << u"/category"_s << none
        << QStringList{u"click:go"_s,
                       u"shown:/category-2"_s,
                       u"until:document.getElementById('tech').checked && !document.getElementById('food').checked"
                       u" && document.getElementById('mail').value === 'me@blog.example'"_s,
                       u"line:Шаг 2: заполнено полей: 3 из 3"_s,
                       u"click:go"_s,
                       u"answer:/category-done"_s}
        << submitted << QString();
    // The entry's fields are not in the login form, so it's heard and ignored, with no notice to
    // the author.
    QTest::newRow("redirected to a login form, login submitted")
        << u"/protected"_s << none
        << QStringList{u"js:document.getElementById('user').value = 'me'"_s, u"click:go"_s, u"shown:/after-login"_s}
        << none << QString();
    // Sending the first step only leads to more of the form, so the entry must still be unmarked
    // when step 2 is filled.
    QTest::newRow("two steps, the second filled by itself")
        << u"/step1"_s << none
        << QStringList{u"click:go"_s,
                       u"shown:/step2"_s,
                       u"until:document.getElementById('feed').value === 'http://blog.example/feed'"
                       u" && document.getElementById('mail').value === 'me@blog.example'"_s,
                       u"line:Шаг 2: заполнено полей: 2 из 2"_s,
                       u"unchanged:/step1"_s,
                       u"click:go"_s,
                       u"shown:/step-done"_s,
                       u"answer:/step-done"_s}
        << submitted << QString();
    // The script may reach into a frame of the same origin, so it can press the button there
    // directly.
    QTest::newRow("form in a frame of the same origin")
        << u"/framed"_s << none
        << QStringList{u"until:!!document.getElementById('frame').contentDocument.getElementById('go')"_s, u"author:"_s,
                       u"js:document.getElementById('frame').contentDocument.getElementById('go').click()"_s}
        << submitted << QString();
    // The author's click has to land inside the frame. The page then asks the frame by message to
    // send its form, as it can't press the button itself.
    QTest::newRow("form in a frame of another origin")
        << u"/framed-other"_s << none
        << QStringList{u"authorInFrame:"_s,
                       u"js:document.getElementById('frame').contentWindow.postMessage('go', '*')"_s}
        << submitted << QString();
    QTest::newRow("same form returned in a frame of another origin")
        << u"/framed-other-retry"_s << none
        << QStringList{u"authorInFrame:"_s,
                       u"js:document.getElementById('frame').contentWindow.postMessage('go', '*')"_s}
        << none << u"Каталог вернул форму"_s;
    // Going back can bring the page up with or without the text typed before, so the field is
    // filled only if it's empty. The entry must still be watched after the detour.
    QTest::newRow("link to the rules page, Back, submit")
        << u"/linked"_s << none
        << QStringList{u"click:rules"_s,
                       u"shown:/rules"_s,
                       u"js:history.back()"_s,
                       u"shown:/linked"_s,
                       u"js:var f = document.getElementsByName('site_url')[0]; if (!f.value) f.value = 'typed'"_s,
                       u"click:go"_s}
        << submitted << QString();
    // The field has the name the entry expects, yet the page belongs to another host and must not
    // count.
    QTest::newRow("another host's form submitted after leaving")
        << u"/nav"_s << none << QStringList{u"open:/other-host"_s, u"shown:/other-host"_s, u"click:go"_s} << none
        << QString();
    // No form comes back, but an error status isn't an acceptance.
    QTest::newRow("the directory answers with a server error")
        << u"/broken"_s << none << QStringList{u"click:go"_s, u"shown:/broken-answer"_s} << none << QString();
    // Starts as refused, is marked by the watch, and must return to refused when the mark is
    // undone.
    QTest::newRow("undo after a false mark")
        << u"/nav"_s << int(State::Refused) << QStringList{u"click:go"_s, u"marked:"_s, u"undo:"_s}
        << int(State::Refused) << QString();
}

// Opens the entry, plays its steps and then checks one of four outcomes: marked, undone, ignored
// or failed without a notice, or returned with one.
void TestSubmissionTracking::pageBehaviours()
{
    QFETCH(QString, entry);
    QFETCH(int, before);
    QFETCH(QStringList, steps);
    QFETCH(int, expected);
    QFETCH(QString, message);

    const QDate earlier(2026, 1, 5);
    // The earlier status goes into the file before the window is made, with a date of its own so
    // that the undo can be checked to the day.
    if (before != int(State::None)) {
        SubmissionStatusStore store(statusPath());
        store.load();
        store.setStatus(url(entry), {State(before), earlier});
    }
    m_entry = entry;
    createWindow({entry});
    // The spies need the window's watcher and must be in place before the page opens, since a step
    // may already set off one of the signals.
    QSignalSpy ignored(watcher(), &SubmissionWatcher::formIgnored);
    QSignalSpy returned(watcher(), &SubmissionWatcher::formReturned);
    QSignalSpy failed(watcher(), &SubmissionWatcher::answerFailed);
    goToRow(0);
    QCOMPARE(watcher()->armedEntry().value_or(QString()), url(entry));
    for (const QString &step : std::as_const(steps)) {
        runStep(step);
        if (QTest::currentTestFailed())
            return;
    }

    if (expected == int(State::Submitted)) {
        QTRY_COMPARE_WITH_TIMEOUT(stateOnDisk(url(entry)), State::Submitted, 20000);
        QCOMPARE(countText(), u"Отправлено: 1 из 1"_s);
        // Marked once: the entry is no longer watched.
        QVERIFY(!watcher()->armedEntry());
        return;
    }
    if (steps.contains(u"undo:"_s)) {
        // Back to the status before, date included.
        m_window->findChild<SubmissionStatusStore *>()->flush();
        SubmissionStatusStore store(statusPath());
        QVERIFY(!store.load());
        // Braces within a macro argument need the outer parentheses.
        QCOMPARE(store.status(url(entry)), (SubmissionStatus{State(expected), earlier}));
        // Only the first, earlier status is left: undoing takes the automatic mark out of the
        // history and doesn't add a step to it.
        QCOMPARE(store.history(url(entry)).size(), 1);
        QCOMPARE(countText(), u"Отправлено: 0 из 1"_s);
        return;
    }
    if (message.isEmpty()) {
        // Heard, and not counted: not the entry's form, or an answer that failed.
        QTRY_COMPARE_WITH_TIMEOUT(ignored.size() + failed.size(), 1, 20000);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(returned.size(), 1, SubmissionWatcher::AnswerMs + 5000);
        QCOMPARE(m_window->findChild<QStatusBar *>(u"StatusBar"_s)->currentMessage(), message);
    }
    // Once the outcome is known the watcher has to stop waiting, or a later page could be taken
    // for the answer.
    QVERIFY(!watcher()->isAwaitingAnswer());
    QCOMPARE(stateOnDisk(url(entry)), State(expected));
    QCOMPARE(countText(), u"Отправлено: 0 из 1"_s);
}

void TestSubmissionTracking::noticesGoWithPageOrTab_data()
{
    QTest::addColumn<bool>("returnedForm");
    QTest::addColumn<bool>("otherTab");
    QTest::newRow("nothing unsubmitted, another page") << false << false;
    QTest::newRow("nothing unsubmitted, the other tab") << false << true;
    QTest::newRow("form returned, another page") << true << false;
    QTest::newRow("form returned, the other tab") << true << true;
}

// A notice in the status bar speaks of the page or the list in view, so it must vanish when the
// author moves on. Both kinds of notice are tried with both ways of leaving.
void TestSubmissionTracking::noticesGoWithPageOrTab()
{
    QFETCH(bool, returnedForm);
    QFETCH(bool, otherTab);
    QStatusBar *bar = nullptr;
    if (returnedForm) {
        m_entry = u"/error"_s;
        createWindow({m_entry});
        bar = m_window->findChild<QStatusBar *>(u"StatusBar"_s);
        goToRow(0);
        for (const QString &step :
             {u"js:document.getElementById('captcha').value = 'x'"_s, u"click:go"_s, u"status:Каталог вернул форму"_s})
            runStep(step);
    } else {
        {
            // The store is closed at the end of this block, before the window opens the same file.
            SubmissionStatusStore store(statusPath());
            store.load();
            for (const QString &path : {u"/one"_s, u"/two"_s, u"/three"_s})
                store.setStatus(url(path), {State::Submitted, QDate(2026, 1, 1)});
        }
        createWindow();
        bar = m_window->findChild<QStatusBar *>(u"StatusBar"_s);
        QTest::keyClick(m_window.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(bar->currentMessage(), u"Неотправленных агрегаторов в списке нет."_s);
    }
    // Covers both branches, since a failed step above has only returned from runStep().
    if (QTest::currentTestFailed())
        return;

    // The tab changes at once; the other way replaces the page and waits for the load to end.
    if (otherTab)
        m_window->findChild<QTabWidget *>(u"PageControl"_s)->setCurrentIndex(1);
    else
        QVERIFY(TestUtil::loadSync(browser()->page(), m_server.url(u"/done"_s)));
    QCOMPARE(bar->currentMessage(), QString());
}

// Ctrl+N opens the next entry that has no status. Here rows 0 and 2 are free and row 1 is refused,
// so the keys lead to 0, 2, 0, and to 2 again once row 0 is submitted.
void TestSubmissionTracking::nextUnsubmittedGoesToSite()
{
    SubmissionStatusStore before(statusPath());
    before.load();
    before.setStatus(url(u"/two"_s), {State::Refused, QDate(2026, 1, 1)});
    createWindow();
    TestUtil::selectOnly(list(), 0);

    // On a fresh start the current row is the first candidate.
    QSignalSpy filled(m_window->findChild<FillCommands *>(), &FillCommands::filled);
    QTest::keyClick(m_window.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(list()->currentIndex().row(), 0);
    QVERIFY(filled.wait(20000));
    QCOMPARE(browser()->url(), m_server.url(u"/one"_s));

    // The row open in the browser is passed over, and so is the refused one.
    QTest::keyClick(m_window.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(list()->currentIndex().row(), 2);
    QVERIFY(filled.wait(20000));
    QCOMPARE(browser()->url(), m_server.url(u"/three"_s));

    // From the last row it goes round to the first.
    QTest::keyClick(m_window.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(list()->currentIndex().row(), 0);
    QVERIFY(filled.wait(20000));
    QCOMPARE(browser()->url(), m_server.url(u"/one"_s));

    // A submitted entry is never the next one.
    authorClicksPage();
    TestUtil::evaluateJavaScriptSync(browser()->page(), u"document.getElementById('go').click()"_s);
    QTRY_COMPARE_WITH_TIMEOUT(stateOnDisk(url(u"/one"_s)), State::Submitted, 20000);
    TestUtil::selectOnly(list(), 0);
    QTest::keyClick(m_window.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(list()->currentIndex().row(), 2);
}

void TestSubmissionTracking::contextMenuOnKeyboard()
{
    createWindow();
    list()->setFocus();
    TestUtil::selectOnly(list(), 2);
    // Sent as a keyboard request, the menu belongs to the current row. The position given lies
    // near row 0, so a menu that went by position would act on the wrong entry.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(1, 1), list()->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(list(), &event);
    auto *menu = m_window->findChild<QMenu *>(u"mnuAgregatorList"_s);
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(list()->currentIndex().row(), 2);
    auto *statusMenu = menu->findChild<QMenu *>(u"mnuSubmissionStatus"_s);
    QVERIFY(statusMenu);
    // The order matters to the test, as the actions are picked by index below. The empty text is
    // the separator before undo and redo.
    QStringList texts;
    for (QAction *action : statusMenu->actions())
        texts.append(action->text());
    QCOMPARE(texts,
             (QStringList{u"Отправлено"_s, u"Отклонено"_s, u"Не работает"_s, u"Опубликовано"_s, u"Нужно обновить"_s,
                          u"Снять статус"_s, QString(), u"Отменить отметку"_s, u"Повторить отметку"_s}));
    // The focused row's status is the checked one.
    statusMenu->actions().at(1)->trigger();
    QCOMPARE(stateOnDisk(url(u"/three"_s)), State::Refused);
    // The check marks are brought up to date when the submenu is about to open; the signal is
    // emitted by hand, as nothing here opens it.
    Q_EMIT statusMenu->aboutToShow();
    QVERIFY(statusMenu->actions().at(1)->isChecked());
    QVERIFY(!statusMenu->actions().at(0)->isChecked());
    menu->close();
}

// Follows one check from the menu action to the exported table: a missing page is found, marked
// dead from the check window and seen as dead in the main list.
void TestSubmissionTracking::healthCheckMarksDeadAndExports()
{
    createWindow();
    // The second directory's page is gone: the server answers 404.
    QVERIFY(TestUtil::writeFile(m_dir->filePath(u"Tarvelo.ini"_s),
                                "[SITE1]\r\nurl=" + url(u"/one"_s).toUtf8() + "\r\nname=Каталог «Один»"
                                    + "\r\n[SITE2]\r\nurl=" + url(u"/no-such-page"_s).toUtf8() + "\r\n"));
    m_window->findChild<QPushButton *>(u"btnRefresh"_s)->click();
    QCOMPARE(list()->model()->rowCount(), 2);

    m_window->findChild<QAction *>(u"actCheckCatalogue"_s)->trigger();
    auto *window = m_window->findChild<HealthCheckWindow *>(u"frmHealthCheck"_s);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    // The check is already started, but its results need the event loop, which doesn't run again
    // until the wait below.
    QSignalSpy finished(window->check(), &HealthCheck::finished);
    QVERIFY(finished.wait(30000));
    auto *table = window->findChild<QTableView *>(u"tblHealthCheck"_s);
    QCOMPARE(table->model()->rowCount(), 2);
    QCOMPARE(window->findChild<QProgressBar *>(u"pbHealthCheck"_s)->value(), 2);

    // Sorted by outcome, "HTTP 404" comes before "открывается".
    table->sortByColumn(HealthCheckWindow::OutcomeColumn, Qt::AscendingOrder);
    QCOMPARE(table->model()->index(0, HealthCheckWindow::OutcomeColumn).data().toString(), u"HTTP 404"_s);
    QCOMPARE(table->model()->index(0, HealthCheckWindow::AddressColumn).data().toString(), url(u"/no-such-page"_s));
    QCOMPARE(table->model()->index(1, HealthCheckWindow::NameColumn).data().toString(), u"Каталог «Один»"_s);
    // Row 0 is the missing page only thanks to the sort above; in the catalogue it's the second
    // entry.
    table->selectRow(0);
    window->findChild<QPushButton *>(u"btnMarkDead"_s)->click();
    QCOMPARE(stateOnDisk(url(u"/no-such-page"_s)), State::Dead);
    QCOMPARE(stateOnDisk(url(u"/one"_s)), State::None);
    // The mark made in the other window shows in the main list, at the entry's catalogue row 1.
    QCOMPARE(list()->model()->index(1, 0).data(SubmissionStatusModel::StateRole).toInt(), int(State::Dead));

    const QString csv = m_dir->filePath(u"check.csv"_s);
    // Answers the next file dialog with this path, so none has to be operated.
    FileDialog::setNextFileName(csv);
    window->findChild<QPushButton *>(u"btnExportCsv"_s)->click();
    const QByteArray bytes = TestUtil::readFile(csv);
    // The file starts with the UTF-8 byte order mark, three bytes long, which is cut off before
    // the text is compared.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // The rows follow the order of the sorted table, while the first column keeps each entry's
    // number in the catalogue: 2 comes before 1.
    QCOMPARE(QString::fromUtf8(bytes.mid(3)),
             u"\"№\",\"Адрес\",\"Название\",\"Результат\",\"Отсутствующие поля\"\r\n"
             u"\"2\",\""_s
                 + url(u"/no-such-page"_s) + u"\",\"\",\"HTTP 404\",\"\"\r\n\"1\",\""_s + url(u"/one"_s)
                 + u"\",\"Каталог «Один»\",\"открывается\",\"\"\r\n"_s);
}

// A page that opens without the entry's fields is a row with errors; fields that a form's next page may
// hold are not.
void TestSubmissionTracking::healthCheckSummaryCountsFieldErrors()
{
    const auto entry = [this](const QString &path, const QString &field_url, const QString &field_email = {}) {
        TRSSAgregator e;
        e.url = url(path);
        e.field_url = field_url;
        e.field_email = field_email;
        return e;
    };
    HealthCheckWindow window;
    // A page that never settles can't hold the test for longer than this.
    window.check()->setTimeLimit(3000);
    QSignalSpy finished(window.check(), &HealthCheck::finished);
    // /one has its field and /step1 has its address field with the e-mail perhaps on a later page,
    // which makes 2 that open. /two lacks `renamed_url` and /no-such-page isn't there, which makes
    // 2 with errors.
    window.start(AgregatorList({entry(u"/one"_s, u"site_url"_s), entry(u"/two"_s, u"renamed_url"_s),
                                entry(u"/step1"_s, u"site_url"_s, u"mail"_s), entry(u"/no-such-page"_s, {})}));
    QVERIFY(finished.wait(30000));
    QCOMPARE(window.findChild<QLabel *>(u"lblHealthCheck"_s)->text(),
             u"Проверка завершена. Открываются: 2, с ошибками: 2, не проверено: 0."_s);
}

// The pages are held back by the server, so the check is certain to be still running when its
// window is closed.
void TestSubmissionTracking::closingCheckWindowCancels()
{
    m_server.holdPage(u"/one"_s);
    m_server.holdPage(u"/two"_s);
    createWindow();
    // The server counts over the whole run, so what matters is the increase by one.
    const int before = m_server.requestCount(u"/two"_s);
    m_window->findChild<QAction *>(u"actCheckCatalogue"_s)->trigger();
    auto *window = m_window->findChild<HealthCheckWindow *>(u"frmHealthCheck"_s);
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(u"/two"_s), before + 1, 20000);
    QVERIFY(window->check()->isRunning());
    // The main window stays usable meanwhile.
    QApplication::setActiveWindow(m_window.get());
    list()->setFocus();
    TestUtil::selectOnly(list(), 2);
    QTest::keyClick(list(), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(stateOnDisk(url(u"/three"_s)), State::Refused);

    window->close();
    // The check stops at once, but its pages may take a moment to go, so their number is waited
    // for.
    QVERIFY(!window->check()->isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(window->check()->livePages(), 0, 10000);
}

// Closing the main window has to close the check window as well and stop the work in it.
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

// The same keys have two targets, chosen by where the keyboard is: the entry open in the page, or
// the selected rows of the list.
void TestSubmissionTracking::statusKeysActOnSelectionAndOnOpenedEntry()
{
    createWindow();
    // In the page, the keys act on the entry open there, not on the list's current row.
    goToRow(2);
    TestUtil::selectOnly(list(), 0);
    browser()->setFocus();
    // The keys must reach the page, so its focus is waited for; sent too early they might go to
    // the list and mark row 0.
    QVERIFY(QTest::qWaitFor([&] { return browser()->focusProxy()->hasFocus(); }, 5000));
    QTest::keyClick(browser()->focusProxy(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(stateOnDisk(url(u"/three"_s)), State::Submitted);
    QCOMPARE(stateOnDisk(url(u"/one"_s)), State::None);
    QTest::keyClick(browser()->focusProxy(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(stateOnDisk(url(u"/three"_s)), State::None);

    // In the list, they act on the selected rows.
    list()->setFocus();
    TestUtil::selectOnly(list(), 0);
    // Shift+Down extends the selection from row 0 to rows 0 and 1.
    QTest::keyClick(list(), Qt::Key_Down, Qt::ShiftModifier);
    {
        // Several rows at once are marked only after a question.
        ModalAnswerer yes;
        QTest::keyClick(list(), Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(yes.shown.size(), 1);
        // The question names the number of rows and the status about to be set.
        QCOMPARE(yes.shown.first().text, u"Отметить выбранные агрегаторы (2) как «отклонено»?"_s);
    }
    QCOMPARE(stateOnDisk(url(u"/one"_s)), State::Refused);
    QCOMPARE(stateOnDisk(url(u"/two"_s)), State::Refused);
    QCOMPARE(stateOnDisk(url(u"/three"_s)), State::None);
}

// Three ways to open an entry, each of which must end with that row alone selected.
void TestSubmissionTracking::openingARowLeavesItAloneSelected_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+N") << u"next"_s;
    QTest::newRow("Enter on a row") << u"enter"_s;
    QTest::newRow("go to site") << u"go"_s;
}

void TestSubmissionTracking::openingARowLeavesItAloneSelected()
{
    QFETCH(QString, how);
    createWindow();
    QAbstractItemModel *model = list()->model();
    list()->setFocus();
    TestUtil::selectOnly(list(), 0);
    for (int row = 0; row < 3; ++row) {
        // A new spy for each round, so that an earlier fill can't satisfy the wait.
        QSignalSpy filled(m_window->findChild<FillCommands *>(), &FillCommands::filled);
        if (how == u"next") {
            QTest::keyClick(m_window.get(), Qt::Key_N, Qt::ControlModifier);
        } else {
            // Ctrl held down, as it is between two Ctrl+N: the row must not join the selection.
            list()->selectionModel()->select(model->index(row, 0), QItemSelectionModel::Select);
            list()->selectionModel()->setCurrentIndex(model->index(row, 0), QItemSelectionModel::NoUpdate);
            if (how == u"enter")
                QTest::keyClick(list(), Qt::Key_Return, Qt::NoModifier);
            else
                m_window->findChild<QAction *>(u"actGoToSite"_s)->trigger();
        }
        QVERIFY(filled.wait(20000));
        QCOMPARE(list()->currentIndex().row(), row);
        // From the second round on two rows were selected before the opening. If both stayed so,
        // the next status key would mark an entry the author isn't looking at.
        QCOMPARE(list()->selectionModel()->selectedRows(), QModelIndexList{model->index(row, 0)});
        list()->setFocus();
    }

    // The status key then marks the one row opened last, at once.
    ModalAnswerer answerer;
    QTest::keyClick(list(), Qt::Key_3, Qt::ControlModifier);
    // A single selected row is marked without a question; a box here would mean that earlier rows
    // are still selected.
    QVERIFY(answerer.shown.isEmpty());
    QCOMPARE(stateOnDisk(url(u"/three"_s)), State::Dead);
    QCOMPARE(stateOnDisk(url(u"/one"_s)), State::None);
    QCOMPARE(stateOnDisk(url(u"/two"_s)), State::None);
}

// Escape on the question means no, and then not one of the three rows may change.
void TestSubmissionTracking::statusKeyOnSeveralRowsAnsweredNoMarksNone()
{
    createWindow();
    list()->setFocus();
    list()->selectAll();
    ModalAnswerer no(Qt::Key_Escape);
    QTest::keyClick(list(), Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(no.shown.size(), 1);
    QCOMPARE(no.shown.first().text, u"Отметить выбранные агрегаторы (3) как «не работает»?"_s);
    for (const QString &path : {u"/one"_s, u"/two"_s, u"/three"_s})
        QCOMPARE(stateOnDisk(url(path)), State::None);
}

void TestSubmissionTracking::statusKeyOnOneRowAsksNothing()
{
    createWindow();
    list()->setFocus();
    TestUtil::selectOnly(list(), 1);
    ModalAnswerer answerer;
    // Ctrl+4 sets the published state.
    QTest::keyClick(list(), Qt::Key_4, Qt::ControlModifier);
    QVERIFY(answerer.shown.isEmpty());
    QCOMPARE(stateOnDisk(url(u"/two"_s)), State::Published);
    // Published counts as submitted.
    QCOMPARE(countText(), u"Отправлено: 1 из 3"_s);
}

// Undo works on the last action, not on the row in focus. Rows 0 to 10 are marked together while
// row 11, marked in an earlier run, is the current one.
void TestSubmissionTracking::undoTakesBackTheLastMarkWhicheverRows()
{
    QStringList paths;
    for (int i = 0; i < 12; ++i)
        paths.append(u"/r%1"_s.arg(i));
    // The last row was marked by the watch of the page; it holds the focus during the mark of the others.
    SubmissionStatusStore before(statusPath());
    // Stored as an automatic mark with the address of the answer, the way the watch of the page
    // would record it.
    before.load();
    before.setStatus(url(u"/r11"_s), {State::Submitted, QDate(2026, 12, 1)}, true, url(u"/thanks"_s));
    createWindow(paths);
    QAbstractItemModel *model = list()->model();
    list()->setFocus();
    list()->selectionModel()->select(QItemSelection(model->index(0, 0), model->index(10, 0)),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // NoUpdate moves the current row to 11 and leaves the selection at the 11 rows above it.
    list()->selectionModel()->setCurrentIndex(model->index(11, 0), QItemSelectionModel::NoUpdate);
    {
        ModalAnswerer yes;
        QTest::keyClick(list(), Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(yes.shown.size(), 1);
    }
    for (int i = 0; i < 11; ++i)
        QCOMPARE(stateOnDisk(url(paths.at(i))), State::Dead);
    // The one counted is row 11, which wasn't selected and so kept its mark.
    QCOMPARE(countText(), u"Отправлено: 1 из 12"_s);

    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    list()->setFocus();
    auto *statusBar = m_window->findChild<QStatusBar *>(u"StatusBar"_s);
    // One key takes back all 11 marks, as they were made by a single action.
    QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier);
    for (int i = 0; i < 11; ++i)
        QCOMPARE(stateOnDisk(url(paths.at(i))), State::None);
    QCOMPARE(statusBar->currentMessage(), u"Отменено: «не работает» для 11 агрегаторов"_s);
    // The focused row keeps its mark, and its history.
    QCOMPARE(stateOnDisk(url(u"/r11"_s)), State::Submitted);
    SubmissionStatusStore after(statusPath());
    after.load();
    // One entry in the history: neither the mark of the others nor its undoing touched this row.
    QCOMPARE(after.history(url(u"/r11"_s)).size(), 1);
    // Nothing more to take back: the mark made before this run is not this window's.
    QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(stateOnDisk(url(u"/r11"_s)), State::Submitted);

    // Ctrl+Shift+Z makes the same 11 marks again.
    QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    for (int i = 0; i < 11; ++i)
        QCOMPARE(stateOnDisk(url(paths.at(i))), State::Dead);
    QCOMPARE(statusBar->currentMessage(), u"Повторено: «не работает» для 11 агрегаторов"_s);
    QCOMPARE(stateOnDisk(url(u"/r11"_s)), State::Submitted);
}

// A removal can be undone like a mark. Undo and redo have to give back the catalogue file byte for
// byte, and undo must refuse when the file has been changed from outside.
void TestSubmissionTracking::undoOfDeleteRestoresTheFile()
{
    createWindow();
    const QString iniPath = m_dir->filePath(u"Tarvelo.ini"_s);
    const QByteArray original = TestUtil::readFile(iniPath);
    QAbstractItemModel *model = list()->model();
    list()->setFocus();
    TestUtil::selectOnly(list(), 1);
    // A mark made before the removal, to show that undo takes the latest step first and that the
    // entry's status outlives its removal.
    QTest::keyClick(list(), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(stateOnDisk(url(u"/two"_s)), State::Refused);

    list()->selectionModel()->select(QItemSelection(model->index(0, 0), model->index(1, 0)),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    {
        ModalAnswerer yes;
        QTest::keyClick(list(), Qt::Key_Delete);
        QCOMPARE(yes.shown.size(), 1);
    }
    QCOMPARE(list()->model()->rowCount(), 1);
    const QByteArray removed = TestUtil::readFile(iniPath);
    QVERIFY(removed != original);
    // The removal took a backup generation of its own.
    QCOMPARE(TestUtil::readFile(iniPath + u".bak"_s), original);

    // After the question box the main window has to be active again for the shortcut to reach it.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    list()->setFocus();
    // The removal is the last step, not the mark before it.
    QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(TestUtil::readFile(iniPath), original);
    QCOMPARE(list()->model()->rowCount(), 3);
    QCOMPARE(list()->model()->index(1, 0).data(SubmissionStatusModel::StateRole).toInt(), int(State::Refused));
    QCOMPARE(m_window->findChild<QStatusBar *>(u"StatusBar"_s)->currentMessage(),
             u"Отменено: удаление из каталога (2)"_s);

    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(TestUtil::readFile(iniPath), removed);
    QCOMPARE(list()->model()->rowCount(), 1);

    // A file changed elsewhere meanwhile is not overwritten.
    const QByteArray edited = removed + "[EDITED]\r\nurl=http://other.example/\r\n";
    QVERIFY(TestUtil::writeFile(iniPath, edited));
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier);
    // Undoing would have brought back the original and lost the new section; the file has to stay
    // as it is and the status bar say why.
    QCOMPARE(TestUtil::readFile(iniPath), edited);
    QVERIFY(m_window->findChild<QStatusBar *>(u"StatusBar"_s)->currentMessage().contains(u"изменён вне программы"_s));
}

// An entry already sent is still opened and filled, but the author is warned that a second
// application may be taken for a duplicate.
void TestSubmissionTracking::openingASentEntrySaysSo()
{
    SubmissionStatusStore before(statusPath());
    before.load();
    before.setStatus(url(u"/two"_s), {State::Submitted, QDate(2026, 12, 1)});
    createWindow();
    auto *statusBar = m_window->findChild<QStatusBar *>(u"StatusBar"_s);
    const QString notice = u"Уже отправлено 01.12.2026 — повторная заявка может считаться дублем"_s;
    goToRow(0);
    // Row 0 has no status, so the warning must not appear for it.
    QVERIFY(statusBar->currentMessage() != notice);
    // Filled as before, and said first.
    goToRow(1);
    QCOMPARE(statusBar->currentMessage(), notice);
    QCOMPARE(TestUtil::evaluateJavaScriptSync(browser()->page(), u"document.forms[0].site_url.value"_s).toString(),
             u"http://blog.example/"_s);
}

// Each removal moves the older backups on by one name. Six entries and five removals leave one
// entry and five files, from .bak to .bak.4.
void TestSubmissionTracking::fiveRemovalsLeaveFiveBackups()
{
    createWindow({u"/r0"_s, u"/r1"_s, u"/r2"_s, u"/r3"_s, u"/r4"_s, u"/r5"_s});
    const QString iniPath = m_dir->filePath(u"Tarvelo.ini"_s);
    // Holds each version of the file with the newest in front: after the loop index 0 is the
    // present file and index 5 the original.
    QList<QByteArray> states{TestUtil::readFile(iniPath)};
    for (int i = 0; i < 5; ++i) {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        list()->setFocus();
        TestUtil::selectOnly(list(), 0);
        ModalAnswerer yes;
        QTest::keyClick(list(), Qt::Key_Delete);
        QCOMPARE(yes.shown.size(), 1);
        states.prepend(TestUtil::readFile(iniPath));
    }
    QCOMPARE(list()->model()->rowCount(), 1);
    // Newest first: .bak holds the file before the last removal, .bak.4 before the first.
    for (int generation = 0; generation < 5; ++generation) {
        const QString backup = generation ? iniPath + u".bak.%1"_s.arg(generation) : iniPath + u".bak"_s;
        // Shifted by one because index 0 is the file itself: .bak is compared with index 1 and
        // .bak.4 with index 5.
        QCOMPARE(TestUtil::readFile(backup), states.at(generation + 1));
    }
}

// The form has the entry's fields and is really sent, but no click or key of the author's came
// before it, so it must not count.
void TestSubmissionTracking::pageSendingItsOwnFormIsNotCounted()
{
    createWindow({u"/self"_s});
    goToRow(0);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(u"/self-thanks"_s), 1, 20000);
    // The answer page is fully loaded before the waiting starts, so the delay below is measured
    // from there.
    QTRY_VERIFY_WITH_TIMEOUT(browser()->url().path() == u"/self-thanks"_s && !browser()->page()->isLoading(), 20000);
    // Time for the answer to be weighed, had the form been taken for the author's.
    QTest::qWait(FillCommands::SettleMs + 1000);
    QCOMPARE(stateOnDisk(url(u"/self"_s)), State::None);
    QCOMPARE(countText(), u"Отправлено: 0 из 1"_s);
}

// Cases where a form is sent, or only reported as sent, without being the author's own submission
// of the filled form.
void TestSubmissionTracking::notTheAuthorsSubmission_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("steps");

    // The page's script makes its own pointer and key events before sending. Events made by a
    // script aren't trusted, so they can't stand for the author's.
    QTest::newRow("page clicks and types by itself, then sends its form")
        << u"/self-click"_s << QStringList{u"shown:/self-click-thanks"_s};
    // The page posts a made-up report using marks it has seen in a frame's message, and takes its
    // form away. Believed, the report would end in a mark, since no form is left.
    QTest::newRow("report forged from a frame of the page's own")
        << u"/forge"_s << QStringList{u"until:window.forged === true"_s};
    // The first submission is real and ends with the form returned, which settles it. The page
    // then has the captured messages posted again and removes the frame; accepted a second time,
    // they would turn that refusal into a mark.
    QTest::newRow("frame's genuine report posted again")
        << u"/replay"_s
        << QStringList{
               u"authorInFrame:"_s, u"js:document.getElementById('frame').contentWindow.postMessage('go', '*')"_s,
               u"status:Каталог вернул форму"_s,
               u"js:document.getElementById('frame').contentWindow.postMessage({replay: window.captured}, '*')"_s,
               u"until:window.replayed === true"_s};
    // The click and the form are real, but the frame came after the fill, so nothing in it was
    // filled for this entry. The last step makes sure that the form did go out.
    QTest::newRow("form in a frame that the fill did not reach")
        << u"/late-frame"_s
        << QStringList{u"js:addFrame()"_s, u"authorInFrame:"_s,
                       u"js:document.getElementById('frame').contentWindow.postMessage('go', '*')"_s,
                       u"sentInOtherOrigin:/late-inner-thanks"_s};
}

// Plays the steps and then expects no mark, neither in the file nor in the counter.
void TestSubmissionTracking::notTheAuthorsSubmission()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, steps);

    m_entry = entry;
    createWindow({entry});
    goToRow(0);
    for (const QString &step : std::as_const(steps)) {
        runStep(step);
        if (QTest::currentTestFailed())
            return;
    }
    // A report taken for the author's marks the entry at the next look at the page, which shows no form.
    QTest::qWait(12000);
    QCOMPARE(stateOnDisk(url(entry)), State::None);
    QCOMPARE(countText(), u"Отправлено: 0 из 1"_s);
}

// The author starts for the second entry and then chooses to stay on the page. The first form is
// still there, so the watch must stay with the first entry.
void TestSubmissionTracking::cancelledLeaveKeepsEntryArmed()
{
    createWindow({u"/guarded"_s, u"/two"_s});
    goToRow(0);
    // The engine asks before leaving only a page the author has used.
    authorClicksPage();
    // "Stay on the page", to each prompt of the attempt to leave.
    auto stay = std::make_unique<ModalAnswerer>(Qt::Key_Escape);
    // Taken before the attempt: an unchanged number afterwards proves that the second page was
    // never requested.
    const int requestsOfTwo = m_server.requestCount(u"/two"_s);
    TestUtil::selectOnly(list(), 1);
    m_window->findChild<QAction *>(u"actGoToSite"_s)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!stay->shown.isEmpty(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!browser()->page()->isLoading(), 20000);
    QCOMPARE(m_server.requestCount(u"/two"_s), requestsOfTwo);
    // The answerer that says "stay" has to go before the next one is made, because sending the
    // form also leaves the page and needs the opposite answer.
    stay.reset();
    QCOMPARE(browser()->url(), m_server.url(u"/guarded"_s));
    QCOMPARE(watcher()->armedEntry().value_or(QString()), url(u"/guarded"_s));

    // The form on screen is still the first entry's, and counts for it alone. Sending it leaves the page.
    ModalAnswerer leave(Qt::Key_Return);
    TestUtil::evaluateJavaScriptSync(browser()->page(), u"document.getElementById('go').click()"_s);
    QTRY_COMPARE_WITH_TIMEOUT(stateOnDisk(url(u"/guarded"_s)), State::Submitted, 20000);
    // Row 1 is the current row in the list by now, but the form sent wasn't its own.
    QCOMPARE(stateOnDisk(url(u"/two"_s)), State::None);
}

TARVELO_TEST_MAIN(TestSubmissionTracking)
#include "TestSubmissionTracking.moc"
