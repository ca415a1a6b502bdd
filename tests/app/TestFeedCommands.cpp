/*
 * Exercises the main window's commands around the feed and the submission states: the feed check,
 * the CSV export, the question after a changed address, the step to the next unsubmitted entry,
 * the listing check and the viewer's field for the listing page. Files are written before the
 * window is created, with Tarvelo.status.json beside the settings, because the window reads both
 * from there. Results are then read from its widgets, from the boxes that ModalAnswerer recorded
 * and from the files. The window saves its states with a delay, so its store has to be flushed
 * before the status file is read again.
 */
#include "FeedCheck.h"
#include "HealthCheck.h"
#include "ModalAnswerer.h"
#include "SampleSettings.h"
#include "SubmissionStatusStore.h"
#include "TestUtil.h"
#include "checks/FeedCheckWindow.h"
#include "checks/ListingCheckWindow.h"
#include "widgets/FileDialog.h"
#include "window/uMain.h"

#include <QAction>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

#include <memory>

using namespace Qt::StringLiterals;

// The window's commands about the feed. The feed check: the command in the menu and beside the feed address, its
// non-modal findings window, and the sample's demo blog and feed, which pass the check wherever the sample's folder is.
class TestFeedCommands final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void samplePassesOffline_data();
    void samplePassesOffline();
    void buttonChecksWhatTheEditsHold();
    void exportWritesEveryEntry();
    void exportRefusedIsShown();
    void addressChangeAsks_data();
    void addressChangeAsks();
    void saveWithoutAddressChangeAsksNothing();
    void nextUnsubmittedTakesNeedsUpdate();
    void newStatesHaveShortcutsAndCount();
    void listingCheckMarksPublished();
    void viewerWritesListingPage();

private:
    // Four directories whose pages are files beside the settings: submitted, published, refused, none.
    QString writeStatesCatalogue(const QByteArray &states);
    SubmissionStatus::State stateOf(const QString &url) const;
    QTreeView *list() const { return m_window->findChild<QTreeView *>(u"gRSS"_s); }
    // A settings file with three catalogue entries, and a status file for two of them.
    QString writeCatalogueWithStatuses();
    // Runs the check through `trigger` and returns the window's lines once it has finished.
    QStringList runCheck(const std::function<void()> &trigger);

    // Declared before m_window, so the window is destroyed while its files still exist.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_window;
};

