// SPDX-License-Identifier: GPL-3.0-or-later
#include "udp_senders.h"

#include "kestrova_network_log.h"

#include <QUdpSocket>

namespace kestrova {

namespace {

// Qt enables broadcasting on every UDP socket it makes.
QUdpSocket *boundSocket(const QHostAddress &address) {
    auto *socket = new QUdpSocket;
    // Port 0 lets the system pick a free port, so these sockets do not compete for a fixed one.
    if (socket->bind(address, 0))
        return socket;
    qCWarning(lcDiscovery, "cannot announce from %ls: %ls", qUtf16Printable(address.toString()),
              qUtf16Printable(socket->errorString()));
    delete socket;
    return nullptr;
}

} // namespace

UdpSenders::~UdpSenders() {
    closeAll();
}

void UdpSenders::rebind(const QList<QHostAddress> &addresses) {
    // The old sockets go first, as the assignments below would otherwise overwrite the only
    // pointers to them.
    closeAll();
    m_anySender = boundSocket(QHostAddress::AnyIPv4);
    for (const QHostAddress &address : addresses) {
        if (QUdpSocket *socket = boundSocket(address))
            m_senders.insert(address.toString(), socket);
    }
}

void UdpSenders::closeAll() {
    qDeleteAll(m_senders);
    m_senders.clear();
    // Leaves null behind, so closing twice, or before any rebind(), deletes nothing.
    delete std::exchange(m_anySender, nullptr);
}

bool UdpSenders::hasSender(const QString &address) const {
    return m_senders.contains(address);
}

bool UdpSenders::send(const QString &from, const QByteArray &payload, const QHostAddress &to,
                      quint16 port) {
    // An unknown address yields null from value(), as does m_anySender before the first rebind().
    QUdpSocket *socket = from.isEmpty() ? m_anySender : m_senders.value(from);
    // writeDatagram() returns -1 on an error, which never equals a payload size.
    return socket && socket->writeDatagram(payload, to, port) == payload.size();
}

} // namespace kestrova
