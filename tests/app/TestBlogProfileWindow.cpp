#include "FillCommands.h"
#include "ModalAnswerer.h"
#include "SubmissionStatusStore.h"
#include "SubmissionWatcher.h"
#include "TestHttpServer.h"
#include "TestUtil.h"
#include "status/SubmissionStatusModel.h"
#include "widgets/FileDialog.h"
#include "window/UnsavedEditsGuard.h"
#include "window/uMain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QWebEngineView>

#include <memory>

using namespace Qt::StringLiterals;
using State = SubmissionStatus::State;

namespace {

// The input's name is what field_url in the catalogue refers to, the id is what submitPage() looks
// for, and the form posts to /done, which initTestCase() sets up.
const QByteArray FormPage = "<!doctype html><html><body>"
                            "<form action=/done method=post><input name=site_url>"
                            "<input type=submit id=go value=Send></form></body></html>";

// The first blog has no NAME, so its TITLE serves as the name shown. The second has a NAME that
// differs from its TITLE, which lets the tests tell the name in the combo box from the value in
// the title edit.
const QByteArray Profiles = "[BLOG]\r\nURL=http://one.blog.example/\r\nTITLE=Заметки\r\n\r\n"
                            "[BLOG2]\r\nNAME=Кухня\r\nURL=http://two.blog.example/\r\nTITLE=Рецепты\r\n";

// Answers the next name dialog with `name`, ticking "Скопировать текущий" with `copy`.
void answerNameDialog(const QString &name, bool copy = false)
{
    // Call this before triggering the action that opens the dialog. The modal dialog runs its own
    // event loop, and the timer answers from inside it.
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, name, copy] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // Until the right dialog is the active modal widget, each tick does nothing and the timer
        // tries again 10 ms later.
        if (!dialog || dialog->objectName() != u"BlogNameDialog"_s)
            return;
        dialog->findChild<QLineEdit *>(u"edtBlogName"_s)->setText(name);
        // A dialog without the checkbox is answered with the name alone.
        if (auto *box = dialog->findChild<QCheckBox *>(u"chkCopyBlog"_s))
            box->setChecked(copy);
        dialog->accept();
        // Deletion is deferred because the timer is still emitting the signal that runs this
        // lambda. One call therefore answers one dialog.
        timer->deleteLater();
    });
    timer->start(10);
}

} // namespace

class TestBlogProfileWindow final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void choosingAProfileShowsItsValues();
    void stepWithUnsavedEditsAsks_data();
    void stepWithUnsavedEditsAsks();
    void newRenameAndDelete();
    void recordFollowsTheProfile();
    void submissionAfterSwitchStaysWithTheFill();
    void switchDuringLoadFillsTheStartingProfile();
    void unknownProfileRecordIsKeptAndMentioned();
    void exportOffersAllProfilesOrTheCurrent();
    void lastProfileIsRemembered();

private:
    void createWindow(const QByteArray &profiles = Profiles);
    void goToRow(int row);
    void submitPage();
    QComboBox *combo() const { return m_window->findChild<QComboBox *>(u"cmbBlog"_s); }
    QLineEdit *edit(const QString &name) const { return m_window->findChild<QLineEdit *>(name); }
    QTreeView *list() const { return m_window->findChild<QTreeView *>(u"gRSS"_s); }
    QWebEngineView *browser() const { return m_window->findChild<QWebEngineView *>(u"WebBrowser"_s); }
    QString countText() const { return m_window->findChild<QLabel *>(u"lblSubmitted"_s)->text(); }
    // Reads the mark from the list's model, so the answer is for the blog now chosen in the
    // window.
    int stateShown(int row) const
    {
        return list()->model()->index(row, 0).data(SubmissionStatusModel::StateRole).toInt();
    }
    QString iniPath() const { return m_dir->filePath(u"Tarvelo.ini"_s); }
    QString statusPath() const { return m_dir->filePath(u"Tarvelo.status.json"_s); }
    QString url(const QString &path) const { return m_server.url(path).toString(); }
    // A new store reads the file on each call, so this sees what was written and not what the
    // window holds in memory. A true result from load() counts as State::None, which lets a poll
    // for Submitted simply go on.
    State stateOnDisk(const QString &profile, const QString &address) const
    {
        SubmissionStatusStore store(statusPath());
        store.setProfile(profile);
        return store.load() ? State::None : store.status(address).state;
    }
    // Window shortcuts need the window active again after a dialog.
    void press(int key)
    {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // Ctrl is added here: press(Qt::Key_N) sends Ctrl+N.
        QTest::keyClick(m_window.get(), Qt::Key(key), Qt::ControlModifier);
    }

    TestHttpServer m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_window;
};

