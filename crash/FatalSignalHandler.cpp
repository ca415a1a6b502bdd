/*
 * Writes a crash record to a log with plain write() calls when a fatal signal arrives or
 * std::terminate runs, then lets the process die. install() prepares the paths and the fixed text
 * in one static State, so the handlers only read it and add what depends on the crash: time,
 * message, fault address, call stack and registers. onFatalSignal() and onTerminate() both go
 * through writeRecord(), and the shared recordWritten flag keeps the second of them from writing
 * again. uninstall() puts back the handlers that install() saved. Outside Unix both functions do
 * nothing.
 */
#include "FatalSignalHandler.h"

#include "CrashLog.h"
#include "CrashReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <csignal>
#include <exception>
#include <string>
#include <vector>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <ucontext.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

#if defined(Q_OS_UNIX)

namespace {

// A signal's index here is also the index of its saved action in State::previous.
constexpr std::array FatalSignals = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

struct Module
{
    quintptr start;
    // First address past the module; the range is half-open.
    quintptr end;
    std::string name;
};

// Filled by install() and only read by the handlers, which must not allocate.
struct State
{
    std::string logPath;
    std::string fallbackPath;
    std::string marker;
    std::string general;
    std::string modules;
    std::string processor;
    // The same modules as in `modules`, parsed into ranges so that a stack frame can be matched to
    // one.
    std::vector<Module> moduleRanges;
    // previous[i] is the action FatalSignals[i] had before install(); uninstall() gives it back.
    std::array<struct sigaction, FatalSignals.size()> previous{};
    std::terminate_handler previousTerminate = nullptr;
    bool installed = false;
};

// The static is built on the first call. install() makes that call before it sets any handler, so
// no handler has to run the construction.
State &state()
{
    static State s;
    return s;
}

// volatile sig_atomic_t is the type a signal handler may share with the code it interrupts.
volatile std::sig_atomic_t recordWritten = 0;
// Static memory for the signal handler's stack, so that it can run even when the thread's own
// stack is exhausted.
alignas(16) char alternateStack[64 * 1024];

// write() may take only part of the data, so the loop goes on from where it stopped. EINTR means a
// signal came before anything was written, and the call is repeated; on any other failure the rest
// is dropped, as a handler has nobody to tell.
void writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        size -= size_t(n);
    }
}

void writeText(int fd, const char *text)
{
    size_t size = 0;
    while (text[size])
        ++size;
    writeAll(fd, text, size);
}

void writeText(int fd, const std::string &text)
{
    writeAll(fd, text.data(), text.size());
}

// Digits come out lowest first, so the buffer is filled from its end. `width` is the least number
// of digits, padded with zeros: 7 in base 10 with width 2 yields '7', then '0', written as 07.
// Zero still yields one digit. The 32 characters hold any 64-bit value in base 10 (20 digits) or
// 16 (16 digits), but not in base 2, nor a width above 32.
void writeNumber(int fd, unsigned long long value, unsigned base, int width)
{
    char buffer[32];
    int pos = sizeof buffer;
    do {
        buffer[--pos] = "0123456789abcdef"[value % base];
        value /= base;
        --width;
    } while (value > 0 || width > 0);
    writeAll(fd, buffer + pos, sizeof buffer - pos);
}

void writeHex(int fd, quintptr value)
{
    writeText(fd, "0x");
    // Two digits for each byte of a pointer, so on a 64-bit system every address has 16 and the
    // columns line up.
    writeNumber(fd, value, 16, int(sizeof(void *) * 2));
}

