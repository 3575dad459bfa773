#include "platform/linux/hostidentity.h"

#include <QNetworkInterface>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <netdb.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zev {

namespace {
constexpr quint8 invalidAdapter = 0x23;
constexpr quint8 noAnswer = 0x05; // the status call timed out: no usable address
} // namespace

namespace {

bool usableHardwareAddress(const QByteArray &raw)
{
    return raw.size() == 6 && raw.count('\0') != 6;
}

} // namespace

std::vector<NetworkInterface> systemInterfaces()
{
    std::vector<NetworkInterface> out;
    for (const QNetworkInterface &nic : QNetworkInterface::allInterfaces()) {
        NetworkInterface i;
        i.index = nic.index();
        i.name = nic.name();
        i.up = nic.flags().testFlag(QNetworkInterface::IsUp);
        i.loopback = nic.flags().testFlag(QNetworkInterface::IsLoopBack) || nic.type() == QNetworkInterface::Loopback;
        for (const QString &part : nic.hardwareAddress().split(u':', Qt::SkipEmptyParts)) {
            bool ok = false;
            const uint b = part.toUInt(&ok, 16);
            if (!ok || b > 0xFF) {
                i.hardwareAddress.clear();
                break;
            }
            i.hardwareAddress.append(char(b));
        }
        for (const QNetworkAddressEntry &entry : nic.addressEntries()) {
            bool ok = false;
            const quint32 v4 = entry.ip().toIPv4Address(&ok);
            if (!ok)
                continue;
            const char bytes[4] = {char(v4 >> 24), char(v4 >> 16), char(v4 >> 8), char(v4)};
            i.ipv4.emplace_back(bytes, 4);
        }
        out.push_back(std::move(i));
    }
    std::stable_sort(out.begin(), out.end(), [](const NetworkInterface &a, const NetworkInterface &b) {
        return a.index < b.index;
    });
    return out;
}

std::vector<NetworkInterface> adapterOrder(std::vector<NetworkInterface> interfaces)
{
    std::erase_if(interfaces, [](const NetworkInterface &i) {
        return !i.up || i.loopback || !usableHardwareAddress(i.hardwareAddress);
    });
    std::stable_sort(interfaces.begin(), interfaces.end(), [](const NetworkInterface &a, const NetworkInterface &b) {
        const bool a4 = !a.ipv4.empty(), b4 = !b.ipv4.empty();
        return a4 != b4 ? a4 : a.index < b.index;
    });
    return interfaces;
}

HostNetBios::HostNetBios(InterfaceList interfaces) : m_interfaces(std::move(interfaces)) {}

quint8 HostNetBios::enumerate(LanaEnum &out)
{
    m_adapters = adapterOrder(m_interfaces());
    if (m_adapters.size() > 254)
        m_adapters.resize(254);
    out = LanaEnum();
    out.length = quint8(m_adapters.size());
    for (size_t i = 0; i < m_adapters.size(); ++i)
        out.lana[i] = quint8(i);
    return 0;
}

quint8 HostNetBios::reset(quint8 lana)
{
    return lana < m_adapters.size() ? 0 : invalidAdapter;
}

quint8 HostNetBios::adapterStatus(quint8 lana, Address &address)
{
    if (lana >= m_adapters.size())
        return invalidAdapter;
    const QByteArray &raw = m_adapters[lana].hardwareAddress;
    if (!usableHardwareAddress(raw))
        return noAnswer;
    std::memcpy(address.data(), raw.constData(), 6);
    return 0;
}

HostWinsock::HostWinsock(InterfaceList interfaces, Resolver resolver)
    : m_interfaces(std::move(interfaces)), m_resolver(std::move(resolver))
{
}

int HostWinsock::startup(quint16)
{
    return 0;
}

int HostWinsock::getHostName(char *buffer, int length)
{
    if (length <= 0) {
        m_lastError = 10014;
        return socketError;
    }
    std::memset(buffer, 0, size_t(length));
    if (::gethostname(buffer, size_t(length)) != 0 || buffer[length - 1] != '\0') {
        // A name that does not fit the buffer, as the Windows service reports it (WSAEFAULT).
        m_lastError = (errno == ENAMETOOLONG || buffer[length - 1] != '\0') ? 10014 : 10022;
        buffer[length - 1] = '\0';
        return socketError;
    }
    return 0;
}

std::optional<std::vector<QByteArray>> HostWinsock::resolve(const QByteArray &name)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *list = nullptr;
    if (::getaddrinfo(name.constData(), nullptr, &hints, &list) != 0 || !list)
        return std::nullopt;
    std::vector<QByteArray> addresses;
    for (const addrinfo *ai = list; ai; ai = ai->ai_next) {
        if (ai->ai_family != AF_INET || !ai->ai_addr || ai->ai_addrlen < sizeof(sockaddr_in))
            continue;
        sockaddr_in in{};
        std::memcpy(&in, ai->ai_addr, sizeof in);
        addresses.emplace_back(reinterpret_cast<const char *>(&in.sin_addr.s_addr), 4);
    }
    ::freeaddrinfo(list);
    return addresses;
}

std::optional<Winsock::HostEntry> HostWinsock::getHostByName(const QByteArray &name)
{
    std::optional<std::vector<QByteArray>> addresses = m_resolver(name);
    if (!addresses)
        return std::nullopt;
    std::erase_if(*addresses, [](const QByteArray &a) { return a.size() != 4; });
    if (addresses->empty())
        return std::nullopt;
    // 127.0.0.0/8 only: the name says nothing of the network, the adapter does.
    const bool onlyLoopback = std::all_of(addresses->begin(), addresses->end(),
                                          [](const QByteArray &a) { return quint8(a[0]) == 127; });
    if (onlyLoopback) {
        for (const NetworkInterface &adapter : adapterOrder(m_interfaces())) {
            if (!adapter.ipv4.empty()) {
                *addresses = adapter.ipv4;
                break;
            }
        }
    }
    HostEntry entry;
    entry.addressLength = 4;
    entry.addresses = std::move(*addresses);
    return entry;
}

void HostWinsock::cleanup() {}

HostIdentity::HostIdentity(const InterfaceList &interfaces, HostWinsock::Resolver resolver)
    : m_netbios(interfaces), m_winsock(interfaces, std::move(resolver))
{
}

std::optional<QByteArray> HostIdentity::userName()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size_t(size > 0 ? size : 16384));
    passwd pw{};
    passwd *found = nullptr;
    if (::getpwuid_r(::geteuid(), &pw, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name)
        return std::nullopt;
    return QByteArray(found->pw_name);
}

std::optional<QByteArray> HostIdentity::computerName()
{
    char buffer[257] = {};
    if (::gethostname(buffer, sizeof buffer - 1) != 0)
        return std::nullopt;
    return QByteArray(buffer);
}

} // namespace zev
