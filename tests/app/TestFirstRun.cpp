/*
 * Starts the real main window on temporary folders that may lack a settings file, then checks what
 * the user sees and what lands on disk. A test describes the folders as a SettingsLocation, or
 * gives a settings path directly, and builds TfrmMain from it. Messages appear while the window is
 * being constructed, so a ModalAnswerer has to exist before the window wherever one is expected.
 * Widgets and actions are then looked up by object name and driven like a user would, and results
 * are read back from files, the status bar, the list and the web page. The temporary folder and
 * the window are shared through members and made anew for every test run.
 */
#include "BlogProfile.h"
#include "CrashReportDialog.h"
#include "CrashReporter.h"
#include "FillCommands.h"
#include "IniFile.h"
#include "ModalAnswerer.h"
#include "SampleSettings.h"
#include "SettingsLocation.h"
#include "TestUtil.h"
#include "catalogue/SettingsFileCommand.h"
#include "window/uAbout.h"
#include "window/uMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <QWebEngineView>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The macro has to expand to a string literal, because the path is joined to it at compile time.
const QString SamplePath = QStringLiteral(TARVELO_EXAMPLES_DIR "/Tarvelo.ini");

} // namespace

// A new user's first start: no settings file anywhere, the sample made on command, the demo page filled.
class TestFirstRun final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this pair around every test function, and again around every data row, so no
    // row sees files left by another.
    void init();
    void cleanup();

    // Qt Test pairs a slot ending in _data with the test of the same name and runs it first to
    // supply the rows; it is not a test itself.
    void missingFileNamesPlacesAndCreatesSample_data();
    void missingFileNamesPlacesAndCreatesSample();
    void existingFileDisablesCreate();
    void missingMessageCreatesAtStart();
    void missingMessageCreatesOnSaveKeepingEdits();
    void missingMessageWithoutSampleHasOnlyOk();
    void createWithoutSampleWarns();
    void settingsNoticesGiveWayToFillLine();
    void demoPageFilledEndToEnd_data();
    void demoPageFilledEndToEnd();
    void windowAndAboutBoxCarryIcon();

private:
    // Joins names only: nothing is created or checked on disk, so it also serves for files that
    // must not exist.
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    // With runsFromBuild true a new settings file goes to bin, with false to config. The sample is
    // present in both cases.
    SettingsLocation location(bool runsFromBuild) const
    {
        return SettingsLocation::forFolders(path(u"bin"_s), path(u"config"_s), SamplePath, runsFromBuild);
    }
    // Gives null when no action has that name, so the first test verifies the pointer before using
    // it.
    QAction *createAction() const { return m_window->findChild<QAction *>(u"actCreateINIFromSample"_s); }
    QStringList rows() const;
    // Reads the temporary message, which is empty when none is showing. The window must already
    // exist, as the pointers are not checked.
    QString statusText() const { return m_window->findChild<QStatusBar *>(u"StatusBar"_s)->currentMessage(); }

    // Declared before the window, so that even default destruction takes the window down first and
    // the folder after it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_window;
};

void TestFirstRun::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A failed check in init makes Qt Test skip the test function, so tests may rely on both
    // folders being there.
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(path(u"bin"_s)));
    QVERIFY(QDir().mkpath(path(u"config"_s)));
}

void TestFirstRun::cleanup()
{
    // The window goes while its folders still exist; destroying QTemporaryDir then deletes the
    // whole tree.
    m_window.reset();
    m_dir.reset();
}

// Collects the display text of the first column for the top-level rows. An empty model gives an
// empty list, which is why callers use value(0): it yields an empty string where an index would
// assert.
QStringList TestFirstRun::rows() const
{
    const QAbstractItemModel *model = m_window->findChild<QTreeView *>(u"gRSS"_s)->model();
    QStringList result;
    for (int row = 0; row < model->rowCount(); ++row)
        result.append(model->index(row, 0).data().toString());
    return result;
}

void TestFirstRun::missingFileNamesPlacesAndCreatesSample_data()
{
    // The column types and names must match the QFETCH lines of the test, or fetching aborts the
    // run.
    QTest::addColumn<bool>("runsFromBuild");
    QTest::addColumn<QString>("createdIn");
    QTest::newRow("installed: configuration folder") << false << u"config"_s;
    QTest::newRow("build folder: beside the executable") << true << u"bin"_s;
}

