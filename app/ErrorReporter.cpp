/*
 * Forwards both kinds of escaped error to the shared CrashReporter instance.
 */
#include "ErrorReporter.h"

#include "CrashReporter.h"

namespace ErrorReporter {

void report(const std::exception &error)
{
    CrashReporter::instance().report(error);
}

void reportUnknown()
{
    CrashReporter::instance().reportUnknown();
}

} // namespace ErrorReporter
