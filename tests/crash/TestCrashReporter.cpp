/*
 * Exercises error reporting from end to end: the capped log and its fallback, the dialog,
 * exceptions thrown inside Qt handlers, and fatal signals raised in a forked child. init() gives
 * each run a fresh temporary folder, points the shared CrashReporter at two log paths in it and
 * installs an automatic dialog answer; cleanup() takes the answer away and deletes the folder. A
 * typical test then provokes an error and reads the log back through CrashLog::readRecords() or
 * messagesIn(). The fatal tests install the signal handler before fork(), let the child crash, and
 * judge its exit status and the log from the parent.
 */
#include "CrashDiagnostics.h"
#include "CrashLog.h"
#include "CrashReport.h"
#include "CrashReportDialog.h"
#include "CrashReporter.h"
#include "FatalSignalHandler.h"
#include "ResultText.h"
#include "TarveloError.h"
#include "TestUtil.h"
#include "startup/TarveloApplication.h"
#include "window/uMain.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <csignal>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Keeps what describeProcess() says of the running process and overwrites class, message and stack
// with fixed values, so a test can tell its reports apart by the message alone.
CrashReport sampleReport(const QString &message)
{
    CrashReport report = CrashReport::describeProcess();
    report.errorClass = u"TarveloError"_s;
    report.message = message;
    report.callStack = {u"#0 0x0000000000001234 in handler()"_s};
    return report;
}

// Collects the rest of each line that starts with "Message: ", in log order; 9 is the length of
// that prefix, so "Message: error 9" gives "error 9". It counts such lines, not records: a record
// without one adds nothing.
QStringList messagesIn(const QString &logPath)
{
    QStringList messages;
    for (const QByteArray &record : CrashLog::readRecords(logPath)) {
        for (const QByteArray &line : record.split('\n')) {
            if (line.startsWith("Message: "))
                messages.append(QString::fromUtf8(line.mid(9)));
        }
    }
    return messages;
}

// Allocations made while it lives are not counted as leaks by a sanitized build.
struct LeakCheckPause
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer counts disable and enable calls in pairs. Tying them to a scope keeps them
    // paired even when a failing check returns early or an exception passes through.
    LeakCheckPause()
    {
        __lsan_disable();
    }
    ~LeakCheckPause()
    {
        __lsan_enable();
    }
#endif
};

// The faults are meant: a sanitized build must let them reach the fatal-signal handler as they are,
// not report them itself.
#if defined(__GNUC__) || defined(__clang__)
__attribute__((no_sanitize("address", "undefined")))
#endif
void commitFault(const QString &kind)
{
    // Each branch is meant to end the process; a kind other than the three named here goes to
    // std::terminate().
    if (kind == u"segv"_s) {
        // A low address that Linux leaves unmapped. The volatile access keeps the optimizer from
        // dropping a store whose result nobody reads.
        volatile quintptr bad = 16;
        *reinterpret_cast<volatile int *>(bad) = 1;
    } else if (kind == u"abort"_s) {
        std::abort();
    } else if (kind == u"fpe"_s) {
        // Volatile operands force the division to happen at run time; with plain constants the
        // compiler could fold or remove it and no signal would come.
        volatile int numerator = 7;
        volatile int zero = 0;
        volatile int result = numerator / zero;
        (void)result;
    } else {
        // terminate() is called while the exception is still being handled, so a terminate handler
        // can reach it through std::current_exception(). fatalCrashLeavesAReport() looks for this
        // very text in the record.
        try {
            throw std::runtime_error("nobody catches this");
        } catch (...) {
            std::terminate();
        }
    }
}

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name; init() and cleanup() run
// around each row, so no row sees another's log or counters.
class TestCrashReporter final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaultLogIsBesideTheExecutable();
    void logKeepsTheNewest32();
    void logFallsBackWhenItCannotBeWritten();
    void messageCannotForgeARecord();
    void logThatStartsMidRecordKeepsOnlyWholeRecords_data();
    void logThatStartsMidRecordKeepsOnlyWholeRecords();

    void dialogShowsCompactViewThenDetails();
    void detailsOpenForEveryWayOfPressing_data();
    void detailsOpenForEveryWayOfPressing();
    void copyCheckBoxPutsTheReportOnTheClipboard_data();
    void copyCheckBoxPutsTheReportOnTheClipboard();
    void restartIsOfferedFromTheFourthError();

    void exceptionFromAHandlerIsReportedAndTheWindowLives();
    void windowHandlerReportsBeforeQtUnwinds_data();
    void windowHandlerReportsBeforeQtUnwinds();
    void foreignExceptionGetsItsClassAndTheStackAtTheCatch();

    void fatalCrashLeavesAReport_data();
    void fatalCrashLeavesAReport();
    void logLeavesWhatIsNotAFileAlone_data();
    void logLeavesWhatIsNotAFileAlone();

