// SPDX-License-Identifier: GPL-3.0-or-later
#include "interface_scan.h"

#include <QUdpSocket>
#include <algorithm>

namespace kestrova {

namespace {

// An interface that is up but not yet running is kept: a link gets its carrier a moment after
// it comes up, and the list is read again only at a rescan.
bool isActive(const InterfaceAddresses &interface) {
    return interface.flags.testFlag(QNetworkInterface::IsUp) &&
           !interface.flags.testFlag(QNetworkInterface::IsLoopBack);
}

// Adapters that lead to this machine's own virtual machines, containers and bridges, or to a
// paired phone, never to the local network; their names are all there is to tell them by.
bool isVirtualAdapter(const QString &interfaceName) {
    static const QStringList kFragments{QStringLiteral("wsl"),      QStringLiteral("docker"),
                                        QStringLiteral("loopback"), QStringLiteral("veth"),
                                        QStringLiteral("virbr"),    QStringLiteral("br-"),
                                        QStringLiteral("hyper-v"),  QStringLiteral("bluetooth")};
    const QString name = interfaceName.toLower();
    return std::any_of(kFragments.begin(), kFragments.end(),
                       [&name](const QString &fragment) { return name.contains(fragment); });
}

bool isReachable(const QHostAddress &address) {
    return address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback() &&
           !address.isLinkLocal();
}

InterfaceTarget slash24Of(const QHostAddress &address) {
    const quint32 ip = address.toIPv4Address();
    const QString prefix =
        QStringLiteral("%1.%2.%3").arg(ip >> 24).arg((ip >> 16) & 0xFF).arg((ip >> 8) & 0xFF);
    return {address, QHostAddress(ip | 0xFF), prefix, int(ip & 0xFF)};
}

} // namespace

QList<InterfaceAddresses> systemInterfaces() {
    QList<InterfaceAddresses> result;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        InterfaceAddresses entry{interface.humanReadableName(), {}, interface.flags()};
        for (const QNetworkAddressEntry &address : interface.addressEntries())
            entry.addresses.append(address.ip());
        result.append(entry);
    }
    return result;
}

bool canBindUdp(const QHostAddress &address) {
    QUdpSocket socket;
    return socket.bind(address, 0);
}

QList<InterfaceTarget> usableTargets(const QList<InterfaceAddresses> &interfaces,
                                     const BindTest &canBind) {
    QList<InterfaceTarget> targets;
    for (const InterfaceAddresses &interface : interfaces) {
        if (!isActive(interface) || isVirtualAdapter(interface.name))
            continue;
        for (const QHostAddress &address : interface.addresses) {
            if (isReachable(address) && canBind(address))
                targets.append(slash24Of(address));
        }
    }
    return targets;
}

QList<InterfaceTarget> usableTargets(const InterfaceSource &source) {
    return usableTargets(source.interfaces(), source.canBind);
}

QList<QHostAddress> usableAddresses(const InterfaceSource &source) {
    QList<QHostAddress> addresses;
    for (const InterfaceTarget &target : usableTargets(source))
        addresses.append(target.address);
    return addresses;
}

QString displayAddress(const QList<InterfaceAddresses> &interfaces, const BindTest &canBind) {
    static const QHostAddress kConnectionSharingHost(QStringLiteral("192.168.137.1"));
    for (const InterfaceTarget &target : usableTargets(interfaces, canBind)) {
        if (target.address != kConnectionSharingHost)
            return target.addressText();
    }
    return {};
}

} // namespace kestrova
