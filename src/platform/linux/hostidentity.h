#pragma once
// This computer's identity: the effective user's account name, the host name, the network
// adapters (in index order, loopback left out) as the adapter service, and the resolver.

#include "platform/identity.h"

#include <QString>

#include <vector>

namespace zev {

/// Adapters as NetBIOS numbers them: adapter number n is the n-th non-loopback interface in
/// index order, as listed at the last enumeration. A reset succeeds for every listed adapter;
/// the status call fails for an adapter without a six-byte, non-zero hardware address.
class HostNetBios : public NetBios
{
public:
    struct Adapter
    {
        int index = 0;
        QString name;
        QByteArray hardwareAddress; // raw bytes
    };
    quint8 enumerate(LanaEnum &adapters) override;
    quint8 reset(quint8 lana) override;
    quint8 adapterStatus(quint8 lana, Address &address) override;

    /// The non-loopback interfaces in index order.
    static std::vector<Adapter> listAdapters();

private:
    std::vector<Adapter> m_adapters;
};

/// gethostname and the resolver's IPv4 addresses (getaddrinfo) for the IP lookup.
class HostWinsock : public Winsock
{
public:
    int startup(quint16 version) override;
    int getHostName(char *buffer, int length) override;
    int lastError() override { return m_lastError; }
    std::optional<HostEntry> getHostByName(const QByteArray &name) override;
    void cleanup() override;

private:
    int m_lastError = 0;
};

class HostIdentity : public Identity
{
public:
    std::optional<QByteArray> userName() override;
    std::optional<QByteArray> computerName() override;
    NetBios &netBios() override { return m_netbios; }
    Winsock &winsock() override { return m_winsock; }

private:
    HostNetBios m_netbios;
    HostWinsock m_winsock;
};

} // namespace zev