private:
    // Held by pointer because init() needs a new folder each time, and destroying the object is
    // what removes the old one from disk.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_logPath;
    QString m_fallbackPath;
    // One entry per dialog answered by the callback from init(): true if the restart button was on
    // offer. A test that installs its own answer adds nothing here.
    QList<bool> m_restartOffered;
    // Counts calls of the restart action, which under test does nothing else.
    int m_restarts = 0;
};

void TestCrashReporter::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_logPath = m_dir->filePath(u"Tarvelo.elf"_s);
    // Neither parent folder of this path exists yet, so a record that arrives here also shows that
    // the writer created them.
    m_fallbackPath = m_dir->filePath(u"fallback/Tarvelo/Tarvelo.elf"_s);
    CrashReporter &reporter = CrashReporter::instance();
    reporter.setLog(CrashLog(m_logPath, m_fallbackPath));
    // The reporter is one instance for the whole program. Without the reset, errors of earlier
    // tests would still count, and the restart button would show up too early.
    reporter.resetErrorCount();
    m_restarts = 0;
    reporter.setRestartAction([this] { ++m_restarts; });
    m_restartOffered.clear();
    // Stands in for the user: each dialog the reporter opens is noted and answered with Ok.
    CrashReportDialog::setAutoAnswer([this](CrashReportDialog &dialog) {
        // isHidden() tells whether the button itself was hidden, whatever the state of the dialog
        // around it; isVisible() would also be false while the dialog is not on screen.
        m_restartOffered.append(!dialog.findChild<QPushButton *>(u"restartButton"_s)->isHidden());
        return CrashReportDialog::Answer::Ok;
    });
}

void TestCrashReporter::cleanup()
{
    // Some tests install an answer that captures their local variables by reference. It has to go
    // once the test has returned, before another report could call it.
    CrashReportDialog::setAutoAnswer({});
    m_dir.reset();
}

void TestCrashReporter::defaultLogIsBesideTheExecutable()
{
    const QString expected = QCoreApplication::applicationDirPath() + u"/TestCrashReporter.elf"_s;
    QCOMPARE(CrashLog::defaultPath(), expected);
    QVERIFY(CrashLog::defaultFallbackPath().endsWith(u"/TestCrashReporter/TestCrashReporter.elf"_s));
    // The fallback serves when the program's folder cannot be written to, so it must not lie
    // inside that folder.
    QVERIFY(!CrashLog::defaultFallbackPath().startsWith(QCoreApplication::applicationDirPath()));
}

void TestCrashReporter::logKeepsTheNewest32()
{
    const CrashLog log(m_logPath, m_fallbackPath);
    // 40 records go in and 32 may stay, so the first 8 drop out and errors 9 to 40 remain, oldest
    // first.
    for (int i = 1; i <= 40; ++i) {
        const Result<QString> written = log.append(sampleReport(u"error %1"_s.arg(i)).toText());
        TARVELO_VERIFY_OK(written);
        // append() returns the path it really wrote to, which is how a caller learns whether the
        // fallback was used.
        QCOMPARE(*written, m_logPath);
    }
    QStringList expected;
    for (int i = 9; i <= 40; ++i)
        expected.append(u"error %1"_s.arg(i));
    QCOMPARE(messagesIn(m_logPath), expected);
    // While the main path works, the fallback must not even be created.
    QVERIFY(!QFile::exists(m_fallbackPath));
}

void TestCrashReporter::logFallsBackWhenItCannotBeWritten()
{
    // A folder where the log should be: no file can be written there, whoever runs the test.
    QVERIFY(QDir().mkpath(m_logPath));
    const CrashLog log(m_logPath, m_fallbackPath);

    const Result<QString> first = log.append(sampleReport(u"first"_s).toText());
    // The second append meets the same obstacle and must add to the fallback log, not replace what
    // the first one left there.
    const Result<QString> second = log.append(sampleReport(u"second"_s).toText());
    TARVELO_VERIFY_OK(second);
    QCOMPARE(*first, m_fallbackPath);
    QCOMPARE(*second, m_fallbackPath);
    QCOMPARE(messagesIn(m_fallbackPath), (QStringList{u"first"_s, u"second"_s}));
    // The obstacle itself must survive: the log may not remove a folder to make room for its file.
    QVERIFY(QFileInfo(m_logPath).isDir());
}

