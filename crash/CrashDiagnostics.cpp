/*
 * Gathers facts about the running process and turns them into text lines for crash reports. Stack
 * handling has two halves: currentStack() records raw addresses, and describeStack() later looks
 * up functions and modules for them, so an error that is raised and handled does not pay for the
 * lookup. A static initialiser hands currentStack() to TarveloError, which makes the stack of such
 * an error start where it was raised rather than where it was caught.
 */
#include "CrashDiagnostics.h"

#include "TarveloError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSysInfo>
#include <QThread>

#include <boost/core/demangle.hpp>
#include <boost/stacktrace.hpp>

#include <typeinfo>

#if defined(Q_OS_LINUX)
#include <dlfcn.h>
#include <link.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Pads to two digits per pointer byte, so 0x1f becomes 0x000000000000001f in a 64-bit build and
// addresses line up in columns.
QString hex(quintptr value)
{
    return u"0x"_s + QString::number(value, 16).rightJustified(sizeof(void *) * 2, u'0');
}

// Returns an empty string when the file cannot be opened or has no "model name" line;
// processorDescription() then leaves the model out.
QString cpuModelName()
{
    QFile cpuinfo(u"/proc/cpuinfo"_s);
    if (!cpuinfo.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // procfs files report size 0, so atEnd() cannot be trusted: read it whole.
    const QList<QByteArray> lines = cpuinfo.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("model name")) {
            const qsizetype colon = line.indexOf(':');
            if (colon >= 0)
                return QString::fromUtf8(line.mid(colon + 1).trimmed());
        }
    }
    return {};
}

} // namespace

namespace CrashDiagnostics {

QString programVersion()
{
    return u"0.0.0.2 beta"_s;
}

QString systemDescription()
{
    return QSysInfo::prettyProductName() + u"; kernel "_s + QSysInfo::kernelType() + u' ' + QSysInfo::kernelVersion()
        + u"; "_s + QSysInfo::buildAbi();
}

QStringList processorDescription()
{
    QStringList lines{u"Architecture: "_s + QSysInfo::currentCpuArchitecture()};
    if (const QString model = cpuModelName(); !model.isEmpty())
        lines.append(u"Model: "_s + model);
    lines.append(u"Processors: "_s + QString::number(QThread::idealThreadCount()));
    return lines;
}

QStringList loadedModules()
{
    QStringList modules;
#if defined(Q_OS_LINUX)
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            // The extremes start reversed so that the first loadable segment sets both. With a
            // load address of 0x1000 and segments at 0 (size 0x500) and 0x2000 (size 0x300), the
            // range becomes 0x1000 to 0x3300.
            quintptr low = ~quintptr(0);
            quintptr high = 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const auto &segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_LOAD)
                    continue;
                low = std::min<quintptr>(low, info->dlpi_addr + segment.p_vaddr);
                high = std::max<quintptr>(high, info->dlpi_addr + segment.p_vaddr + segment.p_memsz);
            }
            // No loadable segment was found. Returning 0 goes on to the next module; any other
            // value would end the walk.
            if (high == 0)
                return 0;
            // The dynamic linker gives the main program an empty name, so its path is filled in
            // here.
            QString name = QString::fromLocal8Bit(info->dlpi_name);
            if (name.isEmpty())
                name = QCoreApplication::applicationFilePath();
            static_cast<QStringList *>(data)->append(hex(low) + u'-' + hex(high) + u' ' + name);
            return 0;
        },
        &modules);
#else
    // No portable way to list modules: name the executable at least.
    modules.append(QCoreApplication::applicationFilePath());
#endif
    return modules;
}

std::vector<const void *> currentStack(std::size_t skip)
{
    // The extra 1 leaves out the frame of this function, so skip = 0 starts at the caller. The
    // second argument is the largest possible depth, which means no limit.
    const boost::stacktrace::stacktrace trace(1 + skip, static_cast<std::size_t>(-1));
    std::vector<const void *> frames;
    frames.reserve(trace.size());
    for (const boost::stacktrace::frame &frame : trace)
        frames.push_back(frame.address());
    return frames;
}

// Errors raised anywhere in the program record their stack with this walker, once this file is linked in.
[[maybe_unused]] const bool stackCaptureInstalled = (TarveloError::setStackCapture(&currentStack), true);

QStringList describeStack(const std::vector<const void *> &frames)
{
    QStringList lines;
    int index = 0;
    for (const void *address : frames) {
        QString line = u'#' + QString::number(index++) + u' ' + hex(reinterpret_cast<quintptr>(address));
        const std::string name = boost::stacktrace::frame(address).name();
        if (!name.empty())
            line += u" in "_s + QString::fromStdString(name);
#if defined(Q_OS_LINUX)
        Dl_info info{};
        if (dladdr(address, &info) && info.dli_fname) {
            // The offset from the module's load address stays the same between runs although the
            // module moves: address 0x7f0000001234 in a module loaded at 0x7f0000000000 gives
            // 0x1234.
            line += u" ("_s + QString::fromLocal8Bit(info.dli_fname) + u" + "_s
                + hex(reinterpret_cast<quintptr>(address) - reinterpret_cast<quintptr>(info.dli_fbase)) + u')';
        }
#endif
        lines.append(line);
    }
    if (lines.isEmpty())
        lines.append(u"(no stack recorded)"_s);
    return lines;
}

QString className(const std::exception &error)
{
    // typeid on a reference to a polymorphic type yields the type of the actual object, not
    // std::exception. With GCC's naming, "St13runtime_error" is demangled to "std::runtime_error".
    return QString::fromStdString(boost::core::demangle(typeid(error).name()));
}

QString formatTime(const QDateTime &time)
{
    // Converted first so that the suffix is true in whatever zone the time was given: 14:00 at
    // UTC+2 prints as 12:00:00 UTC.
    return time.toUTC().toString(u"yyyy-MM-dd HH:mm:ss"_s) + u" UTC"_s;
}

} // namespace CrashDiagnostics
