#include "platform/win32/winidentity.h"

#include <winsock2.h>

#include "platform/win32/winapi.h"

#include <nb30.h>

#include <cstring>

namespace zev {

namespace {

// The adapter status answer: the status, then room for the names the adapter knows.
struct AdapterStatusBuffer
{
    ADAPTER_STATUS status;
    NAME_BUFFER names[30];
};
static_assert(sizeof(AdapterStatusBuffer) == 600, "the status buffer is 600 bytes");

} // namespace

quint8 WinNetBios::enumerate(LanaEnum &adapters)
{
    LANA_ENUM lanas = {};
    NCB ncb = {};
    ncb.ncb_command = NCBENUM;
    ncb.ncb_buffer = reinterpret_cast<PUCHAR>(&lanas);
    ncb.ncb_length = sizeof lanas;
    const quint8 code = Netbios(&ncb);
    if (code == NRC_GOODRET) {
        adapters.length = lanas.length;
        static_assert(sizeof lanas.lana <= sizeof adapters.lana);
        std::memcpy(adapters.lana.data(), lanas.lana, sizeof lanas.lana);
    }
    return code;
}

quint8 WinNetBios::reset(quint8 lana)
{
    NCB ncb = {};
    ncb.ncb_command = NCBRESET;
    ncb.ncb_lana_num = lana;
    return Netbios(&ncb);
}

quint8 WinNetBios::adapterStatus(quint8 lana, Address &address)
{
    AdapterStatusBuffer answer = {};
    NCB ncb = {};
    ncb.ncb_command = NCBASTAT;
    ncb.ncb_lana_num = lana;
    std::memcpy(ncb.ncb_callname, "*               ", NCBNAMSZ);
    ncb.ncb_buffer = reinterpret_cast<PUCHAR>(&answer);
    ncb.ncb_length = sizeof answer;
    const quint8 code = Netbios(&ncb);
    if (code == NRC_GOODRET)
        std::memcpy(address.data(), answer.status.adapter_address, address.size());
    return code;
}

int WinWinsock::startup(quint16 version)
{
    WSADATA data;
    return WSAStartup(version, &data);
}

int WinWinsock::getHostName(char *buffer, int length)
{
    return gethostname(buffer, length) == 0 ? 0 : socketError;
}

int WinWinsock::lastError()
{
    return WSAGetLastError();
}

std::optional<Winsock::HostEntry> WinWinsock::getHostByName(const QByteArray &name)
{
    const hostent *host = gethostbyname(name.constData());
    if (!host || host->h_addrtype != AF_INET || host->h_length <= 0 || !host->h_addr_list)
        return std::nullopt;
    HostEntry entry;
    entry.addressLength = host->h_length;
    for (char **address = host->h_addr_list; *address; ++address)
        entry.addresses.emplace_back(*address, host->h_length);
    return entry;
}

void WinWinsock::cleanup()
{
    WSACleanup();
}

std::optional<QByteArray> WinIdentity::userName()
{
    char buffer[255];
    DWORD size = sizeof buffer;
    if (!GetUserNameA(buffer, &size) || size == 0)
        return std::nullopt;
    return QByteArray(buffer, qsizetype(size) - 1); // the size counts the NUL
}

std::optional<QByteArray> WinIdentity::computerName()
{
    char buffer[256] = {};
    DWORD size = sizeof buffer;
    if (!GetComputerNameA(buffer, &size))
        return std::nullopt;
    return QByteArray(buffer, sizeof buffer); // the reader cuts it at the first NUL
}

} // namespace zev
