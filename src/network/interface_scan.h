// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QString>
#include <functional>

namespace kestrova {

// A local interface as the operating system lists it: its name, its state and the addresses
// of its entries, of every protocol.
struct InterfaceAddresses {
    QString name;
    QList<QHostAddress> addresses;
    QNetworkInterface::InterfaceFlags flags =
        QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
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

using BindTest = std::function<bool(const QHostAddress &)>;

// Every interface with its flags and addresses, as the system lists them.
QList<InterfaceAddresses> systemInterfaces();

// Binds a UDP socket to the address on a port the system picks, and closes it again.
bool canBindUdp(const QHostAddress &address);

// Where the interface policy reads the interfaces from and how it tells an address that can
// send: the system's, unless a test gives its own.
struct InterfaceSource {
    std::function<QList<InterfaceAddresses>()> interfaces = systemInterfaces;
    BindTest canBind = canBindUdp;
};

// The one rule for where nearby devices reach this one: discovery announces and sweeps on
// these targets, the browser share listens on their addresses and the receive page shows one
// of them. In the order listed, interfaces that are down or loopback are skipped, and so are
// virtual, container, bridge and bluetooth adapters by name; of the others, every IPv4 address
// that is neither loopback nor link-local and that canBind accepts.
QList<InterfaceTarget> usableTargets(const QList<InterfaceAddresses> &interfaces,
                                     const BindTest &canBind);
QList<InterfaceTarget> usableTargets(const InterfaceSource &source);
QList<QHostAddress> usableAddresses(const InterfaceSource &source);

// The usable address to show a person: the first, passing over 192.168.137.1, which a
// computer sharing its connection gives itself and only the devices it shares with reach.
// Empty when none is left.
QString displayAddress(const QList<InterfaceAddresses> &interfaces, const BindTest &canBind);

} // namespace kestrova
