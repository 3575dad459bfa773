#pragma once
// Small helpers shared by the tests.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace zevtest {

/// Reads a whole file; an empty array when it cannot be read.
QByteArray readFile(const QString &path);
/// Writes a whole file, replacing it; false when it cannot be written.
bool writeFile(const QString &path, const QByteArray &bytes);

} // namespace zevtest
