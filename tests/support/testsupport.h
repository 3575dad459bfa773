#pragma once
// Small helpers shared by the tests.
#include "core/error.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zevtest {

/// Reads a whole file; an empty array when it cannot be read.
QByteArray readFile(const QString &path);
/// Writes a whole file, replacing it; false when it cannot be written.
bool writeFile(const QString &path, const QByteArray &bytes);

/// The message of the zev::Error that `f` throws; fails the test when it throws none.
template<typename F>
QString errorOf(F &&f)
{
    try {
        f();
    } catch (const zev::Error &e) {
        return e.message();
    }
    ADD_FAILURE() << "no zev::Error thrown";
    return {};
}

} // namespace zevtest
