/*
 * Records the message and, if a stack walker is set, the stack at construction.
 */
#include "TarveloError.h"

#include <atomic>

namespace {
// Atomic because one thread may throw while another sets the walker.
std::atomic<TarveloError::StackCapture> stackCapture{nullptr};
}

TarveloError::TarveloError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
    // Skip this constructor's own frame.
    if (const StackCapture capture = stackCapture.load())
        m_stackFrames = capture(1);
}

void TarveloError::setStackCapture(StackCapture capture)
{
    stackCapture.store(capture);
}