void TestCrashReporter::messageCannotForgeARecord()
{
    const CrashLog log(m_logPath, m_fallbackPath);
    // The message carries a real marker line. Written as it is, it would split its record in two,
    // and the reader would find three records after the second append instead of two.
    const QString message = u"two lines\n"_s + QString::fromUtf8(CrashLog::markerLine()) + u"Message: forged"_s;
    QVERIFY(log.append(sampleReport(message).toText()).ok());
    QVERIFY(log.append(sampleReport(u"next"_s).toText()).ok());
    const QList<QByteArray> records = CrashLog::readRecords(m_logPath);
    QCOMPARE(records.size(), 2);
    // The forged text is kept, inside the record it belongs to: guarding the format must not cost
    // the message.
    QVERIFY(records[0].contains("forged"));
    QVERIFY(records[1].contains("Message: next\n"));
}

void TestCrashReporter::logThatStartsMidRecordKeepsOnlyWholeRecords_data()
{
    QTest::addColumn<QByteArray>("torn");

    // The rows cut the file at three depths: after the marker, so whole lines are left without a
    // start; inside the marker, so what is left of it no longer matches; and inside an ordinary
    // line.
    QTest::newRow("end of a record") << QByteArray("Message: torn\n\n[Call stack]\n#0 0x1\n");
    QTest::newRow("end of a marker") << QByteArray("= Tarvelo error report ====\nMessage: torn\n");
    QTest::newRow("middle of a line") << QByteArray("orn\n");
}

void TestCrashReporter::logThatStartsMidRecordKeepsOnlyWholeRecords()
{
    // What is left when the start of the file was lost, e.g. cut by hand or by a full disk.
    QFETCH(QByteArray, torn);
    // The whole record brings its own marker, which is the first place where reading can start;
    // all that stands before it has to be skipped.
    QVERIFY(TestUtil::writeFile(m_logPath, torn + CrashLog::record(sampleReport(u"whole"_s).toText())));

    QCOMPARE(messagesIn(m_logPath), QStringList{u"whole"_s});

    // Reading only skips the torn piece, while appending must also drop it from the file. In the
    // third row the piece is "orn", which the search for "torn" cannot find, so there the check of
    // the file's first bytes is the one that counts.
    QVERIFY(CrashLog(m_logPath, m_fallbackPath).append(sampleReport(u"next"_s).toText()).ok());
    QCOMPARE(messagesIn(m_logPath), (QStringList{u"whole"_s, u"next"_s}));
    const QByteArray rewritten = TestUtil::readFile(m_logPath);
    QVERIFY(rewritten.startsWith(CrashLog::markerLine()));
    QVERIFY(!rewritten.contains("torn"));

    // A log holding nothing but a torn record holds no report.
    QVERIFY(TestUtil::writeFile(m_logPath, torn));
    QVERIFY(CrashLog::readRecords(m_logPath).isEmpty());
}

