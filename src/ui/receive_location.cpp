#include "receive_location.h"

#include <QTimer>

namespace kestrova {

namespace {

ReceiveLocation::InterfaceSource &interfaceSource() {
    static ReceiveLocation::InterfaceSource source = systemInterfaces;
    return source;
}

} // namespace

QString displayAddress(const QList<InterfaceAddresses> &interfaces) {
    static const QStringList kSkippedNames{QStringLiteral("wsl"), QStringLiteral("docker"),
                                           QStringLiteral("loopback"), QStringLiteral("veth"),
                                           QStringLiteral("virbr")};
    for (const InterfaceAddresses &interface : interfaces) {
        if (nameContainsAny(interface.name, kSkippedNames))
            continue;
        for (const QHostAddress &address : interface.addresses) {
            if (address.protocol() != QAbstractSocket::IPv4Protocol ||
                isLoopbackOrLinkLocal(address))
                continue;
            const QString text = address.toString();
            if (text == QLatin1String("192.168.137.1"))
                continue;
            return text;
        }
    }
    return {};
}

ReceiveLocation::ReceiveLocation(QObject *parent)
    : QObject(parent) {
    // With this object as the context, it does not run once the object is gone.
    QTimer::singleShot(0, this, &ReceiveLocation::findLocalIp);
}

void ReceiveLocation::setInterfaceSource(InterfaceSource source) {
    interfaceSource() = source ? std::move(source) : InterfaceSource(systemInterfaces);
}

void ReceiveLocation::findLocalIp() {
    const QString address = displayAddress(interfaceSource()());
    if (address.isEmpty())
        return;
    m_localIp = address;
    emit localIpChanged();
}

} // namespace kestrova