void TestBlogProfileWindow::initTestCase()
{
    QVERIFY(m_server.listen());
    for (const QString &path : {u"/one"_s, u"/two"_s})
        m_server.setPage(path, FormPage);
    m_server.setPage(u"/done"_s, "<!doctype html><p>Спасибо, заявка принята</p>");
}

void TestBlogProfileWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestBlogProfileWindow::cleanup()
{
    // This answer and the file name below are static settings that outlive the window, so without
    // a reset they would carry over into the next test.
    UnsavedEditsGuard::setAutoAnswer({});
    FileDialog::setNextFileName({});
    // A test that stops before its own releaseHeld() would otherwise leave a page held on the
    // shared server.
    m_server.releaseHeld();
    m_window.reset();
    m_dir.reset();
}

void TestBlogProfileWindow::createWindow(const QByteArray &profiles)
{
    QByteArray ini = profiles;
    int n = 0;
    for (const QString &path : {u"/one"_s, u"/two"_s})
        ini += "[SITE" + QByteArray::number(++n) + "]\r\nurl=" + url(path).toUtf8() + "\r\nfield_url=site_url\r\n";
    QVERIFY(TestUtil::writeFile(iniPath(), ini));
    m_window = std::make_unique<TfrmMain>(iniPath());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(TestUtil::waitForMainBrowser(*m_window));
}

void TestBlogProfileWindow::goToRow(int row)
{
    // The spy exists before the action is triggered, so a quick fill cannot be missed.
    QSignalSpy filled(m_window->findChild<FillCommands *>(), &FillCommands::filled);
    TestUtil::selectOnly(list(), row);
    m_window->findChild<QAction *>(u"actGoToSite"_s)->trigger();
    QVERIFY(filled.wait(20000));
}

void TestBlogProfileWindow::submitPage()
{
    // A mouse click 8 pixels in from the bottom right corner keeps away from the form at the top
    // of the page. The web view takes its input through its focus proxy, so the click goes there;
    // only then does the script press the button.
    const QPoint blank(browser()->width() - 8, browser()->height() - 8);
    QVERIFY(TestUtil::authorClicks(browser()->focusProxy(), browser()->page(), blank));
    TestUtil::evaluateJavaScriptSync(browser()->page(), u"document.getElementById('go').click()"_s);
}

void TestBlogProfileWindow::choosingAProfileShowsItsValues()
{
    createWindow();
    QCOMPARE(combo()->count(), 2);
    QCOMPARE(combo()->itemText(0), u"Заметки"_s);
    QCOMPARE(combo()->itemText(1), u"Кухня"_s);
    const QList<QLabel *> labels = m_window->findChildren<QLabel *>();
    // The label must also be the combo box's buddy, which ties the two together for keyboard and
    // accessibility use.
    QVERIFY(std::any_of(labels.begin(), labels.end(),
                        [this](const QLabel *l) { return l->text() == u"Блог:"_s && l->buddy() == combo(); }));
    // windowTitle() returns the raw text, so Qt's [*] placeholder for the modified mark is part of
    // what is compared.
    QCOMPARE(m_window->windowTitle(), u"Tarvelo — Заметки[*]"_s);

    combo()->setFocus();
    QTest::keyClick(combo(), Qt::Key_Down);
    QCOMPARE(edit(u"edtTitle"_s)->text(), u"Рецепты"_s);
    QCOMPARE(edit(u"edtURL"_s)->text(), u"http://two.blog.example/"_s);
    QCOMPARE(m_window->windowTitle(), u"Tarvelo — Кухня[*]"_s);
    // Putting another blog's values into the edits must not count as an edit by the user.
    QVERIFY(!m_window->isWindowModified());

    // A save goes to the profile shown, and only there.
    edit(u"edtTitle"_s)->setText(u"Рецепты и обеды"_s);
    m_window->findChild<QAction *>(u"actINISave"_s)->trigger();
    const QByteArray file = TestUtil::readFile(iniPath());
    // The first section is compared byte for byte up to the next header, line endings included, so
    // a save that rewrote or reordered it would fail here.
    QVERIFY(file.startsWith("[BLOG]\r\nURL=http://one.blog.example/\r\nTITLE=Заметки\r\n\r\n[BLOG2]\r\n"));
    QVERIFY(file.contains("TITLE=Рецепты и обеды\r\n"));
}

