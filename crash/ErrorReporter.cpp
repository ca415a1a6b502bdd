/*
 * Passes errors to the single CrashReporter instance; guard() runs a callback and turns whatever
 * it throws into such a report.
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

void guard(const std::function<void()> &body)
{
    // std::exception is caught first because its text can be shown; catch (...) takes the rest, so
    // nothing thrown leaves guard().
    try {
        body();
    } catch (const std::exception &error) {
        report(error);
    } catch (...) {
        reportUnknown();
    }
}

} // namespace ErrorReporter
