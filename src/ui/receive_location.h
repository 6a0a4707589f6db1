// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interface_scan.h"

#include <QObject>
#include <QtQmlIntegration>

namespace kestrova {

// Where others reach this device, as the receive page shows it: one of the addresses
// discovery announces on. Worked out on a turn of the event loop after this object is made,
// so the first frame never waits for it; it stays empty when it can't be found.
class ReceiveLocation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString localIp READ localIp NOTIFY localIpChanged)

public:
    explicit ReceiveLocation(QObject *parent = nullptr);

    [[nodiscard]] QString localIp() const { return m_localIp; }

    // Where every ReceiveLocation made afterwards takes the interfaces from; the system's
    // unless replaced. A default-made source restores the system's.
    static void setInterfaceSource(InterfaceSource source);

signals:
    void localIpChanged();

private:
    void findLocalIp();

    QString m_localIp;
};

} // namespace kestrova
