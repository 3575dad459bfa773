// The lock keys' state: the 16-bit key state, the "on" rule, and the X keyboard reader.
#include "platform/fixtureplatform.h"
#include "platform/keystate.h"
#include "platform/linux/xkbkeystate.h"

#include "platformtestutil.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

using namespace zev;

TEST(KeyState, OnOnlyWhenToggledAndNotHeld)
{
    const struct
    {
        bool toggled, held;
        qint16 state;
        bool on;
    } cases[] = {
        {false, false, 0, false},
        {true, false, 1, true},
        {false, true, qint16(0xFF80), false},
        {true, true, qint16(0xFF81), false}, // on, but its key is held down
    };
    for (const LockKey key : {LockKey::NumLock, LockKey::CapsLock}) {
        const int vk = key == LockKey::NumLock ? VirtualKeyNumLock : VirtualKeyCapital;
        const LockKey other = key == LockKey::NumLock ? LockKey::CapsLock : LockKey::NumLock;
        const int otherVk = key == LockKey::NumLock ? VirtualKeyCapital : VirtualKeyNumLock;
        for (const auto &c : cases) {
            SCOPED_TRACE(::testing::Message() << "vk " << vk << " toggled " << c.toggled << " held " << c.held);
            FixtureKeyboard keys;
            keys.setToggled(key, c.toggled);
            keys.setHeld(key, c.held);
            EXPECT_EQ(GetKeyState(keys, vk), c.state);
            EXPECT_EQ(lockKeyOn(keys, vk), c.on);
            EXPECT_FALSE(lockKeyOn(keys, otherVk)); // the other key is untouched
            keys.setToggled(other, true);
            EXPECT_EQ(lockKeyOn(keys, vk), c.on);
            EXPECT_EQ(GetKeyState(keys, 0x91), 0); // Scroll Lock is not served
        }
    }
}

TEST(XkbKeyState, OffWithoutADisplay)
{
    XkbKeyState missing(QByteArray(":4711"));
    EXPECT_FALSE(missing.connected());
    EXPECT_FALSE(missing.toggled(LockKey::NumLock));
    EXPECT_FALSE(missing.held(LockKey::CapsLock));
    EXPECT_FALSE(lockKeyOn(missing, VirtualKeyNumLock));

    // The computer's own display, where there is one; under the tests usually none.
    XkbKeyState host;
    const bool connected = host.connected();
    if (!connected || qEnvironmentVariableIsEmpty("DISPLAY")) {
        EXPECT_FALSE(connected);
        EXPECT_FALSE(host.toggled(LockKey::CapsLock));
        EXPECT_EQ(GetKeyState(host, VirtualKeyCapital), 0);
    } else {
        // A real keyboard: the state has one of the four forms.
        const qint16 state = GetKeyState(host, VirtualKeyNumLock);
        EXPECT_TRUE(state == 0 || state == 1 || state == qint16(0xFF80) || state == qint16(0xFF81)) << state;
    }
}

namespace {

/// An X server of our own on a free display, where Xvfb is installed.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("320x240x24")});
        if (!m_server.waitForStarted(10000))
            return;
        QDeadlineTimer deadline(15000);
        while (!m_server.canReadLine() && !deadline.hasExpired() && m_server.state() == QProcess::Running)
            m_server.waitForReadyRead(200);
        const QByteArray number = m_server.readLine().trimmed();
        if (!number.isEmpty())
            m_name = ':' + number;
    }
    ~VirtualDisplay()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(5000))
                m_server.kill();
            m_server.waitForFinished(2000);
        }
    }
    const QByteArray &name() const { return m_name; }

private:
    QProcess m_server;
    QByteArray m_name;
};

} // namespace

TEST(XkbKeyState, ReadsTheLockedModifiersOfADisplay)
{
    VirtualDisplay server;
    if (server.name().isEmpty())
        GTEST_SKIP() << "no Xvfb to start a display on";
    XkbKeyState keys(server.name());
    ASSERT_TRUE(keys.connected());
    EXPECT_FALSE(keys.toggled(LockKey::CapsLock));
    EXPECT_FALSE(keys.toggled(LockKey::NumLock));
    EXPECT_FALSE(keys.held(LockKey::NumLock));

    // Another client locks the modifiers, as a key press on a real keyboard would.
    Display *other = XOpenDisplay(server.name().constData());
    ASSERT_NE(other, nullptr);
    int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    ASSERT_TRUE(XkbQueryExtension(other, &opcode, &event, &error, &major, &minor));
    XkbLockModifiers(other, XkbUseCoreKbd, LockMask, LockMask);
    XSync(other, False);
    EXPECT_TRUE(keys.toggled(LockKey::CapsLock));
    EXPECT_FALSE(keys.toggled(LockKey::NumLock));
    EXPECT_EQ(GetKeyState(keys, VirtualKeyCapital), 1);
    EXPECT_TRUE(lockKeyOn(keys, VirtualKeyCapital));

    const unsigned numMask = XkbKeysymToModifiers(other, XK_Num_Lock);
    if (numMask != 0) {
        XkbLockModifiers(other, XkbUseCoreKbd, numMask, numMask);
        XkbLockModifiers(other, XkbUseCoreKbd, LockMask, 0);
        XSync(other, False);
        EXPECT_TRUE(keys.toggled(LockKey::NumLock));
        EXPECT_FALSE(keys.toggled(LockKey::CapsLock));
        EXPECT_TRUE(lockKeyOn(keys, VirtualKeyNumLock));
    }
    XCloseDisplay(other);
}
