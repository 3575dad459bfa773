#pragma once
// A fixture for the tests that start the desktop's applications through GIO: XDG folders of the
// test's own, a probe run in a fresh process over them, and the arguments a recorder program was
// started with.
#include "platformtestutil.h"

#include <QDeadlineTimer>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <optional>

namespace zevtest {

class XdgLaunchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        for (const QString &dir : {bin(), config(), QString(data() + QStringLiteral("/applications")), home(), none()})
            ASSERT_TRUE(QDir().mkpath(dir));
    }

    QString bin() const { return m_tmp.path() + QStringLiteral("/bin"); }
    QString config() const { return m_tmp.path() + QStringLiteral("/config"); }
    QString data() const { return m_tmp.path() + QStringLiteral("/data"); }
    QString home() const { return m_tmp.path() + QStringLiteral("/home"); }
    QString none() const { return m_tmp.path() + QStringLiteral("/none"); }
    /// Where a recorder writes its arguments, NUL-separated.
    QString argvFile() const { return m_tmp.path() + QStringLiteral("/argv"); }

    /// Runs `probe` in a fresh process over the fixture folders with `argument`; its answer is the
    /// default application's id, or "none".
    QByteArray runProbe(const char *probe, const QString &argument)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home());
        env.insert(QStringLiteral("XDG_DATA_HOME"), data());
        env.insert(QStringLiteral("XDG_DATA_DIRS"), none());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config());
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), none());
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("zev"));
        env.insert(QStringLiteral("PATH"), bin() + QStringLiteral(":/usr/bin:/bin"));
        process.setProcessEnvironment(env);
        process.start(QString::fromLocal8Bit(probe), {argument});
        EXPECT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput().trimmed();
    }

    /// The arguments the recorder was started with, waiting for it to write them; nullopt when it
    /// was not started by then.
    std::optional<QList<QByteArray>> startedWith(int waitMs = 10000)
    {
        QDeadlineTimer deadline(waitMs);
        while (!QFile::exists(argvFile()) && !deadline.hasExpired())
            QThread::msleep(20);
        QFile f(argvFile());
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith('\0'));
        bytes.chop(1);
        return bytes.split('\0');
    }

    QTemporaryDir m_tmp;
};

} // namespace zevtest
