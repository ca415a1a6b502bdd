/*
 * Provokes five foreseeable failures in a real main window and checks where each one is reported:
 * in a single warning box, or on the status line for a refused address. provoke() builds the
 * window and brings the failure about, while the data table holds the wording to expect. init()
 * moves the crash log into a private folder, clears the error count and counts crash dialogs, so
 * the closing checks can show that the crash reporter stayed out of it.
 */
#include "CrashLog.h"
#include "CrashReportDialog.h"
#include "CrashReporter.h"
#include "ModalAnswerer.h"
#include "SettingsLocation.h"
#include "TestUtil.h"
#include "window/uMain.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

enum class Failure { UnreadableSettings, MissingSample, RefusedAddress, RefusedClipboard, RefusedWrite };

} // namespace

// Lets a Failure travel through a test data column; the macro has to stand outside the namespace.
Q_DECLARE_METATYPE(Failure)

// Foreseeable failures reach the author once, through the one error path, and never the crash reporter.
class TestErrorPath final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void foreseeableFailureReachesTheAuthorOnly_data();
    void foreseeableFailureReachesTheAuthorOnly();

private:
    void provoke(Failure failure);
    void createWindow(const SettingsLocation &location);
    QString path(const QString &relative) const { return m_dir->filePath(relative); }

    // Every path of a test comes from here, so it is created first and released last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_window;
    int m_crashDialogs = 0;
};

void TestErrorPath::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Both places the log could go to lie in the test's folder, where the test later looks for
    // either file.
    CrashReporter::instance().setLog(CrashLog(path(u"Tarvelo.elf"_s), path(u"fallback.elf"_s)));
    // The reporter outlives a data row, so errors counted in an earlier row would show up in this
    // one.
    CrashReporter::instance().resetErrorCount();
    m_crashDialogs = 0;
    // Counts an unexpected crash dialog and answers it, so that it fails the test and does not
    // block it.
    CrashReportDialog::setAutoAnswer([this](CrashReportDialog &) {
        ++m_crashDialogs;
        return CrashReportDialog::Answer::Ok;
    });
}

void TestErrorPath::cleanup()
{
    m_window.reset();
    // The handler holds a pointer to this object and is removed once the window that could set it
    // off is gone.
    CrashReportDialog::setAutoAnswer({});
    m_dir.reset();
}

