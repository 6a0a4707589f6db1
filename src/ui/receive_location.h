#pragma once

#include "interface_scan.h"

#include <QObject>
#include <QtQmlIntegration>
#include <functional>

namespace kestrova {

// The IPv4 address the receive page shows: the first address of the first interface that is
// not virtual, container or loopback, leaving out loopback and link-local addresses and
// 192.168.137.1, which a computer sharing its connection gives itself. Empty when none is left.
// Narrower than the interfaces discovery announces on, which skip more names.
QString displayAddress(const QList<InterfaceAddresses> &interfaces);

// Where others reach this device, as the receive page shows it. Worked out on a turn of the
// event loop after this object is made, so the first frame never waits for it; it stays empty
// when it can't be found.
class ReceiveLocation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString localIp READ localIp NOTIFY localIpChanged)

public:
    using InterfaceSource = std::function<QList<InterfaceAddresses>()>;

    explicit ReceiveLocation(QObject *parent = nullptr);

    [[nodiscard]] QString localIp() const { return m_localIp; }

    // Where every ReceiveLocation made afterwards takes the interfaces from; the system's list
    // unless replaced. None restores the system's list.
    static void setInterfaceSource(InterfaceSource source);

signals:
    void localIpChanged();

private:
    void findLocalIp();

    QString m_localIp;
};

} // namespace kestrova