void TestCrashReporter::dialogShowsCompactViewThenDetails()
{
    CrashReportDialog dialog(sampleReport(u"Cannot open clipboard"_s), false);
    // show() returns at once, unlike exec(), so the test can go on clicking in the open dialog.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(dialog.findChild<QLabel *>(u"message"_s)->text(), u"Cannot open clipboard"_s);
    auto *pages = dialog.findChild<QTabWidget *>(u"detailsPages"_s);
    // The pages exist from the start and are merely hidden, so the same pointer serves through all
    // the steps below.
    QVERIFY(pages->isHidden());
    QVERIFY(dialog.findChild<QPushButton *>(u"restartButton"_s)->isHidden());
    // Taken before the details open, to show below that the dialog really grows for them.
    const QSize compact = dialog.size();

    QTest::mouseClick(dialog.findChild<QPushButton *>(u"detailsButton"_s), Qt::LeftButton);
    QVERIFY(pages->isVisible());
    QVERIFY(dialog.height() > compact.height());
    QStringList titles;
    for (int i = 0; i < pages->count(); ++i)
        titles.append(pages->tabText(i));
    QCOMPARE(titles, (QStringList{u"General"_s, u"Call stack"_s, u"Modules"_s, u"Processor"_s}));
    const QString general = dialog.findChild<QPlainTextEdit *>(u"generalPage"_s)->toPlainText();
    QVERIFY(general.contains(u"Error class: TarveloError"_s));
    QVERIFY(general.contains(u"Message: Cannot open clipboard"_s));
    QVERIFY(general.contains(u"Version: 0.0.0.2 beta"_s));
    QVERIFY(dialog.findChild<QPlainTextEdit *>(u"modulesPage"_s)->toPlainText().contains(u"TestCrashReporter"_s));
    const QString processor = dialog.findChild<QPlainTextEdit *>(u"processorPage"_s)->toPlainText();
    QVERIFY(processor.contains(u"Architecture: "_s + QSysInfo::currentCpuArchitecture()));
    // A model line is asked for only where the kernel gives a model name; on some architectures
    // /proc/cpuinfo has none, and then the check is left out.
    if (QFile cpuinfo(u"/proc/cpuinfo"_s);
        cpuinfo.open(QIODevice::ReadOnly) && cpuinfo.readAll().contains("model name"))
        QVERIFY(processor.contains(u"Model: "_s));

    // The same button closes the details again.
    QTest::mouseClick(dialog.findChild<QPushButton *>(u"detailsButton"_s), Qt::LeftButton);
    QVERIFY(pages->isHidden());

    QTest::mouseClick(dialog.findChild<QPushButton *>(u"okButton"_s), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestCrashReporter::detailsOpenForEveryWayOfPressing_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("mouse") << u"mouse"_s;
    QTest::newRow("space key") << u"space"_s;
    // The value is Qt's own name for the action, since the test hands it on to doAction().
    QTest::newRow("accessibility toggle") << QAccessibleActionInterface::toggleAction();
}

void TestCrashReporter::detailsOpenForEveryWayOfPressing()
{
    QFETCH(QString, way);
    CrashReportDialog dialog(sampleReport(u"Cannot open clipboard"_s), false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *details = dialog.findChild<QPushButton *>(u"detailsButton"_s);
    auto *pages = dialog.findChild<QTabWidget *>(u"detailsPages"_s);
    // The three ways reach the button by different routes: a mouse event, a key event, and a
    // direct call through the accessibility interface with no input event from the test. A slot
    // tied to only one of them would fail the other rows.
    const auto press = [&] {
        if (way == u"mouse"_s) {
            QTest::mouseClick(details, Qt::LeftButton);
        } else if (way == u"space"_s) {
            details->setFocus();
            QTest::keyClick(details, Qt::Key_Space);
        } else {
            // The query may give null, and an interface need not offer actions, so both are
            // checked before use.
            QAccessibleInterface *button = QAccessible::queryAccessibleInterface(details);
            QVERIFY(button && button->actionInterface());
            QVERIFY(button->actionInterface()->actionNames().contains(way));
            button->actionInterface()->doAction(way);
        }
    };
    press();
    QVERIFY(pages->isVisible());
    // A second press in the same way must close the details, which shows that the button's state
    // and the pages stay in step.
    press();
    QVERIFY(pages->isHidden());
}

void TestCrashReporter::copyCheckBoxPutsTheReportOnTheClipboard_data()
{
    QTest::addColumn<bool>("tick");
    QTest::newRow("unticked") << false;
    QTest::newRow("ticked") << true;
}

void TestCrashReporter::copyCheckBoxPutsTheReportOnTheClipboard()
{
    QFETCH(bool, tick);
    // A known text put there first makes "left alone" something that can be checked in both rows.
    QGuiApplication::clipboard()->setText(u"before"_s);
    // A Cyrillic message, so that the comparison below also covers text outside ASCII.
    const CrashReport report = sampleReport(u"Копирование"_s);
    CrashReportDialog dialog(report, false);
    auto *copy = dialog.findChild<QCheckBox *>(u"copyCheckBox"_s);
    QCOMPARE(copy->text(), u"Copy to clipboard"_s);
    QVERIFY(!copy->isChecked());
    copy->setChecked(tick);
    // Ticking the box copies nothing yet; the clipboard changes only once the dialog is confirmed.
    QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_s);

    QTest::mouseClick(dialog.findChild<QPushButton *>(u"okButton"_s), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), tick ? report.toText() : u"before"_s);
}