// gmtime() is not async-signal-safe; days to civil date after H. Hinnant's algorithm.
void writeUtcTime(int fd)
{
    const long long seconds = static_cast<long long>(::time(nullptr));
    long long days = seconds / 86400;
    const long long rest = seconds % 86400;
    // Counts days from 0000-03-01 instead of 1970-01-01. In a year that starts in March the leap
    // day comes last and does not shift the months before it.
    days += 719468;
    const long long era = days / 146097;
    const long long dayOfEra = days - era * 146097;
    // For 1970-01-01: days 719468, era 4, dayOfEra 135080, yearOfEra 369, dayOfYear 306, mp 10;
    // that gives day 1, month 1 and year 369 + 1600 + 1 = 1970.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year, so they belong to the next calendar year.
    const long long year = yearOfEra + era * 400 + (month <= 2);
    writeNumber(fd, year, 10, 4);
    writeText(fd, "-");
    writeNumber(fd, month, 10, 2);
    writeText(fd, "-");
    writeNumber(fd, day, 10, 2);
    writeText(fd, " ");
    writeNumber(fd, rest / 3600, 10, 2);
    writeText(fd, ":");
    writeNumber(fd, rest / 60 % 60, 10, 2);
    writeText(fd, ":");
    writeNumber(fd, rest % 60, 10, 2);
    writeText(fd, " UTC");
}

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGABRT:
        return "SIGABRT";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGBUS:
        return "SIGBUS";
    }
    return "signal";
}

const char *signalDescription(int sig)
{
    switch (sig) {
    case SIGSEGV:
        return "Segmentation fault";
    case SIGABRT:
        return "Aborted";
    case SIGFPE:
        return "Arithmetic exception";
    case SIGILL:
        return "Illegal instruction";
    case SIGBUS:
        return "Bus error";
    }
    return "Fatal signal";
}

// Opens `path` for appending only when it is a regular file of its own or nothing: a device there is never
// opened; a link put there meanwhile is refused (O_NOFOLLOW), a FIFO does not block (O_NONBLOCK), and what
// was opened is checked.
int openRegular(const char *path)
{
    struct stat st {};
    if (::fstatat(AT_FDCWD, path, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode))
        return -1;
    const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0)
        return fd;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Tries the log, then the fallback as it stands, and only then creates the fallback's folders and
// tries once more. Returns a negative value when nothing could be opened; an empty fallback path
// ends the search after the log.
int openLog()
{
    State &s = state();
    int fd = openRegular(s.logPath.c_str());
    if (fd >= 0 || s.fallbackPath.empty())
        return fd;
    fd = openRegular(s.fallbackPath.c_str());
    if (fd >= 0)
        return fd;
    // Create the fallback's folders one by one, in a copy on the stack.
    char path[4096];
    // At most 4095 bytes are copied, which leaves room for the terminating zero.
    const size_t size = std::min(s.fallbackPath.size(), sizeof path - 1);
    for (size_t i = 0; i < size; ++i)
        path[i] = s.fallbackPath[i];
    path[size] = 0;
    // Each '/' is turned into a terminator for a moment, so "/a/b/log" makes "/a" and "/a/b" but
    // no folder for the last part. Starting at 1 skips the leading '/', which would give an empty
    // path. mkdir() results are ignored: a folder that exists already fails too, and the final
    // open decides.
    for (size_t i = 1; i < size; ++i) {
        if (path[i] != '/')
            continue;
        path[i] = 0;
        ::mkdir(path, 0755);
        path[i] = '/';
    }
    return openRegular(path);
}

// Adds the module name and the offset from its start, which stays comparable between runs when the
// load address changes. An address outside the known ranges gets no addition.
void writeModuleOf(int fd, quintptr address)
{
    for (const Module &module : state().moduleRanges) {
        if (address >= module.start && address < module.end) {
            writeText(fd, " (");
            writeText(fd, module.name);
            writeText(fd, " + ");
            writeHex(fd, address - module.start);
            writeText(fd, ")");
            return;
        }
    }
}

