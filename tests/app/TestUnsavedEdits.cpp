/*
 * Drives the main window through edits, saves, refreshes and closes, and checks when it counts as
 * modified, what it asks on closing and what reaches the profile on disk. init gives each test a
 * new directory with a sample profile; the test then opens the window itself through createWindow,
 * once any other files it needs are in place. Questions are answered by callbacks and message
 * boxes by a ModalAnswerer, so that no dialog waits for a user.
 */
#include "CrashLog.h"
#include "CrashReportDialog.h"
#include "CrashReporter.h"
#include "ModalAnswerer.h"
#include "TestUtil.h"
#include "window/UnsavedEditsGuard.h"
#include "window/uMain.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Checks on the saved file include the \r\n, so they match to the end of a line:
// "TITLE=Заметки\r\n" is not found in a file that says "TITLE=Заметки and travel\r\n".
const QByteArray SampleIni
    = "[BLOG]\r\nURL=http://blog.example/\r\nTITLE=Заметки\r\n[SITE1]\r\nurl=http://one.example/\r\n";

} // namespace

class TestUnsavedEdits final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typingMarksTitleUntilSaveOrRefresh();
    void typingBackTheSavedTextIsNoEdit();
    void everyProfileEditMarks_data();
    void everyProfileEditMarks();
    void closeWithoutEditsAsksNothing();
    void closePrompt_data();
    void closePrompt();
    void failingSaveKeepsWindowOpen();
    void saveBesideALinkedBackupSaysSo();

private:
    void createWindow(const QString &path);
    // Looks the field up by object name in the current window, so createWindow must have run
    // first.
    QLineEdit *title() const { return m_window->findChild<QLineEdit *>(u"edtTitle"_s); }
    void click(const QString &name) { m_window->findChild<QPushButton *>(name)->click(); }

    // Owns the directory on disk and deletes it when reset; m_path points inside it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    std::unique_ptr<TfrmMain> m_window;
    // Counts how often the closing question was put, raised by the callbacks the tests install.
    int m_questions = 0;
};

void TestUnsavedEdits::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(u"Tarvelo.ini"_s);
    QVERIFY(TestUtil::writeFile(m_path, SampleIni));
    m_questions = 0;
}

void TestUnsavedEdits::cleanup()
{
    // The callbacks are set statically and capture the test object or its locals, so they must not
    // outlast the test.
    UnsavedEditsGuard::setAutoAnswer({});
    CrashReportDialog::setAutoAnswer({});
    // The window goes before the directory that holds its profile.
    m_window.reset();
    m_dir.reset();
}

void TestUnsavedEdits::createWindow(const QString &path)
{
    m_window = std::make_unique<TfrmMain>(path);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Loading a profile must not count as editing, otherwise the later checks could not tell that
    // the test's own edit set the mark.
    QVERIFY(!m_window->isWindowModified());
}

void TestUnsavedEdits::typingMarksTitleUntilSaveOrRefresh()
{
    createWindow(m_path);
    QTest::keyClicks(title(), u" and travel"_s);
    QVERIFY(m_window->isWindowModified());
    click(u"btnSave"_s);
    QVERIFY(!m_window->isWindowModified());
    QVERIFY(TestUtil::readFile(m_path).contains("TITLE=Заметки and travel\r\n"));

    QTest::keyClicks(title(), u"!"_s);
    QVERIFY(m_window->isWindowModified());
    // Refreshing reads the file again, which drops the unsaved "!" and brings back the title
    // written by the save above.
    click(u"btnRefresh"_s);
    QVERIFY(!m_window->isWindowModified());
    QCOMPARE(title()->text(), u"Заметки and travel"_s);

    // A refresh that finds no file replaces nothing, so the edit is still unsaved.
    QTest::keyClicks(title(), u"!"_s);
    QVERIFY(QFile::remove(m_path));
    // Has to exist before the click, because the message about the missing file appears while the
    // click is being handled.
    ModalAnswerer answerer;
    click(u"btnRefresh"_s);
    QCOMPARE(answerer.shown.size(), 1);
    QVERIFY(m_window->isWindowModified());
}

void TestUnsavedEdits::typingBackTheSavedTextIsNoEdit()
{
    createWindow(m_path);
    QTest::keyClicks(title(), u"x"_s);
    QVERIFY(m_window->isWindowModified());
    // The text is "Заметки" again, equal to the saved one, so the mark has to follow the
    // comparison and not the fact that keys were pressed.
    QTest::keyClick(title(), Qt::Key_Backspace);
    QVERIFY(!m_window->isWindowModified());
}

void TestUnsavedEdits::everyProfileEditMarks_data()
{
    // Each row names a field and the line it should produce. The sample has neither key, so the
    // single typed "x" becomes the whole value.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("categories") << u"edtCategory"_s << QByteArray("CATEGORY=x\r\n");
    QTest::newRow("short description") << u"edtDSCShort"_s << QByteArray("DSC_SHORT=x\r\n");
}

void TestUnsavedEdits::everyProfileEditMarks()
{
    QFETCH(QString, edit);
    QFETCH(QByteArray, saved);
    createWindow(m_path);
    auto *line = m_window->findChild<QLineEdit *>(edit);
    QVERIFY(line);
    QTest::keyClicks(line, u"x"_s);
    QVERIFY(m_window->isWindowModified());
    click(u"btnSave"_s);
    QVERIFY(!m_window->isWindowModified());
    QVERIFY(TestUtil::readFile(m_path).contains(saved));
}

