#pragma once
// How a failure that ends an event handler reaches the user. A zev::Error thrown by a handler
// that a component raised from user input (a click, a key) must not cross Qt's event loop: the
// component catches it, abandons what it was doing, and hands it to the reporter, as the
// application object of the original toolkit does. The window installs a reporter that shows
// the error box.

#include "core/error.h"

#include <functional>

namespace zev {

using ExceptionReporter = std::function<void(const Error &)>;

/// Installs the reporter; an empty one restores the default (a warning on the console).
void setExceptionReporter(ExceptionReporter reporter);
/// Reports a failure that ended a handler.
void reportException(const Error &error);

/// Runs a handler raised from the event loop: a zev::Error ends it and is reported.
/// Returns false when the handler failed.
template <typename F>
bool runGuarded(F &&handler)
{
    try {
        handler();
        return true;
    } catch (const Error &e) {
        reportException(e);
        return false;
    }
}

} // namespace zev