void TestCrashReporter::restartIsOfferedFromTheFourthError()
{
    // The answer from init() notes the button for each report: hidden for errors 1 to 3, on offer
    // for 4 and 5.
    for (int i = 1; i <= 5; ++i)
        CrashReporter::instance().report(sampleReport(u"error %1"_s.arg(i)));
    QCOMPARE(m_restartOffered, (QList<bool>{false, false, false, true, true}));
    // Ok was answered each time, so the offer alone must not start the restart action.
    QCOMPARE(m_restarts, 0);
    QCOMPARE(messagesIn(m_logPath).size(), 5);

    // Starts at -1 so that an answer that was never called cannot pass for an empty log.
    qsizetype loggedWhileOpen = -1;
    // Replaces the answer from init(), counts the records while the dialog is open, and then picks
    // restart.
    CrashReportDialog::setAutoAnswer([&](CrashReportDialog &) {
        loggedWhileOpen = messagesIn(m_logPath).size();
        return CrashReportDialog::Answer::Restart;
    });
    CrashReporter::instance().report(sampleReport(u"error 6"_s));
    // The log is written after the dialog closes, and before the restart.
    QCOMPARE(loggedWhileOpen, 5);
    QCOMPARE(m_restarts, 1);
    QCOMPARE(messagesIn(m_logPath).size(), 6);
}

void TestCrashReporter::exceptionFromAHandlerIsReportedAndTheWindowLives()
{
    const QString settingsPath = m_dir->filePath(u"Tarvelo.ini"_s);
    QVERIFY(TestUtil::writeFile(settingsPath, "[BLOG]\nTITLE=Notes\n[SITE1]\nurl=javascript:alert(1)\n"));
    TfrmMain window(settingsPath);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *list = window.findChild<QTreeView *>(u"gRSS"_s);
    QVERIFY(list);
    list->setFocus();
    // Enter acts on the current row, so a row has to be current before the key is sent.
    list->setCurrentIndex(list->model()->index(0, 0));
    // A fault below the handler of Enter: go to site meets a state the code holds impossible.
    connect(window.findChild<QAction *>(u"actGoToSite"_s), &QAction::triggered, &window,
            [] { throw TarveloError(u"the list row has no entry"_s); });

    QTest::keyClick(list, Qt::Key_Return);

    // Exactly one: an exception caught by the handler's guard must not be counted again further
    // out.
    QCOMPARE(CrashReporter::instance().errorCount(), 1);
    QVERIFY(window.isVisible());
    const QList<QByteArray> records = CrashLog::readRecords(m_logPath);
    QCOMPARE(records.size(), 1);
    QVERIFY(records[0].contains("Error class: TarveloError\n"));
    QVERIFY(records[0].contains("the list row has no entry"));
    // Raised below the handler's own guard, which reported it.
    QVERIFY2(records[0].contains("ErrorReporter::guard"), records[0].constData());

    // The window goes on working after the report.
    auto *title = window.findChild<QLineEdit *>(u"edtTitle"_s);
    title->clear();
    QTest::keyClicks(title, u"still here"_s);
    QCOMPARE(title->text(), u"still here"_s);
}

void TestCrashReporter::windowHandlerReportsBeforeQtUnwinds_data()
{
    // "command" is the action the test triggers; "faulty" is the action that throws when the
    // command's handler triggers it in turn.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("faulty");
    QTest::addColumn<QString>("message");

    // The command's handler triggers the faulty action, whose slot throws.
    QTest::newRow("refresh") << u"actRefresh"_s << u"actShowURLs"_s << u"the list and its model disagree"_s;
}

