/*
 * Takes caught errors through one path: describe the error, show the dialog, write the log and, if
 * the user asked for it, restart. A single shared instance holds the log, the error count and the
 * restart action. The fatal signal handler is given the log paths when it is installed, which is
 * why setLogFolder() installs it again after changing them.
 */
#include "CrashReporter.h"

#include "CrashReport.h"
#include "CrashReportDialog.h"
#include "FatalSignalHandler.h"

#include <QApplication>
#include <QDir>
#include <QProcess>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

CrashReporter::CrashReporter()
    : m_log(CrashLog::defaultPath(), CrashLog::defaultFallbackPath())
    , m_restart(&CrashReporter::restartProgram)
{
}

CrashReporter &CrashReporter::instance()
{
    static CrashReporter reporter;
    return reporter;
}

void CrashReporter::report(const std::exception &error)
{
    report(CrashReport::forException(error));
}

void CrashReporter::reportUnknown()
{
    report(CrashReport::forUnknownException());
}

void CrashReporter::report(const CrashReport &report)
{
    ++m_errorCount;
    QApplication::beep();
    CrashReportDialog::Answer answer = CrashReportDialog::Answer::Ok;
    {
        // The error just counted is included, so the restart button appears from error number
        // RestartOfferedFrom on. The inner block destroys the dialog before the log is written.
        CrashReportDialog dialog(report, m_errorCount >= RestartOfferedFrom, QApplication::activeWindow());
        answer = dialog.run();
    }
    // The log is written before any restart, since the default action ends the process. A failed
    // write gives a warning and does not stop the restart.
    if (const Result<QString> written = m_log.append(report.toText()); !written)
        qWarning("Cannot write the error log: %s", qPrintable(written.error().message()));
    if (answer == CrashReportDialog::Answer::Restart && m_restart)
        m_restart();
}

void CrashReporter::installFatalHandlers()
{
    FatalSignalHandler::install(m_log.path(), m_log.fallbackPath());
    m_fatalHandlersInstalled = true;
}

void CrashReporter::setLog(const CrashLog &log)
{
    m_log = log;
}

void CrashReporter::setLogFolder(const QString &folder)
{
    // The fallback path is kept; just the preferred place moves.
    m_log = CrashLog(CrashLog::pathIn(folder), m_log.fallbackPath());
    if (m_fatalHandlersInstalled)
        installFatalHandlers();
}

void CrashReporter::setRestartAction(std::function<void()> restart)
{
    m_restart = std::move(restart);
}

void CrashReporter::restartProgram()
{
    // The first argument is the program itself, which startDetached() supplies again: {"app",
    // "a.ini"} passes on {"a.ini"}. Keeping the working folder lets relative paths among the
    // arguments still resolve.
    QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1),
                            QDir::currentPath());
    // The failed handler left the program in an unknown state: end now, without unwinding through it
    // or running destructors. The report is already in the log.
    std::fflush(nullptr);
    // _Exit() does not flush C streams, hence the fflush() of all open ones before it.
    std::_Exit(1);
}
