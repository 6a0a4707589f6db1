// SPDX-License-Identifier: GPL-3.0-or-later
#include "http_server.h"

#include "kestrova_web_log.h"
#include "protocol.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace kestrova {

namespace {
using namespace std::chrono_literals;
// How soon a listener that could not accept (out of file descriptors, say) tries again.
constexpr auto kAcceptRetryDelay = 500ms;
} // namespace

HttpServer::HttpServer(HttpConnection::Handler handler, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler)) {}

HttpServer::~HttpServer() {
    // Done while the counts that the ended() handlers change still exist; QObject's destructor
    // runs after they are gone.
    close();
}

bool HttpServer::listen(const QList<QHostAddress> &addresses, quint16 port) {
    // Listening again starts afresh: earlier listeners and connections are gone even if the new
    // addresses then fail.
    close();
    for (const QHostAddress &address : addresses) {
        auto *listener = new QTcpServer(this);
        if (!listener->listen(address, port)) {
            m_errorString =
                QStringLiteral("%1 port %2: %3")
                    .arg(address.toString(), QString::number(port), listener->errorString());
            // Shown where the share is started; the log only keeps it in order.
            qCInfo(lcWeb, "cannot share on %ls", qUtf16Printable(m_errorString));
            delete listener;
            close();
            return false;
        }
        // With port 0, the port the system picked for the first address is asked for on the rest.
        // If it is taken on one of them, the whole call fails.
        port = listener->serverPort();
        connect(listener, &QTcpServer::newConnection, this, [this, listener] { accept(listener); });
        connect(listener, &QTcpServer::acceptError, listener, [listener] {
            qCWarning(lcWeb, "cannot accept a connection: %ls",
                      qUtf16Printable(listener->errorString()));
            // The listener is the timer's context, so nothing is called if close() deletes it
            // during the delay.
            QTimer::singleShot(kAcceptRetryDelay, listener, &QTcpServer::resumeAccepting);
        });
        m_listeners.append(listener);
    }
    m_errorString.clear();
    return true;
}

void HttpServer::close() {
    // Listeners go first, so none hands over a new connection while the old ones are ended.
    qDeleteAll(std::exchange(m_listeners, {}));
    for (HttpConnection *connection : findChildren<HttpConnection *>(Qt::FindDirectChildrenOnly))
        connection->abort();
}

quint16 HttpServer::serverPort() const {
    return m_listeners.isEmpty() ? 0 : m_listeners.front()->serverPort();
}

void HttpServer::accept(QTcpServer *listener) {
    // One signal can stand for several waiting connections, so all are taken.
    while (QTcpSocket *socket = listener->nextPendingConnection()) {
        // The counts are kept under this form of the address, and makeRoom() looks them up by the
        // connection's peerAddress(), so the two have to be spelled alike.
        const QString address = protocol::normalisedAddress(socket->peerAddress().toString());
        // An address at its own bound is turned away before makeRoom() is asked, so it displaces
        // nobody.
        if (m_connectionsByAddress.value(address) >= kMaxConnectionsPerAddress ||
            (m_connections >= kMaxConnections && !makeRoom(address))) {
            delete socket;
            continue;
        }
        auto *connection = new HttpConnection(socket, m_handler, m_idleLimit, this);
        ++m_connections;
        ++m_connectionsByAddress[address];
        connect(connection, &HttpConnection::ended, this, [this, address] {
            --m_connections;
            // Entries at zero are removed, or the table would grow with each address ever seen.
            if (--m_connectionsByAddress[address] == 0)
                m_connectionsByAddress.remove(address);
        });
        // Started last, once counted and connected, so that a connection ending at once is still
        // counted off.
        connection->start();
    }
}

bool HttpServer::makeRoom(const QString &address) {
    HttpConnection *chosen = nullptr;
    // Only a place that leaves the addresses more even is taken: a host's own connections,
    // coming back as they are displaced, can't take each other's places without end.
    int chosenShare = m_connectionsByAddress.value(address) + 1;
    for (HttpConnection *connection : findChildren<HttpConnection *>(Qt::FindDirectChildrenOnly)) {
        if (!connection->isIdle() || connection->isVouched())
            continue;
        const int share = m_connectionsByAddress.value(connection->peerAddress());
        // If the newcomer's address holds 2, the share to beat is 3: an address with 3 connections
        // is passed over, one with 4 can lose one, leaving both at 3. Equal shares are settled by
        // idle time only once a candidate is chosen.
        if (share > chosenShare ||
            (chosen && share == chosenShare && connection->idleSince() < chosen->idleSince())) {
            chosen = connection;
            chosenShare = share;
        }
    }
    if (!chosen)
        return false;
    chosen->abort();
    return true;
}

} // namespace kestrova
