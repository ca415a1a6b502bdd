#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <exception>

// Everything the crash reporter shows and logs about one error.
struct CrashReport
{
    QDateTime time;
    QString errorClass;
    QString message;
    QString program;
    QString version;
    QString commandLine;
    QString system;
    QStringList callStack;
    QStringList modules;
    QStringList processor;

    // For an exception caught by the central handler: TarveloError brings the stack where it was
    // raised; for anything else the stack at the catch is all there is.
    static CrashReport forException(const std::exception &error);
    static CrashReport forUnknownException();
    // The fields that do not depend on the error.
    static CrashReport describeProcess();

    QString generalText() const;
    QString callStackText() const;
    QString modulesText() const;
    QString processorText() const;
    // The whole report, as copied to the clipboard and written to the log.
    QString toText() const;
};
