/*
 * Reads and writes whole files and recodes UTF-8 literals for 8-bit program texts, keeping no
 * state between calls.
 */
#include "testsupport.h"

#include <QFile>

namespace zevtest {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as failure, as does the -1 returned on an error.
    return f.write(bytes) == bytes.size();
}

std::string system8(const char *utf8)
{
#ifdef _WIN32
    const QByteArray bytes = QString::fromUtf8(utf8).toLatin1();
    return std::string(bytes.constData(), size_t(bytes.size()));
#else
    return utf8;
#endif
}

} // namespace zevtest
