#include "widgets/eventguard.h"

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

} // namespace zev