void TestFeedCommands::init()
{
    // Only the folder is made here. The window is left to the tests, since each has to write its
    // settings before creating it.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFeedCommands::cleanup()
{
    m_window.reset();
    m_dir.reset();
}

// Trouble comes back as a single line, "no window" or "not finished", because QVERIFY cannot be
// used in a function that returns a value. The callers' checks then fail and print that line.
QStringList TestFeedCommands::runCheck(const std::function<void()> &trigger)
{
    // The findings window is looked up only after the command has run, as the command is what
    // opens it.
    trigger();
    auto *window = m_window->findChild<FeedCheckWindow *>(u"frmFeedCheck"_s);
    if (!window)
        return {u"no window"_s};
    // Waits only for a check that is still running; if it has already finished, the signal has
    // passed and the wait would last its full 20 seconds.
    if (window->check()->isRunning()) {
        QSignalSpy finished(window->check(), &FeedCheck::finished);
        if (!finished.wait(20000))
            return {u"not finished"_s};
    }
    QStringList shown;
    const QAbstractItemModel *list = window->findChild<QAbstractItemView *>(u"lstFeedCheck"_s)->model();
    for (int row = 0; row < list->rowCount(); ++row)
        shown.append(list->index(row, 0).data().toString());
    return shown;
}

void TestFeedCommands::samplePassesOffline_data()
{
    // Either a complete path, or one relative to the test's folder if demoFolder is filled.
    QTest::addColumn<QString>("settings");
    // Empty means that the sample is used where it lies; anything else has it copied first.
    QTest::addColumn<QString>("demoFolder");
    // The build folder mirrors an install's share/tarvelo.
    QTest::newRow("build folder") << QStringLiteral(TARVELO_BUILD_SAMPLE) << QString();
    QTest::newRow("copied folder") << u"copied/Tarvelo.ini"_s << u"copied/demo"_s;
}

void TestFeedCommands::samplePassesOffline()
{
    QFETCH(QString, settings);
    QFETCH(QString, demoFolder);
    if (!demoFolder.isEmpty()) {
        // The relative path becomes one inside the test's folder. The copy has to work from there,
        // so no address in the sample may depend on where it was built.
        settings = m_dir->filePath(settings);
        QCOMPARE(SampleSettings::create(QStringLiteral(TARVELO_BUILD_SAMPLE), settings), std::nullopt);
    }
    ModalAnswerer answerer;
    m_window = std::make_unique<TfrmMain>(SettingsLocation(settings));
    // The sample opens without a warning or a question.
    QVERIFY(answerer.shown.isEmpty());

    auto *action = m_window->findChild<QAction *>(u"actCheckFeed"_s);
    QVERIFY(action);
    QCOMPARE(action->text(), u"Проверить ленту"_s);
    QVERIFY(m_window->findChild<QMenu *>(u"mnuCatalogue"_s)->actions().contains(action));

    const QStringList lines = runCheck([action] { action->trigger(); });
    const QString all = lines.join(u'\n');
    // A run that stopped early gives fewer lines, and the texts of runCheck() for a missing or
    // unfinished check give just one.
    QVERIFY2(lines.size() >= 6, qPrintable(all));
    // The sample has to pass without even a warning, so both words are ruled out in every line.
    QVERIFY2(!all.contains(u"Ошибка"_s) && !all.contains(u"Предупреждение"_s), qPrintable(all));
    QVERIFY2(all.contains(u"RSS 2.0"_s), qPrintable(all));
    QVERIFY2(all.contains(u"Заголовок ленты: «Заметки путешественника»"_s), qPrintable(all));
    QVERIFY2(all.contains(u"объявляет эту ленту"_s), qPrintable(all));
    auto *window = m_window->findChild<FeedCheckWindow *>(u"frmFeedCheck"_s);
    QVERIFY(window->isVisible());
    // The author can go on working in the main window beside the findings; the next line makes
    // sure that nothing else blocks it either.
    QVERIFY(!window->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestFeedCommands::buttonChecksWhatTheEditsHold()
{
    const QString settings = m_dir->filePath(u"Tarvelo.ini"_s);
    // Copies the sample, so that the page set below as demo/index.html has a place beside these
    // settings.
    QCOMPARE(SampleSettings::create(QStringLiteral(TARVELO_BUILD_SAMPLE), settings), std::nullopt);
    ModalAnswerer answerer;
    m_window = std::make_unique<TfrmMain>(SettingsLocation(settings));
    auto *button = m_window->findChild<QToolButton *>(u"btnCheckFeed"_s);
    QVERIFY(button);
    QCOMPARE(button->accessibleName(), u"Проверить ленту"_s);
    QCOMPARE(button->toolTip(), u"Проверить ленту"_s);
    QVERIFY(!button->icon().isNull());

    // Unsaved edits are what gets checked: a feed file that is not there, a blog page without the announcement.
    m_window->findChild<QLineEdit *>(u"edtRSSURL"_s)
        ->setText(QUrl::fromLocalFile(m_dir->filePath(u"missing.xml"_s)).toString());
    // A relative address is taken from the settings file's folder, and the check reports it as a
    // file that is in order.
    m_window->findChild<QLineEdit *>(u"edtURL"_s)->setText(u"demo/index.html"_s);
    const QStringList lines = runCheck([button] { button->click(); });
    const QString all = lines.join(u'\n');
    QVERIFY2(all.contains(u"Ошибка: Адрес ленты не открывается"_s), qPrintable(all));
    QVERIFY2(all.contains(u"Предупреждение: Страница блога не объявляет ленту"_s), qPrintable(all));
    QVERIFY2(all.contains(u"В порядке: Адрес блога: файл"_s), qPrintable(all));
    // The format is named only for a feed that could be read.
    QVERIFY2(!all.contains(u"RSS 2.0"_s), qPrintable(all));
}

// The second entry is made awkward on purpose: its address has a comma and equals signs, its name
// has guillemets, and its answer has quotes and a line break. The statuses also name gone.example,
// which the catalogue does not have. Returns an empty path if either file could not be written,
// which callers have to check.
QString TestFeedCommands::writeCatalogueWithStatuses()
{
    const QString settings = m_dir->filePath(u"Tarvelo.ini"_s);
    const QByteArray ini = "[BLOG]\r\nURL=https://blog.example.org/\r\nRSSURL=https://blog.example.org/feed\r\n"
                           "[SITE1]\r\nurl=https://one.example/add\r\n"
                           "[SITE2]\r\nurl=https://two.example/add?a=1,b=2\r\nname=Каталог «Два»\r\n"
                           "[SITE3]\r\nurl=https://three.example/add\r\n";
    const QByteArray statuses = R"({"format": 1, "statuses": {
        "https://two.example/add?a=1,b=2": {"status": "submitted", "date": "2026-12-16",
                                            "page": "ответ: \"принято\",\nспасибо", "checked": "2026-12-18"},
        "https://three.example/add": {"status": "refused", "date": "2026-12-01"},
        "https://gone.example/add": {"status": "submitted", "date": "2026-11-01"}}})";
    if (!TestUtil::writeFile(settings, ini)
        || !TestUtil::writeFile(m_dir->filePath(u"Tarvelo.status.json"_s), statuses))
        return {};
    return settings;
}

