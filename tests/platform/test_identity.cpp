// The identity routines over scripted adapter and resolver services, and the host's services.
#include "platform/fixtureplatform.h"
#include "platform/linux/hostidentity.h"

#include "platformtestutil.h"

#include <QRegularExpression>

#include <unistd.h>

using namespace zev;
using namespace Qt::StringLiterals;

namespace {

using Adapter = FixtureNetBios::Adapter;

const QRegularExpression kMacShape(u"^[0-9A-F]{2}(-[0-9A-F]{2}){5}$"_s);
const QRegularExpression kIpShape(u"^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"_s);

} // namespace

TEST(Identity, UserAndComputerNames)
{
    const struct
    {
        std::optional<QByteArray> user;
        QString userText;
    } users[] = {
        {QByteArray("fixtureuser"), u"fixtureuser"_s},
        {std::nullopt, u"Unknown"_s},
        {QByteArray(254, 'u'), QString(254, u'u')}, // with its NUL it just fits the buffer
        {QByteArray(255, 'u'), u"Unknown"_s},
    };
    for (const auto &c : users) {
        SCOPED_TRACE(c.userText.left(20).toStdString());
        FixtureIdentity identity;
        identity.user = c.user;
        QString name = u"stale"_s;
        GetCurrentUserName(identity, name);
        EXPECT_EQ(name, c.userText);
    }

    const struct
    {
        std::optional<QByteArray> computer;
        QString text;
    } computers[] = {
        {QByteArray("FIXTUREPC"), u"FIXTUREPC"_s},
        {std::nullopt, QString()},
        {QByteArray("PC\0junk", 7), u"PC"_s},          // up to the first NUL
        {QByteArray(300, 'c'), QString(256, u'c')}, // at most the buffer's 256 bytes
    };
    for (const auto &c : computers) {
        SCOPED_TRACE(c.text.left(20).toStdString());
        FixtureIdentity identity;
        identity.computer = c.computer;
        QString name = u"stale"_s;
        GetLocalComputerName(identity, name);
        EXPECT_EQ(name, c.text);
    }
}

TEST(Identity, NetbiosSucceededOnlyForZero)
{
    EXPECT_TRUE(NetbiosSucceeded(0));
    for (quint8 code : {quint8(1), quint8(0x23), quint8(0xFF)})
        EXPECT_FALSE(NetbiosSucceeded(code)) << int(code);
}

