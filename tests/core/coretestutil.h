#pragma once
// Helpers shared by the core tests.

#include "core/error.h"
#include "testsupport.h"
#include "core/textfile.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>

namespace zevtest {


/// Makes every save fail after `n` bytes while alive.
class WriteFailure
{
public:
    explicit WriteFailure(qint64 n) { zev::setWriteFailureAfter(n); }
    ~WriteFailure() { zev::setWriteFailureAfter(-1); }
};

inline std::string bytes(const QByteArray &a)
{
    return std::string(a.constData(), static_cast<std::size_t>(a.size()));
}

} // namespace zevtest
