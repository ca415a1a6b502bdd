/*
 * Builds the description of one error and renders it as text. Both factories start from
 * describeProcess(), which fills the fields common to all errors, and then add the class, message
 * and stack. The text functions render one section each for the dialog's pages, and toText() joins
 * the same sections for the clipboard and the log.
 */
#include "CrashReport.h"

#include "CrashDiagnostics.h"
#include "TarveloError.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

CrashReport CrashReport::describeProcess()
{
    CrashReport report;
    report.time = QDateTime::currentDateTimeUtc();
    report.program = QCoreApplication::applicationFilePath();
    report.version = CrashDiagnostics::programVersion();
    report.commandLine = QCoreApplication::arguments().join(u' ');
    report.system = CrashDiagnostics::systemDescription();
    report.modules = CrashDiagnostics::loadedModules();
    report.processor = CrashDiagnostics::processorDescription();
    report.processor.append(u"Registers: recorded for fatal signals only"_s);
    return report;
}

CrashReport CrashReport::forException(const std::exception &error)
{
    CrashReport report = describeProcess();
    report.errorClass = CrashDiagnostics::className(error);
    // The pointer form of the cast gives null for a foreign exception instead of throwing.
    if (const auto *own = dynamic_cast<const TarveloError *>(&error)) {
        report.message = own->message();
        report.callStack = CrashDiagnostics::describeStack(own->stackFrames());
    } else {
        report.message = QString::fromLocal8Bit(error.what());
        // By now the stack has been unwound to the handler, so these frames show where the error
        // was caught, beginning with this function.
        report.callStack = CrashDiagnostics::describeStack(CrashDiagnostics::currentStack());
    }
    return report;
}

// Without an exception object there is no type or text to read, so both are fixed phrases.
CrashReport CrashReport::forUnknownException()
{
    CrashReport report = describeProcess();
    report.errorClass = u"unknown exception"_s;
    report.message = u"An exception of unknown type"_s;
    report.callStack = CrashDiagnostics::describeStack(CrashDiagnostics::currentStack());
    return report;
}

QString CrashReport::generalText() const
{
    return u"Time: "_s + CrashDiagnostics::formatTime(time) + u"\nError class: "_s + errorClass + u"\nMessage: "_s
        + message + u"\nProgram: "_s + program + u"\nVersion: "_s + version + u"\nCommand line: "_s + commandLine
        + u"\nSystem: "_s + system + u'\n';
}

QString CrashReport::callStackText() const
{
    // join() puts newlines between lines but not after the last. The added one ends the section,
    // so the newline before the next heading in toText() makes a blank line.
    return callStack.join(u'\n') + u'\n';
}

QString CrashReport::modulesText() const
{
    return modules.join(u'\n') + u'\n';
}

QString CrashReport::processorText() const
{
    return processor.join(u'\n') + u'\n';
}

QString CrashReport::toText() const
{
    return generalText() + u"\n[Call stack]\n"_s + callStackText() + u"\n[Modules]\n"_s + modulesText()
        + u"\n[Processor]\n"_s + processorText();
}