void TestFeedCommands::exportWritesEveryEntry()
{
    const QString settings = writeCatalogueWithStatuses();
    QVERIFY(!settings.isEmpty());
    ModalAnswerer answerer;
    m_window = std::make_unique<TfrmMain>(SettingsLocation(settings));
    QVERIFY(answerer.shown.isEmpty());
    auto *action = m_window->findChild<QAction *>(u"actExportStatuses"_s);
    QVERIFY(action);
    QCOMPARE(action->text(), u"Экспорт статусов в CSV…"_s);
    QVERIFY(m_window->findChild<QMenu *>(u"mnuCatalogue"_s)->actions().contains(action));

    const QString csv = m_dir->filePath(u"statuses.csv"_s);
    // Answers the save dialog in advance, so this has to come before the trigger.
    FileDialog::setNextFileName(csv);
    action->trigger();
    QVERIFY(answerer.shown.isEmpty());
    // One row per catalogue entry in catalogue order, with empty cells for one.example, which has
    // no status, and no row for gone.example. Dates change their form, 2026-12-16 to 16.12.2026.
    // Quotes inside a cell are doubled, and the answer's line break stays a bare LF within its
    // quotes while rows end in CR LF.
    const QByteArray expected = "\xEF\xBB\xBF"
                                "\"Адрес\",\"Название\",\"Статус\",\"Дата статуса\","
                                "\"Ответ или страница с публикацией\",\"Последняя проверка публикации\"\r\n"
                                "\"https://one.example/add\",\"\",\"\",\"\",\"\",\"\"\r\n"
                                "\"https://two.example/add?a=1,b=2\",\"Каталог «Два»\",\"отправлено\",\"16.12.2026\","
                                "\"ответ: \"\"принято\"\",\nспасибо\",\"18.12.2026\"\r\n"
                                "\"https://three.example/add\",\"\",\"отклонено\",\"01.12.2026\",\"\",\"\"\r\n";
    QCOMPARE(TestUtil::readFile(csv), expected);
    QVERIFY2(m_window->statusBar()->currentMessage().contains(u"statuses.csv"_s),
             qPrintable(m_window->statusBar()->currentMessage()));
}

void TestFeedCommands::exportRefusedIsShown()
{
    const QString settings = writeCatalogueWithStatuses();
    QVERIFY(!settings.isEmpty());
    ModalAnswerer answerer;
    m_window = std::make_unique<TfrmMain>(SettingsLocation(settings));
    // A folder stands where the file would go.
    FileDialog::setNextFileName(m_dir->path());
    m_window->findChild<QAction *>(u"actExportStatuses"_s)->trigger();
    QCOMPARE(answerer.shown.size(), 1);
    QVERIFY2(answerer.shown.first().text.contains(QDir::toNativeSeparators(m_dir->path())),
             qPrintable(answerer.shown.first().text));
}

