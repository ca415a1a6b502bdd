#pragma once

#include <QString>

// Leaves a report in the crash log when the process dies without an exception reaching the central
// handler: a fatal signal (SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS) or std::terminate. The record is
// written with async-signal-safe calls only, then the signal's default action ends the process.
namespace FatalSignalHandler {

// Computes everything the handler writes that does not depend on the crash (paths, program, system,
// module list), then installs the handlers. Call again to refresh the module list.
void install(const QString &logPath, const QString &fallbackPath);
// Restores the handlers that were there before install().
void uninstall();

} // namespace FatalSignalHandler
