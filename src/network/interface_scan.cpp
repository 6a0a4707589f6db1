#include "interface_scan.h"

#include <QNetworkInterface>
#include <QUdpSocket>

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

QList<InterfaceTarget> usableTargets(const QList<InterfaceAddresses> &interfaces,
                                     const std::function<bool(const QHostAddress &)> &canBind) {
    static const QStringList kSkippedNames{QStringLiteral("wsl"),      QStringLiteral("docker"),
                                           QStringLiteral("loopback"), QStringLiteral("veth"),
                                           QStringLiteral("virbr"),    QStringLiteral("br-"),
                                           QStringLiteral("hyper-v"),  QStringLiteral("bluetooth")};
    QList<InterfaceTarget> targets;
    for (const InterfaceAddresses &interface : interfaces) {
        const QString name = interface.name.toLower();
        if (std::any_of(kSkippedNames.begin(), kSkippedNames.end(),
                        [&name](const QString &skipped) { return name.contains(skipped); }))
            continue;
        for (const QHostAddress &address : interface.addresses) {
            const QString text = address.toString();
            if (text.startsWith(QLatin1String("127.")) ||
                text.startsWith(QLatin1String("169.254.")))
                continue;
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
