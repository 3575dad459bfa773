#pragma once
// How a failure that ends an event handler reaches the user. A zev::Error thrown by a handler
// that a component raised from user input (a click, a key) must not cross Qt's event loop: the
// component catches it, abandons what it was doing, and hands it to the reporter, as the
// application object of the original toolkit does. The window installs a reporter that shows
// the error box.

#include "core/error.h"

#include <QObject>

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

/// Runs a handler that a timer raises again and again, and whose failure may well recur at every
/// run. A failure is reported as runGuarded reports it, but from the event loop's next turn
/// rather than inside the handler: a modal box opened inside a timer's own timeout would hold
/// that timer back until it closes (Qt does not re-enter a timer being handled). So the timer
/// goes on while the box is open, and the failures of those runs are dropped: a lasting fault
/// shows one box at a time, not a pile of them.
class RecurringHandlerGuard
{
public:
    /// Reports are delivered through `context`'s thread and dropped with it.
    explicit RecurringHandlerGuard(QObject *context) : m_context(context) {}

    template <typename F>
    bool run(F &&handler)
    {
        try {
            handler();
            return true;
        } catch (const Error &e) {
            failed(e);
            return false;
        }
    }
    /// A report of this handler is waiting to be shown or being shown.
    bool reporting() const { return m_reporting; }

private:
    void failed(const Error &error);

    QObject *m_context;
    bool m_reporting = false;
};

} // namespace zev
