// SPDX-License-Identifier: GPL-3.0-or-later
#include "receive_location.h"

#include <QTimer>

namespace kestrova {

namespace {

InterfaceSource &interfaceSource() {
    static InterfaceSource source;
    return source;
}

} // namespace

ReceiveLocation::ReceiveLocation(QObject *parent)
    : QObject(parent) {
    // With this object as the context, it does not run once the object is gone.
    QTimer::singleShot(0, this, &ReceiveLocation::findLocalIp);
}

void ReceiveLocation::setInterfaceSource(InterfaceSource source) {
    interfaceSource() = std::move(source);
}

void ReceiveLocation::findLocalIp() {
    const InterfaceSource &source = interfaceSource();
    const QString address = displayAddress(source.interfaces(), source.canBind);
    if (address.isEmpty())
        return;
    m_localIp = address;
    emit localIpChanged();
}

} // namespace kestrova
