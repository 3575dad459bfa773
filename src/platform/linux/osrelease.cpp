#include "platform/linux/osrelease.h"

#include "core/textfile.h"

namespace zev {

namespace {

bool isKeyChar(char c, bool first)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (!first && c >= '0' && c <= '9');
}

// The value after "=": quoted parts joined, backslash escapes in double quotes and outside.
QByteArray unquote(QByteArrayView v)
{
    QByteArray out;
    char quote = 0;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const char c = v[i];
        if (quote == '\'') {
            if (c == '\'')
                quote = 0;
            else
                out += c;
        } else if (quote == '"') {
            if (c == '"')
                quote = 0;
            else if (c == '\\' && i + 1 < v.size() && QByteArrayView("\"\\$`").contains(v[i + 1]))
                out += v[++i];
            else
                out += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '\\' && i + 1 < v.size()) {
            out += v[++i];
        } else if (c == ' ' || c == '\t') {
            break; // an unquoted blank ends the value; what follows is not part of it
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QHash<QString, QString> parseOsRelease(QByteArrayView bytes)
{
    QHash<QString, QString> values;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype end = bytes.sliced(pos).indexOf('\n');
        end = end < 0 ? bytes.size() : pos + end;
        QByteArrayView line = bytes.sliced(pos, end - pos);
        pos = end + 1;
        if (line.size() > 4096)
            continue;
        line = line.trimmed();
        if (line.isEmpty() || line.front() == '#')
            continue;
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QByteArrayView key = line.first(eq);
        bool valid = true;
        for (qsizetype i = 0; i < key.size() && valid; ++i)
            valid = isKeyChar(key[i], i == 0);
        if (valid)
            values.insert(QString::fromLatin1(key), QString::fromUtf8(unquote(line.sliced(eq + 1))));
    }
    return values;
}

std::optional<QHash<QString, QString>> readOsRelease(const QStringList &candidates)
{
    for (const QString &path : candidates) {
        if (const std::optional<QByteArray> bytes = readRegularFile(path, 64 * 1024))
            return parseOsRelease(*bytes);
    }
    return std::nullopt;
}

QStringList defaultOsReleasePaths()
{
    return {QStringLiteral("/etc/os-release"), QStringLiteral("/usr/lib/os-release")};
}

} // namespace zev