void TestFirstRun::missingFileNamesPlacesAndCreatesSample()
{
    QFETCH(bool, runsFromBuild);
    QFETCH(QString, createdIn);
    ModalAnswerer answerer;
    m_window = std::make_unique<TfrmMain>(location(runsFromBuild));

    // Already one message here, straight after construction: it comes from the start itself and
    // not from a later event.
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().text, u"Без файла Tarvelo.ini ничего не будет работать"_s);
    // Both searched places are named whichever row runs, though the file would be created in just
    // one of them. Native separators are needed because the text shows paths as the platform
    // writes them.
    QVERIFY2(statusText().contains(QDir::toNativeSeparators(path(u"bin/Tarvelo.ini"_s))), qPrintable(statusText()));
    QVERIFY2(statusText().contains(QDir::toNativeSeparators(path(u"config/Tarvelo.ini"_s))), qPrintable(statusText()));
    // A passing message (a menu hover) does not lose the places for good.
    m_window->statusBar()->showMessage(u"подсказка"_s);
    m_window->statusBar()->clearMessage();
    QVERIFY2(statusText().contains(QDir::toNativeSeparators(path(u"config/Tarvelo.ini"_s))), qPrintable(statusText()));
    QVERIFY(rows().isEmpty());
    QVERIFY(createAction());
    QCOMPARE(createAction()->text(), u"Создать Tarvelo.ini из примера"_s);
    QVERIFY(m_window->findChild<QMenu *>(u"mnuCatalogue"_s)->actions().contains(createAction()));
    QVERIFY(createAction()->isEnabled());
    // Only the command creates the file, not the start nor a save.
    QVERIFY(QDir(path(u"bin"_s)).isEmpty());
    QVERIFY(QDir(path(u"config"_s)).isEmpty());

    createAction()->trigger();
    const QString created = path(createdIn + u"/Tarvelo.ini"_s);
    // Compared byte for byte, so a copy with changed line ends or encoding would fail.
    QCOMPARE(TestUtil::readFile(created), TestUtil::readFile(SamplePath));
    QVERIFY(QFileInfo::exists(path(createdIn + u"/demo/index.html"_s)));
    // The command also loads what it made: the list and the edits fill without a restart.
    QCOMPARE(rows().value(0), u"demo/index.html"_s);
    QCOMPARE(m_window->findChild<QLineEdit *>(u"edtURL"_s)->text(), u"demo/blog.html"_s);
    QVERIFY2(statusText().contains(QDir::toNativeSeparators(created)), qPrintable(statusText()));
    QVERIFY(!createAction()->isEnabled());
    // Still the one message from the start: success is told in the status bar and opens no dialog.
    QCOMPARE(answerer.shown.size(), 1);
    // The crash log moves next to the new settings file.
    QCOMPARE(QFileInfo(CrashReporter::instance().log().path()).absolutePath(), path(createdIn));
    m_window->statusBar()->clearMessage();
    // Clearing leaves nothing this time, unlike before the creation, when the searched places came
    // back.
    QCOMPARE(statusText(), QString());

    // Once there, the file is never replaced by the sample.
    QVERIFY(TestUtil::writeFile(created, "[BLOG]\r\nURL=mine\r\n"));
    createAction()->trigger();
    QCOMPARE(TestUtil::readFile(created), QByteArray("[BLOG]\r\nURL=mine\r\n"));
}

void TestFirstRun::existingFileDisablesCreate()
{
    QVERIFY(TestUtil::writeFile(path(u"config/Tarvelo.ini"_s), "[BLOG]\r\nURL=from config\r\n"));
    ModalAnswerer answerer;
    // The location would create in bin, yet the file lies in config. It must be found there, and
    // the trigger below must not put a second one in bin.
    m_window = std::make_unique<TfrmMain>(location(true));
    QVERIFY(answerer.shown.isEmpty());
    QCOMPARE(m_window->findChild<QLineEdit *>(u"edtURL"_s)->text(), u"from config"_s);
    QVERIFY(!createAction()->isEnabled());
    createAction()->trigger();
    QVERIFY(!QFileInfo::exists(path(u"bin/Tarvelo.ini"_s)));
}

void TestFirstRun::missingMessageCreatesAtStart()
{
    // The argument is the text of the button to press, so the sample is created while the window
    // is still being constructed.
    ModalAnswerer answerer(u"Создать из примера"_s);
    m_window = std::make_unique<TfrmMain>(location(false));

    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().text, u"Без файла Tarvelo.ini ничего не будет работать"_s);
    QCOMPARE(answerer.shown.first().buttons, QStringList({u"OK"_s, u"Создать из примера"_s}));
    QCOMPARE(TestUtil::readFile(path(u"config/Tarvelo.ini"_s)), TestUtil::readFile(SamplePath));
    QCOMPARE(rows().value(0), u"demo/index.html"_s);
    QCOMPARE(m_window->findChild<QLineEdit *>(u"edtURL"_s)->text(), u"demo/blog.html"_s);
    QVERIFY(!createAction()->isEnabled());
    QVERIFY2(!statusText().startsWith(u"Нет Tarvelo.ini"_s), qPrintable(statusText()));
    // Loading the fresh sample does not count as an edit by the user.
    QVERIFY(!m_window->isWindowModified());
}

