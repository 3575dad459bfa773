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

std::vector<HostNetBios::Adapter> HostNetBios::listAdapters()
{
    std::vector<Adapter> adapters;
    for (const QNetworkInterface &nic : QNetworkInterface::allInterfaces()) {
        if (nic.flags().testFlag(QNetworkInterface::IsLoopBack) || nic.type() == QNetworkInterface::Loopback)
            continue;
        QByteArray raw;
        for (const QString &part : nic.hardwareAddress().split(u':', Qt::SkipEmptyParts)) {
            bool ok = false;
            const uint b = part.toUInt(&ok, 16);
            if (!ok || b > 0xFF) {
                raw.clear();
                break;
            }
            raw.append(char(b));
        }
        adapters.push_back(Adapter{nic.index(), nic.name(), raw});
    }
    std::stable_sort(adapters.begin(), adapters.end(), [](const Adapter &a, const Adapter &b) { return a.index < b.index; });
    return adapters;
}

quint8 HostNetBios::enumerate(LanaEnum &out)
{
    m_adapters = listAdapters();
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
    if (raw.size() != 6 || raw.count('\0') == 6)
        return noAnswer;
    std::memcpy(address.data(), raw.constData(), 6);
    return 0;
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

std::optional<Winsock::HostEntry> HostWinsock::getHostByName(const QByteArray &name)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *list = nullptr;
    if (::getaddrinfo(name.constData(), nullptr, &hints, &list) != 0 || !list)
        return std::nullopt;
    HostEntry entry;
    entry.addressLength = 4;
    for (const addrinfo *ai = list; ai; ai = ai->ai_next) {
        if (ai->ai_family != AF_INET || !ai->ai_addr || ai->ai_addrlen < sizeof(sockaddr_in))
            continue;
        sockaddr_in in{};
        std::memcpy(&in, ai->ai_addr, sizeof in);
        entry.addresses.emplace_back(reinterpret_cast<const char *>(&in.sin_addr.s_addr), 4);
    }
    ::freeaddrinfo(list);
    if (entry.addresses.empty())
        return std::nullopt;
    return entry;
}

void HostWinsock::cleanup() {}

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
