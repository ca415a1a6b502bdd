/*
 * Builds the exception from its text and records the call stack's addresses at that point.
 */
#include "TarveloError.h"

#include <boost/stacktrace.hpp>

TarveloError::TarveloError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
    // Skip this constructor's own frame.
    const boost::stacktrace::stacktrace trace(1, static_cast<std::size_t>(-1));
    // Addresses alone are stored; no names are looked up here.
    m_stackFrames.reserve(trace.size());
    for (const boost::stacktrace::frame &frame : trace)
        m_stackFrames.push_back(frame.address());
}
