#pragma once
// Small helpers shared by the tests.
#include "core/error.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace zevtest {

/// Reads a whole file; an empty array when it cannot be read.
QByteArray readFile(const QString &path);
/// Writes a whole file, replacing it; false when it cannot be written.
bool writeFile(const QString &path, const QByteArray &bytes);

/// A text the test writes in UTF-8, as the bytes of the code page that the program's 8-bit texts
/// use where the test runs: UTF-8 on Linux, the ANSI code page on Windows (Windows-1252 under
/// wine, where the accented letters the tests use have their Latin-1 values).
std::string system8(const char *utf8);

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
