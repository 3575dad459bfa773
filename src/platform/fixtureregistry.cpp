#include "platform/fixtureregistry.h"

#include "core/textfile.h"

#include "core/error.h"

#include <QFile>

namespace zev {

namespace {

[[noreturn]] void badLine(int line, const QString &why)
{
    throw Error(QStringLiteral("Registry fixture line %1: %2").arg(line).arg(why));
}

std::optional<RegRoot> rootByName(QStringView name)
{
    struct Entry
    {
        const char16_t *shortName;
        const char16_t *longName;
        RegRoot root;
    };
    static const Entry roots[] = {
        {u"HKLM", u"HKEY_LOCAL_MACHINE", RegRoot::LocalMachine},
        {u"HKCU", u"HKEY_CURRENT_USER", RegRoot::CurrentUser},
        {u"HKCR", u"HKEY_CLASSES_ROOT", RegRoot::ClassesRoot},
        {u"HKU", u"HKEY_USERS", RegRoot::Users},
        {u"HKCC", u"HKEY_CURRENT_CONFIG", RegRoot::CurrentConfig},
    };
    for (const Entry &e : roots) {
        if (name.compare(QStringView(e.shortName), Qt::CaseInsensitive) == 0
            || name.compare(QStringView(e.longName), Qt::CaseInsensitive) == 0)
            return e.root;
    }
    return std::nullopt;
}

QByteArray parseHexBytes(QStringView text, int line)
{
    QByteArray bytes;
    for (QStringView part : text.split(u' ', Qt::SkipEmptyParts)) {
        for (QStringView piece : part.split(u',', Qt::SkipEmptyParts)) {
            bool ok = false;
            const uint b = piece.toUInt(&ok, 16);
            if (!ok || b > 0xFF || piece.size() > 2)
                badLine(line, QStringLiteral("bad byte \"%1\"").arg(piece));
            bytes.append(char(b));
        }
    }
    return bytes;
}

QByteArray littleEndian(quint64 v, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
    return out;
}

RegistryTree::Value parseValue(QStringView line, int lineNo)
{
    RegistryTree::Value value;
    qsizetype pos = 0;
    if (line.startsWith(u'@')) {
        pos = 1;
    } else if (line.startsWith(u'"')) {
        pos = 1;
        for (;;) {
            if (pos >= line.size())
                badLine(lineNo, QStringLiteral("unterminated name"));
            const QChar c = line[pos];
            if (c == u'"') {
                ++pos;
                break;
            }
            if (c == u'\\' && pos + 1 < line.size())
                ++pos;
            value.name += line[pos];
            ++pos;
        }
    } else {
        badLine(lineNo, QStringLiteral("expected a key, a quoted name or @"));
    }
    if (line.mid(pos).startsWith(u"!=")) {
        value.unreadable = true;
        pos += 2;
    } else if (line.mid(pos).startsWith(u'=')) {
        pos += 1;
    } else {
        badLine(lineNo, QStringLiteral("expected ="));
    }
    const QStringView rest = line.mid(pos);
    const qsizetype colon = rest.indexOf(u':');
    if (colon < 0)
        badLine(lineNo, QStringLiteral("expected type:data"));
    const QStringView type = rest.first(colon);
    const QStringView data = rest.mid(colon + 1);
    if (type == u"sz" || type == u"expand") {
        value.type = type == u"sz" ? RegType::Sz : RegType::ExpandSz;
        value.data = data.toString().toLocal8Bit();
        value.data.append('\0');
    } else if (type == u"dword" || type == u"qword") {
        const QString digits = data.trimmed().toString();
        bool ok = false;
        qint64 signedValue = 0;
        quint64 raw = 0;
        if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
            raw = digits.mid(2).toULongLong(&ok, 16);
        } else {
            signedValue = digits.toLongLong(&ok, 10);
            raw = quint64(signedValue);
        }
        const bool dword = type == u"dword";
        if (!ok || (dword && (signedValue < INT32_MIN || (raw > 0xFFFFFFFFull && signedValue >= 0))))
            badLine(lineNo, QStringLiteral("bad number \"%1\"").arg(digits));
        value.type = dword ? RegType::Dword : RegType::Qword;
        value.data = littleEndian(raw, dword ? 4 : 8);
    } else if (type == u"binary") {
        value.type = RegType::Binary;
        value.data = parseHexBytes(data, lineNo);
    } else if (type == u"multi") {
        value.type = RegType::MultiSz;
        for (QStringView item : data.split(u'|')) {
            value.data += item.toString().toLocal8Bit();
            value.data.append('\0');
        }
        value.data.append('\0');
    } else if (type == u"none") {
        value.type = RegType::None;
    } else if (type.startsWith(u"hex(") && type.endsWith(u')')) {
        bool ok = false;
        const uint number = type.sliced(4, type.size() - 5).toUInt(&ok, 10);
        if (!ok)
            badLine(lineNo, QStringLiteral("bad type number"));
        value.type = RegType(number);
        value.data = parseHexBytes(data, lineNo);
    } else {
        badLine(lineNo, QStringLiteral("unknown type \"%1\"").arg(type));
    }
    return value;
}

} // namespace

void FixtureRegistry::load(const QString &text)
{
    RegistryTree::Node *key = nullptr;
    int lineNo = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++lineNo;
        if (line.endsWith(u'\r'))
            line.chop(1);
        while (!line.isEmpty() && (line.front() == u' ' || line.front() == u'\t'))
            line = line.mid(1);
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            const QStringView inner = line.trimmed();
            if (!inner.endsWith(u']'))
                badLine(lineNo, QStringLiteral("unterminated key"));
            const QStringView path = inner.sliced(1, inner.size() - 2);
            const qsizetype slash = path.indexOf(u'\\');
            const std::optional<RegRoot> root = rootByName(slash < 0 ? path : path.first(slash));
            const std::optional<QStringList> names =
                splitKeyPath(slash < 0 ? QString() : path.mid(slash + 1).toString());
            if (!root || !names)
                badLine(lineNo, QStringLiteral("bad key path"));
            key = &tree().ensure(*root, *names);
            continue;
        }
        if (!key)
            badLine(lineNo, QStringLiteral("value before any key"));
        key->setValue(parseValue(line, lineNo));
    }
}

void FixtureRegistry::loadFile(const QString &path)
{
    load(QString::fromUtf8(readFileBytes(path)));
}

std::unique_ptr<FixtureRegistry> FixtureRegistry::fromText(const QString &text)
{
    auto registry = std::make_unique<FixtureRegistry>();
    registry->load(text);
    return registry;
}

std::unique_ptr<RegistryKey> FixtureRegistry::openKey(RegRoot root, const QString &path)
{
    ++m_openCount;
    return TreeRegistry::openKey(root, path);
}

} // namespace zev