// Takes the entries of the "statuses" object as JSON text without the braces around them; empty
// text gives an empty object. The keys are the relative addresses as they stand in the settings,
// such as one.html. Returns an empty path if a file could not be written.
QString TestFeedCommands::writeStatesCatalogue(const QByteArray &states)
{
    const QString settings = m_dir->filePath(u"Tarvelo.ini"_s);
    QByteArray ini
        = "[BLOG]\r\nURL=https://blog.example.org/\r\nTITLE=Blog\r\nRSSURL=https://blog.example.org/feed\r\n";
    for (const char *name : {"one", "two", "three", "four"}) {
        // The section number comes from the sections written so far: none before "one", which
        // gives SITE1, and three before "four", which gives SITE4. List rows follow the same
        // order, so "one" is row 0.
        ini += "[SITE" + QByteArray::number(ini.count("[SITE") + 1) + "]\r\nurl=" + name + ".html\r\n";
        if (!TestUtil::writeFile(m_dir->filePath(QString::fromLatin1(name) + u".html"_s),
                                 "<html><body>form</body></html>"))
            return {};
    }
    const QByteArray json = "{\"format\": 1, \"statuses\": {" + states + "}}";
    if (!TestUtil::writeFile(settings, ini) || !TestUtil::writeFile(m_dir->filePath(u"Tarvelo.status.json"_s), json))
        return {};
    return settings;
}

SubmissionStatus::State TestFeedCommands::stateOf(const QString &url) const
{
    // From the file: what the next start will show, once the window has written its marks.
    if (m_window)
        m_window->findChild<SubmissionStatusStore *>()->flush();
    // A second store on the same file knows nothing of the window's memory, so it returns only
    // what was really saved.
    SubmissionStatusStore store(m_dir->filePath(u"Tarvelo.status.json"_s));
    store.load();
    return store.status(url).state;
}

void TestFeedCommands::addressChangeAsks_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("question");
    // The 2 counts one.html, submitted, and two.html, published: the entries that hold the old
    // address. The refused three.html, the untouched four.html and the status without an entry are
    // left out.
    const QString feed = u"Адрес ленты изменился. Отметить каталоги с прежним адресом (2) как требующие обновления?"_s;
    const QString blog = u"Адрес блога изменился. Отметить каталоги с прежним адресом (2) как требующие обновления?"_s;
    QTest::newRow("feed address, yes") << u"edtRSSURL"_s << u"Да"_s << true << feed;
    QTest::newRow("feed address, no") << u"edtRSSURL"_s << u"Нет"_s << false << feed;
    QTest::newRow("blog address, yes") << u"edtURL"_s << u"Да"_s << true << blog;
}

void TestFeedCommands::addressChangeAsks()
{
    QFETCH(QString, edit);
    QFETCH(QString, answer);
    QFETCH(bool, marked);
    QFETCH(QString, question);
    using State = SubmissionStatus::State;
    // A status kept for an entry no longer in the catalogue is neither counted nor marked.
    const QString settings = writeStatesCatalogue(R"("one.html": {"status": "submitted", "date": "2026-12-01"},
        "two.html": {"status": "published", "date": "2026-12-02"},
        "gone.html": {"status": "submitted", "date": "2026-12-02"},
        "three.html": {"status": "refused", "date": "2026-12-03"})");
    QVERIFY(!settings.isEmpty());
    // Given the text of the button to press, "Да" or "Нет".
    ModalAnswerer answerer(answer);
    m_window = std::make_unique<TfrmMain>(SettingsLocation(settings));
    QVERIFY(answerer.shown.isEmpty());

    m_window->findChild<QLineEdit *>(edit)->setText(u"https://new.example.org/"_s);
    // The save compares the addresses and asks; the edit alone does not bring up the question.
    m_window->findChild<QAction *>(u"actINISave"_s)->trigger();
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().text, question);
    QCOMPARE(answerer.shown.first().buttons, (QStringList{u"Да"_s, u"Нет"_s}));
    // Saved either way.
    QVERIFY(TestUtil::readFile(settings).contains("https://new.example.org/"));
    // "Да" moves both sent states to NeedsUpdate, "Нет" leaves each as it was. The three checks
    // after these two hold for either answer.
    QCOMPARE(stateOf(u"one.html"_s), marked ? State::NeedsUpdate : State::Submitted);
    QCOMPARE(stateOf(u"two.html"_s), marked ? State::NeedsUpdate : State::Published);
    QCOMPARE(stateOf(u"three.html"_s), State::Refused);
    QCOMPARE(stateOf(u"four.html"_s), State::None);
    QCOMPARE(stateOf(u"gone.html"_s), State::Submitted);

    // The next save of the same addresses asks nothing.
    m_window->findChild<QLineEdit *>(u"edtTitle"_s)->setText(u"Другое название"_s);
    m_window->findChild<QAction *>(u"actINISave"_s)->trigger();
    // Still the one box from before: after the first save the new address counts as the known one.
    QCOMPARE(answerer.shown.size(), 1);
}