void TestUnsavedEdits::closeWithoutEditsAsksNothing()
{
    createWindow(m_path);
    UnsavedEditsGuard::setAutoAnswer([this](QMessageBox &) {
        // Cancel would keep the window open, so an unwanted question fails the close as well as
        // the count.
        ++m_questions;
        return UnsavedEditsGuard::Answer::Cancel;
    });
    QVERIFY(m_window->close());
    QCOMPARE(m_questions, 0);
}

void TestUnsavedEdits::closePrompt_data()
{
    QTest::addColumn<UnsavedEditsGuard::Answer>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QByteArray>("savedTitle");
    // savedTitle is what the file holds after the close attempt: only Save writes the new title,
    // and only Cancel leaves the window open.
    QTest::newRow("save") << UnsavedEditsGuard::Answer::Save << true << QByteArray("TITLE=Новое\r\n");
    QTest::newRow("don't save") << UnsavedEditsGuard::Answer::Discard << true << QByteArray("TITLE=Заметки\r\n");
    QTest::newRow("cancel") << UnsavedEditsGuard::Answer::Cancel << false << QByteArray("TITLE=Заметки\r\n");
}

void TestUnsavedEdits::closePrompt()
{
    QFETCH(UnsavedEditsGuard::Answer, answer);
    QFETCH(bool, closed);
    QFETCH(QByteArray, savedTitle);
    createWindow(m_path);
    // setText replaces the whole title without key presses or a textEdited signal, and must still
    // count as an edit.
    title()->setText(u"Новое"_s);
    QString question;
    QStringList buttons;
    // The box's text and buttons are copied out here, while it exists, and compared after close()
    // has returned.
    UnsavedEditsGuard::setAutoAnswer([&](QMessageBox &box) {
        ++m_questions;
        question = box.text();
        for (const QAbstractButton *button : box.buttons())
            buttons.append(button->text());
        return answer;
    });

    QCOMPARE(m_window->close(), closed);
    QCOMPARE(m_questions, 1);
    QCOMPARE(question, u"Сохранить изменения профиля?"_s);
    buttons.sort(); // their order on screen follows the platform
    QCOMPARE(buttons, QStringList({u"Не сохранять"_s, u"Отмена"_s, u"Сохранить"_s}));
    QVERIFY(TestUtil::readFile(m_path).contains(savedTitle));
    QCOMPARE(m_window->isVisible(), !closed);
    // The catalogue goes only with a close that happens.
    QCOMPARE(m_window->agregatorList() != nullptr, !closed);
}

void TestUnsavedEdits::failingSaveKeepsWindowOpen()
{
    // Present and readable, but no file can replace it.
    createWindow(u"/proc/version"_s);
    title()->setText(u"Новое"_s);
    // The reporter is shared by the process, so its count starts from zero here, and its log goes
    // to the test's directory, where a report would leave a file to find.
    CrashReporter::instance().setLog(CrashLog(m_dir->filePath(u"errors.elf"_s), m_dir->filePath(u"fallback.elf"_s)));
    CrashReporter::instance().resetErrorCount();
    // Keeps an unexpected error report from blocking the test, so that the checks below can fail
    // instead.
    CrashReportDialog::setAutoAnswer([](CrashReportDialog &) { return CrashReportDialog::Answer::Ok; });
    UnsavedEditsGuard::setAutoAnswer([this](QMessageBox &) {
        ++m_questions;
        return UnsavedEditsGuard::Answer::Save;
    });

    ModalAnswerer answerer;
    QVERIFY(!m_window->close());
    QCOMPARE(m_questions, 1);
    // A refused write is an ordinary failure: a warning that says why, and no error report.
    QCOMPARE(CrashReporter::instance().errorCount(), 0);
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"errors.elf"_s)));
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().icon, QMessageBox::Warning);
    const QStringList lines = answerer.shown.first().text.split(u'\n');
    // The first line names the path and the second gives the reason, whose wording is left open.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.first(), u"Unable to write to /proc/version"_s);
    QVERIFY(!lines.last().isEmpty());
    QVERIFY(m_window->isVisible());
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(title()->text(), u"Новое"_s);
}

void TestUnsavedEdits::saveBesideALinkedBackupSaysSo()
{
    const QString target = m_dir->filePath(u".bashrc"_s);
    QVERIFY(TestUtil::writeFile(target, "alias ls='ls -F'\n"));
    // The link takes the backup's name, the profile's path plus ".bak", so a backup written
    // through it would overwrite the target.
    QVERIFY(QFile::link(target, m_path + u".bak"_s));
    createWindow(m_path);
    QTest::keyClicks(title(), u" and travel"_s);

    ModalAnswerer answerer;
    click(u"btnSave"_s);
    // Saved without a backup, and said on the status line rather than in a dialog.
    QVERIFY(answerer.shown.isEmpty());
    QVERIFY(!m_window->isWindowModified());
    QVERIFY(TestUtil::readFile(m_path).contains("TITLE=Заметки and travel\r\n"));
    // The target keeps its content, which shows that the save did not follow the link.
    QCOMPARE(TestUtil::readFile(target), QByteArray("alias ls='ls -F'\n"));
    QCOMPARE(m_window->statusBar()->currentMessage(),
             u"Резервная копия не создана: Tarvelo.ini.bak — не обычный файл"_s);
}

TARVELO_TEST_MAIN(TestUnsavedEdits)
#include "TestUnsavedEdits.moc"