void writeRegisters(int fd, const void *context)
{
    writeText(fd, "Registers:");
    // onTerminate() has no signal context and passes null.
    if (!context) {
        writeText(fd, " not available\n");
        return;
    }
    const auto *uc = static_cast<const ucontext_t *>(context);
#if defined(__linux__) && defined(__x86_64__)
    // A compile-time table, so the handler has nothing to set up before it can read it.
    static constexpr std::array<std::pair<const char *, int>, 18> Registers = {{
        {"RIP", REG_RIP},
        {"RSP", REG_RSP},
        {"RBP", REG_RBP},
        {"RAX", REG_RAX},
        {"RBX", REG_RBX},
        {"RCX", REG_RCX},
        {"RDX", REG_RDX},
        {"RSI", REG_RSI},
        {"RDI", REG_RDI},
        {"R8", REG_R8},
        {"R9", REG_R9},
        {"R10", REG_R10},
        {"R11", REG_R11},
        {"R12", REG_R12},
        {"R13", REG_R13},
        {"R14", REG_R14},
        {"R15", REG_R15},
        {"EFLAGS", REG_EFL},
    }};
    writeText(fd, "\n");
    for (const auto &[name, index] : Registers) {
        writeText(fd, name);
        writeText(fd, " = ");
        writeHex(fd, quintptr(uc->uc_mcontext.gregs[index]));
        writeText(fd, "\n");
    }
#elif defined(__linux__) && defined(__aarch64__)
    writeText(fd, "\n");
    for (int i = 0; i < 31; ++i) {
        writeText(fd, "X");
        writeNumber(fd, i, 10, 1);
        writeText(fd, " = ");
        writeHex(fd, quintptr(uc->uc_mcontext.regs[i]));
        writeText(fd, "\n");
    }
    writeText(fd, "SP = ");
    writeHex(fd, quintptr(uc->uc_mcontext.sp));
    writeText(fd, "\nPC = ");
    writeHex(fd, quintptr(uc->uc_mcontext.pc));
    writeText(fd, "\n");
#else
    (void)uc;
    writeText(fd, " not available on this platform\n");
#endif
}

void writeRecord(const char *errorClass, const char *message, const void *faultAddress, const void *context)
{
    // Without a log that opens there is no record, but the callers still go on to end the process.
    const int fd = openLog();
    if (fd < 0)
        return;
    const State &s = state();
    writeText(fd, s.marker);
    writeText(fd, "Time: ");
    writeUtcTime(fd);
    writeText(fd, "\nError class: ");
    writeText(fd, errorClass);
    writeText(fd, "\nMessage: ");
    writeText(fd, message);
    if (faultAddress) {
        writeText(fd, " at address ");
        writeHex(fd, reinterpret_cast<quintptr>(faultAddress));
    }
    writeText(fd, "\n");
    writeText(fd, s.general);
    writeText(fd, "\n[Call stack]\n");
    void *frames[64];
    // Only raw addresses are collected, up to 64 frames, starting inside this function. Turning
    // them into symbol names with backtrace_symbols() would allocate.
    const int count = ::backtrace(frames, int(std::size(frames)));
    for (int i = 0; i < count; ++i) {
        writeText(fd, "#");
        writeNumber(fd, unsigned(i), 10, 1);
        writeText(fd, " ");
        writeHex(fd, reinterpret_cast<quintptr>(frames[i]));
        writeModuleOf(fd, reinterpret_cast<quintptr>(frames[i]));
        writeText(fd, "\n");
    }
    writeText(fd, "\n[Modules]\n");
    writeText(fd, s.modules);
    writeText(fd, "\n[Processor]\n");
    writeText(fd, s.processor);
    writeRegisters(fd, context);
    ::close(fd);
}

void onFatalSignal(int sig, siginfo_t *info, void *context)
{
    // abort() from the terminate handler arrives here after that handler wrote its own record.
    if (!recordWritten) {
        // Set before writing: if the record itself causes a different fatal signal, the handler
        // entered for that one skips the record and ends the process instead of starting over.
        recordWritten = 1;
        // si_addr means something only for a fault the kernel raised (si_code > 0), not for kill().
        const bool hasAddress = sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL;
        writeRecord(signalName(sig), signalDescription(sig),
                    hasAddress && info && info->si_code > 0 ? info->si_addr : nullptr, context);
    }
    // SA_RESETHAND restored the default action; a fault comes back when the instruction is retried,
    // a raised signal is delivered again when this handler returns.
    ::raise(sig);
}

[[noreturn]] void onTerminate()
{
    if (!recordWritten) {
        recordWritten = 1;
        // std::terminate calls this as an ordinary function rather than as a signal handler, which
        // is why a std::string can be built here.
        std::string message = "std::terminate called";
        // Null when terminate was called with no exception in flight. Otherwise rethrowing is the
        // way to get at its type and text.
        if (const std::exception_ptr current = std::current_exception()) {
            try {
                std::rethrow_exception(current);
            } catch (const std::exception &error) {
                message += " after an uncaught exception: ";
                message += error.what();
            } catch (...) {
                message += " after an uncaught exception of unknown type";
            }
        }
        writeRecord("std::terminate", message.c_str(), nullptr, nullptr);
    }
    // Raises SIGABRT, which onFatalSignal() receives while its handler is set; it finds
    // recordWritten set and only passes the signal on.
    std::abort();
}

