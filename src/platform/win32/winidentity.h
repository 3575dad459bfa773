#pragma once
// Who and where the program runs, from Windows itself: GetUserNameA, GetComputerNameA, the
// NetBIOS adapter commands and Winsock.

#include "platform/identity.h"

namespace zev {

/// Each command is one Netbios call on a zero-filled control block.
class WinNetBios : public NetBios
{
public:
    quint8 enumerate(LanaEnum &adapters) override;
    quint8 reset(quint8 lana) override;
    /// Asks the status of the adapter under the name "*" (15 blanks after it), with room for
    /// the adapter status and 30 names.
    quint8 adapterStatus(quint8 lana, Address &address) override;
};

class WinWinsock : public Winsock
{
public:
    int startup(quint16 version) override;
    int getHostName(char *buffer, int length) override;
    int lastError() override;
    std::optional<HostEntry> getHostByName(const QByteArray &name) override;
    void cleanup() override;
};

class WinIdentity : public Identity
{
public:
    std::optional<QByteArray> userName() override;
    std::optional<QByteArray> computerName() override;
    NetBios &netBios() override { return m_netbios; }
    Winsock &winsock() override { return m_winsock; }

private:
    WinNetBios m_netbios;
    WinWinsock m_winsock;
};

} // namespace zev