void TestCrashReporter::windowHandlerReportsBeforeQtUnwinds()
{
    QFETCH(QString, command);
    QFETCH(QString, faulty);
    QFETCH(QString, message);

    const QString settingsPath = m_dir->filePath(u"Tarvelo.ini"_s);
    QVERIFY(TestUtil::writeFile(settingsPath, "[BLOG]\nURL=http://blog.example/\n[SITE1]\nurl=javascript:alert(1)\n"));
    TfrmMain window(settingsPath);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *list = window.findChild<QTreeView *>(u"gRSS"_s);
    list->setCurrentIndex(list->model()->index(0, 0));
    connect(window.findChild<QAction *>(faulty), &QAction::triggered, &window,
            [message] { throw TarveloError(message); });

    // The stack while the report is shown: a handler's own guard reports with the handler's callers
    // still in place; the application's last net would report after Qt's frames were unwound.
    QString stackAtReport;
    // Runs while the report is on show, so the stack taken here holds the frames that are still
    // alive at that moment, not those of the throw.
    CrashReportDialog::setAutoAnswer([&](CrashReportDialog &) {
        stackAtReport = CrashDiagnostics::describeStack(CrashDiagnostics::currentStack()).join(u'\n');
        return CrashReportDialog::Answer::Ok;
    });
    // trigger() calls its slots directly, so the error has been reported and logged by the time it
    // returns.
    window.findChild<QAction *>(command)->trigger();

    QCOMPARE(CrashReporter::instance().errorCount(), 1);
    QVERIFY2(stackAtReport.contains(u"ErrorReporter::guard"_s), qPrintable(stackAtReport));
    // QAction::activate is Qt's frame around the handler. Finding it together with the guard
    // proves that the exception was caught before it left the handler.
    QVERIFY2(stackAtReport.contains(u"QAction::activate"_s), qPrintable(stackAtReport));
    const QList<QByteArray> records = CrashLog::readRecords(m_logPath);
    QCOMPARE(records.size(), 1);
    QVERIFY2(QString::fromUtf8(records[0]).contains(message), records[0].constData());
}

void TestCrashReporter::foreignExceptionGetsItsClassAndTheStackAtTheCatch()
{
    QPushButton button(u"throw"_s);
    // Nothing inside this slot catches, so the exception passes through Qt's event delivery up to
    // TarveloApplication::notify(). Its type is a standard one, not the program's own.
    connect(&button, &QPushButton::clicked, this, [] { throw std::out_of_range("index 7"); });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    {
        // Unwinding through Qt's event delivery skips its clean-up and leaves the mouse event's data
        // behind; that is why handlers catch at their own edge. Here the leak is the test's doing.
        [[maybe_unused]] const LeakCheckPause pause;
        QTest::mouseClick(&button, Qt::LeftButton);
    }

    const QList<QByteArray> records = CrashLog::readRecords(m_logPath);
    QCOMPARE(records.size(), 1);
    // The record must show the readable type name and, as the message, the text from what().
    QVERIFY(records[0].contains("Error class: std::out_of_range\n"));
    QVERIFY(records[0].contains("Message: index 7\n"));
    // By the time of the catch the throwing frames are gone; the recorded stack is the one at
    // notify().
    QVERIFY2(records[0].contains("TarveloApplication::notify"), records[0].constData());
}

void TestCrashReporter::fatalCrashLeavesAReport_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QByteArray>("errorClass");

    // "signal" is what the child must die of and "errorClass" what the record must say. They
    // differ for terminate, which also ends in SIGABRT but must not be logged as a plain abort.
    QTest::newRow("bad pointer") << u"segv"_s << SIGSEGV << QByteArray("SIGSEGV");
    QTest::newRow("abort") << u"abort"_s << SIGABRT << QByteArray("SIGABRT");
    QTest::newRow("division by zero") << u"fpe"_s << SIGFPE << QByteArray("SIGFPE");
    QTest::newRow("terminate") << u"terminate"_s << SIGABRT << QByteArray("std::terminate");
}

void TestCrashReporter::fatalCrashLeavesAReport()
{
    QFETCH(QString, kind);
    QFETCH(int, signal);
    QFETCH(QByteArray, errorClass);

    // One report already there: the handler appends after it.
    QVERIFY(CrashLog(m_logPath, m_fallbackPath).append(sampleReport(u"earlier"_s).toText()).ok());
    // Installed before fork(), since the child inherits the signal handlers and may do little more
    // itself than crash.
    FatalSignalHandler::install(m_logPath, m_fallbackPath);
    const pid_t child = ::fork();
    if (child == 0) {
        // Only async-signal-safe work from here on.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        // Should the fault fail to end the child, _exit(0) does, without running the exit handlers
        // copied from the parent; WIFSIGNALED below then fails the test.
        commitFault(kind);
        ::_exit(0);
    }
    // Only the parent gets here. The handler comes off before the first check, because a failing
    // QVERIFY returns at once and would leave it installed for later tests.
    FatalSignalHandler::uninstall();
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // The child must die of the signal itself: a handler that wrote its record and then exited
    // normally would hide the cause from whoever waits for the process.
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), signal);

    const QList<QByteArray> records = CrashLog::readRecords(m_logPath);
    // The earlier record and the one from the crash, in that order.
    QCOMPARE(records.size(), 2);
    const QByteArray &record = records[1];
    QVERIFY2(record.contains(QByteArray("Error class: " + errorClass + '\n')), record.constData());
    QVERIFY(record.contains("\n[Call stack]\n#0 0x"));
    QVERIFY(record.contains("\n[Modules]\n"));
    QVERIFY(record.contains("Version: 0.0.0.2 beta\n"));
    // The exception's own text has to reach the record, not just the fact that the program was
    // terminated.
    if (kind == u"terminate"_s)
        QVERIFY(record.contains("nobody catches this"));
