#include "platform/identity.h"

#include <algorithm>

namespace zev {

NetBios::~NetBios() = default;
Winsock::~Winsock() = default;
Identity::~Identity() = default;

void GetCurrentUserName(Identity &identity, QString &name)
{
    // The name and its NUL must fit the 255-character buffer the routine has always used.
    const std::optional<QByteArray> user = identity.userName();
    if (!user || user->size() > 254) {
        name = QStringLiteral("Unknown");
        return;
    }
    name = QString::fromLocal8Bit(*user);
}

void GetLocalComputerName(Identity &identity, QString &name)
{
    std::optional<QByteArray> computer = identity.computerName();
    if (!computer) {
        name.clear();
        return;
    }
    const qsizetype nul = computer->indexOf('\0');
    if (nul >= 0)
        computer->truncate(nul);
    name = QString::fromLocal8Bit(computer->left(256));
}

bool NetbiosSucceeded(quint8 code)
{
    return code == 0;
}

void GetMacAddress(Identity &identity, QString &address)
{
    address.clear();
    NetBios &netbios = identity.netBios();
    NetBios::LanaEnum adapters;
    if (!NetbiosSucceeded(netbios.enumerate(adapters)))
        return;
    const int count = std::min<int>(adapters.length, int(adapters.lana.size()));
    for (int i = 0; i < count; ++i) {
        const quint8 lana = adapters.lana[size_t(i)];
        if (!NetbiosSucceeded(netbios.reset(lana)))
            return;
        NetBios::Address mac{};
        if (NetbiosSucceeded(netbios.adapterStatus(lana, mac))) {
            address = QString::asprintf("%.2X-%.2X-%.2X-%.2X-%.2X-%.2X", mac[0], mac[1], mac[2], mac[3], mac[4],
                                        mac[5]);
            return;
        }
    }
}

bool GetLocalIpAddress(Identity &identity, QString &ip, QString &errorText)
{
    Winsock &ws = identity.winsock();
    if (ws.startup(0x0101) != 0) {
        errorText = QStringLiteral("Winsock is not responding.\"");
        return false;
    }
    bool result = false;
    ip.clear();
    char buffer[101] = {};
    if (ws.getHostName(buffer, int(sizeof buffer)) == Winsock::socketError) {
        switch (ws.lastError()) {
        case 10036:
            errorText = QStringLiteral("WSAEInProgress");
            break;
        case 10050:
            errorText = QStringLiteral("WSAENetDown");
            break;
        case 10093:
            errorText = QStringLiteral("WSANotInitialised");
            break;
        default:
            break;
        }
    } else {
        buffer[sizeof buffer - 1] = '\0';
        const QByteArray name(buffer);
        const std::optional<Winsock::HostEntry> host = ws.getHostByName(name);
        // Only an address the resolver returned is read; a name without one is a failure.
        if (!host || host->addresses.empty() || host->addressLength <= 0
            || host->addresses.front().size() < host->addressLength) {
            errorText = QStringLiteral("The host name \"%1\" has no IPv4 address").arg(QString::fromLocal8Bit(name));
        } else {
            const QByteArray &first = host->addresses.front();
            QString text;
            for (int i = 0; i < host->addressLength; ++i)
                text += QString::number(quint8(first[i])) + u'.';
            text.chop(1);
            ip = text;
            result = true;
        }
    }
    ws.cleanup();
    return result;
}

} // namespace zev