TEST(Identity, MacAddressEnumeratesResetsAndAsksStatusInOrder)
{
    const Adapter a0{0, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}, 0, 0};
    const Adapter a3{3, {0x0A, 0xB0, 0x0C, 0xFF, 0x01, 0xE9}, 0, 0};
    const struct
    {
        const char *what;
        quint8 enumerateCode;
        std::vector<Adapter> adapters;
        QString address;
        QStringList calls;
    } cases[] = {
        {"first answers", 0, {a0, a3}, u"00-1A-2B-3C-4D-5E"_s, {u"enum"_s, u"reset 0"_s, u"status 0"_s}},
        {"leading zeros, upper case", 0, {a3}, u"0A-B0-0C-FF-01-E9"_s, {u"enum"_s, u"reset 3"_s, u"status 3"_s}},
        {"failed status goes on", 0, {Adapter{0, a0.address, 0, 0x05}, a3}, u"0A-B0-0C-FF-01-E9"_s,
         {u"enum"_s, u"reset 0"_s, u"status 0"_s, u"reset 3"_s, u"status 3"_s}},
        {"failed first reset ends", 0, {Adapter{0, a0.address, 0x22, 0}, a3}, QString(), {u"enum"_s, u"reset 0"_s}},
        {"failed later reset ends", 0, {Adapter{0, a0.address, 0, 0x05}, Adapter{3, a3.address, 0x22, 0}}, QString(),
         {u"enum"_s, u"reset 0"_s, u"status 0"_s, u"reset 3"_s}},
        {"none answers", 0, {Adapter{0, a0.address, 0, 0x05}}, QString(), {u"enum"_s, u"reset 0"_s, u"status 0"_s}},
        {"no adapter", 0, {}, QString(), {u"enum"_s}},
        {"failed enumeration", 0x3F, {a0}, QString(), {u"enum"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FixtureIdentity identity;
        identity.netbios.enumerateCode = c.enumerateCode;
        identity.netbios.adapters = c.adapters;
        QString address = u"stale"_s;
        GetMacAddress(identity, address);
        EXPECT_EQ(address, c.address);
        EXPECT_EQ(identity.netbios.calls, c.calls);
    }
}

TEST(Identity, IpAddressInDottedDecimal)
{
    const struct
    {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {QByteArray("\x0A\x00\x00\x05", 4), u"10.0.0.5"_s},
        {QByteArray("\xC0\xA8\x01\xFF", 4), u"192.168.1.255"_s},
        {QByteArray("\x00\x00\x00\x00", 4), u"0.0.0.0"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        FixtureIdentity identity;
        // The first address counts; the second is never shown.
        identity.sockets.hosts[identity.sockets.hostName] = Winsock::HostEntry{4, {c.bytes, QByteArray("\x01\x02\x03\x04", 4)}};
        QString ip = u"stale"_s;
        QString error = u"untouched"_s;
        EXPECT_TRUE(GetLocalIpAddress(identity, ip, error));
        EXPECT_EQ(ip, c.text);
        EXPECT_EQ(error, u"untouched"_s);
        EXPECT_EQ(identity.sockets.calls,
                  (QStringList{u"startup 257"_s, u"gethostname"_s, u"gethostbyname fixturehost"_s, u"cleanup"_s}));
    }
}

TEST(Identity, IpAddressFailureTexts)
{
    const struct
    {
        const char *what;
        int startupCode;
        int hostNameError;
        QString error; // "untouched": left as passed
        QString ip;    // "stale": left as passed
        bool cleanup;
    } cases[] = {
        {"no service", 10091, 0, u"Winsock is not responding.\""_s, u"stale"_s, false},
        {"in progress", 0, 10036, u"WSAEInProgress"_s, QString(), true},
        {"network down", 0, 10050, u"WSAENetDown"_s, QString(), true},
        {"not initialised", 0, 10093, u"WSANotInitialised"_s, QString(), true},
        {"other code", 0, 10022, u"untouched"_s, QString(), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FixtureIdentity identity;
        identity.sockets.startupCode = c.startupCode;
        identity.sockets.hostNameError = c.hostNameError;
        QString ip = u"stale"_s;
        QString error = u"untouched"_s;
        EXPECT_FALSE(GetLocalIpAddress(identity, ip, error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(ip, c.ip);
        EXPECT_EQ(identity.sockets.calls.contains(u"cleanup"_s), c.cleanup);
        EXPECT_FALSE(identity.sockets.calls.join(u' ').contains(u"gethostbyname"_s));
    }
    EXPECT_EQ(QStringLiteral("Winsock is not responding.\"").size(), 27);
}

TEST(Identity, IpAddressHostNameLimitsAndUnresolvedNames)
{
    // The 101-byte buffer holds a name of 100 characters; a longer one fails with a code outside
    // the table, which leaves the error text alone.
    {
        FixtureIdentity identity;
        identity.sockets.hostName = QByteArray(100, 'h');
        identity.sockets.hosts[identity.sockets.hostName] = Winsock::HostEntry{4, {QByteArray("\x7F\x00\x01\x01", 4)}};
        QString ip, error;
        EXPECT_TRUE(GetLocalIpAddress(identity, ip, error));
        EXPECT_EQ(ip, u"127.0.1.1"_s);
        identity.sockets.hostName = QByteArray(101, 'h');
        identity.sockets.calls.clear();
        error = u"untouched"_s;
        EXPECT_FALSE(GetLocalIpAddress(identity, ip, error));
        EXPECT_EQ(error, u"untouched"_s);
        EXPECT_EQ(ip, QString());
        EXPECT_EQ(identity.sockets.calls, (QStringList{u"startup 257"_s, u"gethostname"_s, u"cleanup"_s}));
    }
    // A name without an address must neither succeed nor read an address that is not there.
    const struct
    {
        const char *what;
        std::optional<Winsock::HostEntry> entry;
    } unresolved[] = {
        {"no entry", std::nullopt},
        {"no address", Winsock::HostEntry{4, {}}},
        {"short address", Winsock::HostEntry{4, {QByteArray("\x0A\x00", 2)}}},
        {"zero length", Winsock::HostEntry{0, {QByteArray()}}},
    };
    for (const auto &c : unresolved) {
        SCOPED_TRACE(c.what);
        FixtureIdentity identity;
        identity.sockets.hosts.clear();
        if (c.entry)
            identity.sockets.hosts[identity.sockets.hostName] = *c.entry;
        QString ip = u"stale"_s;
        QString error;
        EXPECT_FALSE(GetLocalIpAddress(identity, ip, error));
        EXPECT_EQ(ip, QString());
        EXPECT_EQ(error, u"The host name \"fixturehost\" has no IPv4 address"_s);
        EXPECT_EQ(identity.sockets.calls.constLast(), u"cleanup"_s);
    }
}

TEST(HostIdentity, AnswersWithWellFormedValues)
{
    HostIdentity identity;
    QString user, computer, mac, ip, error;
    GetCurrentUserName(identity, user);
    EXPECT_FALSE(user.isEmpty());
    GetLocalComputerName(identity, computer);
    char host[257] = {};
    ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
    EXPECT_EQ(computer, QString::fromLocal8Bit(host));

    GetMacAddress(identity, mac);
    EXPECT_TRUE(mac.isEmpty() || kMacShape.match(mac).hasMatch()) << mac.toStdString();
    // The adapters are those that are up and have a hardware address, never the loopback.
    const std::vector<NetworkInterface> adapters = adapterOrder(systemInterfaces());
    for (const NetworkInterface &a : adapters) {
        EXPECT_TRUE(a.up && !a.loopback) << a.name.toStdString();
        EXPECT_EQ(a.hardwareAddress.size(), 6) << a.name.toStdString();
    }
    NetBios::LanaEnum lanas;
    ASSERT_EQ(identity.netBios().enumerate(lanas), 0);
    EXPECT_EQ(lanas.length, quint8(adapters.size()));
    NetBios::Address address{};
    EXPECT_NE(identity.netBios().reset(lanas.length), 0); // past the last adapter
    EXPECT_NE(identity.netBios().adapterStatus(lanas.length, address), 0);

    if (GetLocalIpAddress(identity, ip, error)) {
        const QRegularExpressionMatch m = kIpShape.match(ip);
        ASSERT_TRUE(m.hasMatch()) << ip.toStdString();
        for (int i = 1; i <= 4; ++i)
            EXPECT_LE(m.captured(i).toInt(), 255);
    } else {
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(ip, QString());
    }

    // A name that no resolver knows has no entry; a buffer too small for the name fails.
    EXPECT_FALSE(identity.winsock().getHostByName("no-such-host.invalid").has_value());
    char tiny[1];
    EXPECT_EQ(identity.winsock().getHostName(tiny, 1), Winsock::socketError);
    EXPECT_EQ(identity.winsock().lastError(), 10014);
}

namespace {

NetworkInterface nic(int index, const char *name, bool up, QByteArray mac, std::vector<QByteArray> ipv4 = {},
                     bool loopback = false)
{
    return NetworkInterface{index, QString::fromLatin1(name), up, loopback, std::move(mac), std::move(ipv4)};
}

const QByteArray kLoMac(6, '\0');
const QByteArray kIfbMac("\x1a\x2b\x3c\x4d\x5e\x6f", 6);
const QByteArray kEthMac("\x00\x16\x3e\x0a\x0b\x0c", 6);
const QByteArray kWlanMac("\x02\x42\xac\x11\x00\x02", 6);
const QByteArray kLoop("\x7f\x00\x00\x01", 4);
const QByteArray kDebianLoop("\x7f\x00\x01\x01", 4);
const QByteArray kEthIp("\xc0\xa8\x01\x14", 4);
const QByteArray kEthIp2("\x0a\x00\x00\x05", 4);
const QByteArray kWlanIp("\xac\x11\x00\x02", 4);

InterfaceList fixed(std::vector<NetworkInterface> list)
{
    return [list] { return list; };
}

} // namespace

TEST(HostIdentity, AdapterAddressOfTheFirstUsableAdapter)
{
    const auto lo = nic(1, "lo", true, kLoMac, {kLoop}, true);
    const auto ifb = nic(2, "ifb0", false, kIfbMac);           // a down virtual interface
    const auto bridge = nic(3, "br0", true, kWlanMac);         // up, no IPv4
    const auto eth = nic(4, "eth0", true, kEthMac, {kEthIp});  // up with IPv4
    const auto tun = nic(5, "tun0", true, QByteArray(), {kEthIp2}); // no hardware address
    const auto down = nic(6, "eth1", false, kEthMac, {kEthIp2});
    const struct
    {
        const char *what;
        std::vector<NetworkInterface> interfaces;
        QString mac;
    } cases[] = {
        {"up with IPv4 wins over earlier ones", {lo, ifb, bridge, eth, tun}, u"00-16-3E-0A-0B-0C"_s},
        {"then any up adapter with an address", {lo, ifb, bridge, tun, down}, u"02-42-AC-11-00-02"_s},
        {"down, loopback and address-less ones are none", {lo, ifb, tun, down}, QString()},
        {"nothing at all", {}, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        HostIdentity identity(fixed(c.interfaces));
        QString mac = u"stale"_s;
        GetMacAddress(identity, mac);
        EXPECT_EQ(mac, c.mac);
    }
    const std::vector<NetworkInterface> order = adapterOrder({lo, ifb, bridge, eth, tun, down});
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0].name, u"eth0"_s);
    EXPECT_EQ(order[1].name, u"br0"_s);
}

TEST(HostIdentity, LoopbackOnlyHostNameGivesTheAdapterAddress)
{
    const auto lo = nic(1, "lo", true, kLoMac, {kLoop}, true);
    const auto bridge = nic(2, "br0", true, kWlanMac);
    const auto eth = nic(3, "eth0", true, kEthMac, {kEthIp, kEthIp2});
    using Answer = std::optional<std::vector<QByteArray>>;
    const struct
    {
        const char *what;
        std::vector<NetworkInterface> interfaces;
        Answer resolved;
        bool ok;
        QString ip;
    } cases[] = {
        {"Debian's 127.0.1.1", {lo, bridge, eth}, Answer{{kDebianLoop}}, true, u"192.168.1.20"_s},
        {"only loopback addresses", {lo, eth}, Answer{{kLoop, kDebianLoop}}, true, u"192.168.1.20"_s},
        {"a real address besides: the first stays", {lo, eth}, Answer{{kDebianLoop, kWlanIp}}, true, u"127.0.1.1"_s},
        {"a name that resolves elsewhere", {lo, eth}, Answer{{kWlanIp}}, true, u"172.17.0.2"_s},
        {"no adapter with IPv4: the loopback", {lo, bridge}, Answer{{kDebianLoop}}, true, u"127.0.1.1"_s},
        {"an unresolved name fails as before", {lo, eth}, std::nullopt, false, QString()},
        {"no IPv4 address fails as before", {lo, eth}, Answer{std::vector<QByteArray>{}}, false, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray asked;
        HostIdentity identity(fixed(c.interfaces), [&](const QByteArray &name) {
            asked = name;
            return c.resolved;
        });
        QString ip = u"stale"_s, error;
        EXPECT_EQ(GetLocalIpAddress(identity, ip, error), c.ok);
        EXPECT_EQ(ip, c.ip);
        char host[257] = {};
        ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
        EXPECT_EQ(asked, QByteArray(host));
        if (!c.ok)
            EXPECT_EQ(error, u"The host name \"%1\" has no IPv4 address"_s.arg(QString::fromLocal8Bit(host)));
    }
}