void TestFirstRun::missingMessageCreatesOnSaveKeepingEdits()
{
    {
        // The scope ends this answerer before the next is made, so that each one records just the
        // messages of its own step.
        ModalAnswerer answerer;
        m_window = std::make_unique<TfrmMain>(location(false));
        QCOMPARE(answerer.shown.size(), 1);
    }
    const auto edit = [this](const QString &name) { return m_window->findChild<QLineEdit *>(name); };
    edit(u"edtURL"_s)->setText(u"https://typed.example/"_s);
    edit(u"edtTitle"_s)->setText(u"Набранное название"_s);
    edit(u"edtKeys"_s)->setText(u"один,два"_s);
    auto *save = m_window->findChild<QPushButton *>(u"btnSave"_s);

    // "OK": nothing is created and nothing typed is lost.
    {
        ModalAnswerer answerer;
        save->click();
        QCOMPARE(answerer.shown.size(), 1);
        QCOMPARE(answerer.shown.first().buttons, QStringList({u"OK"_s, u"Создать из примера"_s}));
    }
    QVERIFY(!QFileInfo::exists(path(u"config/Tarvelo.ini"_s)));
    QCOMPARE(edit(u"edtURL"_s)->text(), u"https://typed.example/"_s);

    ModalAnswerer answerer(u"Создать из примера"_s);
    save->click();
    QCOMPARE(answerer.shown.size(), 1);
    const QString created = path(u"config/Tarvelo.ini"_s);
    // The result must be tested before it is dereferenced below. Reading the file again checks
    // what reached the disk, not what the edits still hold.
    const Result<IniFile> ini = IniFile::load(created);
    QVERIFY(ini);
    const BlogProfile saved = BlogProfile::read(*ini);
    QCOMPARE(saved.url, u"https://typed.example/"_s);
    QCOMPARE(saved.title, u"Набранное название"_s);
    QCOMPARE(saved.keys, u"один,два"_s);
    // What was not typed over is saved as the edits held it, and the sample's catalogue is there.
    QCOMPARE(saved.email, edit(u"edtEmail"_s)->text());
    // Creating the sample in the middle of a save must not load its address, demo/blog.html, over
    // the typed one.
    QCOMPARE(edit(u"edtURL"_s)->text(), u"https://typed.example/"_s);
    QCOMPARE(rows().value(0), u"demo/index.html"_s);
    QVERIFY(TestUtil::readFile(created).contains("[SITE1]"));
    QVERIFY(!m_window->isWindowModified());
}

void TestFirstRun::missingMessageWithoutSampleHasOnlyOk()
{
    // Asks for a button that the message must not offer: the sample path points into a folder that
    // was never made, so there is nothing to create from.
    ModalAnswerer answerer(u"Создать из примера"_s);
    m_window = std::make_unique<TfrmMain>(
        SettingsLocation::forFolders(path(u"bin"_s), path(u"config"_s), path(u"no sample/Tarvelo.ini"_s), false));
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().buttons, QStringList({u"OK"_s}));
    QVERIFY(QDir(path(u"config"_s)).isEmpty());
}