void TestFeedCommands::saveWithoutAddressChangeAsksNothing()
{
    const QString settings = writeStatesCatalogue(R"("one.html": {"status": "submitted", "date": "2026-12-01"})");
    QVERIFY(!settings.isEmpty());
    ModalAnswerer answerer;
    m_window = std::make_unique<TfrmMain>(SettingsLocation(settings));
    // The keywords are not an address, so changing them gives no reason to resubmit anything.
    m_window->findChild<QLineEdit *>(u"edtKeys"_s)->setText(u"а,б"_s);
    m_window->findChild<QAction *>(u"actINISave"_s)->trigger();
    // Proves that the save took place; without this, a save that did nothing would also ask
    // nothing.
    QVERIFY(TestUtil::readFile(settings).contains("KEYS="));
    QVERIFY(answerer.shown.isEmpty());
    // A changed address with nothing sent under the old one: nothing to ask either.
    QVERIFY(TestUtil::writeFile(m_dir->filePath(u"Tarvelo.status.json"_s), R"({"format": 1, "statuses": {}})"));
    // Loads again, so that the window gives up the state it read at the start and takes the
    // emptied status file.
    m_window->findChild<QAction *>(u"actINILoad"_s)->trigger();
    m_window->findChild<QLineEdit *>(u"edtRSSURL"_s)->setText(u"https://new.example.org/feed"_s);
    m_window->findChild<QAction *>(u"actINISave"_s)->trigger();
    QVERIFY(answerer.shown.isEmpty());
    QCOMPARE(stateOf(u"one.html"_s), SubmissionStatus::State::None);
}

void TestFeedCommands::nextUnsubmittedTakesNeedsUpdate()
{
    const QString settings = writeStatesCatalogue(R"("one.html": {"status": "submitted", "date": "2026-12-01"},
        "two.html": {"status": "needs-update", "date": "2026-12-02"},
        "three.html": {"status": "published", "date": "2026-12-03"})");
    QVERIFY(!settings.isEmpty());
    ModalAnswerer answerer;
    m_window = std::make_unique<TfrmMain>(SettingsLocation(settings));
    auto *next = m_window->findChild<QAction *>(u"actNextUnsubmitted"_s);
    // Rows 0 to 3 are submitted, needing an update, published and without a status. Starting on
    // row 0, the command has to stop only at rows 1 and 3.
    TestUtil::selectOnly(list(), 0);
    next->trigger();
    QCOMPARE(list()->currentIndex().row(), 1);
    // Published is not unsubmitted; the entry without a status is.
    next->trigger();
    QCOMPARE(list()->currentIndex().row(), 3);
    // The search goes on from the top after the last row and passes over the submitted row 0, so
    // it ends on row 1 again.
    next->trigger();
    QCOMPARE(list()->currentIndex().row(), 1);
}

