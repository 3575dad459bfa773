#pragma once
// Who and where the program runs: the user and computer names, the adapter address (through a
// NetBIOS-like adapter service) and the IP address (through a Winsock-like resolver), with the
// free routines the information panel calls.

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace zev {

/// Adapter enumeration, reset and status, each answering a return code (0 = success).
class NetBios
{
public:
    /// Up to 254 adapter numbers; `length` says how many of `lana` are used.
    struct LanaEnum
    {
        quint8 length = 0;
        std::array<quint8, 255> lana{};
    };
    using Address = std::array<quint8, 6>;

    virtual ~NetBios();
    virtual quint8 enumerate(LanaEnum &adapters) = 0;
    virtual quint8 reset(quint8 lana) = 0;
    /// On success `address` holds the adapter's six-byte address.
    virtual quint8 adapterStatus(quint8 lana, Address &address) = 0;
};

/// The host-name and address services of the IP lookup.
class Winsock
{
public:
    static constexpr int socketError = -1;
    struct HostEntry
    {
        int addressLength = 0;              ///< bytes per address (4 for IPv4)
        std::vector<QByteArray> addresses; ///< each addressLength bytes, in the resolver's order
    };

    virtual ~Winsock();
    /// 0 when the service starts, an error code otherwise.
    virtual int startup(quint16 version) = 0;
    /// Writes the host name (NUL-terminated) into `buffer` of `length` bytes; 0 or socketError.
    virtual int getHostName(char *buffer, int length) = 0;
    /// The error code of the last failed call (10036 in progress, 10050 network down, 10093 not
    /// initialised, 10014 a name too long for the buffer, ...).
    virtual int lastError() = 0;
    /// The name's IPv4 host entry; nullopt when the name does not resolve.
    virtual std::optional<HostEntry> getHostByName(const QByteArray &name) = 0;
    virtual void cleanup() = 0;
};

class Identity
{
public:
    virtual ~Identity();
    /// The account name of the user the program runs as, 8-bit; nullopt on failure.
    virtual std::optional<QByteArray> userName() = 0;
    /// The computer's name, 8-bit; nullopt on failure.
    virtual std::optional<QByteArray> computerName() = 0;
    virtual NetBios &netBios() = 0;
    virtual Winsock &winsock() = 0;
};

/// The user's name, or "Unknown" when it cannot be had (also when it does not fit in 254 bytes).
void GetCurrentUserName(Identity &identity, QString &name);
/// The computer's name up to its first NUL (at most 256 bytes), or the empty text.
void GetLocalComputerName(Identity &identity, QString &name);
/// True exactly when a NetBIOS return code is 0.
bool NetbiosSucceeded(quint8 code);
/// The first adapter that answers the status call, as "00-1A-2B-3C-4D-5E" (upper-case hex), or
/// the empty text. Enumerates, then for each adapter in order resets it (a failed reset ends with
/// the empty text) and asks its status (a failed status goes on with the next adapter).
void GetMacAddress(Identity &identity, QString &address);
/// The host's first IPv4 address in dotted decimal into `ip` (true), or false with `errorText`:
/// "Winsock is not responding."" when the service does not start (then `ip` is left as it was),
/// "WSAEInProgress", "WSAENetDown" or "WSANotInitialised" for those host-name errors (other codes
/// leave `errorText` as passed), and a text naming the host when its name resolves to no IPv4
/// address.
bool GetLocalIpAddress(Identity &identity, QString &ip, QString &errorText);

} // namespace zev
