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
// bounded number. A newcomer past the bound for all takes the place of the connection that has
// waited longest for a request without being vouched for; when there is none, and past a
// device's own bound, it is closed as it arrives. Connections vouched for are never displaced,
// so nobody can keep a browser let in out by opening connections.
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
    // Closes the longest idle connection nobody vouched for; false when there is none.
    bool makeRoom();

    HttpConnection::Handler m_handler;
    std::chrono::milliseconds m_idleLimit = HttpConnection::kIdleLimit;
    QList<QTcpServer *> m_listeners;
    QString m_errorString;
    int m_connections = 0;
    QHash<QString, int> m_connectionsByAddress;
};

} // namespace kestrova
