#pragma once
// Helpers shared by the platform tests.

#include "core/error.h"
#include "testsupport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace zevtest {


/// Sets environment variables (an empty value unsets) and puts them back as they were.
class ScopedEnv
{
public:
    ScopedEnv(std::initializer_list<std::pair<const char *, QByteArray>> values)
    {
        for (const auto &[name, value] : values) {
            m_saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    ~ScopedEnv()
    {
        for (const Saved &s : m_saved) {
            if (s.wasSet)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    struct Saved
    {
        const char *name;
        QByteArray value;
        bool wasSet;
    };
    std::vector<Saved> m_saved;
};

/// Writes a file, creating its folders.
inline void putFile(const QString &path, const QByteArray &bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath())) << path.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

/// A RIFF WAVE image of PCM samples.
inline QByteArray makeWave(int channels, int rate, int bits, const QByteArray &samples, quint32 dataSize = 0xFFFFFFFF)
{
    // The helpers return QByteArray, not auto: a deduced string-builder type would refer to
    // temporaries that are gone when it is read.
    auto le32 = [](quint32 v) -> QByteArray {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = char((v >> (8 * i)) & 0xFF);
        return b;
    };
    auto le16 = [](quint16 v) -> QByteArray { return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char(v >> 8)); };
    const quint32 size = dataSize == 0xFFFFFFFF ? quint32(samples.size()) : dataSize;
    QByteArray fmt = le16(1) + le16(quint16(channels)) + le32(quint32(rate))
                     + le32(quint32(rate * channels * bits / 8)) + le16(quint16(channels * bits / 8)) + le16(quint16(bits));
    const QByteArray body = "WAVE" + QByteArray("fmt ") + le32(16) + fmt + "data" + le32(size) + samples;
    return QByteArray("RIFF" + le32(quint32(body.size())) + body);
}

} // namespace zevtest
