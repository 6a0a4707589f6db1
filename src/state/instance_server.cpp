/*
 * Lets one running window claim its place and lets later starts ask it to come forward. claim()
 * takes the lock file first and only then listens on the local socket, so the lock decides who
 * owns the socket's name. Each connection then carries one line: a raise request is signalled and
 * acknowledged, and any line ends the connection.
 */
#include "instance_server.h"

#include "platform.h"

#include <QLocalSocket>

namespace kestrova {

const QByteArray InstanceServer::kRaise = QByteArrayLiteral("raise\n");
const QByteArray InstanceServer::kRaised = QByteArrayLiteral("raised\n");

InstanceChannel InstanceChannel::forWindow() {
    return {platform::userServerName(QStringLiteral("kestrova.lock")),
            platform::userServerName(QStringLiteral("kestrova.socket"))};
}

InstanceServer::InstanceServer(const InstanceChannel &channel, QObject *parent)
    : QObject(parent)
    , m_channel(channel)
    , m_lock(channel.lockPath) {
    // The lock lives as long as the window; only a dead owner makes it stale.
    m_lock.setStaleLockTime(0);
    // Must be set before claim() calls listen(), as the option is applied when the socket is
    // created.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

InstanceServer::Claim InstanceServer::claim() {
    // Zero means no waiting. LockFailedError says another holder has the lock; any other error
    // means the lock file could not be made.
    if (!m_lock.tryLock(0)) {
        if (m_lock.error() == QLockFile::LockFailedError)
            return Claim::HeldElsewhere;
        m_errorString = QStringLiteral("cannot create %1").arg(m_channel.lockPath);
        return Claim::Failed;
    }
    // Holding the lock, any socket by that name is a crashed window's.
    QLocalServer::removeServer(m_channel.serverName);
    if (!m_server.listen(m_channel.serverName)) {
        m_errorString = m_server.errorString();
        // Without this, a process that failed to listen would go on blocking others from claiming.
        m_lock.unlock();
        return Claim::Failed;
    }
    return Claim::Claimed;
}

void InstanceServer::serve(QLocalSocket *socket) {
    socket->setParent(this);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        // A line may arrive in pieces; the next readyRead looks again.
        if (!socket->canReadLine())
            return;
        if (socket->readLine() == kRaise) {
            emit raiseRequested();
            socket->write(kRaised);
        }
        // Bytes still to be written are sent before the socket closes, so the reply is not cut
        // off.
        socket->disconnectFromServer();
    });
}

} // namespace kestrova
