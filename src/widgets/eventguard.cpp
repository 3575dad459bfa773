/*
 * Passes a caught Error to the installed reporter, or to the console if there is none, and puts
 * off reports from recurring handlers.
 */
#include "widgets/eventguard.h"

#include <QTimer>
#include <QtGlobal>

namespace zev {

namespace {
ExceptionReporter &reporter()
{
    static ExceptionReporter r;
    return r;
}
} // namespace

void setExceptionReporter(ExceptionReporter r)
{
    reporter() = std::move(r);
}

void reportException(const Error &error)
{
    if (reporter())
        reporter()(error);
    else
        qWarning("%s", qUtf8Printable(errorBoxText(error.message())));
}

void RecurringHandlerGuard::failed(const Error &error)
{
    if (m_reporting)
        return;
    m_reporting = true;
    // The error is captured by copy, as the caller's catch block has ended by then.
    QTimer::singleShot(0, m_context, [this, error] {
        struct Done
        {
            bool &flag;
            // Clears the flag even if the reporter throws; otherwise later failures would stay
            // dropped.
            ~Done() { flag = false; }
        } done{m_reporting};
        reportException(error);
    });
}

} // namespace zev
