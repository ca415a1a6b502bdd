#pragma once

#include <exception>

// The one place where errors that escape a handler are reported to the user. The program goes on
// running afterwards; the handler that failed is abandoned.
namespace ErrorReporter {

void report(const std::exception &error);
void reportUnknown();

} // namespace ErrorReporter
