#pragma once

#include <exception>
#include <functional>

// The one place where errors that escape a handler are reported to the user. The program goes on
// running afterwards; the handler that failed is abandoned.
namespace ErrorReporter {

void report(const std::exception &error);
void reportUnknown();

// Runs a handler's body and reports whatever it throws. Qt does not support exceptions unwinding through
// its event delivery and signal code, so every handler that can fail catches at this boundary.
void guard(const std::function<void()> &body);

// A slot that runs `handler` of `object` inside guard().
template <typename Object> auto guarded(Object *object, void (Object::*handler)())
{
    return [object, handler] { guard([object, handler] { (object->*handler)(); }); };
}

} // namespace ErrorReporter
