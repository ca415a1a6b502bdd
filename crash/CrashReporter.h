#pragma once

#include "CrashLog.h"

#include <QtGlobal>

#include <exception>
#include <functional>

struct CrashReport;

// Takes over errors that escape a handler: beeps, shows the report, logs it after the dialog closes,
// and from the fourth error in a run offers to start the program again.
class CrashReporter final
{
    Q_DISABLE_COPY_MOVE(CrashReporter)

public:
    static constexpr int RestartOfferedFrom = 4;

    static CrashReporter &instance();

    void report(const std::exception &error);
    void reportUnknown();
    void report(const CrashReport &report);

    // Also leave a report for fatal signals and std::terminate, in the same log.
    void installFatalHandlers();

    // Tests point the log elsewhere and replace the restart, which otherwise starts the program again
    // with the same arguments and ends this process with exit code 1.
    void setLog(const CrashLog &log);
    // Keeps the log in `folder` (the settings file's), with the same fallback.
    void setLogFolder(const QString &folder);
    const CrashLog &log() const { return m_log; }
    void setRestartAction(std::function<void()> restart);
    int errorCount() const { return m_errorCount; }
    void resetErrorCount() { m_errorCount = 0; }

private:
    CrashReporter();
    static void restartProgram();

    CrashLog m_log;
    std::function<void()> m_restart;
    int m_errorCount = 0;
    bool m_fatalHandlersInstalled = false;
};
