#include "interface_scan.h"

#include <QNetworkInterface>
#include <QUdpSocket>
#include <algorithm>

namespace kestrova {

QList<InterfaceAddresses> systemInterfaces() {
    QList<InterfaceAddresses> result;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        if (interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        InterfaceAddresses entry{interface.humanReadableName(), {}};
        for (const QNetworkAddressEntry &address : interface.addressEntries()) {
            const QHostAddress ip = address.ip();
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isLoopback() &&
                !ip.isLinkLocal())
                entry.addresses.append(ip);
        }
        result.append(entry);
    }
    return result;
}

bool nameContainsAny(const QString &interfaceName, const QStringList &fragments) {
    const QString name = interfaceName.toLower();
    return std::any_of(fragments.begin(), fragments.end(),
                       [&name](const QString &fragment) { return name.contains(fragment); });
}

bool isLoopbackOrLinkLocal(const QHostAddress &address) {
    const QString text = address.toString();
    return text.startsWith(QLatin1String("127.")) || text.startsWith(QLatin1String("169.254."));
}

QList<InterfaceTarget> usableTargets(const QList<InterfaceAddresses> &interfaces,
                                     const std::function<bool(const QHostAddress &)> &canBind) {
    static const QStringList kSkippedNames{QStringLiteral("wsl"),      QStringLiteral("docker"),
                                           QStringLiteral("loopback"), QStringLiteral("veth"),
                                           QStringLiteral("virbr"),    QStringLiteral("br-"),
                                           QStringLiteral("hyper-v"),  QStringLiteral("bluetooth")};
    QList<InterfaceTarget> targets;
    for (const InterfaceAddresses &interface : interfaces) {
        if (nameContainsAny(interface.name, kSkippedNames))
            continue;
        for (const QHostAddress &address : interface.addresses) {
            if (isLoopbackOrLinkLocal(address))
                continue;
            const QString text = address.toString();
            const QStringList parts = text.split(QLatin1Char('.'));
            if (parts.size() != 4 || !canBind(address))
                continue;
            const QString prefix = parts.mid(0, 3).join(QLatin1Char('.'));
            targets.append(
                {address, QHostAddress(prefix + QStringLiteral(".255")), prefix, parts[3].toInt()});
        }
    }
    return targets;
}

bool canBindUdp(const QHostAddress &address) {
    QUdpSocket socket;
    return socket.bind(address, 0);
}

} // namespace kestrova
