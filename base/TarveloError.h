#pragma once

#include <QString>

#include <stdexcept>
#include <vector>

// The one exception type the program throws, for a fault: a state its own code holds impossible. A failure
// the program can foresee (a file it cannot read or write, a refused address or clipboard) is an Error
// shown to the author instead. The window's handlers catch faults at their own boundary
// (ErrorReporter::guard), which hands them to the crash reporter and keeps the program running.
class TarveloError : public std::runtime_error
{
public:
    explicit TarveloError(const QString &message);

    QString message() const { return m_message; }

    // Return addresses of the stack where the error was raised, innermost first; the crash
    // reporter shows them, since the stack is gone by the time the central handler catches it.
    const std::vector<const void *> &stackFrames() const { return m_stackFrames; }

    // The crash reporter supplies the stack walker, so that code which only throws needs no stack
    // library. `skip` frames of the walker's caller are left out. Without one, errors carry no stack.
    using StackCapture = std::vector<const void *> (*)(std::size_t skip);
    static void setStackCapture(StackCapture capture);

private:
    QString m_message;
    std::vector<const void *> m_stackFrames;
};
