// Starting the web browser: the desktop's default application for web addresses through GIO,
// the known browsers after it, and that the address reaches the browser whole as one argument.
#include "platform/linux/hostbrowser.h"

#include "launchtestutil.h"

using namespace zev;
using namespace Qt::StringLiterals;
using zevtest::putFile;

namespace {

// The tests plant shell scripts as browsers in bin(), let a probe process open an address and read
// back the arguments the script wrote. The probe's output names the desktop entry that was used;
// it is "none" also when a known browser started, so only the argument file shows whether anything
// ran.
class BrowserLaunch : public zevtest::XdgLaunchTest
{
protected:
    /// A program that writes its arguments, NUL-separated, and ends.
    QString recorder(const QString &name)
    {
        const QString path = bin() + u'/' + name;
        const QByteArray out = QFile::encodeName(argvFile());
        // The list is written to a ".part" file and then renamed, so a reader waiting for the
        // final name cannot find it half written. printf repeats its format for each argument: a
        // and b give "a\0b\0".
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
    QByteArray openInFreshProcess(const QString &address) { return runProbe(ZEV_BROWSER_PROBE, address); }
    /// The arguments the browser was started with, forgotten once read.
    std::optional<QList<QByteArray>> startedWith(int waitMs = 10000)
    {
        auto args = XdgLaunchTest::startedWith(waitMs);
        // Without this the https round's file would satisfy the wait of the http round.
        QFile::remove(argvFile());
        return args;
    }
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
    // Nothing is expected, so the whole wait is spent; hence the short one.
    EXPECT_EQ(startedWith(300), std::nullopt);
    EXPECT_EQ(openInFreshProcess(u"https://www.zevrolan.example/"_s), "none");
    const std::optional<QList<QByteArray>> args = startedWith();
    ASSERT_TRUE(args.has_value());
    EXPECT_EQ(*args, QList<QByteArray>{"https://www.zevrolan.example/"});
}

TEST_F(BrowserLaunch, KnownBrowsersInTheirOrderOnTheSearchPath)
{
    HostWebBrowser::Config config = HostWebBrowser::defaultConfig();
    // Only the folders are replaced; the known names and their order stay the default ones.
    config.searchPath = {bin()};
    EXPECT_EQ(HostWebBrowser(config).knownBrowser(), std::nullopt);
    const QString firefox = recorder(u"firefox"_s);
    EXPECT_EQ(HostWebBrowser(config).knownBrowser(), firefox);
    // Made after firefox and still preferred: the order of the names decides, not which file is
    // older.
    const QString alternative = recorder(u"x-www-browser"_s);
    EXPECT_EQ(HostWebBrowser(config).knownBrowser(), alternative);
    config.searchPath.clear();
    EXPECT_EQ(HostWebBrowser(config).knownBrowser(), std::nullopt);
}

} // namespace