void TestFeedCommands::newStatesHaveShortcutsAndCount()
{
    using State = SubmissionStatus::State;
    const QString settings = writeStatesCatalogue(R"("one.html": {"status": "published", "date": "2026-12-01"})");
    QVERIFY(!settings.isEmpty());
    ModalAnswerer answerer;
    m_window = std::make_unique<TfrmMain>(SettingsLocation(settings));
    // A window reads its status file once painted; this one is never shown.
    m_window->findChild<SubmissionStatusStore *>()->settle();
    auto *published = m_window->findChild<QLabel *>(u"lblPublished"_s);
    QVERIFY(published);
    QCOMPARE(published->text(), u"Опубликовано: 1"_s);
    // The accessible name has to carry the number too, so that a screen reader announces the count
    // and not a bare label.
    QCOMPARE(published->accessibleName(), u"Опубликовано: 1"_s);

    auto *markPublished = m_window->findChild<QAction *>(u"actStatusPublished"_s);
    auto *markNeedsUpdate = m_window->findChild<QAction *>(u"actStatusNeedsUpdate"_s);
    QVERIFY(markPublished && markNeedsUpdate);
    QCOMPARE(markPublished->text(), u"Опубликовано"_s);
    QCOMPARE(markPublished->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_4));
    QCOMPARE(markNeedsUpdate->text(), u"Нужно обновить"_s);
    QCOMPARE(markNeedsUpdate->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_5));

    // Marking works on the selected row, here two.html, which has no status yet; the count
    // therefore goes from 1 to 2.
    TestUtil::selectOnly(list(), 1);
    markPublished->trigger();
    QCOMPARE(published->text(), u"Опубликовано: 2"_s);
    QCOMPARE(stateOf(u"two.html"_s), State::Published);
    // The same index is read again after the next mark, and each data() call asks the model for
    // the current value.
    const QModelIndex two = list()->model()->index(1, 0);
    QVERIFY(!two.data(Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY2(two.data(Qt::ToolTipRole).toString().contains(u"опубликовано"_s),
             qPrintable(two.data(Qt::ToolTipRole).toString()));

    markNeedsUpdate->trigger();
    // An entry has one state at a time, so needing an update takes it out of the published count:
    // 2 becomes 1.
    QCOMPARE(published->text(), u"Опубликовано: 1"_s);
    QCOMPARE(stateOf(u"two.html"_s), State::NeedsUpdate);
    QVERIFY2(two.data(Qt::ToolTipRole).toString().contains(u"нужно обновить"_s),
             qPrintable(two.data(Qt::ToolTipRole).toString()));
    // The file's key for each new state, as other versions read it.
    m_window->findChild<SubmissionStatusStore *>()->flush();
    const QByteArray file = TestUtil::readFile(m_dir->filePath(u"Tarvelo.status.json"_s));
    QVERIFY2(file.contains(R"("two.html": {"status": "needs-update")"), file.constData());
    QVERIFY2(file.contains(R"("one.html": {"status": "published")"), file.constData());
}

void TestFeedCommands::listingCheckMarksPublished()
{
    using State = SubmissionStatus::State;
    const QString settings = writeStatesCatalogue(R"("one.html": {"status": "submitted", "date": "2026-12-01"},
        "two.html": {"status": "submitted", "date": "2026-12-02"},
        "three.html": {"status": "refused", "date": "2026-12-03"})");
    QVERIFY(!settings.isEmpty());
    // The helper writes no listing pages, so they are added to the text: one.html and three.html
    // share list-found.html, two.html gets list-missing.html and four.html gets none. The patterns
    // include the line end, so each insertion starts on a line of its own.
    QByteArray ini = TestUtil::readFile(settings);
    ini.replace("url=one.html\r\n", "url=one.html\r\nlisting_url=list-found.html\r\nname=Каталог «Один»\r\n");
    ini.replace("url=two.html\r\n", "url=two.html\r\nlisting_url=list-missing.html\r\n");
    ini.replace("url=three.html\r\n", "url=three.html\r\nlisting_url=list-found.html\r\n");
    QVERIFY(TestUtil::writeFile(settings, ini));
    QVERIFY(TestUtil::writeFile(m_dir->filePath(u"list-found.html"_s),
                                "<ul><li><a href=\"https://www.blog.example.org\">Блог</a></li></ul>"));
    QVERIFY(TestUtil::writeFile(m_dir->filePath(u"list-missing.html"_s), "<ul><li>Другие ленты</li></ul>"));
    ModalAnswerer answerer;
    m_window = std::make_unique<TfrmMain>(SettingsLocation(settings));

    // Two actions with one text: this one sits in the catalogue menu and checks the catalogue, the
    // next sits in the list's own menu and checks the selected entry.
    auto *all = m_window->findChild<QAction *>(u"actCheckListing"_s);
    auto *one = m_window->findChild<QAction *>(u"actCheckListingOne"_s);
    QVERIFY(all && one);
    QCOMPARE(all->text(), u"Проверить публикацию"_s);
    QCOMPARE(one->text(), u"Проверить публикацию"_s);
    QVERIFY(m_window->findChild<QMenu *>(u"mnuCatalogue"_s)->actions().contains(all));
    QVERIFY(m_window->findChild<QMenu *>(u"mnuAgregatorList"_s)->actions().contains(one));

    // The entry without a listing page: nothing to check, and the window says so.
    TestUtil::selectOnly(list(), 3);
    one->trigger();
    auto *window = m_window->findChild<ListingCheckWindow *>(u"frmListingCheck"_s);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // The window opens even with nothing to check, which also gives the test access to the engine
    // before the first real run.
    QCOMPARE(window->check()->total(), 0);
    // A page that does not show the blog is looked at until the limit: kept short here.
    window->check()->healthCheck()->setTimeLimit(2000);

    // Set up before the trigger, so that the end of the run cannot be missed.
    QSignalSpy finished(window->check(), &ListingCheck::finished);
    all->trigger();
    // Two of four: one.html and two.html are submitted and have a listing page. The refused
    // three.html is passed over here although it has a page too, and four.html has none.
    QCOMPARE(window->check()->total(), 2);
    QVERIFY(finished.wait(20000));
    // The file as the next start reads it, once the window has written its marks.
    SubmissionStatusStore store(m_dir->filePath(u"Tarvelo.status.json"_s));
    // Flushes the window's store first and then loads this separate one; without the flush it
    // could read the file as it was before the check.
    const auto reread = [&] {
        m_window->findChild<SubmissionStatusStore *>()->flush();
        store.load();
    };
    reread();
    // A find turns the state to published, sets both dates to today and keeps the listing page as
    // a complete file address, although the settings give it as a relative one.
    const SubmissionStatus found = store.status(u"one.html"_s);
    QCOMPARE(found.state, State::Published);
    QCOMPARE(found.date, QDate::currentDate());
    QCOMPARE(found.checked, QDate::currentDate());
    QVERIFY2(found.page.startsWith(u"file://"_s) && found.page.endsWith(u"/list-found.html"_s), qPrintable(found.page));
    // The history has the day and the listing page.
    QVERIFY(!store.history(u"one.html"_s).isEmpty());
    QCOMPARE(store.history(u"one.html"_s).last().state, State::Published);
    QCOMPARE(store.history(u"one.html"_s).last().answer, found.page);
    QCOMPARE(store.history(u"one.html"_s).last().when.date(), QDate::currentDate());
    // A miss is no refusal: the state and its date of 2 December stay, and only the day of the
    // last check moves on.
    const SubmissionStatus missing = store.status(u"two.html"_s);
    QCOMPARE(missing.state, State::Submitted);
    QCOMPARE(missing.date, QDate(2026, 12, 2));
    QCOMPARE(missing.checked, QDate::currentDate());
    // Compared as a whole, so it also shows that an entry left out of the run received no check
    // date.
    QCOMPARE(store.status(u"three.html"_s), (SubmissionStatus{State::Refused, QDate(2026, 12, 3)}));
    QCOMPARE(m_window->findChild<QLabel *>(u"lblPublished"_s)->text(), u"Опубликовано: 1"_s);

    const QString csv = m_dir->filePath(u"listing.csv"_s);
    FileDialog::setNextFileName(csv);
    window->findChild<QPushButton *>(u"btnExportListingCsv"_s)->click();
    const QString exported = QString::fromUtf8(TestUtil::readFile(csv));
    QVERIFY2(exported.contains(u"\"№\",\"Адрес\",\"Название\",\"Страница с публикациями\",\"Результат\"\r\n"_s),
             qPrintable(exported));
    // The entry's address is exported as typed, the listing page as the address that was opened.
    QVERIFY2(exported.contains(u"\"one.html\",\"Каталог «Один»\",\"file://"_s), qPrintable(exported));
    QVERIFY2(exported.contains(u"\"найдено: https://blog.example.org/\""_s), qPrintable(exported));
    QVERIFY2(exported.contains(u"\"не найдено на %1\""_s.arg(QDate::currentDate().toString(u"dd.MM.yyyy"_s))),
             qPrintable(exported));

    // The chosen entry is checked whatever its state.
    TestUtil::selectOnly(list(), 2);
    // Row 2 is the refused three.html, which the run over the catalogue left out. Chosen by hand
    // it is checked, found on the shared page and published, which raises the count from 1 to 2.
    QSignalSpy again(window->check(), &ListingCheck::finished);
    one->trigger();
    QCOMPARE(window->check()->total(), 1);
    QVERIFY(again.wait(20000));
    reread();
    QCOMPARE(store.status(u"three.html"_s).state, State::Published);
    QCOMPARE(m_window->findChild<QLabel *>(u"lblPublished"_s)->text(), u"Опубликовано: 2"_s);

    // A listing that disappears: the entry stays published, with a warning mark in its row and the check
    // named in its tooltip; a listing found again takes the mark away.
    const QIcon published = list()->model()->index(2, 0).data(Qt::DecorationRole).value<QIcon>();
    // Replaces the shared page with one that lacks the blog. Only one.html is checked against it
    // below, so three.html has to stay unmarked.
    QVERIFY(TestUtil::writeFile(m_dir->filePath(u"list-found.html"_s), "<ul><li>Другие ленты</li></ul>"));
    TestUtil::selectOnly(list(), 0);
    QSignalSpy gone(window->check(), &ListingCheck::finished);
    one->trigger();
    QVERIFY(gone.wait(20000));
    reread();
    QCOMPARE(store.status(u"one.html"_s).state, State::Published);
    // Published alone does not tell this case apart; the store reports the lost listing separately
    // from the state.
    QVERIFY(store.status(u"one.html"_s).listingLost());
    const QModelIndex lost = list()->model()->index(0, 0);
    // QIcon has no comparison of its own, so both icons are drawn at 16 pixels and their images
    // compared.
    QVERIFY(lost.data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage() != published.pixmap(16).toImage());
    const QString today = QDate::currentDate().toString(u"dd.MM.yyyy"_s);
    QVERIFY(TestUtil::shownText(lost.data(Qt::ToolTipRole).toString())
                .contains(u"при проверке %1 на странице каталога не найдено"_s.arg(today)));
    // Row 2 names the same page but was not checked again, so its tooltip has no word of a failed
    // check.
    QVERIFY(!list()->model()->index(2, 0).data(Qt::ToolTipRole).toString().contains(u"при проверке"_s));

    QVERIFY(TestUtil::writeFile(m_dir->filePath(u"list-found.html"_s),
                                "<ul><li><a href=\"https://www.blog.example.org\">Блог</a></li></ul>"));
    QSignalSpy back(window->check(), &ListingCheck::finished);
    one->trigger();
    QVERIFY(back.wait(20000));
    reread();
    // The warning depends on the latest check, so one successful run clears it.
    QVERIFY(!store.status(u"one.html"_s).listingLost());
    // The row's picture is again the same as that of three.html, taken before the listing was
    // lost.
    QCOMPARE(lost.data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(), published.pixmap(16).toImage());
}

void TestFeedCommands::viewerWritesListingPage()
{
    // No statuses are needed here; the empty text gives a valid but empty status file.
    const QString settings = writeStatesCatalogue({});
    QVERIFY(!settings.isEmpty());
    ModalAnswerer answerer;
    m_window = std::make_unique<TfrmMain>(SettingsLocation(settings));
    auto *edit = m_window->findChild<QLineEdit *>(u"Edit10"_s);
    QVERIFY(edit);
    const auto labels = m_window->findChildren<QLabel *>();
    // Finds the label by its buddy, the edit it gives keyboard access to. The ampersand that marks
    // the access key is removed, so its place in the word does not matter.
    QVERIFY(std::any_of(labels.begin(), labels.end(), [edit](const QLabel *label) {
        return label->buddy() == edit && label->text().remove(u'&') == u"Страница с публикациями"_s;
    }));
    auto *memo = m_window->findChild<QPlainTextEdit *>(u"Memo1"_s);

    // Empty: no key; filled: the key after the fields, as typed.
    m_window->btnGenerateClick();
    // An empty field leaves the key out altogether and does not write it with an empty value.
    QVERIFY2(!memo->toPlainText().contains(u"listing_url"_s), qPrintable(memo->toPlainText()));
    edit->setText(u"https://d.example/search?q={url}"_s);
    m_window->btnGenerateClick();
    // The key has to be the last line, and {url} has to stay as typed: the placeholder is not
    // filled in when the entry is generated.
    QVERIFY2(memo->toPlainText().endsWith(u"\nlisting_url=https://d.example/search?q={url}"_s),
             qPrintable(memo->toPlainText()));
    // Clearing the viewer's fields empties it too.
    m_window->ClearFormFields();
    // Without this, the listing page of one form would be carried over into the next entry.
    QCOMPARE(edit->text(), QString());
}

TARVELO_TEST_MAIN(TestFeedCommands)
#include "TestFeedCommands.moc"
