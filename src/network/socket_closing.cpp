// SPDX-License-Identifier: GPL-3.0-or-later
#include "socket_closing.h"

#include <QTcpSocket>
#include <QTimer>

namespace kestrova {

namespace {
using namespace std::chrono_literals;
// Counts from the call to closeWhenFlushed(), whether or not data is still moving.
constexpr auto kLingerLimit = 30s;
} // namespace

void closeWhenFlushed(QTcpSocket *socket) {
    // Drops every connection made to the socket's signals, so it has to come before the
    // deleteLater connection below.
    socket->disconnect();
    socket->setParent(nullptr);
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
        return;
    }
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    // With the socket as context, the timer dies with it and never touches a deleted socket.
    QTimer::singleShot(kLingerLimit, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    socket->disconnectFromHost();
}

} // namespace kestrova