void TestFirstRun::settingsNoticesGiveWayToFillLine()
{
    ModalAnswerer answerer;
    m_window = std::make_unique<TfrmMain>(location(false));
    // A child of a hidden window is never visible, so without showing the window the check that
    // the fill line is hidden would prove nothing.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(TestUtil::waitForMainBrowser(*m_window));
    auto *line = m_window->findChild<QWidget *>(u"btnFillStatus"_s);
    QVERIFY(line);
    // The searched places, reported before the window showed, are not painted over the fill line.
    QVERIFY(!statusText().isEmpty());
    QVERIFY(!line->isVisible());

    // A file put there by hand and loaded by a refresh ends the notice that there is none.
    QCOMPARE(SampleSettings::create(SamplePath, path(u"config/Tarvelo.ini"_s)), std::nullopt);
    m_window->findChild<QAction *>(u"actRefresh"_s)->trigger();
    QCOMPARE(rows().value(0), u"demo/index.html"_s);
    QCOMPARE(statusText(), QString());
    QVERIFY(line->isVisible());
    QVERIFY(!createAction()->isEnabled());

    // What the command says passes, and the fill line comes back.
    QVERIFY(QFile::remove(path(u"config/Tarvelo.ini"_s)));
    m_window->findChild<QAction *>(u"actRefresh"_s)->trigger();
    QVERIFY(createAction()->isEnabled());
    createAction()->trigger();
    QVERIFY2(statusText().contains(u"Tarvelo.ini"_s), qPrintable(statusText()));
    QVERIFY(!line->isVisible());
    // Polls while events run, so the notice's timer can fire. The limit is the notice's own
    // duration plus five seconds of slack.
    QTRY_VERIFY_WITH_TIMEOUT(line->isVisible(), SettingsFileCommand::NoticeMs + 5000);
    QCOMPARE(statusText(), QString());
}

void TestFirstRun::createWithoutSampleWarns()
{
    ModalAnswerer answerer;
    m_window = std::make_unique<TfrmMain>(
        SettingsLocation::forFolders(path(u"bin"_s), path(u"config"_s), path(u"no sample/Tarvelo.ini"_s), false));
    // The count belongs to the whole process and may hold errors from earlier tests.
    CrashReporter::instance().resetErrorCount();
    // Answers a crash report dialog at once should one open, so a failure shows in the count below
    // and does not block the run. The empty handler set after the trigger keeps this from reaching
    // later tests.
    CrashReportDialog::setAutoAnswer([](CrashReportDialog &) { return CrashReportDialog::Answer::Ok; });
    createAction()->trigger();
    CrashReportDialog::setAutoAnswer({});

    QCOMPARE(CrashReporter::instance().errorCount(), 0);
    // One message from the start and one from the command. With the error count at zero, a missing
    // sample is a plain warning and not a reported error.
    QCOMPARE(answerer.shown.size(), 2);
    QCOMPARE(answerer.shown.last().icon, QMessageBox::Warning);
    QCOMPARE(answerer.shown.last().text, u"Пример файла Tarvelo.ini не найден: программа установлена не полностью."_s);
    QVERIFY(QDir(path(u"config"_s)).isEmpty());
}

void TestFirstRun::demoPageFilledEndToEnd_data()
{
    QTest::addColumn<bool>("loneBinary");
    // The sample's relative address follows the settings file wherever it goes.
    QTest::newRow("copied folder") << false;
    QTest::newRow("lone executable: the sample built into the program") << true;
}

