#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <functional>

namespace kestrova {

// One IPv4 address of a local interface, as the operating system lists it.
struct InterfaceAddresses {
    QString name;
    QList<QHostAddress> addresses;
};

// A usable local IPv4 address and its /24, whatever the real mask: where this instance
// announces itself and which hosts it sweeps.
struct InterfaceTarget {
    QHostAddress address;
    QHostAddress broadcast; // a.b.c.255
    QString prefix;         // "a.b.c"
    int host = 0;           // d

    [[nodiscard]] QString addressText() const { return address.toString(); }
    // True when the address lies in this target's /24.
    [[nodiscard]] bool covers(const QString &address) const {
        return address.startsWith(prefix + QLatin1Char('.'));
    }
};

// The interfaces with their IPv4 addresses, loopback and link-local ones left out.
QList<InterfaceAddresses> systemInterfaces();

// Whether the interface's name, in any case, contains one of the fragments.
bool nameContainsAny(const QString &interfaceName, const QStringList &fragments);
// 127/8 and 169.254/16: never an address another device reaches this one at.
bool isLoopbackOrLinkLocal(const QHostAddress &address);

// The addresses worth announcing on and sweeping, in the order listed: virtual, container,
// bridge, loopback and bluetooth interfaces are skipped by name, 127/8 and 169.254/16 by
// address, and an address that canBind refuses is skipped too.
QList<InterfaceTarget> usableTargets(const QList<InterfaceAddresses> &interfaces,
                                     const std::function<bool(const QHostAddress &)> &canBind);

// Binds a UDP socket to the address on a port the system picks, and closes it again.
bool canBindUdp(const QHostAddress &address);

} // namespace kestrova
