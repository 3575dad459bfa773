// Starting the web browser: the desktop's default application for web addresses through GIO,
// the known browsers after it, and that the address reaches the browser whole as one argument.
#include "platform/linux/hostbrowser.h"

#include "platformtestutil.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

using namespace zev;
using namespace Qt::StringLiterals;
using zevtest::putFile;

namespace {

class BrowserLaunch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        for (const QString &dir : {bin(), config(), QString(data() + u"/applications"_s), home(), none()})
            ASSERT_TRUE(QDir().mkpath(dir));
    }

    QString bin() const { return m_tmp.path() + u"/bin"_s; }
    QString config() const { return m_tmp.path() + u"/config"_s; }
    QString data() const { return m_tmp.path() + u"/data"_s; }
    QString home() const { return m_tmp.path() + u"/home"_s; }
    QString none() const { return m_tmp.path() + u"/none"_s; }

    /// A program that writes its arguments, NUL-separated, and ends.
    QString recorder(const QString &name)
    {
        const QString path = bin() + u'/' + name;
        const QByteArray out = QFile::encodeName(m_tmp.path() + u"/argv"_s);
        putFile(path, "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + out + ".part'\nmv '" + out + ".part' '" + out + "'\n");
        EXPECT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        return path;
    }
    void defaultBrowser(const QByteArray &scheme)
    {
        putFile(data() + u"/applications/webbrowser.desktop"_s,
                "[Desktop Entry]\nType=Application\nName=Browser\nExec=webbrowser %u\n"
                "MimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
        putFile(config() + u"/mimeapps.list"_s,
                "[Default Applications]\nx-scheme-handler/" + scheme + "=webbrowser.desktop;\n");
    }
    /// Runs the host browser in a fresh process over the fixture folders; its answer is the
    /// default application's id, or "none".
    QByteArray openInFreshProcess(const QString &address)
    {
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"HOME"_s, home());
        env.insert(u"XDG_DATA_HOME"_s, data());
        env.insert(u"XDG_DATA_DIRS"_s, none());
        env.insert(u"XDG_CONFIG_HOME"_s, config());
        env.insert(u"XDG_CONFIG_DIRS"_s, none());
        env.insert(u"XDG_CURRENT_DESKTOP"_s, u"zev"_s);
        env.insert(u"PATH"_s, bin() + u":/usr/bin:/bin"_s);
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(ZEV_BROWSER_PROBE), {address});
        EXPECT_TRUE(probe.waitForFinished(20000));
        EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
        return probe.readAllStandardOutput().trimmed();
    }
    std::optional<QList<QByteArray>> startedWith(int waitMs = 10000)
    {
        const QString argv = m_tmp.path() + u"/argv"_s;
        QDeadlineTimer deadline(waitMs);
        while (!QFile::exists(argv) && !deadline.hasExpired())
            QThread::msleep(20);
        QFile f(argv);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        QByteArray bytes = f.readAll();
        bytes.chop(1);
        QFile::remove(argv);
        return bytes.split('\0');
    }

    QTemporaryDir m_tmp;
};

TEST_F(BrowserLaunch, TheDefaultApplicationForWebAddressesGetsTheAddressAsOneArgument)
{
    recorder(u"webbrowser"_s);
    recorder(u"xdg-open"_s); // known, not to be started while the default works
    for (const char *scheme : {"https", "http"}) {
        SCOPED_TRACE(scheme);
        defaultBrowser(scheme);
        EXPECT_EQ(openInFreshProcess(u"www.example.org/a b;c?q=$(x)"_s), "webbrowser.desktop");
        const std::optional<QList<QByteArray>> args = startedWith();
        ASSERT_TRUE(args.has_value());
        EXPECT_EQ(*args, QList<QByteArray>{"http://www.example.org/a%20b;c?q=$(x)"});
    }
}

TEST_F(BrowserLaunch, WithoutADefaultTheDesktopsOpenerAndOtherAddressesStartNothing)
{
    recorder(u"xdg-open"_s);
    EXPECT_EQ(openInFreshProcess(u"file:///etc/passwd"_s), "none");
    EXPECT_EQ(startedWith(300), std::nullopt);
    EXPECT_EQ(openInFreshProcess(u"https://www.zevrolan.example/"_s), "none");
    const std::optional<QList<QByteArray>> args = startedWith();
    ASSERT_TRUE(args.has_value());
    EXPECT_EQ(*args, QList<QByteArray>{"https://www.zevrolan.example/"});
}

TEST_F(BrowserLaunch, KnownBrowsersInTheirOrderOnTheSearchPath)
{
    HostWebBrowser::Config config = HostWebBrowser::defaultConfig();
    config.searchPath = {bin()};
    EXPECT_EQ(HostWebBrowser(config).knownBrowser(), std::nullopt);
    const QString firefox = recorder(u"firefox"_s);
    EXPECT_EQ(HostWebBrowser(config).knownBrowser(), firefox);
    const QString alternative = recorder(u"x-www-browser"_s);
    EXPECT_EQ(HostWebBrowser(config).knownBrowser(), alternative);
    config.searchPath.clear();
    EXPECT_EQ(HostWebBrowser(config).knownBrowser(), std::nullopt);
}

} // namespace
