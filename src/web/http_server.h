// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "http_connection.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>

class QTcpServer;

namespace kestrova {

// Listens for browsers on a set of addresses and runs one HttpConnection per connection. A
// device may hold a few connections at once, as browsers open them, and all devices together a
// bounded number. A newcomer past the bound for all takes the place of a connection waiting for
// a request without being vouched for: one of the address holding the most connections, the
// one waiting longest of those, so a host filling the table from a few addresses gives way
// first, and only when that address holds more than the newcomer's would. When there is none,
// and past a device's own bound, the newcomer is closed as it arrives.
// Connections vouched for are never displaced, so nobody can keep a browser let in out by
// opening connections.
class HttpServer : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxConnections = 64;
    static constexpr int kMaxConnectionsPerAddress = 16;

    explicit HttpServer(HttpConnection::Handler handler, QObject *parent = nullptr);
    ~HttpServer() override;

    // Listens on every address at the port (0: one the system picks, the same for all).
    // False, listening nowhere, when any address fails; errorString() says why.
    bool listen(const QList<QHostAddress> &addresses, quint16 port);
    // Stops listening and ends every connection at once.
    void close();

    // For connections accepted afterwards.
    void setIdleLimit(std::chrono::milliseconds limit) { m_idleLimit = limit; }

    [[nodiscard]] bool isListening() const { return !m_listeners.isEmpty(); }
    [[nodiscard]] quint16 serverPort() const;
    [[nodiscard]] const QString &errorString() const { return m_errorString; }

private:
    void accept(QTcpServer *listener);
    // Closes an idle connection nobody vouched for, as the class says, for a newcomer from that
    // address; false when there is none.
    bool makeRoom(const QString &address);

    HttpConnection::Handler m_handler;
    std::chrono::milliseconds m_idleLimit = HttpConnection::kIdleLimit;
    QList<QTcpServer *> m_listeners;
    QString m_errorString;
    int m_connections = 0;
    QHash<QString, int> m_connectionsByAddress;
};

} // namespace kestrova
