// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QString>

class QUdpSocket;

namespace kestrova {

// The sockets that discovery sends from: one bound to each usable interface address, so a
// datagram leaves through the interface it is meant for, and one bound to the wildcard address.
class UdpSenders {
public:
    UdpSenders() = default;
    virtual ~UdpSenders();
    UdpSenders(const UdpSenders &) = delete;
    UdpSenders &operator=(const UdpSenders &) = delete;

    // Closes every socket and binds new ones; an address that can't be bound gets none.
    virtual void rebind(const QList<QHostAddress> &addresses);
    virtual void closeAll();
    [[nodiscard]] virtual bool hasSender(const QString &address) const;
    // Through the socket of that local address, or the wildcard one when from is empty.
    // False when there is no such socket or the send failed.
    virtual bool send(const QString &from, const QByteArray &payload, const QHostAddress &to,
                      quint16 port);

private:
    QUdpSocket *m_anySender = nullptr;
    QHash<QString, QUdpSocket *> m_senders;
};

} // namespace kestrova