void TestErrorPath::createWindow(const SettingsLocation &location)
{
    m_window = std::make_unique<TfrmMain>(location);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestErrorPath::provoke(Failure failure)
{
    const QString settings = path(u"Tarvelo.ini"_s);
    // Written for every failure, though only the refused address and the refused clipboard open
    // it. Its single entry has a javascript: address, which the window declines to open.
    QVERIFY(TestUtil::writeFile(settings, "[BLOG]\nURL=http://blog.example/\n[SITE1]\nurl=javascript:alert(1)\n"));
    switch (failure) {
    case Failure::UnreadableSettings:
        // Present and a regular file, yet even root gets an I/O error reading it from the start.
        createWindow(u"/proc/self/mem"_s);
        break;
    case Failure::MissingSample:
        // The test creates none of these folders, so there is no sample file to copy from.
        createWindow(
            SettingsLocation::forFolders(path(u"bin"_s), path(u"config"_s), path(u"none/Tarvelo.ini"_s), false));
        m_window->findChild<QAction *>(u"actCreateINIFromSample"_s)->trigger();
        break;
    case Failure::RefusedAddress: {
        createWindow(settings);
        auto *list = m_window->findChild<QTreeView *>(u"gRSS"_s);
        // The action works on the current row; row 0 is the only entry.
        list->setCurrentIndex(list->model()->index(0, 0));
        m_window->findChild<QAction *>(u"actGoToSite"_s)->trigger();
        break;
    }
    case Failure::RefusedClipboard: {
        createWindow(settings);
        // Another program takes the clipboard the moment the copy lands there.
        QClipboard *clipboard = QGuiApplication::clipboard();
        // The lambda needs the connection that connect() returns only afterwards, so both share a
        // holder that is filled in later.
        auto taken = std::make_shared<QMetaObject::Connection>();
        *taken = connect(clipboard, &QClipboard::dataChanged, this, [clipboard, taken] {
            // Disconnects first, because setText() signals another change and would otherwise call
            // this lambda again.
            disconnect(*taken);
            clipboard->setText(u"held elsewhere"_s);
        });
        m_window->findChild<QToolButton *>(u"SpeedButton1"_s)->click();
        // Covers the case where no change was signalled; disconnecting a second time does no harm.
        disconnect(*taken);
        break;
    }
    case Failure::RefusedWrite:
        // Present and readable, but no file can replace it.
        createWindow(u"/proc/version"_s);
        m_window->findChild<QLineEdit *>(u"edtTitle"_s)->setText(u"Новое"_s);
        m_window->findChild<QAction *>(u"actINISave"_s)->trigger();
        break;
    }
}

void TestErrorPath::foreseeableFailureReachesTheAuthorOnly_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("firstLine");
    // True if a second line with the system's or the program's reason has to follow the first.
    QTest::addColumn<bool>("withReason");
    // True if the status line is the only place that reports the failure, with no box at all.
    QTest::addColumn<bool>("onStatusLine");

    QTest::newRow("unreadable settings file")
        << Failure::UnreadableSettings << u"Не удалось прочитать /proc/self/mem"_s << true << false;
    QTest::newRow("missing sample") << Failure::MissingSample
                                    << u"Пример файла Tarvelo.ini не найден: программа установлена не полностью."_s
                                    << false << false;
    QTest::newRow("refused address") << Failure::RefusedAddress << u"Не удалось открыть адрес «javascript:alert(1)»"_s
                                     << true << true;
    QTest::newRow("refused clipboard") << Failure::RefusedClipboard << u"Не удалось открыть буфер обмена"_s << true
                                       << false;
    // The design keeps this first line as it is.
    QTest::newRow("refused write") << Failure::RefusedWrite << u"Unable to write to /proc/version"_s << true << false;
}

void TestErrorPath::foreseeableFailureReachesTheAuthorOnly()
{
    QFETCH(Failure, failure);
    QFETCH(QString, firstLine);
    QFETCH(bool, withReason);
    QFETCH(bool, onStatusLine);

    // Created before the window, because unreadable settings can already raise a box while the
    // window opens.
    ModalAnswerer answerer;
    provoke(failure);
    // A failed QVERIFY in provoke() or createWindow() returns from that function only, so the test
    // has to stop by itself here.
    if (QTest::currentTestFailed())
        return;

    QStringList warnings;
    for (const ModalAnswerer::Shown &shown : std::as_const(answerer.shown)) {
        if (shown.icon == QMessageBox::Warning)
            warnings.append(shown.text);
    }
    const QString statusLine = m_window->findChild<QStatusBar *>(u"StatusBar"_s)->currentMessage();
    // Exactly one report: a failure on the status line shows no warning, any other shows one.
    // Boxes with another icon are not counted.
    QCOMPARE(warnings.size(), onStatusLine ? 0 : 1);
    const QString text = onStatusLine ? statusLine : warnings.first();
    // What a box has said is not repeated on the status line.
    if (!onStatusLine)
        QVERIFY2(!statusLine.startsWith(firstLine), qPrintable(statusLine));
    const QStringList lines = text.split(u'\n');
    QCOMPARE(lines.first(), firstLine);
    QCOMPARE(lines.size(), withReason ? 2 : 1);
    // With two lines this is the reason, which may not be blank; with one it is the message
    // itself.
    QVERIFY(!lines.last().trimmed().isEmpty());

    QCOMPARE(m_crashDialogs, 0);
    QCOMPARE(CrashReporter::instance().errorCount(), 0);
    // Neither log file was made, so nothing was recorded as a crash even without a dialog.
    QVERIFY(!QFile::exists(path(u"Tarvelo.elf"_s)));
    QVERIFY(!QFile::exists(path(u"fallback.elf"_s)));
}

TARVELO_TEST_MAIN(TestErrorPath)
#include "TestErrorPath.moc"