// The edit is made on the first blog. Cancel must keep that blog and the edited title, while
// Discard must move on and show the other blog's stored title. With two blogs, a step down and a
// step up from the first both end on the second.
void TestBlogProfileWindow::stepWithUnsavedEditsAsks_data()
{
    QTest::addColumn<UnsavedEditsGuard::Answer>("answer");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("profileAfter");
    QTest::addColumn<QString>("titleAfter");
    QTest::newRow("Ctrl+PgDown, cancel") << UnsavedEditsGuard::Answer::Cancel << int(Qt::Key_PageDown) << u"Заметки"_s
                                         << u"Правка"_s;
    QTest::newRow("Ctrl+PgDown, don't save")
        << UnsavedEditsGuard::Answer::Discard << int(Qt::Key_PageDown) << u"Кухня"_s << u"Рецепты"_s;
    // Round the end: the one before the first is the last.
    QTest::newRow("Ctrl+PgUp, don't save")
        << UnsavedEditsGuard::Answer::Discard << int(Qt::Key_PageUp) << u"Кухня"_s << u"Рецепты"_s;
}

void TestBlogProfileWindow::stepWithUnsavedEditsAsks()
{
    QFETCH(UnsavedEditsGuard::Answer, answer);
    QFETCH(int, key);
    QFETCH(QString, profileAfter);
    QFETCH(QString, titleAfter);
    createWindow();
    int questions = 0;
    // Answers in place of the question box and counts how often it is asked. The lambda refers to
    // locals of this test, so it must not be called after the test returns; cleanup() clears it
    // before it destroys the window.
    UnsavedEditsGuard::setAutoAnswer([&](QMessageBox &) {
        ++questions;
        return answer;
    });

    // Without edits, a step asks nothing.
    press(Qt::Key_PageDown);
    QCOMPARE(combo()->currentText(), u"Кухня"_s);
    // The second step goes round from the last blog to the first.
    press(Qt::Key_PageDown);
    QCOMPARE(combo()->currentText(), u"Заметки"_s);
    QCOMPARE(questions, 0);

    edit(u"edtTitle"_s)->setFocus();
    edit(u"edtTitle"_s)->setText(u"Правка"_s);
    // The key goes to the edit itself and not through press(), so the shortcut has to work while
    // the changed field has the focus.
    QTest::keyClick(edit(u"edtTitle"_s), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(questions, 1);
    QCOMPARE(combo()->currentText(), profileAfter);
    QCOMPARE(edit(u"edtTitle"_s)->text(), titleAfter);
    // A cancelled step keeps the edit and so the modified mark; a discarded edit must leave
    // neither.
    QCOMPARE(m_window->isWindowModified(), answer == UnsavedEditsGuard::Answer::Cancel);
}

void TestBlogProfileWindow::newRenameAndDelete()
{
    createWindow();
    // Compared twice below: a new blog must be added after these bytes, and deleting it must bring
    // the file back to exactly these bytes.
    const QByteArray before = TestUtil::readFile(iniPath());
    auto *fileMenu = m_window->findChild<QMenu *>(u"mnuFile"_s);
    QVERIFY(fileMenu);
    QCOMPARE(fileMenu->title(), u"Файл"_s);
    QStringList texts;
    for (const QAction *action : fileMenu->actions())
        texts.append(action->text());
    QCOMPARE(texts, QStringList({u"Новый блог…"_s, u"Переименовать блог…"_s, u"Удалить блог…"_s}));

    // The copy box is ticked, so the new blog takes over the title «Заметки» while its name is the
    // one typed.
    answerNameDialog(u"Путешествия"_s, true);
    m_window->findChild<QAction *>(u"actNewBlog"_s)->trigger();
    QCOMPARE(combo()->count(), 3);
    QCOMPARE(combo()->currentText(), u"Путешествия"_s);
    QCOMPARE(edit(u"edtTitle"_s)->text(), u"Заметки"_s);
    QCOMPARE(m_window->windowTitle(), u"Tarvelo — Путешествия[*]"_s);
    QVERIFY(TestUtil::readFile(iniPath()).startsWith(before));

    // The name holds Qt's own placeholder on purpose, to see that it survives in the window title.
    answerNameDialog(u"Поездки [*]"_s);
    m_window->findChild<QAction *>(u"actRenameBlog"_s)->trigger();
    QCOMPARE(combo()->currentText(), u"Поездки [*]"_s);
    // Qt shows a doubled [*][*] as a literal [*]. The first two therefore come from the name, and
    // the third is the window's own modified mark.
    QCOMPARE(m_window->windowTitle(), u"Tarvelo — Поездки [*][*][*]"_s);
    QVERIFY(TestUtil::readFile(iniPath()).contains("[BLOG3]\r\nNAME=Поездки [*]\r\n"));

    // Stays alive to the end of the test, so its list grows over three dialogs: two questions
    // about deleting, then the refusal to delete the last blog.
    ModalAnswerer yes(u"Да"_s);
    m_window->findChild<QAction *>(u"actDeleteBlog"_s)->trigger();
    QCOMPARE(yes.shown.size(), 1);
    QVERIFY2(yes.shown.first().text.contains(u"«Поездки [*]»"_s), qPrintable(yes.shown.first().text));
    // As plain text, a name that contains markup is shown just as it was typed.
    QCOMPARE(yes.shown.first().textFormat, Qt::PlainText);
    QCOMPARE(TestUtil::readFile(iniPath()), before);
    QCOMPARE(combo()->count(), 2);
    QCOMPARE(combo()->currentText(), u"Заметки"_s);

    // Down to one profile, the last is not deleted, and the title is the program's own again.
    press(Qt::Key_PageDown);
    QCOMPARE(combo()->currentText(), u"Кухня"_s);
    m_window->findChild<QAction *>(u"actDeleteBlog"_s)->trigger();
    QCOMPARE(combo()->count(), 1);
    QCOMPARE(m_window->windowTitle(), u"Добавление RSS-фида блога в RSS-агрегаторы[*]"_s);
    m_window->findChild<QAction *>(u"actDeleteBlog"_s)->trigger();
    QCOMPARE(yes.shown.size(), 3);
    QCOMPARE(yes.shown.last().text, u"Последний блог нельзя удалить."_s);
    QCOMPARE(combo()->count(), 1);
}

void TestBlogProfileWindow::recordFollowsTheProfile()
{
    createWindow();
    goToRow(0);
    submitPage();
    // Records are kept under the section name, BLOG or BLOG2, and not under the name shown in the
    // combo box. The submission travels through the server, so the file is polled.
    QTRY_COMPARE_WITH_TIMEOUT(stateOnDisk(u"BLOG"_s, url(u"/one"_s)), State::Submitted, 20000);
    QCOMPARE(countText(), u"Отправлено: 1 из 2"_s);

    press(Qt::Key_PageDown);
    QCOMPARE(combo()->currentText(), u"Кухня"_s);
    QCOMPARE(stateShown(0), int(State::None));
    QCOMPARE(countText(), u"Отправлено: 0 из 2"_s);
    // Looking at another blog must not write a submission for it either.
    QCOMPARE(stateOnDisk(u"BLOG2"_s, url(u"/one"_s)), State::None);

    // The entry submitted for the first blog is the next one to submit for the second.
    TestUtil::selectOnly(list(), 1);
    QSignalSpy filled(m_window->findChild<FillCommands *>(), &FillCommands::filled);
    list()->setFocus();
    press(Qt::Key_N);
    QVERIFY(filled.wait(20000));
    QCOMPARE(list()->currentIndex().row(), 1);
    // The watcher may have no armed entry; the empty string then fails the comparison instead of
    // an absent value being read.
    QCOMPARE(m_window->findChild<SubmissionWatcher *>()->armedEntry().value_or(QString()), url(u"/two"_s));
    // The fill typed the second blog's address.
    QCOMPARE(TestUtil::evaluateJavaScriptSync(browser()->page(), u"document.forms[0].site_url.value"_s).toString(),
             u"http://two.blog.example/"_s);

    press(Qt::Key_PageUp);
    QCOMPARE(combo()->currentText(), u"Заметки"_s);
    // The mark and the count come back from the first blog's record, so the switch away lost
    // nothing.
    QCOMPARE(stateShown(0), int(State::Submitted));
    QCOMPARE(countText(), u"Отправлено: 1 из 2"_s);
}

void TestBlogProfileWindow::submissionAfterSwitchStaysWithTheFill()
{
    createWindow();
    goToRow(1);
    // The switch falls between the fill and the submission. The page still holds the first blog's
    // values, so the record must go to BLOG although BLOG2 is on show.
    press(Qt::Key_PageDown);
    QCOMPARE(combo()->currentText(), u"Кухня"_s);
    submitPage();
    QTRY_COMPARE_WITH_TIMEOUT(stateOnDisk(u"BLOG"_s, url(u"/two"_s)), State::Submitted, 20000);
    QCOMPARE(stateOnDisk(u"BLOG2"_s, url(u"/two"_s)), State::None);
    // The list shows the second blog, so a submission recorded for the first must change neither
    // its mark nor its count.
    QCOMPARE(stateShown(1), int(State::None));
    QCOMPARE(countText(), u"Отправлено: 0 из 2"_s);
    press(Qt::Key_PageUp);
    QCOMPARE(stateShown(1), int(State::Submitted));
}

void TestBlogProfileWindow::switchDuringLoadFillsTheStartingProfile()
{
    createWindow();
    // Holding the answer stretches the load, so the switch below is sure to come before the page
    // arrives.
    m_server.holdPage(u"/two"_s);
    // The server is shared and may have served this page to earlier tests, so the count is taken
    // as a starting point and not assumed to be zero.
    const int requests = m_server.requestCount(u"/two"_s);
    QSignalSpy filled(m_window->findChild<FillCommands *>(), &FillCommands::filled);
    TestUtil::selectOnly(list(), 1);
    m_window->findChild<QAction *>(u"actGoToSite"_s)->trigger();
    // Waits until the request has reached the server; switching sooner could come before the load
    // had begun.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(u"/two"_s), requests + 1, 20000);
    press(Qt::Key_PageDown);
    // The edits already show the second blog, yet the fill that follows must still type the
    // address of the blog that was current when the load began.
    QCOMPARE(edit(u"edtURL"_s)->text(), u"http://two.blog.example/"_s);
    m_server.releaseHeld();
    QVERIFY(filled.wait(20000));
    QCOMPARE(TestUtil::evaluateJavaScriptSync(browser()->page(), u"document.forms[0].site_url.value"_s).toString(),
             u"http://one.blog.example/"_s);
}

void TestBlogProfileWindow::unknownProfileRecordIsKeptAndMentioned()
{
    // BLOG7 has no section in the settings file. The spacing matters, since the end of this text
    // is later looked for unchanged in the rewritten file.
    const QByteArray status = "{\n    \"format\": 2,\n    \"statuses\": {},\n    \"profiles\": {\n"
                              "        \"BLOG7\": {\n            \"format\": 1,\n            \"statuses\": {\n"
                              "                \"http://a.example/\": {\"status\": \"submitted\", \"date\": "
                              "\"2026-02-03\"}\n            }\n        }\n    }\n}\n";
    QVERIFY(TestUtil::writeFile(statusPath(), status));
    createWindow();
    const QString message = m_window->statusBar()->currentMessage();
    QVERIFY2(message.contains(u"BLOG7"_s), qPrintable(message));
    QCOMPARE(combo()->count(), 2);

    // A change elsewhere writes the unknown record back as it was read.
    TestUtil::selectOnly(list(), 0);
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(stateOnDisk(u"BLOG7"_s, u"http://a.example/"_s), State::Submitted);
    // Compares from the BLOG7 line to the end of the text, closing brackets included, so the
    // indentation and the order of the keys must also be kept.
    QVERIFY(TestUtil::readFile(statusPath()).contains(status.sliced(status.indexOf("        \"BLOG7\""))));

    // A refresh does not say it again.
    m_window->statusBar()->clearMessage();
    // The message was cleared just before, so any mention found after this would come from the
    // refresh.
    m_window->findChild<QAction *>(u"actRefresh"_s)->trigger();
    QVERIFY(!m_window->statusBar()->currentMessage().contains(u"BLOG7"_s));
}

void TestBlogProfileWindow::exportOffersAllProfilesOrTheCurrent()
{
    createWindow();
    TestUtil::selectOnly(list(), 0);
    list()->setFocus();
    // Ctrl+1 marks the first entry «отправлено» for the first blog, and Ctrl+2 below marks the
    // second entry «отклонено» for the other. Each blog thus has one marked and one unmarked
    // entry, and a mix-up would show in the export.
    QTest::keyClick(list(), Qt::Key_1, Qt::ControlModifier);
    press(Qt::Key_PageDown);
    TestUtil::selectOnly(list(), 1);
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_2, Qt::ControlModifier);

    const auto exportWith = [this](const QString &button) {
        // The file is named after the button, so the second export does not overwrite the first.
        const QString csv = m_dir->filePath(button + u".csv"_s);
        // The file name and the answer must both be in place before the trigger, which asks for
        // them while it runs.
        FileDialog::setNextFileName(csv);
        ModalAnswerer answerer(button);
        m_window->findChild<QAction *>(u"actExportStatuses"_s)->trigger();
        // Empty parts are skipped, so the line break at the end of the file does not count as a
        // line.
        return QString::fromUtf8(TestUtil::readFile(csv)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    };
    const QString today = QDate::currentDate().toString(u"dd.MM.yyyy"_s);
    const QStringList all = exportWith(u"Все блоги"_s);
    QCOMPARE(all.size(), 5);
    QVERIFY2(all.at(0).startsWith(u"\"Блог\",\"Адрес\""_s), qPrintable(all.at(0)));
    QCOMPARE(all.at(1), u"\"Заметки\",\"%1\",\"\",\"отправлено\",\"%2\",\"\",\"\""_s.arg(url(u"/one"_s), today));
    QCOMPARE(all.at(2), u"\"Заметки\",\"%1\",\"\",\"\",\"\",\"\",\"\""_s.arg(url(u"/two"_s)));
    QCOMPARE(all.at(4), u"\"Кухня\",\"%1\",\"\",\"отклонено\",\"%2\",\"\",\"\""_s.arg(url(u"/two"_s), today));
    const QStringList current = exportWith(u"Текущий блог"_s);
    QCOMPARE(current.size(), 3);
    // The second blog is current, so its export without the heading must equal the last two lines
    // of the full one.
    QCOMPARE(current.mid(1), all.mid(3));
}

void TestBlogProfileWindow::lastProfileIsRemembered()
{
    createWindow();
    const QByteArray written = TestUtil::readFile(iniPath());
    press(Qt::Key_PageDown);
    // Destroying the window ends the first session; what it remembered must by then be on disk.
    m_window.reset();
    // The layout file keeps it; the settings file is as it was.
    QCOMPARE(TestUtil::readFile(iniPath()), written);
    // Writes the same settings text into the same directory, so the choice of the second blog can
    // only come from another file there.
    createWindow();
    QCOMPARE(combo()->currentText(), u"Кухня"_s);
    QCOMPARE(edit(u"edtTitle"_s)->text(), u"Рецепты"_s);
}

TARVELO_TEST_MAIN(TestBlogProfileWindow)
#include "TestBlogProfileWindow.moc"
