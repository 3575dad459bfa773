#pragma once
// This computer's identity: the effective user's account name, the host name, the network
// interfaces as the adapter service, and the resolver, with the interfaces' addresses where the
// host name resolves only to a loopback address.

#include "platform/identity.h"

#include <QString>

#include <functional>
#include <vector>

namespace zev {

/// One network interface as the system lists it.
struct NetworkInterface
{
    int index = 0;
    QString name;
    bool up = false;
    bool loopback = false;
    QByteArray hardwareAddress;   ///< raw bytes; empty when it has none
    std::vector<QByteArray> ipv4; ///< four bytes each, in the system's order
};
using InterfaceList = std::function<std::vector<NetworkInterface>()>;

/// The system's interfaces (QNetworkInterface), in index order.
std::vector<NetworkInterface> systemInterfaces();

/// The adapters, best first: interfaces that are up, not loopback and have a hardware address
/// (six bytes, not all zero), those with an IPv4 address before those without, each group in
/// index order. Interfaces that are down, loopback or without a hardware address are none.
std::vector<NetworkInterface> adapterOrder(std::vector<NetworkInterface> interfaces);

/// Adapters as NetBIOS numbers them: adapter number n is the n-th of adapterOrder at the last
/// enumeration. Every listed adapter resets and answers the status call with its address.
class HostNetBios : public NetBios
{
public:
    explicit HostNetBios(InterfaceList interfaces = systemInterfaces);
    quint8 enumerate(LanaEnum &adapters) override;
    quint8 reset(quint8 lana) override;
    quint8 adapterStatus(quint8 lana, Address &address) override;

private:
    InterfaceList m_interfaces;
    std::vector<NetworkInterface> m_adapters;
};

/// gethostname and the resolver's IPv4 addresses for the IP lookup. A name that resolves only to
/// loopback addresses (as Debian maps the host name to 127.0.1.1) answers with the IPv4
/// addresses of the first adapter that has one (adapterOrder), where there is such an adapter.
class HostWinsock : public Winsock
{
public:
    /// The IPv4 addresses a name resolves to, four bytes each; nullopt when it does not resolve.
    using Resolver = std::function<std::optional<std::vector<QByteArray>>(const QByteArray &name)>;
    static std::optional<std::vector<QByteArray>> resolve(const QByteArray &name);

    explicit HostWinsock(InterfaceList interfaces = systemInterfaces, Resolver resolver = resolve);
    int startup(quint16 version) override;
    int getHostName(char *buffer, int length) override;
    int lastError() override { return m_lastError; }
    std::optional<HostEntry> getHostByName(const QByteArray &name) override;
    void cleanup() override;

private:
    InterfaceList m_interfaces;
    Resolver m_resolver;
    int m_lastError = 0;
};

class HostIdentity : public Identity
{
public:
    explicit HostIdentity(const InterfaceList &interfaces = systemInterfaces,
                          HostWinsock::Resolver resolver = HostWinsock::resolve);
    std::optional<QByteArray> userName() override;
    std::optional<QByteArray> computerName() override;
    NetBios &netBios() override { return m_netbios; }
    Winsock &winsock() override { return m_winsock; }

private:
    HostNetBios m_netbios;
    HostWinsock m_winsock;
};

} // namespace zev