std::string local8(const QString &text)
{
    return text.toLocal8Bit().toStdString();
}

std::string utf8Lines(const QStringList &lines)
{
    std::string out;
    for (const QString &line : lines) {
        out += line.toStdString();
        out += '\n';
    }
    return out;
}

} // namespace

namespace FatalSignalHandler {

// May be called again: the texts and module ranges are rebuilt each time, while the handlers are
// set only once until uninstall().
void install(const QString &logPath, const QString &fallbackPath)
{
    State &s = state();
    CrashReport process = CrashReport::describeProcess();
    process.processor.removeLast(); // the registers line; the handler writes the registers themselves
    // encodeName() gives the bytes the file system expects, ready for open() without a conversion
    // in the handler.
    s.logPath = QFile::encodeName(logPath).toStdString();
    s.fallbackPath = QFile::encodeName(fallbackPath).toStdString();
    s.marker = CrashLog::markerLine().toStdString();
    s.general = QByteArray("Program: "_ba + process.program.toUtf8() + "\nVersion: "_ba + process.version.toUtf8()
                           + "\nCommand line: "_ba + process.commandLine.toUtf8() + "\nSystem: "_ba
                           + process.system.toUtf8() + '\n')
                    .toStdString();
    s.modules = utf8Lines(process.modules);
    s.processor = utf8Lines(process.processor);
    s.moduleRanges.clear();
    for (const QString &line : std::as_const(process.modules)) {
        // "0xSTART-0xEND name", as CrashDiagnostics::loadedModules writes it.
        const qsizetype dash = line.indexOf(u'-');
        // For "0x1000-0x2000 libx.so" dash is 6 and space is 13, so the start is the first 6
        // characters, the end the 6 after the dash, and the name begins at 14. The space is
        // searched for after the dash.
        const qsizetype space = line.indexOf(u' ', dash);
        if (dash < 0 || space < 0)
            continue;
        bool startOk = false;
        bool endOk = false;
        const quintptr start = line.left(dash).toULongLong(&startOk, 16);
        const quintptr end = line.mid(dash + 1, space - dash - 1).toULongLong(&endOk, 16);
        // A line whose addresses do not parse is left out of the ranges but still appears in the
        // [Modules] text.
        if (startOk && endOk)
            s.moduleRanges.push_back({start, end, local8(line.mid(space + 1))});
    }

    // backtrace() loads its unwinder on first use; do that now rather than inside a handler.
    void *warmUp[1];
    ::backtrace(warmUp, 1);

    // Setting the handlers a second time would save our own ones as the previous ones, and
    // uninstall() could no longer restore the originals.
    if (s.installed)
        return;
    // An alternate stack belongs to one thread, here the one that calls install(). It has to be
    // registered for SA_ONSTACK to take effect.
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action
    {
    };
    action.sa_sigaction = onFatalSignal;
    // SA_SIGINFO selects the three-argument handler, which brings the fault address and registers.
    action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < FatalSignals.size(); ++i)
        ::sigaction(FatalSignals[i], &action, &s.previous[i]);
    s.previousTerminate = std::set_terminate(onTerminate);
    recordWritten = 0;
    s.installed = true;
}

// Does nothing unless installed. Clearing `installed` lets a later install() save and set the
// handlers anew; the prepared texts stay in State.
void uninstall()
{
    State &s = state();
    if (!s.installed)
        return;
    for (size_t i = 0; i < FatalSignals.size(); ++i)
        ::sigaction(FatalSignals[i], &s.previous[i], nullptr);
    std::set_terminate(s.previousTerminate);
    s.installed = false;
}

} // namespace FatalSignalHandler

#else

namespace FatalSignalHandler {

// Only POSIX signals are handled so far.
void install(const QString &, const QString &) { }

void uninstall() { }

} // namespace FatalSignalHandler

#endif