void TestFirstRun::demoPageFilledEndToEnd()
{
    QFETCH(bool, loneBinary);
    QString folder;
    ModalAnswerer answerer;
    if (loneBinary) {
        // An installed sample would be found instead of the built-in one, and the row would pass
        // without testing what it names.
        if (!SampleSettings::installedSamplePath(path(u"bin"_s)).isEmpty())
            QSKIP("A sample is installed on this system: the executable is not alone.");
        m_window = std::make_unique<TfrmMain>(SettingsLocation::forFolders(
            path(u"bin"_s), path(u"config"_s), SampleSettings::samplePath(path(u"bin"_s)), true));
        QCOMPARE(answerer.shown.size(), 1);
        // Drops the start message, so that the emptiness check after the window is shown covers
        // what follows in both rows.
        answerer.shown.clear();
        createAction()->trigger();
        folder = path(u"bin"_s);
        QCOMPARE(TestUtil::readFile(folder + u"/Tarvelo.ini"_s), TestUtil::readFile(SamplePath));
        const QDir demo(QStringLiteral(TARVELO_EXAMPLES_DIR "/demo"));
        const QStringList demoFiles = demo.entryList(QDir::Files);
        // Without this, an empty examples folder would let the loop below pass with no file
        // compared.
        QVERIFY(!demoFiles.isEmpty());
        for (const QString &file : demoFiles)
            QCOMPARE(TestUtil::readFile(folder + u"/demo/"_s + file), TestUtil::readFile(demo.filePath(file)));
    } else {
        folder = path(u"copied folder"_s);
        // init makes no such folder, so create has to make it along with the file. The space in
        // its name also puts the file address through encoding.
        QCOMPARE(SampleSettings::create(SamplePath, folder + u"/Tarvelo.ini"_s), std::nullopt);
        // The explicit QString settles the argument type: with Qt's string builder enabled, +
        // yields an expression object, which make_unique would forward as it is.
        m_window = std::make_unique<TfrmMain>(QString(folder + u"/Tarvelo.ini"_s));
    }
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(TestUtil::waitForMainBrowser(*m_window));
    QVERIFY(answerer.shown.isEmpty());
    // Set up before the clicks, as a spy records only what is emitted after it is made.
    QSignalSpy filled(m_window->findChild<FillCommands *>(), &FillCommands::filled);

    auto *list = m_window->findChild<QTreeView *>(u"gRSS"_s);
    // visualRect is in viewport coordinates, so the clicks go to the viewport and not to the list
    // widget.
    const QPoint centre = list->visualRect(list->model()->index(0, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    QVERIFY(filled.wait(20000));

    auto *browser = m_window->findChild<QWebEngineView *>(u"WebBrowser"_s);
    // The entry demo/index.html is resolved against the folder of the settings file: for the
    // copied row it opens "copied folder/demo/index.html" inside the temporary folder.
    QCOMPARE(browser->url(), QUrl::fromLocalFile(folder + u"/demo/index.html"_s));
    // The first argument of the first emission lists the filled fields as TAG#id, and the order is
    // compared too.
    QCOMPARE(filled.first().first().toStringList(),
             QStringList({u"INPUT#siteurl"_s, u"INPUT#rss"_s, u"INPUT#title"_s, u"TEXTAREA#description"_s,
                          u"INPUT#email"_s, u"INPUT#tags"_s}));
    // The id is pasted into the script between single quotes, so it must not contain one itself.
    const auto value = [browser](const QString &id) {
        return TestUtil::evaluateJavaScriptSync(browser->page(), u"document.getElementById('%1').value"_s.arg(id))
            .toString();
    };
    QCOMPARE(value(u"siteurl"_s), u"demo/blog.html"_s);
    QCOMPARE(value(u"rss"_s), u"demo/feed.xml"_s);
    QCOMPARE(value(u"title"_s), u"Заметки путешественника"_s);
    QCOMPARE(value(u"description"_s), u"Путевые заметки и фотографии из поездок по России и миру"_s);
    QCOMPARE(value(u"email"_s), u"author@example.org"_s);
    // The field the page's script adds after load.
    QCOMPARE(value(u"tags"_s), u"путешествия;фото;заметки"_s);

    // The author's click, on the page's heading: a form counts as sent by the author only after one.
    QVERIFY(TestUtil::authorClicks(browser->focusProxy(), browser->page(), QPoint(browser->width() - 40, 12)));
    TestUtil::evaluateJavaScriptSync(browser->page(), u"document.getElementById('send').click(); true"_s);
    // Joins the block's inline display and its text, so one string tells both. With no inline
    // display set it starts with a space; once the block is shown it starts with "block".
    const QString received = u"document.getElementById('received').style.display + ' ' "
                             u"+ document.getElementById('received-fields').innerText"_s;
    QTRY_VERIFY_WITH_TIMEOUT(
        TestUtil::evaluateJavaScriptSync(browser->page(), received).toString().startsWith(u"block"_s), 20000);
    const QString shown = TestUtil::evaluateJavaScriptSync(browser->page(), received).toString();
    QVERIFY2(shown.contains(u"Заметки путешественника"_s), qPrintable(shown));
    QVERIFY2(shown.contains(u"путешествия;фото;заметки"_s), qPrintable(shown));
    // The demo answers by putting its message in place of the form: the entry counts as submitted.
    auto *count = m_window->findChild<QLabel *>(u"lblSubmitted"_s);
    // Polled, because the counter may change some time after the page has shown its answer.
    QTRY_COMPARE_WITH_TIMEOUT(count->text(), u"Отправлено: 1 из 3"_s, 10000);
}

void TestFirstRun::windowAndAboutBoxCarryIcon()
{
    // A file with an empty section is enough to keep the missing-file message away; no answerer
    // exists here to close it. It is found in bin although location(false) would create in config.
    QVERIFY(TestUtil::writeFile(path(u"bin/Tarvelo.ini"_s), "[BLOG]\r\n"));
    m_window = std::make_unique<TfrmMain>(location(false));
    QVERIFY(!m_window->windowIcon().isNull());
    QVERIFY(m_window->windowIcon().availableSizes().contains(QSize(48, 48)));
    // On the stack with the window as parent: it is destroyed at the end of the test, before
    // cleanup deletes the window, so it is not deleted twice.
    TAboutBox about(m_window.get());
    QVERIFY(!about.windowIcon().isNull());
}

// The moc include after it is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
TARVELO_TEST_MAIN(TestFirstRun)
#include "TestFirstRun.moc"