#if defined(__x86_64__)
    // RIP is the x86-64 name of the instruction pointer, hence the platform check around this.
    if (kind != u"terminate"_s)
        QVERIFY(record.contains("\nRIP = 0x"));
#endif
    // The next report through the normal path still finds both records.
    QVERIFY(CrashLog(m_logPath, m_fallbackPath).append(sampleReport(u"later"_s).toText()).ok());
    QCOMPARE(CrashLog::readRecords(m_logPath).size(), 3);
}

void TestCrashReporter::logLeavesWhatIsNotAFileAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("link to a file") << u"link to a file"_s;
    QTest::newRow("link to a missing path") << u"link to a missing path"_s;
    QTest::newRow("directory") << u"directory"_s;
    QTest::newRow("fifo") << u"fifo"_s;
}

void TestCrashReporter::logLeavesWhatIsNotAFileAlone()
{
    // The log's name beside the settings file, taken in a shared folder by a link to a file of the user's
    // or by something that is no file: both ways of writing the log leave it and turn to the fallback.
    QFETCH(QString, kind);
    // Lies in the temporary folder, so even a write that went through the link would harm no real
    // file.
    const QString target = m_dir->filePath(u"home/.bashrc"_s);
    // Made for every row, so that a write through the dangling link could succeed and would be
    // caught below as a target that has appeared.
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    if (kind == u"link to a file"_s) {
        QVERIFY(TestUtil::writeFile(target, "alias ls='ls -F'\n"));
        QVERIFY(QFile::link(target, m_logPath));
    } else if (kind == u"link to a missing path"_s) {
        QVERIFY(QFile::link(target, m_logPath));
    } else {
        QVERIFY(TestUtil::makeSpecialFile(m_logPath, kind));
    }
    // Empty where the target was never created; the checks at the end use that to tell whether it
    // may exist.
    const QByteArray targetBefore = TestUtil::readFile(target);

    // First way of writing: the normal append, in this process.
    const Result<QString> written = CrashLog(m_logPath, m_fallbackPath).append(sampleReport(u"caught"_s).toText());
    TARVELO_VERIFY_OK(written);
    QCOMPARE(*written, m_fallbackPath);

    // Second way: the signal handler, in a child that crashes. In the fifo row a plain open for
    // writing would wait for a reader, and waitpid() below would wait with it.
    FatalSignalHandler::install(m_logPath, m_fallbackPath);
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        commitFault(u"segv"_s);
        ::_exit(0);
    }
    FatalSignalHandler::uninstall();
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));

    // The append ran before the crash, so its message comes first, and the child's record makes
    // two.
    QCOMPARE(messagesIn(m_fallbackPath).first(), u"caught"_s);
    QCOMPARE(CrashLog::readRecords(m_fallbackPath).size(), 2);
    QCOMPARE(QFileInfo::exists(target), !targetBefore.isEmpty());
    QCOMPARE(TestUtil::readFile(target), targetBefore);
    // Both link rows have kinds that begin with "link": the link must still be there and point to
    // the same target. For the other two, the name must still be taken by something that is no
    // regular file.
    if (kind.startsWith(u"link"_s))
        QCOMPARE(QFileInfo(m_logPath).symLinkTarget(), target);
    else
        QVERIFY(QFileInfo::exists(m_logPath) && !QFileInfo(m_logPath).isFile());
}

int main(int argc, char *argv[])
{
    // Comes before the application object, while a change to the environment can still affect how
    // Qt starts.
    TestUtil::prepareEnvironment();
    // The program's own application class, because
    // foreignExceptionGetsItsClassAndTheStackAtTheCatch() depends on its notify().
    TarveloApplication app(argc, argv);
    // Fixes the assumed resolution, so that font sizes do not vary with the screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestCrashReporter tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "TestCrashReporter.moc"
