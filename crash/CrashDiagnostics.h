#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <vector>

class QDateTime;

// What the crash reporter gathers about the process: stacks, modules, processor and system.
namespace CrashDiagnostics {

QString programVersion();
QString systemDescription();
// Architecture, model name and processor count.
QStringList processorDescription();
// One line per loaded module: address range and file.
QStringList loadedModules();

// The caller's stack, innermost first, leaving out `skip` more frames.
std::vector<const void *> currentStack(std::size_t skip = 0);
// One line per frame: address, function where known, module and offset (what addr2line needs).
QStringList describeStack(const std::vector<const void *> &frames);

// The dynamic type of the exception, demangled.
QString className(const std::exception &error);
QString formatTime(const QDateTime &time);

} // namespace CrashDiagnostics
